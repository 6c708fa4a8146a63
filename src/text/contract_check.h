// Checks of the contracts between the engine and its callers, on in the test and debug builds
// (AUSWERTEN_PRUEFUNGEN) and off in the shipped programs, where they would cost time on every line.
// A broken contract there shows as a wrong file, not as a crash: the tests are what keep it.
#pragma once

namespace auswerten {

// Prints where and what was violated and aborts.
[[noreturn]] void VertragVerletzt(const char* bedingung, const char* datei, int zeile);

}  // namespace auswerten

#ifdef AUSWERTEN_PRUEFUNGEN
#define AUSWERTEN_PRUEFEN(bedingung) \
  ((bedingung) ? static_cast<void>(0) : ::auswerten::VertragVerletzt(#bedingung, __FILE__, __LINE__))
#else
#define AUSWERTEN_PRUEFEN(bedingung) static_cast<void>(0)
#endif
