#include "app/background_jobs.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace auswerten::app {

namespace {

// How long the window waits for a piece from the workers before it takes a turn anyway.
constexpr std::chrono::milliseconds WARTEN{8};

// What the workers and the window's thread share, under one lock.
struct Gemeinsam {
  std::mutex sperre;
  std::condition_variable gemeldet;
  std::size_t bereit = 0;     // jobs prepared: those below may start
  std::size_t naechster = 0;  // the next job to start
  std::size_t laufend = 0;
  std::size_t stuecke = 0;           // pieces reported and not yet answered by a turn
  std::deque<std::size_t> erledigt;  // jobs done and not yet handed to fertig
  std::exception_ptr fehler;
  bool aufhoeren = false;

  // Under the lock.
  void Scheitern(std::exception_ptr e) {
    if (!fehler) fehler = std::move(e);
    aufhoeren = true;
    gemeldet.notify_all();
  }
};

void Arbeiten(Gemeinsam& g, std::size_t anzahl,
              const std::function<void(std::size_t, const std::function<void()>&)>& auftrag) {
  const std::function<void()> stueckFertig = [&g] {
    const std::lock_guard<std::mutex> l(g.sperre);
    ++g.stuecke;
    g.gemeldet.notify_all();
  };
  std::unique_lock<std::mutex> l(g.sperre);
  while (true) {
    g.gemeldet.wait(l, [&] { return g.aufhoeren || g.naechster >= anzahl || g.naechster < g.bereit; });
    if (g.aufhoeren || g.naechster >= anzahl) return;
    const std::size_t i = g.naechster++;
    ++g.laufend;
    l.unlock();
    std::exception_ptr fehler;
    try {
      auftrag(i, stueckFertig);
    } catch (...) {
      fehler = std::current_exception();
    }
    l.lock();
    --g.laufend;
    if (fehler)
      g.Scheitern(fehler);
    else
      g.erledigt.push_back(i);
    g.gemeldet.notify_all();
  }
}

// The window thread's side while workers run: it hands what is done to fertig, prepares the
// next jobs and gives the window its turns, all under the lock but for its own steps.
class FensterSeite {
 public:
  FensterSeite(Gemeinsam& g, std::size_t anzahl, std::size_t threads, const std::function<bool(std::size_t)>& fertig,
               const std::function<void()>& fensterrunde, const std::function<void(std::size_t)>& vorbereiten)
      : g_(g),
        l_(g.sperre),
        anzahl_(anzahl),
        threads_(threads),
        fertig_(fertig),
        fensterrunde_(fensterrunde),
        vorbereiten_(vorbereiten) {}

  // Until every started job has ended and every piece reported has had its turn.
  void Lenken() {
    while (true) {
      // What is done is handed over before the next job is prepared.
      if (Uebergeben() || Vorbereiten()) continue;
      if (Beendet() && g_.stuecke == 0) return;
      Warten();
    }
  }

 private:
  // Runs one step of this thread's own outside the lock; what it throws stops the work as a
  // failed job does.
  template <class Schritt>
  void HierAusfuehren(const Schritt& schritt) {
    l_.unlock();
    try {
      schritt();
      l_.lock();
    } catch (...) {
      l_.lock();
      g_.Scheitern(std::current_exception());
    }
  }

  bool Beendet() const { return g_.laufend == 0 && (g_.aufhoeren || g_.naechster == anzahl_); }
  bool HatErledigtes() const { return !g_.erledigt.empty() && !g_.aufhoeren; }
  bool KannVorbereiten() const { return !g_.aufhoeren && g_.bereit < anzahl_ && g_.bereit < g_.naechster + threads_; }

  // False when nothing was done.
  bool Uebergeben() {
    if (!HatErledigtes()) return false;
    const std::size_t i = g_.erledigt.front();
    g_.erledigt.pop_front();
    bool weiter = true;
    HierAusfuehren([&] { weiter = fertig_(i); });
    if (!weiter) {
      g_.aufhoeren = true;
      g_.gemeldet.notify_all();
    }
    return true;
  }

  // False when no job may be prepared now.
  bool Vorbereiten() {
    if (!KannVorbereiten()) return false;
    const std::size_t i = g_.bereit;
    // Making what a large job needs takes a while (an editor's loader touches its whole room):
    // the window gets a turn before each.
    HierAusfuehren([&] {
      if (fensterrunde_) fensterrunde_();
      vorbereiten_(i);
    });
    if (!g_.aufhoeren) {
      ++g_.bereit;
      g_.gemeldet.notify_all();
    }
    return true;
  }

  void Warten() {
    const bool gemeldet = g_.gemeldet.wait_for(
        l_, WARTEN, [&] { return g_.stuecke > 0 || Beendet() || HatErledigtes() || KannVorbereiten(); });
    // A turn per piece reported, and one whenever the workers took a while without reporting one.
    const std::size_t turns = gemeldet ? g_.stuecke : std::max<std::size_t>(g_.stuecke, 1);
    g_.stuecke = 0;
    if (turns == 0 || !fensterrunde_) return;
    HierAusfuehren([&] {
      for (std::size_t k = 0; k < turns; ++k) fensterrunde_();
    });
  }

  Gemeinsam& g_;
  std::unique_lock<std::mutex> l_;
  const std::size_t anzahl_;
  const std::size_t threads_;
  const std::function<bool(std::size_t)>& fertig_;
  const std::function<void()>& fensterrunde_;
  const std::function<void(std::size_t)>& vorbereiten_;
};

// Without workers: the jobs one after the other on this thread, which gives the turns itself.
void HierNacheinander(std::size_t anzahl, const std::function<void(std::size_t, const std::function<void()>&)>& auftrag,
                      const std::function<bool(std::size_t)>& fertig, const std::function<void()>& fensterrunde,
                      const std::function<void(std::size_t)>& vorbereiten) {
  const std::function<void()> nachStueck = fensterrunde ? fensterrunde : [] {};
  for (std::size_t i = 0; i < anzahl; ++i) {
    if (vorbereiten) vorbereiten(i);
    auftrag(i, nachStueck);
    if (!fertig(i)) break;
  }
}

}  // namespace

void ImHintergrundAusfuehren(std::size_t anzahl, std::size_t arbeiter,
                             const std::function<void(std::size_t, const std::function<void()>&)>& auftrag,
                             const std::function<bool(std::size_t)>& fertig, const std::function<void()>& fensterrunde,
                             const std::function<void(std::size_t)>& vorbereiten) {
  if (arbeiter == 0) return HierNacheinander(anzahl, auftrag, fertig, fensterrunde, vorbereiten);
  Gemeinsam g;
  if (!vorbereiten) g.bereit = anzahl;
  {
    // Declared before the lock (in FensterSeite), so that however this block is left, the workers
    // are told to stop first and then joined while what they share still exists.
    std::vector<std::jthread> arbeiterThreads;
    struct Stopp {
      Gemeinsam& g;
      ~Stopp() {
        const std::lock_guard<std::mutex> l(g.sperre);
        g.aufhoeren = true;
        g.gemeldet.notify_all();
      }
    } const stopp{g};
    const std::size_t threads = std::min(arbeiter, anzahl);
    for (std::size_t t = 0; t < threads; ++t) arbeiterThreads.emplace_back([&] { Arbeiten(g, anzahl, auftrag); });
    FensterSeite(g, anzahl, threads, fertig, fensterrunde, vorbereiten).Lenken();
  }
  if (g.fehler) std::rethrow_exception(g.fehler);
}

}  // namespace auswerten::app
