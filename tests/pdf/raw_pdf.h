// PDFs written byte by byte, for what a printer never makes: a page that repeats a tiny text
// operator a million times, or thousands of pages.
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>
#include <vector>

namespace auswerten::test {

// AddressSanitizer and ThreadSanitizer reserve terabytes of address space, so their builds run the
// helper without a memory limit: a bomb read to its end there would take the machine's memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define AUSWERTEN_MIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define AUSWERTEN_MIT_ASAN 1
#endif
#endif
#ifdef AUSWERTEN_MIT_ASAN
inline constexpr bool HELFER_OHNE_SPEICHERGRENZE = true;
#else
inline constexpr bool HELFER_OHNE_SPEICHERGRENZE = false;
#endif

inline std::string PdfAusObjekten(const std::vector<std::string>& objekte);
inline std::string StromObjekt(const std::string& inhalt, const std::string& eintraege = {});

inline std::string Gepackt(const std::string& inhalt) {
  uLongf laenge = compressBound(static_cast<uLong>(inhalt.size()));
  std::string gepackt(laenge, '\0');
  compress2(reinterpret_cast<Bytef*>(gepackt.data()), &laenge, reinterpret_cast<const Bytef*>(inhalt.data()),
            static_cast<uLong>(inhalt.size()), Z_BEST_COMPRESSION);
  gepackt.resize(laenge);
  return gepackt;
}

// A PDF of one page per content stream (compressed), all in the font /F1 (Courier).
inline std::string PdfAusSeiten(const std::vector<std::string>& inhalte) {
  const std::size_t n = inhalte.size();
  std::vector<std::string> objekte = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"};
  std::string kinder;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t seite = objekte.size() + 1;
    kinder += std::to_string(seite) + " 0 R ";
    objekte.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> "
        "/Contents " +
        std::to_string(seite + 1) + " 0 R >>");
    objekte.push_back(StromObjekt(inhalte[i]));
  }
  objekte[1] = "<< /Type /Pages /Kids [" + kinder + "] /Count " + std::to_string(n) + " >>";
  return PdfAusObjekten(objekte);
}

// A compressed stream object with the entries `eintraege` in its dictionary.
inline std::string StromObjekt(const std::string& inhalt, const std::string& eintraege) {
  const std::string gepackt = Gepackt(inhalt);
  return "<< /Length " + std::to_string(gepackt.size()) + " /Filter /FlateDecode " + eintraege + ">>\nstream\n" +
         gepackt + "\nendstream";
}

// One page that draws one small form of text `wiederholungen` times, each a little elsewhere: a
// few kilobytes that keep a PDF reader busy for minutes, in little memory.
inline std::string FormularBombe(std::size_t wiederholungen) {
  std::string seite;
  for (std::size_t i = 0; i < wiederholungen; ++i)
    seite += "q 1 0 0 1 " + std::to_string(i % 500) + " " + std::to_string(i / 500 % 700) + " cm /Fm1 Do Q\n";
  std::string formular = "BT /F1 8 Tf 10 10 Td\n";
  for (int i = 0; i < 10; ++i) formular += "(Wort" + std::to_string(i) + ") Tj 0 -9 Td\n";
  formular += "ET\n";
  return PdfAusObjekten({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [6 0 R] /Count 1 >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
      StromObjekt(formular,
                  "/Type /XObject /Subtype /Form /BBox [0 0 600 800] /Resources << /Font << /F1 3 0 R >> >> "),
      StromObjekt(seite),
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Fm1 4 0 R >> >> "
      "/Contents 5 0 R >>",
  });
}

// The objects numbered from 1 on, the first the catalog, with their cross-reference table.
inline std::string PdfAusObjekten(const std::vector<std::string>& objekte) {
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> stellen;
  for (std::size_t i = 0; i < objekte.size(); ++i) {
    stellen.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objekte[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objekte.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t s : stellen) {
    const std::string zahl = std::to_string(s);
    pdf += std::string(10 - zahl.size(), '0') + zahl + " 00000 n \n";
  }
  pdf += "trailer\n<< /Size " + std::to_string(objekte.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// One page on which every operator draws the letter a hair's breadth lower, so that the reader
// cannot fold them into one, in a size it does not drop as noise: ten kilobytes that make a PDF
// reader build gigabytes of text boxes.
inline std::string SpeicherBombe(std::size_t wiederholungen) {
  std::string inhalt = "BT /F1 5 Tf 0.00005 TL 10 780 Td\n";
  inhalt.reserve(inhalt.size() + wiederholungen * 6 + 3);
  for (std::size_t i = 0; i < wiederholungen; ++i) inhalt += "(x) '\n";
  inhalt += "ET\n";
  return PdfAusSeiten({inhalt});
}

}  // namespace auswerten::test
