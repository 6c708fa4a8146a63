// Jobs on worker threads while the window's thread keeps giving the window its turns.
#pragma once

#include <cstddef>
#include <functional>

namespace auswerten::app {

// Runs auftrag(0) .. auftrag(anzahl - 1) on up to `arbeiter` worker threads, started in that order.
// vorbereiten(i), when given, runs on this thread before job i may start, at most `arbeiter` jobs
// ahead of the jobs started: what a job needs from the window (an editor's loader) is made there,
// so the job touches nothing of the window. A job calls its second argument after each piece of
// its work; this thread meanwhile gives the window a turn (fensterrunde): one per piece reported,
// one before each vorbereiten, and one whenever no piece came for a few milliseconds. fertig(i) runs on this thread
// once job i is done, in the order the jobs end; when it returns false, the jobs not yet started are skipped and no
// further fertig follows. A job, vorbereiten or fertig that throws skips the jobs not yet started; the window keeps its
// turns until the running jobs have ended, and then the exception is thrown here, without a further fertig. The jobs
// must not touch the window. With no worker (arbeiter 0) the jobs run here, one after the other, and get the turns
// directly.
void ImHintergrundAusfuehren(std::size_t anzahl, std::size_t arbeiter,
                             const std::function<void(std::size_t, const std::function<void()>&)>& auftrag,
                             const std::function<bool(std::size_t)>& fertig, const std::function<void()>& fensterrunde,
                             const std::function<void(std::size_t)>& vorbereiten = {});

}  // namespace auswerten::app
