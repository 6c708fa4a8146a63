// The PDF helper program: reads a PDF from standard input and sends its text back on standard
// output in the records of engine/pdf_protocol.h. It runs in a process of its own, with limits on
// its address space and its CPU time, so that a PDF that makes the PDF library abort, grow or
// work without end ends this process and never the window or the batch tool that started it.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "pdf/pdf_protocol.h"
#include "pdf/pdf_reader.h"

namespace {

using namespace auswerten;

// The limit in force, for the crash handler.
volatile std::uint64_t speicherGrenze = 0;

// For the handler of the CPU-time limit: records are being written, which must not be cut; the
// limit came while they were.
volatile sig_atomic_t schreibtGerade = 0;
volatile sig_atomic_t rechenzeitAus = 0;

// The end record with `status` in one write. Only calls that are safe in a signal handler.
void EndeSagen(std::int32_t status) {
  const PdfSatzKopf kopf{PDF_SATZ_ENDE, sizeof status};
  char satz[sizeof kopf + sizeof status];
  std::memcpy(satz, &kopf, sizeof kopf);
  std::memcpy(satz + sizeof kopf, &status, sizeof status);
  [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, satz, sizeof satz);
}

// Writes everything or ends the program: the reader is gone or the pipe is broken, and nobody
// waits for the rest.
void Schreiben(const void* daten, std::size_t laenge) {
  schreibtGerade = 1;
  const char* p = static_cast<const char*>(daten);
  while (laenge > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, p, laenge);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ::_exit(2);
    p += n;
    laenge -= static_cast<std::size_t>(n);
  }
  schreibtGerade = 0;
  if (rechenzeitAus) {
    EndeSagen(PDF_STATUS_ZU_AUFWENDIG);
    ::_exit(0);
  }
}

void SatzAnhaengen(std::string& ziel, std::uint32_t art, const void* daten, std::uint32_t laenge) {
  const PdfSatzKopf kopf{art, laenge};
  ziel.append(reinterpret_cast<const char*>(&kopf), sizeof kopf);
  ziel.append(static_cast<const char*>(daten), laenge);
}

void ZahlSchreiben(std::uint32_t art, std::int32_t zahl) {
  std::string satz;
  SatzAnhaengen(satz, art, &zahl, sizeof zahl);
  Schreiben(satz.data(), satz.size());
}

// CPU time for one more step (opening the PDF, a page) from now on; the soft limit only, so that
// the next step can have its time.
void RechenzeitGeben(std::uint64_t sekunden) {
  rusage verbraucht{};
  rlimit jetzt{};
  if (::getrusage(RUSAGE_SELF, &verbraucht) != 0 || ::getrlimit(RLIMIT_CPU, &jetzt) != 0) return;
  const auto bisher = static_cast<std::uint64_t>(verbraucht.ru_utime.tv_sec + verbraucht.ru_stime.tv_sec) + 1;
  rlim_t grenze = static_cast<rlim_t>(bisher + sekunden);
  if (jetzt.rlim_max != RLIM_INFINITY && grenze > jetzt.rlim_max) grenze = jetzt.rlim_max;
  const rlimit neu{grenze, jetzt.rlim_max};
  ::setrlimit(RLIMIT_CPU, &neu);
}

// The soft limit was reached: the reader learns why, unless records are being written, which end
// first (Schreiben).
void RechenzeitIstAus(int) {
  if (schreibtGerade) {
    rechenzeitAus = 1;
    return;
  }
  EndeSagen(PDF_STATUS_ZU_AUFWENDIG);
  ::_exit(0);
}

// A page's records go out in one write: a document of many short pages costs few system calls.
class Ausgabe : public pdf::SeitenZiel {
 public:
  explicit Ausgabe(std::uint64_t rechenzeit) : rechenzeit_(rechenzeit) {}
  void Seitenzahl(std::int32_t seiten) override { ZahlSchreiben(PDF_SATZ_SEITEN, seiten); }
  void Seite(std::int32_t nummer, std::string_view text) override {
    RechenzeitGeben(rechenzeit_);
    saetze_.clear();
    while (!text.empty()) {
      const std::size_t teil = std::min<std::size_t>(text.size(), PDF_SATZ_HOECHSTENS);
      SatzAnhaengen(saetze_, PDF_SATZ_TEXT, text.data(), static_cast<std::uint32_t>(teil));
      text.remove_prefix(teil);
    }
    SatzAnhaengen(saetze_, PDF_SATZ_FORTSCHRITT, &nummer, sizeof nummer);
    Schreiben(saetze_.data(), saetze_.size());
  }

 private:
  std::uint64_t rechenzeit_;
  std::string saetze_;
};

bool EingabeLesen(std::string& pdf) {
  char puffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    pdf.append(puffer, static_cast<std::size_t>(n));
  }
}

// Address and thread sanitizer reserve terabytes of address space for their shadow memory: a
// build with either runs without the limit.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OHNE_SPEICHERGRENZE 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define OHNE_SPEICHERGRENZE 1
#endif
#endif

// The library writes lines of its own to standard error ("Out of memory" before it aborts); the
// reader gives the one message that counts, in German. A sanitizer build keeps them beside its
// reports.
void FehlerausgabeSchliessen() {
#ifndef OHNE_SPEICHERGRENZE
  const int leer = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (leer < 0) return;
  ::dup2(leer, STDERR_FILENO);
  ::close(leer);
#endif
}

void SpeicherBegrenzen(std::size_t pdfGroesse) {
#ifndef OHNE_SPEICHERGRENZE
  std::uint64_t grenze =
      std::max<std::uint64_t>(PDF_SPEICHER_MINDESTENS, std::uint64_t{pdfGroesse} * PDF_SPEICHER_JE_BYTE);
  rlimit jetzt{};
  if (::getrlimit(RLIMIT_AS, &jetzt) != 0) return;
  if (jetzt.rlim_max != RLIM_INFINITY && jetzt.rlim_max < grenze) grenze = jetzt.rlim_max;
  const rlimit neu{static_cast<rlim_t>(grenze), jetzt.rlim_max};
  if (::setrlimit(RLIMIT_AS, &neu) == 0) speicherGrenze = grenze;
#else
  (void)pdfGroesse;
#endif
}

// The address space in use, from /proc/self/statm; 0 when it cannot be read. Only calls that
// are safe in a signal handler.
std::uint64_t SpeicherBelegt() {
  const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char zeile[64];
  const ssize_t n = ::read(fd, zeile, sizeof zeile);
  ::close(fd);
  std::uint64_t seiten = 0;
  for (ssize_t i = 0; i < n && zeile[i] >= '0' && zeile[i] <= '9'; ++i)
    seiten = seiten * 10 + static_cast<std::uint64_t>(zeile[i] - '0');
  return seiten * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The PDF library aborts when an allocation fails. When the process then holds more than half of
// its limit, memory ran out; otherwise the file broke the library. Either way the reader learns
// which before the process dies of the signal.
void Absturz(int signal) {
  const std::uint64_t grenze = speicherGrenze;
  EndeSagen(grenze > 0 && SpeicherBelegt() > grenze / 2 ? PDF_STATUS_ZU_GROSS : PDF_STATUS_BESCHAEDIGT);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void AbsturzAbfangen() {
  // Its own stack: the signal may come from a stack that is used up.
  static char stapel[1 << 16];
  stack_t st{};
  st.ss_sp = stapel;
  st.ss_size = sizeof stapel;
  ::sigaltstack(&st, nullptr);
  struct sigaction sa {};
  sa.sa_handler = Absturz;
  sa.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
  ::sigemptyset(&sa.sa_mask);
  for (const int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::sigaction(s, &sa, nullptr);
  // The CPU-time limit repeats its signal every second beyond it, until the hard limit kills.
  sa.sa_handler = RechenzeitIstAus;
  sa.sa_flags = SA_ONSTACK;
  ::sigaction(SIGXCPU, &sa, nullptr);
}

}  // namespace

int main(int argc, char**) {
  if (argc != 1) {
    static constexpr std::string_view hinweis =
        PDF_HELFER_NAME ": liest eine PDF-Datei von der Standardeingabe; wird von auswerten gestartet\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, hinweis.data(), hinweis.size());
    return 2;
  }
  // Nobody reads the text when the program that started the helper is gone.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  FehlerausgabeSchliessen();
  std::string pdf;
  if (!EingabeLesen(pdf)) return 2;
  SpeicherBegrenzen(pdf.size());
  AbsturzAbfangen();
  const std::uint64_t rechenzeit = PdfRechenzeit(pdf.size());
  RechenzeitGeben(rechenzeit);
  std::int32_t status;
  try {
    Ausgabe ausgabe(rechenzeit);
    status = pdf::SeitenLesen(pdf, ausgabe);
  } catch (const std::bad_alloc&) {
    status = PDF_STATUS_ZU_GROSS;
  } catch (...) {
    status = PDF_STATUS_BESCHAEDIGT;
  }
  // The reading is done: no second end record from the limit.
  ::signal(SIGXCPU, SIG_IGN);
  ZahlSchreiben(PDF_SATZ_ENDE, status);
  return 0;
}
