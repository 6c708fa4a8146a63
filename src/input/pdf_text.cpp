// Reading a PDF through the helper program: the PDF's bytes go to it, its records come back
// (engine/pdf_protocol.h). The helper runs with a memory limit and can be killed at any moment,
// so a PDF that would crash or exhaust a process ends only the helper.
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

// What the helper said so far.
struct Antwort {
  std::string text;
  std::int32_t seite = 0, seiten = 0;
  bool ende = false;
  std::int32_t status = PDF_STATUS_BESCHAEDIGT;
};

enum class Weiter { JA, KAPUTT, ABGEBROCHEN };

// Takes the complete records at the start of `puffer` and removes them, and reports every page
// read; KAPUTT on a record that breaks the protocol.
Weiter SaetzeNehmen(std::string& puffer, Antwort& antwort, const PdfFortschritt& fortschritt) {
  std::size_t pos = 0;
  while (puffer.size() - pos >= sizeof(PdfSatzKopf)) {
    PdfSatzKopf kopf;
    std::memcpy(&kopf, puffer.data() + pos, sizeof kopf);
    if (kopf.laenge > PDF_SATZ_HOECHSTENS || antwort.ende) return Weiter::KAPUTT;
    if (puffer.size() - pos - sizeof kopf < kopf.laenge) break;
    const char* daten = puffer.data() + pos + sizeof kopf;
    pos += sizeof kopf + kopf.laenge;
    std::int32_t zahl = 0;
    if (kopf.art != PDF_SATZ_TEXT) {
      if (kopf.laenge != sizeof zahl) return Weiter::KAPUTT;
      std::memcpy(&zahl, daten, sizeof zahl);
    }
    switch (kopf.art) {
      case PDF_SATZ_SEITEN:
        if (zahl <= 0 || antwort.seiten != 0) return Weiter::KAPUTT;
        antwort.seiten = zahl;
        break;
      case PDF_SATZ_TEXT:
        antwort.text.append(daten, kopf.laenge);
        break;
      case PDF_SATZ_FORTSCHRITT:
        if (zahl != antwort.seite + 1 || zahl > antwort.seiten) return Weiter::KAPUTT;
        antwort.seite = zahl;
        if (fortschritt && !fortschritt(antwort.seite, antwort.seiten)) return Weiter::ABGEBROCHEN;
        break;
      case PDF_SATZ_ENDE:
        antwort.ende = true;
        antwort.status = zahl;
        break;
      default:
        return Weiter::KAPUTT;
    }
  }
  puffer.erase(0, pos);
  return Weiter::JA;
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
    default:
      return PdfErgebnis::BESCHAEDIGT;
  }
}

// The helper's end as a result: its own word when it ended normally; after a signal, memory when
// it said so or the system killed it (the kernel's out-of-memory killer), otherwise a crash on a
// damaged file.
PdfErgebnis Ergebnis(const Antwort& antwort, int warteStatus) {
  if (WIFEXITED(warteStatus) && WEXITSTATUS(warteStatus) == 0 && antwort.ende) {
    return AusStatus(antwort.status);
  }
  if (WIFSIGNALED(warteStatus)) {
    if ((antwort.ende && antwort.status == PDF_STATUS_ZU_GROSS) || WTERMSIG(warteStatus) == SIGKILL)
      return PdfErgebnis::ZU_GROSS;
  }
  return PdfErgebnis::BESCHAEDIGT;
}

}  // namespace

PdfErgebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt,
                         std::string* grund) {
  PdfHelferProzess helfer;
  {
    std::string fehler;
    if (!helfer.Starten(fehler)) {
      if (grund) *grund = std::move(fehler);
      return PdfErgebnis::OHNE_LESER;
    }
  }
  const int fd = helfer.Fd();
  std::size_t gesendet = 0;
  bool eingabeZu = false;
  const auto eingabeSchliessen = [&] {
    ::shutdown(fd, SHUT_WR);
    eingabeZu = true;
  };
  if (pdf.empty()) eingabeSchliessen();

  Antwort antwort;
  std::string puffer;
  auto letzterAufruf = Uhr::now();
  for (;;) {
    pollfd p{fd, static_cast<short>(POLLIN | (eingabeZu ? 0 : POLLOUT)), 0};
    const int bereit = ::poll(&p, 1, PDF_FORTSCHRITT_MS);
    if (bereit < 0 && errno != EINTR) return PdfErgebnis::BESCHAEDIGT;  // the destructor kills the helper
    if (bereit > 0 && !eingabeZu && (p.revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::send(fd, pdf.data() + gesendet, std::min<std::size_t>(pdf.size() - gesendet, 1 << 20),
                               MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n > 0) gesendet += static_cast<std::size_t>(n);
      // A helper that stopped reading has ended: what it said, or its end, tells why.
      if (gesendet == pdf.size() || (n < 0 && errno != EAGAIN && errno != EINTR)) eingabeSchliessen();
    }
    if (bereit > 0 && (p.revents & (POLLIN | POLLERR | POLLHUP))) {
      char stueck[1 << 16];
      const ssize_t n = ::recv(fd, stueck, sizeof stueck, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
      if (n > 0) {
        puffer.append(stueck, static_cast<std::size_t>(n));
        const std::int32_t bisher = antwort.seite;
        switch (SaetzeNehmen(puffer, antwort, fortschritt)) {
          case Weiter::JA:
            break;
          case Weiter::KAPUTT:
            helfer.Toeten();
            return PdfErgebnis::BESCHAEDIGT;
          case Weiter::ABGEBROCHEN:
            helfer.Toeten();
            return PdfErgebnis::ABGEBROCHEN;
        }
        if (antwort.seite != bisher) letzterAufruf = Uhr::now();
      }
    }
    // A page that takes long: the caller still gets its turn, and may stop the helper.
    if (fortschritt && Uhr::now() - letzterAufruf >= std::chrono::milliseconds(PDF_FORTSCHRITT_MS)) {
      letzterAufruf = Uhr::now();
      if (!fortschritt(antwort.seite, antwort.seiten)) {
        helfer.Toeten();
        return PdfErgebnis::ABGEBROCHEN;
      }
    }
  }
  // A record cut short counts as no end at all.
  if (!puffer.empty()) antwort.ende = false;
  const PdfErgebnis ergebnis = Ergebnis(antwort, helfer.Warten());
  if (ergebnis == PdfErgebnis::GELESEN) text = std::move(antwort.text);
  return ergebnis;
}

}  // namespace auswerten
