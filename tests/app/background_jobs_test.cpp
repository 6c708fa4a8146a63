// Jobs on worker threads with turns for the window: every job handed over once, on the calling
// thread; a stop or a failure ends the work cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/background_jobs.h"

namespace auswerten::app::test {
namespace {

struct Protokoll {
  std::mutex sperre;
  std::set<std::size_t> gelaufen;
  std::vector<std::size_t> fertig;
  std::atomic<int> aktiv{0};
  std::atomic<bool> aufRufendemThread{true};

  void Lauf(std::size_t i) {
    const std::lock_guard<std::mutex> l(sperre);
    gelaufen.insert(i);
  }
};

TEST(ImHintergrund, JederAuftragEinmalFertigAufDemRufendenThreadMitTurnsJeStueck) {
  for (const std::size_t arbeiter : {0u, 1u, 2u, 5u}) {
    SCOPED_TRACE(arbeiter);
    Protokoll p;
    const auto rufer = std::this_thread::get_id();
    std::atomic<bool> fremderThread{true};
    std::size_t turns = 0;
    ImHintergrundAusfuehren(
        6, arbeiter,
        [&](std::size_t i, const std::function<void()>& nachStueck) {
          if (std::this_thread::get_id() == rufer) fremderThread = false;
          p.Lauf(i);
          for (std::size_t k = 0; k < i; ++k) nachStueck();
        },
        [&](std::size_t i) {
          if (std::this_thread::get_id() != rufer) p.aufRufendemThread = false;
          p.fertig.push_back(i);
          return true;
        },
        [&] {
          if (std::this_thread::get_id() != rufer) p.aufRufendemThread = false;
          ++turns;
        });
    EXPECT_EQ(fremderThread, arbeiter > 0);
    EXPECT_TRUE(p.aufRufendemThread);
    EXPECT_EQ(p.gelaufen, (std::set<std::size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(std::set<std::size_t>(p.fertig.begin(), p.fertig.end()), p.gelaufen);
    EXPECT_EQ(p.fertig.size(), 6u);
    // At least a turn for each of the 0 + 1 + ... + 5 pieces.
    EXPECT_GE(turns, 15u);
  }
  bool gerufen = false;
  ImHintergrundAusfuehren(
      0, 2, [&](std::size_t, const std::function<void()>&) { gerufen = true; },
      [&](std::size_t) { return gerufen = true; }, [] {});
  EXPECT_FALSE(gerufen);
}

// A job that reports no piece for a long time still leaves the window its turns: this job ends
// only once the window has had two.
TEST(ImHintergrund, LangerAuftragOhneStueckeLaesstTurns) {
  std::atomic<int> turns{0};
  ImHintergrundAusfuehren(
      1, 1,
      [&](std::size_t, const std::function<void()>&) {
        for (int t = turns; t < 2; t = turns) turns.wait(t);
      },
      [](std::size_t) { return true; },
      [&] {
        ++turns;
        turns.notify_all();
      });
  EXPECT_GE(turns, 2);
}

// What a job needs from the window is prepared on the calling thread before the job may start,
// never more than one job per worker ahead; a job that is prepared sees what was prepared for it.
TEST(ImHintergrund, VorbereitungAufDemRufendenThreadVorDemAuftrag) {
  for (const std::size_t arbeiter : {0u, 1u, 2u}) {
    SCOPED_TRACE(arbeiter);
    const auto rufer = std::this_thread::get_id();
    std::vector<int> vorbereitet(9, 0);
    std::atomic<std::size_t> gestartet{0};
    std::atomic<bool> allesRichtig{true};
    ImHintergrundAusfuehren(
        vorbereitet.size(), arbeiter,
        [&](std::size_t i, const std::function<void()>&) {
          ++gestartet;
          if (vorbereitet[i] != 1) allesRichtig = false;
        },
        [](std::size_t) { return true; }, [] {},
        [&](std::size_t i) {
          if (std::this_thread::get_id() != rufer) allesRichtig = false;
          // Ahead of the jobs begun: at most one taken by each worker and not yet begun, and one
          // prepared for each worker.
          if (i >= gestartet + 2 * std::max<std::size_t>(arbeiter, 1)) allesRichtig = false;
          ++vorbereitet[i];
        });
    EXPECT_TRUE(allesRichtig);
    EXPECT_EQ(vorbereitet, std::vector<int>(9, 1));
  }
}

// Stopped by fertig, failed in a job, or left by an exception of the window's side (in fertig or
// in a preparation): jobs not yet started are skipped, no fertig follows, the window keeps its
// turns, and no job is still running once the call returns.
TEST(ImHintergrund, HaltFehlerUndAusnahmeBeendenDieArbeitSauber) {
  enum class Art { HaltInFertig, FehlerImAuftrag, AusnahmeInFertig, AusnahmeInVorbereitung };
  const struct {
    Art art;
    std::set<std::size_t> gelaufen;
    std::vector<std::size_t> fertig;
  } faelle[] = {
      {Art::HaltInFertig, {0, 1}, {0}},
      {Art::FehlerImAuftrag, {0, 1}, {0}},
      {Art::AusnahmeInFertig, {0, 1}, {0}},
      // The second job is prepared while the first runs; that fails, and the first ends after it.
      {Art::AusnahmeInVorbereitung, {0}, {}},
  };
  for (const auto& f : faelle) {
    const Art art = f.art;
    SCOPED_TRACE(static_cast<int>(art));
    Protokoll p;
    // Set on the calling thread once the stop is decided; a turn after it shows the stop is in force.
    bool gestoppt = false;
    std::atomic<bool> turnNachStopp{false};
    std::atomic<bool> ersterFertig{false};
    std::function<void(std::size_t)> vorbereiten;
    if (art == Art::AusnahmeInVorbereitung) {
      vorbereiten = [&](std::size_t i) {
        if (i != 1) return;
        gestoppt = true;
        throw std::length_error("vorbereiten");
      };
    }
    const auto lauf = [&] {
      ImHintergrundAusfuehren(
          20, 1,
          [&](std::size_t i, const std::function<void()>&) {
            ++p.aktiv;
            p.Lauf(i);
            // The job that would end before the stop ends only once the stop is in force, so no
            // further job may start.
            if (art == Art::AusnahmeInVorbereitung && i == 0) turnNachStopp.wait(false);
            if (art != Art::AusnahmeInVorbereitung && i == 1) {
              ersterFertig.wait(false);
              if (art == Art::FehlerImAuftrag) {
                --p.aktiv;
                throw std::runtime_error("Auftrag");
              }
              turnNachStopp.wait(false);
            }
            --p.aktiv;
          },
          [&](std::size_t i) {
            p.fertig.push_back(i);
            gestoppt = art == Art::HaltInFertig || art == Art::AusnahmeInFertig;
            ersterFertig = true;
            ersterFertig.notify_all();
            if (art == Art::AusnahmeInFertig) throw std::logic_error("fertig");
            return art != Art::HaltInFertig;
          },
          [&] {
            if (!gestoppt) return;
            turnNachStopp = true;
            turnNachStopp.notify_all();
          },
          vorbereiten);
    };
    switch (art) {
      case Art::FehlerImAuftrag:
        EXPECT_THROW(lauf(), std::runtime_error);
        break;
      case Art::AusnahmeInFertig:
        EXPECT_THROW(lauf(), std::logic_error);
        break;
      case Art::AusnahmeInVorbereitung:
        EXPECT_THROW(lauf(), std::length_error);
        break;
      case Art::HaltInFertig:
        lauf();
        break;
    }
    EXPECT_EQ(p.aktiv, 0);
    EXPECT_EQ(p.gelaufen, f.gelaufen);
    EXPECT_EQ(p.fertig, f.fertig);
  }
}

}  // namespace
}  // namespace auswerten::app::test
