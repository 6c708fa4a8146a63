// Arbitrary bytes through the PDF reader of the helper program, checking what the helper's
// records promise: a page count before the pages, pages in order, a form feed before every page
// but the first, valid UTF-8 and a known status.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pdf/pdf_protocol.h"
#include "pdf/pdf_reader.h"

namespace {

using namespace auswerten;

bool GueltigesUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

class Pruefer : public pdf::SeitenZiel {
 public:
  void Seitenzahl(std::int32_t seiten) override {
    if (seiten <= 0 || seiten_ != 0) __builtin_trap();
    seiten_ = seiten;
  }
  void Seite(std::int32_t nummer, std::string_view text) override {
    if (nummer != gelesen_ + 1 || nummer > seiten_) __builtin_trap();
    if ((nummer > 1) != text.starts_with('\f')) __builtin_trap();
    if (!GueltigesUtf8(text)) __builtin_trap();
    gelesen_ = nummer;
  }

 private:
  std::int32_t seiten_ = 0;
  std::int32_t gelesen_ = 0;
};

}  // namespace

// AddressSanitizer keeps 256 MiB of freed memory in quarantine, and the chunks that leave it stay
// with the allocator in their size class; with the PDF library's many sizes that alone grows past
// the 1 GiB the CI run allows within minutes, while the reader itself stays under 100 MiB. A
// smaller quarantine still finds a use after free within the same input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Pruefer pruefer;
  const std::int32_t status =
      pdf::SeitenLesen(std::string_view(reinterpret_cast<const char*>(daten), groesse), pruefer);
  if (status < PDF_STATUS_GELESEN || status > PDF_STATUS_ZU_GROSS) __builtin_trap();
  return 0;
}
