// Test programs run from the tests' folder, not beside the programs: they name the PDF helper of
// this build before any test runs.
#include "input/pdf_helper.h"

namespace {

const bool helferGesetzt = [] {
  auswerten::PdfHelferSetzen(AUSWERTEN_PDF_HELFER);
  return true;
}();

}  // namespace
