// Small PDFs whose one page holds a content stream that repeats a tiny text operator a million
// times.
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>
#include <vector>

namespace auswerten::test {

// AddressSanitizer reserves terabytes of address space, so its builds run the helper without a
// memory limit: a bomb read to its end there would take the machine's memory.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool HELFER_OHNE_SPEICHERGRENZE = true;
#elif defined(__has_feature)
inline constexpr bool HELFER_OHNE_SPEICHERGRENZE = __has_feature(address_sanitizer);
#else
inline constexpr bool HELFER_OHNE_SPEICHERGRENZE = false;
#endif

// One page of `wiederholungen` times `schritt` between `vorspann` and `nachspann`.
inline std::string EineSeiteMit(std::string_view vorspann, std::string_view schritt, std::size_t wiederholungen,
                                std::string_view nachspann) {
  std::string inhalt(vorspann);
  inhalt.reserve(vorspann.size() + wiederholungen * schritt.size() + nachspann.size());
  for (std::size_t i = 0; i < wiederholungen; ++i) inhalt += schritt;
  inhalt += nachspann;
  uLongf laenge = compressBound(static_cast<uLong>(inhalt.size()));
  std::string gepackt(laenge, '\0');
  compress2(reinterpret_cast<Bytef*>(gepackt.data()), &laenge, reinterpret_cast<const Bytef*>(inhalt.data()),
            static_cast<uLong>(inhalt.size()), Z_BEST_COMPRESSION);
  gepackt.resize(laenge);

  const std::vector<std::string> objekte = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 4 0 R >> >> "
      "/Contents 5 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>",
      "<< /Length " + std::to_string(gepackt.size()) + " /Filter /FlateDecode >>\nstream\n" + gepackt + "\nendstream",
  };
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

// Every operator draws the letter a hair's breadth lower, so that the reader cannot fold them into
// one, in a size it does not drop as noise: ten kilobytes that make a PDF reader build gigabytes of
// text boxes.
inline std::string SpeicherBombe(std::size_t wiederholungen) {
  return EineSeiteMit("BT /F1 5 Tf 0.00005 TL 10 780 Td\n", "(x) '\n", wiederholungen, "ET\n");
}

}  // namespace auswerten::test
