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

}  // namespace

void ImHintergrundAusfuehren(std::size_t anzahl, std::size_t arbeiter,
                             const std::function<void(std::size_t, const std::function<void()>&)>& auftrag,
                             const std::function<bool(std::size_t)>& fertig, const std::function<void()>& fensterrunde,
                             const std::function<void(std::size_t)>& vorbereiten) {
  if (arbeiter == 0) {
    const std::function<void()> nachStueck = fensterrunde ? fensterrunde : [] {};
    for (std::size_t i = 0; i < anzahl; ++i) {
      if (vorbereiten) vorbereiten(i);
      auftrag(i, nachStueck);
      if (!fertig(i)) break;
    }
    return;
  }
  Gemeinsam g;
  if (!vorbereiten) g.bereit = anzahl;
  {
    // Declared before the lock below, so that however this block is left, the workers are told
    // to stop first and then joined while what they share still exists.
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

    std::unique_lock<std::mutex> l(g.sperre);
    // Runs one step of this thread's own outside the lock; what it throws stops the work as a
    // failed job does.
    const auto hierAusfuehren = [&](const auto& schritt) {
      l.unlock();
      try {
        schritt();
        l.lock();
      } catch (...) {
        l.lock();
        g.Scheitern(std::current_exception());
      }
    };
    const auto beendet = [&] { return g.laufend == 0 && (g.aufhoeren || g.naechster == anzahl); };
    while (true) {
      // What is done is handed over before the next job is prepared.
      if (!g.erledigt.empty() && !g.aufhoeren) {
        const std::size_t i = g.erledigt.front();
        g.erledigt.pop_front();
        bool weiter = true;
        hierAusfuehren([&] { weiter = fertig(i); });
        if (!weiter) {
          g.aufhoeren = true;
          g.gemeldet.notify_all();
        }
        continue;
      }
      if (!g.aufhoeren && g.bereit < anzahl && g.bereit < g.naechster + threads) {
        const std::size_t i = g.bereit;
        // Making what a large job needs takes a while (an editor's loader touches its whole room):
        // the window gets a turn before each.
        hierAusfuehren([&] {
          if (fensterrunde) fensterrunde();
          vorbereiten(i);
        });
        if (!g.aufhoeren) {
          ++g.bereit;
          g.gemeldet.notify_all();
        }
        continue;
      }
      if (beendet() && g.stuecke == 0) break;
      const bool gemeldet = g.gemeldet.wait_for(l, WARTEN, [&] {
        return g.stuecke > 0 || beendet() || (!g.erledigt.empty() && !g.aufhoeren) ||
               (!g.aufhoeren && g.bereit < anzahl && g.bereit < g.naechster + threads);
      });
      // A turn per piece reported, and one whenever the workers took a while without reporting one.
      const std::size_t turns = gemeldet ? g.stuecke : std::max<std::size_t>(g.stuecke, 1);
      g.stuecke = 0;
      if (turns == 0 || !fensterrunde) continue;
      hierAusfuehren([&] {
        for (std::size_t k = 0; k < turns; ++k) fensterrunde();
      });
    }
  }
  if (g.fehler) std::rethrow_exception(g.fehler);
}

}  // namespace auswerten::app
