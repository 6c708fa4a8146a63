// Starting the PDF helper program (src/pdf) as a child process. This and pdf_text.cpp are the
// engine's only process handling; both use POSIX.
#pragma once

#include <sys/types.h>

#include <string>

#include "text/result.h"

namespace auswerten {

// Where the programs look for the helper when nothing is set: in the installation's folder for
// helper programs, reached from the running program's folder (/proc/self/exe) by the path from
// the programs' folder to it, and else beside the running program (the build folder). Tests run
// from another folder and name the helper here; an empty path brings back the search.
void PdfHelferSetzen(std::string pfad);

// A running helper whose standard input and output are one socket, Fd(). The destructor kills
// and reaps a helper that was not waited for, so no path leaves a zombie or a stray process.
class PdfHelferProzess {
 public:
  PdfHelferProzess() = default;
  PdfHelferProzess(const PdfHelferProzess&) = delete;
  PdfHelferProzess& operator=(const PdfHelferProzess&) = delete;
  ~PdfHelferProzess();

  // Why it cannot be started: "das Programm dazu fehlt" or "... startet nicht", with the helper's
  // path (or the step that failed) and the system's reason.
  Ergebnis Starten();
  int Fd() const { return fd_; }
  // Waits for the helper's end and gives its wait status.
  int Warten();
  // SIGKILL, then waits for it.
  void Toeten();

 private:
  void SchliesseFd();
  pid_t pid_ = -1;
  int fd_ = -1;
};

}  // namespace auswerten
