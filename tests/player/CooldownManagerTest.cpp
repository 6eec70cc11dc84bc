/*
 * Checks the cooldown service second by second: when an entry steps and when it ends, how adding,
 * replacing and removing entries take effect, how the time left is worded, and how a player
 * record's vial refill is listed. The fixture sets the server clock by hand, and clockSecond()
 * moves it on and lets one check run. Entries carry counting actions, so the runs map tells what a
 * check did. Removals are queued and carried out by a flush, so a queued entry can still be seen
 * and visited for a while.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceFixture.h"
#include "player/CooldownManager.h"
#include "engine/Log.h"
#include "player/Player.h"
#include "core/ICooldownManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::CooldownElement;
using tolvex::GameSettings;
using tolvex::MM;
using Action = CooldownElement::CooldownElementAction;

// The cooldown service on a game clock driven by the server setting, so every second is exact.
class CooldownManagerTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // The settings are made before InitServices and the clock is set after it, since the timer
    // service has to exist first. Play must be allowed as well, or no entry is checked.
    GameSettings::Current().isUseServer = true;
    GameSettings::Current().useDebug = true;
    client().InitServices();
    MM::NetworkManager().IsCanPlay(true);
    MM::TimerManager().ServerTime(start);
  }
  tolvex::CooldownManager& cooldowns() { return dynamic_cast<tolvex::CooldownManager&>(MM::CooldownManager()); }
  DateTime now() { return MM::TimerManager().ServerTime(); }

  // An action that counts its runs under `name` and then runs `then`.
  Action counting(const std::string& name, std::function<void()> then = {}) {
    // A name enters runs when its action first runs, so an empty map proves that nothing ran.
    // Reading runs[name] also inserts a zero, so compare the whole map before any such read.
    return Action::Bind(this, name, [this, name, then] {
      ++runs[name];
      if (then) then();
    });
  }
  // The id is the name the service looks entries up by; the label only tells the counters apart. A
  // negative left gives an entry that is already over.
  std::shared_ptr<CooldownElement> entry(const std::string& id, TimeSpan left, const std::string& label) {
    return std::make_shared<CooldownElement>(now(), now() + left, counting(label + " end"), counting(label + " step"),
                                             id);
  }

  const DateTime start = DateTime(2026, 5, 4, 10, 0, 0);
  std::map<std::string, int> runs;
};

TEST_F(CooldownManagerTest, EntryEndsAtTheFirstCheckStrictlyAfterItsEnd) {
  auto e = entry("a", TimeSpan(0, 0, 1), "a");
  cooldowns().AddCooldownElement(e);
  EXPECT_EQ(e->CurrentTime, e->StartTime);
  // The entry ends at 10:00:01. The first second brings the clock to exactly that time and the
  // entry still steps; at 10:00:02 it ends, without another step, and leaves the list.
  clockSecond();
  EXPECT_EQ(now(), e->OverTime);
  EXPECT_EQ(runs["a end"], 0) << "a clock equal to the end does not end it";
  EXPECT_EQ(runs["a step"], 1);
  EXPECT_EQ(e->CurrentTime, now());
  clockSecond();
  EXPECT_EQ(runs["a end"], 1);
  EXPECT_TRUE(cooldowns().Elements().empty());
  clockSecond();
  EXPECT_EQ(runs["a end"], 1);
  EXPECT_EQ(runs["a step"], 1);
}

TEST_F(CooldownManagerTest, NothingIsCheckedWhileTheServerRefusesPlay) {
  cooldowns().AddCooldownElement(entry("a", TimeSpan(0, 0, 1), "a"));
  MM::NetworkManager().IsCanPlay(false);
  // The end at 10:00:01 passes during these three seconds, yet neither action runs. The check
  // after play resumes then runs the end action once, however long it is overdue.
  for (int i = 0; i < 3; ++i) clockSecond();
  EXPECT_TRUE(runs.empty());
  MM::NetworkManager().IsCanPlay(true);
  clockSecond();
  EXPECT_EQ(runs["a end"], 1) << "the first check after play resumes ends what has passed";
}

TEST_F(CooldownManagerTest, EntriesListedTwiceAreVisitedTwiceUntilTheFlush) {
  const TimeSpan hour(1, 0, 0);
  struct Case {
    const char* what;
    std::function<void()> add;
    std::map<std::string, int> runsInOneCheck;
    std::vector<std::string> listedAfter;  // by the entries' labels
  };
  std::map<std::string, std::shared_ptr<CooldownElement>> made;
  auto make = [&](const std::string& label, TimeSpan left, std::function<void()> onEnd = {}) {
    // All entries share the id "same", so each add after the first meets an entry of its own name.
    made[label] = std::make_shared<CooldownElement>(now(), now() + left, counting(label + " end", onEnd),
                                                    counting(label + " step"), "same");
    return made[label];
  };
  const Case cases[] = {
      {"an entry added while listed",
       [&] {
         auto e = make("e1", hour);
         cooldowns().AddCooldownElement(e);
         cooldowns().AddCooldownElement(e);
       },
       {{"e1 step", 2}},
       {"e1"}},
      {"an entry replaced by a new one of its name",
       [&] {
         cooldowns().AddCooldownElement(make("e1", hour));
         cooldowns().AddCooldownElement(make("e2", hour));
       },
       {{"e1 step", 1}, {"e2 step", 1}},
       {"e2"}},
      {"three entries of one name within a second",
       [&] {
         cooldowns().AddCooldownElement(make("e1", hour));
         cooldowns().AddCooldownElement(make("e2", hour));
         // Only e1, the first listed under the name, leaves at the flush. Neither later add
         // removes e2, so it stays listed beside e3.
         cooldowns().AddCooldownElement(make("e3", hour));
       },
       {{"e1 step", 1}, {"e2 step", 1}, {"e3 step", 1}},
       {"e2", "e3"}},
      {"an end action that starts an already passed successor",
       [&] {
         // Both entries ended an hour ago. The end action of e1 adds e2 while the check is under
         // way, and that same check still reaches e2 and ends it.
         auto successor = make("e2", -hour);
         cooldowns().AddCooldownElement(
             make("e1", -hour, [this, successor] { cooldowns().AddCooldownElement(successor); }));
       },
       {{"e1 end", 1}, {"e2 end", 1}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runs.clear();
    made.clear();
    c.add();
    clockSecond();
    EXPECT_EQ(runs, c.runsInOneCheck);
    std::vector<std::string> listed;
    // Entries are matched by pointer because their ids are all equal. The labels come out in the
    // service's list order.
    for (const auto& e : cooldowns().Elements())
      for (const auto& [label, m] : made)
        if (m == e) listed.push_back(label);
    EXPECT_EQ(listed, c.listedAfter);
    // Each pass queues one removal and lets a second go by to flush it, so the next case starts
    // with an empty list. The entries have an hour left and do not end meanwhile.
    while (!cooldowns().Elements().empty()) {  // one name: each removal takes the first listed
      cooldowns().RemoveCooldownElement(cooldowns().Elements().front());
      clockSecond();
    }
  }
}

TEST_F(CooldownManagerTest, RemovalWaitsForTheFlushAndMissingEntriesAreIgnored) {
  auto e = entry("a", TimeSpan(1, 0, 0), "a");
  cooldowns().AddCooldownElement(nullptr);
  cooldowns().RemoveCooldownElement(entry("unlisted", TimeSpan(1, 0, 0), "u"));
  cooldowns().AddCooldownElement(e);
  cooldowns().RemoveCooldownElement(e);
  EXPECT_TRUE(cooldowns().CheckCooldownElementId("a")) << "still listed until the flush";
  clockSecond();
  EXPECT_EQ(runs["a step"], 1) << "a queued entry is still checked";
  EXPECT_FALSE(cooldowns().CheckCooldownElementId("a"));
}

TEST_F(CooldownManagerTest, RemainingTimeAndItsText) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // Units that are zero are left out, except the seconds: two hours read 2h 0s, with no minutes.
  // In a negative span each unit carries its own sign, so -61 s reads -1m -1s.
  const Case cases[] = {
      {TimeSpan(1, 2, 3, 4), "<b>1</b>d <b>2</b>h <b>3</b>m <b>4</b>s"},
      {TimeSpan(0, 0, 5), "<b>5</b>s"},
      {TimeSpan(2, 0, 0), "<b>2</b>h <b>0</b>s"},
      {TimeSpan(0, 0, 0), "<b>0</b>s"},
      {-TimeSpan(0, 1, 1), "<b>-1</b>m <b>-1</b>s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto e = entry("timed", c.left, "t");
    cooldowns().AddCooldownElement(e);
    EXPECT_EQ(cooldowns().CheckCooldownElementTimeSpan(e), c.left);
    // The probe is another object with no time left, so the text can only come from the listed
    // entry of the same name.
    EXPECT_EQ(cooldowns().CheckCooldownElementString(entry("timed", TimeSpan(), "probe")), c.text) << "found by name";
    // The next case uses the same name, so this entry must be flushed out first or the lookup
    // would find it.
    cooldowns().RemoveCooldownElement(e);
    clockSecond();
  }
  engine::LogCapture log;
  auto unlisted = entry("nowhere", TimeSpan(), "n");
  // The two queries fail differently for an unlisted entry: the text comes back empty with a log
  // line, the time span throws.
  EXPECT_EQ(cooldowns().CheckCooldownElementString(unlisted), std::nullopt);
  EXPECT_TRUE(log.Contains("Cooldown string exception"));
  EXPECT_THROW(cooldowns().CheckCooldownElementTimeSpan(unlisted), std::invalid_argument);
}

TEST_F(CooldownManagerTest, VialRefillIsRebuiltFromEachNewPlayerRecord) {
  const TimeSpan refill(0, 3, 0);
  auto first = std::make_shared<tolvex::Player>();
  // Set before SetPlayer, because the refill entry is made from this time when the record is
  // installed.
  first->vialCooldownStartTime = start;
  MM::PlayerManager().SetPlayer(first);
  ASSERT_NE(first->vialCooldown, nullptr);
  EXPECT_EQ(first->vialCooldown->Identificator, "VialCooldown");
  EXPECT_EQ(first->vialCooldown->StartTime, start);
  EXPECT_EQ(first->vialCooldown->OverTime, start + refill);
  EXPECT_FALSE(first->vialCooldown->StepCooldownAction);
  EXPECT_THAT(cooldowns().Elements(), ::testing::ElementsAre(first->vialCooldown));

  auto second = std::make_shared<tolvex::Player>();
  second->vialCooldownStartTime = start.AddSeconds(10);
  MM::PlayerManager().SetPlayer(second);
  EXPECT_EQ(cooldowns().Elements().size(), 2u) << "the previous record's refill leaves at the next flush";
  auto third = std::make_shared<tolvex::Player>();  // no refill running
  MM::PlayerManager().SetPlayer(third);
  EXPECT_EQ(third->vialCooldown, nullptr);
  // The first record's refill is gone by now. The second's stays listed although its record was
  // replaced, as the third brings no refill to take its place.
  EXPECT_THAT(cooldowns().Elements(), ::testing::ElementsAre(second->vialCooldown));

  frame();  // the platform SDKs' start-up answers arrive and are logged
  engine::LogCapture log;
  // The clock is put exactly on the refill's end, which does not end it yet; the second that
  // follows does.
  MM::TimerManager().ServerTime(second->vialCooldown->OverTime);
  clockSecond();
  EXPECT_TRUE(cooldowns().Elements().empty());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Change Player Data. Action: ChangeVials"}))
      << "the old refill still asks for one vial, on the record that is current now";
}

TEST_F(CooldownManagerTest, RefillEntryDoesNotKeepItsPlayerRecordAlive) {
  std::weak_ptr<tolvex::Player> gone;
  {
    auto player = std::make_shared<tolvex::Player>();
    player->vialCooldownStartTime = start;
    MM::PlayerManager().SetPlayer(player);
    // Installing another record makes the manager let go of the first one. The local pointer goes
    // at the end of the block, so an entry that owned the record would be all that kept it alive.
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>());
    gone = player;
  }
  EXPECT_TRUE(gone.expired()) << "the record owns its refill, so the refill must not own the record";
  EXPECT_EQ(cooldowns().Elements().size(), 1u);
}

}  // namespace
