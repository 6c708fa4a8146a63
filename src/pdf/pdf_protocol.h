/* What the PDF helper program (src/pdf) and the programs that start it (engine/pdf_text.cpp) say
   to each other. The programs write the PDF's bytes to the helper's standard input and close it;
   the helper answers on its standard output with records, each a PdfSatzKopf and `laenge` bytes:

     PDF_SATZ_SEITEN       int32_t: the number of pages, once, before the first page
     PDF_SATZ_TEXT         UTF-8 text of the page being read (a page may take several records)
     PDF_SATZ_FORTSCHRITT  int32_t: pages read so far, after each page
     PDF_SATZ_ENDE         int32_t: a PDF_STATUS_ value; nothing follows it

   Anything else, a record cut short or a helper that ends without PDF_SATZ_ENDE is a failure.
   Both ends are built together and run on one machine: the numbers are in its byte order.
   C types only, so that either side could be written in another language. */
#ifndef AUSWERTEN_PDF_PROTOCOL_H
#define AUSWERTEN_PDF_PROTOCOL_H

#include <stdint.h>

#define PDF_HELFER_NAME "auswerten-pdf"

enum {
  PDF_SATZ_SEITEN = 1,
  PDF_SATZ_TEXT = 2,
  PDF_SATZ_FORTSCHRITT = 3,
  PDF_SATZ_ENDE = 4,
};

enum {
  PDF_STATUS_GELESEN = 0,
  PDF_STATUS_BESCHAEDIGT = 1,
  PDF_STATUS_KENNWORT = 2,
  PDF_STATUS_KEINE_SEITEN = 3,
  PDF_STATUS_KEIN_TEXT = 4,
  PDF_STATUS_ZU_GROSS = 5,     /* the helper ran out of its memory */
  PDF_STATUS_ZU_AUFWENDIG = 6, /* the helper ran out of its CPU time */
};

struct PdfSatzKopf {
  uint32_t art;
  uint32_t laenge;
};

/* The longest record: longer page texts are sent in several. A reader rejects a longer one
   instead of allocating what a broken header claims. */
#define PDF_SATZ_HOECHSTENS (1u << 20)

/* The helper's address-space limit: this many bytes, or PDF_SPEICHER_JE_BYTE times the PDF's
   size when that is more. */
#define PDF_SPEICHER_MINDESTENS (UINT64_C(1) << 30)
#define PDF_SPEICHER_JE_BYTE 8

/* The helper's CPU time: PdfRechenzeit(size of the PDF) seconds for opening the PDF, and as much
   again for every page. A printed page takes milliseconds; what takes seconds is a file made to
   keep a reader busy (one form drawn many thousand times). */
#define PDF_RECHENZEIT_MINDESTENS 10
#define PDF_BYTES_JE_SEKUNDE (UINT64_C(1) << 20)
static inline uint64_t PdfRechenzeit(uint64_t groesse) {
  return PDF_RECHENZEIT_MINDESTENS + groesse / PDF_BYTES_JE_SEKUNDE;
}

#endif
