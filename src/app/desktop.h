// The window's two ways out to the desktop: a message box and opening a document with its default
// program. Tests replace them so nothing blocks and every call can be observed.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace auswerten::app {

using MeldungsAnzeige = std::function<void(QWidget* eltern, const QString& titel, const QString& text)>;
// true when the opening program could be started; whether it then shows the document is its own
// affair.
using DokumentOeffner = std::function<bool(const QString& pfad)>;
// Why the opening program, once started, could not open the document.
using OeffnenGescheitert = std::function<void(const QString& grund)>;

void ZeigeMeldung(QWidget* eltern, const QString& titel, const QString& text);
// false when no opening program can be started. The desktop's opener may start and then find no
// program for the document (a bare desktop): gescheitert hears of it later, on this thread.
bool OeffneDokument(const QString& pfad, const OeffnenGescheitert& gescheitert = {});

// Why a document or folder was not opened when OeffneDokument gave false.
QString OeffnerFehlt();

// An empty function restores the default (a modal message box; the desktop's open service).
void SetzeMeldungsAnzeige(MeldungsAnzeige anzeige);
void SetzeDokumentOeffner(DokumentOeffner oeffner);

}  // namespace auswerten::app
