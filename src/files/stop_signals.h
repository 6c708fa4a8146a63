// SIGINT, SIGTERM and SIGHUP end a run of the batch tool cleanly: the handler only notes the
// signal; the run stops at its next step, its hidden folder is removed and the output folder
// stays as it was. A blocking read or wait returns early (no automatic restart), so the note is
// seen there too.
#pragma once

namespace auswerten {

void StopSignaleAbfangen();
// The signal that asked the run to stop, or 0.
int StopSignal();
// The exit code for it: 128 + the signal number, as a shell reports a program the signal ended.
inline int StopCode(int signal) { return 128 + signal; }

}  // namespace auswerten
