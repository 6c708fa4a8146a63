// Reading a PDF through the helper program: the PDF's bytes go to it, its records come back
// (pdf/pdf_protocol.h). The helper runs with a memory limit and can be killed at any moment, so a
// PDF that would crash or exhaust a process ends only the helper.
#include "input/pdf_text.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "input/pdf_helper.h"
#include "pdf/pdf_protocol.h"

namespace auswerten {

namespace {

using Uhr = std::chrono::steady_clock;

// ZU_GROSS: the helper ran out of its memory; ZU_AUFWENDIG: out of its CPU time, or it stood still.
enum class PdfErgebnis { GELESEN, BESCHAEDIGT, KENNWORT, KEINE_SEITEN, KEIN_TEXT, ZU_GROSS, ZU_AUFWENDIG, ABGEBROCHEN };

Ergebnis AlsErgebnis(PdfErgebnis ergebnis) {
  switch (ergebnis) {
    case PdfErgebnis::BESCHAEDIGT:
      return Ergebnis::Fehler("die PDF-Datei ist beschädigt");
    case PdfErgebnis::KENNWORT:
      return Ergebnis::Fehler("die PDF-Datei ist mit einem Kennwort geschützt");
    case PdfErgebnis::KEINE_SEITEN:
      // The PDF library finds no page also where the page tree's count is wrong.
      return Ergebnis::Fehler(
          "die PDF-Datei enthält keine lesbaren Seiten (oder ihr Seitenverzeichnis ist beschädigt)");
    case PdfErgebnis::KEIN_TEXT:
      return Ergebnis::Fehler("die PDF-Datei enthält keinen Text");
    case PdfErgebnis::ZU_GROSS:
      return Ergebnis::Fehler("die PDF-Datei ist zu groß zum Lesen");
    case PdfErgebnis::ZU_AUFWENDIG:
      return Ergebnis::Fehler("die PDF-Datei ist zu aufwendig zu lesen");
    case PdfErgebnis::ABGEBROCHEN:
      return Ergebnis::Fehler("das Lesen wurde abgebrochen");
    case PdfErgebnis::GELESEN:
      break;
  }
  return {};
}

Ergebnis OhneLeser(const Ergebnis& start) {
  return Ergebnis::Fehler("PDF-Dateien können nicht gelesen werden, " + start.Grund());
}

// What the helper said so far.
struct Antwort {
  std::string text;
  std::int32_t seite = 0, seiten = 0;
  bool ende = false;
  std::int32_t status = PDF_STATUS_BESCHAEDIGT;
};

// Where the exchange with the helper stands. GESCHLOSSEN: the helper closed its side, its end
// tells the rest; KAPUTT: a record broke the protocol; STILL: the helper neither took nor gave a
// byte for longer than it may.
enum class Stand { WEITER, GESCHLOSSEN, KAPUTT, STILL, ABGEBROCHEN };

// Takes the complete records at the start of `puffer` and removes them, and reports every page
// read.
Stand SaetzeNehmen(std::string& puffer, Antwort& antwort, const PdfFortschritt& fortschritt) {
  std::size_t pos = 0;
  while (puffer.size() - pos >= sizeof(PdfSatzKopf)) {
    PdfSatzKopf kopf;
    std::memcpy(&kopf, puffer.data() + pos, sizeof kopf);
    if (kopf.laenge > PDF_SATZ_HOECHSTENS || antwort.ende) return Stand::KAPUTT;
    if (puffer.size() - pos - sizeof kopf < kopf.laenge) break;
    const char* daten = puffer.data() + pos + sizeof kopf;
    pos += sizeof kopf + kopf.laenge;
    std::int32_t zahl = 0;
    if (kopf.art != PDF_SATZ_TEXT) {
      if (kopf.laenge != sizeof zahl) return Stand::KAPUTT;
      std::memcpy(&zahl, daten, sizeof zahl);
    }
    switch (kopf.art) {
      case PDF_SATZ_SEITEN:
        if (zahl <= 0 || antwort.seiten != 0) return Stand::KAPUTT;
        antwort.seiten = zahl;
        break;
      case PDF_SATZ_TEXT:
        antwort.text.append(daten, kopf.laenge);
        break;
      case PDF_SATZ_FORTSCHRITT:
        if (zahl != antwort.seite + 1 || zahl > antwort.seiten) return Stand::KAPUTT;
        antwort.seite = zahl;
        if (fortschritt && !fortschritt(antwort.seite, antwort.seiten)) return Stand::ABGEBROCHEN;
        break;
      case PDF_SATZ_ENDE:
        antwort.ende = true;
        antwort.status = zahl;
        break;
      default:
        return Stand::KAPUTT;
    }
  }
  puffer.erase(0, pos);
  return Stand::WEITER;
}

PdfErgebnis AusStatus(std::int32_t status) {
  switch (status) {
    case PDF_STATUS_GELESEN:
      return PdfErgebnis::GELESEN;
    case PDF_STATUS_KENNWORT:
      return PdfErgebnis::KENNWORT;
    case PDF_STATUS_KEINE_SEITEN:
      return PdfErgebnis::KEINE_SEITEN;
    case PDF_STATUS_KEIN_TEXT:
      return PdfErgebnis::KEIN_TEXT;
    case PDF_STATUS_ZU_GROSS:
      return PdfErgebnis::ZU_GROSS;
    case PDF_STATUS_ZU_AUFWENDIG:
      return PdfErgebnis::ZU_AUFWENDIG;
    default:
      return PdfErgebnis::BESCHAEDIGT;
  }
}

// The helper's end as a result: its own word when it ended normally; after a signal, memory when
// it said so or the system killed it (the kernel's out-of-memory killer), otherwise a crash on a
// damaged file.
PdfErgebnis HelferErgebnis(const Antwort& antwort, int warteStatus) {
  if (WIFEXITED(warteStatus) && WEXITSTATUS(warteStatus) == 0 && antwort.ende) {
    return AusStatus(antwort.status);
  }
  if (WIFSIGNALED(warteStatus)) {
    if (WTERMSIG(warteStatus) == SIGXCPU) return PdfErgebnis::ZU_AUFWENDIG;
    if ((antwort.ende && antwort.status == PDF_STATUS_ZU_GROSS) || WTERMSIG(warteStatus) == SIGKILL)
      return PdfErgebnis::ZU_GROSS;
  }
  return PdfErgebnis::BESCHAEDIGT;
}

// The PDF's bytes to the helper while its records come back, over the helper's socket `fd`.
class Austausch {
 public:
  Austausch(int fd, std::string_view pdf, const PdfFortschritt& fortschritt, Uhr::duration hoechsteStille)
      : fd_(fd),
        pdf_(pdf),
        fortschritt_(fortschritt),
        hoechsteStille_(hoechsteStille),
        letzterAufruf_(Uhr::now()),
        letzteRegung_(letzterAufruf_) {
    if (pdf_.empty()) EingabeSchliessen();
  }

  // Until the helper closes its side or the reading must stop (KAPUTT, ABGEBROCHEN).
  Stand Fuehren() {
    Stand stand = Stand::WEITER;
    while (stand == Stand::WEITER) stand = Runde();
    return stand;
  }

  // What the helper said, once it closed its side. A record cut short counts as no end at all.
  Antwort& Gesagt() {
    if (!puffer_.empty()) antwort_.ende = false;
    return antwort_;
  }

 private:
  Stand Runde() {
    pollfd p{fd_, static_cast<short>(POLLIN | (eingabeZu_ ? 0 : POLLOUT)), 0};
    const int bereit = ::poll(&p, 1, PDF_FORTSCHRITT_MS);
    if (bereit < 0 && errno != EINTR) return Stand::KAPUTT;
    if (bereit > 0 && !eingabeZu_ && (p.revents & (POLLOUT | POLLERR | POLLHUP))) Senden();
    if (bereit > 0 && (p.revents & (POLLIN | POLLERR | POLLHUP))) {
      if (const Stand stand = Empfangen(); stand != Stand::WEITER) return stand;
    }
    if (Uhr::now() - letzteRegung_ > hoechsteStille_) return Stand::STILL;
    return RundeDesAufrufers();
  }

  void Senden() {
    const ssize_t n = ::send(fd_, pdf_.data() + gesendet_, std::min<std::size_t>(pdf_.size() - gesendet_, 1 << 20),
                             MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      gesendet_ += static_cast<std::size_t>(n);
      letzteRegung_ = Uhr::now();
    }
    // A helper that stopped reading has ended: what it said, or its end, tells why.
    if (gesendet_ == pdf_.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) EingabeSchliessen();
  }

  Stand Empfangen() {
    char stueck[1 << 16];
    const ssize_t n = ::recv(fd_, stueck, sizeof stueck, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return Stand::GESCHLOSSEN;
    if (n < 0) return Stand::WEITER;
    letzteRegung_ = Uhr::now();
    puffer_.append(stueck, static_cast<std::size_t>(n));
    const std::int32_t bisher = antwort_.seite;
    if (const Stand stand = SaetzeNehmen(puffer_, antwort_, fortschritt_); stand != Stand::WEITER) return stand;
    if (antwort_.seite != bisher) letzterAufruf_ = Uhr::now();
    return Stand::WEITER;
  }

  // A page that takes long: the caller still gets its turn, and may stop the helper.
  Stand RundeDesAufrufers() {
    if (!fortschritt_ || Uhr::now() - letzterAufruf_ < std::chrono::milliseconds(PDF_FORTSCHRITT_MS))
      return Stand::WEITER;
    letzterAufruf_ = Uhr::now();
    return fortschritt_(antwort_.seite, antwort_.seiten) ? Stand::WEITER : Stand::ABGEBROCHEN;
  }

  void EingabeSchliessen() {
    ::shutdown(fd_, SHUT_WR);
    eingabeZu_ = true;
  }

  const int fd_;
  const std::string_view pdf_;
  const PdfFortschritt& fortschritt_;
  const Uhr::duration hoechsteStille_;
  std::size_t gesendet_ = 0;
  bool eingabeZu_ = false;
  Antwort antwort_;
  std::string puffer_;  // records not yet complete
  Uhr::time_point letzterAufruf_;
  Uhr::time_point letzteRegung_;  // the last byte the helper took or gave
};

}  // namespace

std::chrono::milliseconds PdfHoechsteStille(std::size_t pdfGroesse) {
  // Twice the CPU time of one step, and some for a machine that has other work.
  return std::chrono::seconds(2 * PdfRechenzeit(pdfGroesse) + 10);
}

Ergebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt) {
  return PdfTextLesen(pdf, text, fortschritt, PdfHoechsteStille(pdf.size()));
}

Ergebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt,
                      std::chrono::milliseconds hoechsteStille) {
  PdfHelferProzess helfer;
  if (const Ergebnis gestartet = helfer.Starten(); !gestartet) return OhneLeser(gestartet);
  Austausch austausch(helfer.Fd(), pdf, fortschritt, hoechsteStille);
  if (const Stand stand = austausch.Fuehren(); stand != Stand::GESCHLOSSEN) {
    helfer.Toeten();
    return AlsErgebnis(stand == Stand::ABGEBROCHEN ? PdfErgebnis::ABGEBROCHEN
                       : stand == Stand::STILL     ? PdfErgebnis::ZU_AUFWENDIG
                                                   : PdfErgebnis::BESCHAEDIGT);
  }
  Antwort& antwort = austausch.Gesagt();
  const PdfErgebnis ergebnis = HelferErgebnis(antwort, helfer.Warten());
  if (ergebnis == PdfErgebnis::GELESEN) text = std::move(antwort.text);
  return AlsErgebnis(ergebnis);
}

}  // namespace auswerten
