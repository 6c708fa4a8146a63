// Reading a PDF needs poppler and a score of libraries behind it. They live in a module of their
// own (src/pdf), loaded at the first PDF: a program that reads text printouts starts without them,
// which saves it the time to load them at every start.
#include "engine/pdf_text.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace auswerten {

namespace {

using PdfLeser = PdfErgebnis (*)(std::string_view, std::string&, const PdfFortschritt&);

// Whether this program runs from the installation's program folder.
bool Installiert() {
  std::error_code ec;
  const auto programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  return !ec && programm.parent_path() == std::filesystem::path(PROGRAMM_ORDNER_INSTALLIERT);
}

struct Modul {
  PdfLeser leser = nullptr;
  std::string fehler;
};

const Modul& PdfModul() {
  static const Modul modul = [] {
    Modul m;
    const char* const pfad = Installiert() ? PDF_MODUL_INSTALLIERT : PDF_MODUL_GEBAUT;
    void* bibliothek = ::dlopen(pfad, RTLD_NOW | RTLD_LOCAL);
    if (bibliothek) m.leser = reinterpret_cast<PdfLeser>(::dlsym(bibliothek, "AuswertenPdfTextLesen"));
    if (!m.leser) {
      const char* grund = ::dlerror();
      m.fehler = grund ? grund : pfad;
    }
    return m;
  }();
  return modul;
}

}  // namespace

PdfErgebnis PdfTextLesen(std::string_view pdf, std::string& text, const PdfFortschritt& fortschritt) {
  const Modul& modul = PdfModul();
  if (!modul.leser) return PdfErgebnis::OHNE_LESER;
  return modul.leser(pdf, text, fortschritt);
}

std::string PdfLeserFehler() { return PdfModul().fehler; }

}  // namespace auswerten
