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
  std::size_t naechster = 0;  // the next job to start
  std::size_t laufend = 0;
  std::size_t stuecke = 0;           // pieces reported and not yet answered by a turn
  std::deque<std::size_t> erledigt;  // jobs done and not yet handed to fertig
  std::exception_ptr fehler;
  bool aufhoeren = false;
};

void Arbeiten(Gemeinsam& g, std::size_t anzahl,
              const std::function<void(std::size_t, const std::function<void()>&)>& auftrag) {
  const std::function<void()> stueckFertig = [&g] {
    const std::lock_guard<std::mutex> l(g.sperre);
    ++g.stuecke;
    g.gemeldet.notify_all();
  };
  std::unique_lock<std::mutex> l(g.sperre);
  while (!g.aufhoeren && g.naechster < anzahl) {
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
    if (fehler) {
      if (!g.fehler) g.fehler = fehler;
      g.aufhoeren = true;
    } else {
      g.erledigt.push_back(i);
    }
    g.gemeldet.notify_all();
  }
}

}  // namespace

void ImHintergrundAusfuehren(std::size_t anzahl, std::size_t arbeiter,
                             const std::function<void(std::size_t, const std::function<void()>&)>& auftrag,
                             const std::function<bool(std::size_t)>& fertig,
                             const std::function<void()>& zwischendurch) {
  if (arbeiter == 0) {
    const std::function<void()> nachStueck = zwischendurch ? zwischendurch : [] {};
    for (std::size_t i = 0; i < anzahl; ++i) {
      auftrag(i, nachStueck);
      if (!fertig(i)) break;
    }
    return;
  }
  Gemeinsam g;
  {
    // Declared before the lock below, so that however this block is left, the workers are told
    // to stop first and then joined while what they share still exists.
    std::vector<std::jthread> arbeiterThreads;
    struct Stopp {
      Gemeinsam& g;
      ~Stopp() {
        const std::lock_guard<std::mutex> l(g.sperre);
        g.aufhoeren = true;
      }
    } const stopp{g};
    for (std::size_t t = 0; t < std::min(arbeiter, anzahl); ++t)
      arbeiterThreads.emplace_back([&] { Arbeiten(g, anzahl, auftrag); });

    std::unique_lock<std::mutex> l(g.sperre);
    const auto beendet = [&] { return g.laufend == 0 && (g.aufhoeren || g.naechster == anzahl); };
    while (true) {
      if (!g.erledigt.empty() && !g.aufhoeren) {
        const std::size_t i = g.erledigt.front();
        g.erledigt.pop_front();
        l.unlock();
        const bool weiter = fertig(i);
        l.lock();
        if (!weiter) g.aufhoeren = true;
        continue;
      }
      if (beendet() && g.stuecke == 0) break;
      const bool gemeldet = g.gemeldet.wait_for(
          l, WARTEN, [&] { return g.stuecke > 0 || beendet() || (!g.erledigt.empty() && !g.aufhoeren); });
      // A turn per piece reported, and one whenever the workers took a while without reporting one.
      const std::size_t turns = gemeldet ? g.stuecke : std::max<std::size_t>(g.stuecke, 1);
      g.stuecke = 0;
      if (turns == 0 || !zwischendurch) continue;
      l.unlock();
      for (std::size_t k = 0; k < turns; ++k) zwischendurch();
      l.lock();
    }
  }
  if (g.fehler) std::rethrow_exception(g.fehler);
}

}  // namespace auswerten::app
