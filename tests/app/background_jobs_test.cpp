// Jobs on worker threads with turns for the window: every job handed over once, on the calling
// thread; a stop or a failure ends the work cleanly.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

// A job that reports no piece for a long time still leaves the window its turns.
TEST(ImHintergrund, LangerAuftragOhneStueckeLaesstTurns) {
  std::size_t turns = 0;
  ImHintergrundAusfuehren(
      1, 1,
      [](std::size_t, const std::function<void()>&) { std::this_thread::sleep_for(std::chrono::milliseconds(80)); },
      [](std::size_t) { return true; }, [&] { ++turns; });
  EXPECT_GE(turns, 2u);
}

// Stopped by fertig, failed in a job, or left by an exception of the window's side: jobs not yet
// started are skipped, no fertig follows, and no job is still running once the call returns.
TEST(ImHintergrund, HaltFehlerUndAusnahmeBeendenDieArbeitSauber) {
  enum class Art { HaltInFertig, FehlerImAuftrag, AusnahmeInFertig };
  for (const Art art : {Art::HaltInFertig, Art::FehlerImAuftrag, Art::AusnahmeInFertig}) {
    SCOPED_TRACE(static_cast<int>(art));
    Protokoll p;
    std::atomic<bool> ersterFertig{false};
    const auto lauf = [&] {
      ImHintergrundAusfuehren(
          20, 1,
          [&](std::size_t i, const std::function<void()>&) {
            ++p.aktiv;
            p.Lauf(i);
            // The second job ends only after the first was handed over, and late enough for the
            // stop to be seen before a third could start.
            if (i == 1) {
              for (int t = 0; t < 5000 && !ersterFertig; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(1));
              std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            --p.aktiv;
            if (art == Art::FehlerImAuftrag && i == 1) throw std::runtime_error("Auftrag");
          },
          [&](std::size_t i) {
            p.fertig.push_back(i);
            ersterFertig = true;
            if (art == Art::AusnahmeInFertig) throw std::logic_error("fertig");
            return art != Art::HaltInFertig;
          },
          [] {});
    };
    if (art == Art::FehlerImAuftrag)
      EXPECT_THROW(lauf(), std::runtime_error);
    else if (art == Art::AusnahmeInFertig)
      EXPECT_THROW(lauf(), std::logic_error);
    else
      lauf();
    EXPECT_EQ(p.aktiv, 0);
    EXPECT_EQ(p.gelaufen, (std::set<std::size_t>{0, 1}));
    EXPECT_EQ(p.fertig, std::vector<std::size_t>{0});
  }
}

}  // namespace
}  // namespace auswerten::app::test
