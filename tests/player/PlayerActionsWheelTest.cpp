/*
 * Runs the wheel actions of a player record by name with text parameters, then reads the outcome
 * from the record. In wheelBonuses the index is the slot and -1 means empty, while bonusWheel
 * pairs a kind and its rest hours with a timer. The tests fill these vectors first, because the
 * actions work on what the record holds at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayerActionsFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using tolvex::BonusWheel;
using namespace tolvex::Enumerators;

class WheelActions : public playertest::PlayerActionsTest {};

TEST_F(WheelActions, AddBonusFillsTheListedSlots) {
  player().wheelBonuses.assign(16, -1);
  run("AddBonus", {{text(std::vector<int32_t>{0, 7, 15}), "2"}});
  EXPECT_EQ(player().wheelBonuses[0], 2);
  EXPECT_EQ(player().wheelBonuses[7], 2);
  EXPECT_EQ(player().wheelBonuses[15], 2);
  // 16 slots less the three listed leaves 13 empty, so no other slot was touched.
  EXPECT_EQ(std::count(player().wheelBonuses.begin(), player().wheelBonuses.end(), -1), 13);

  // A slot outside the wheel ends the action there; the slots before it keep the bonus.
  EXPECT_TRUE(fails("AddBonus", {{text(std::vector<int32_t>{3, 16, 4}), "1"}}));
  EXPECT_EQ(player().wheelBonuses[3], 1);
  EXPECT_EQ(player().wheelBonuses[4], -1);
  // A kind the wheel cannot draw enters no slot.
  EXPECT_TRUE(fails("AddBonus", {{text(std::vector<int32_t>{5}), "9"}}));
  EXPECT_EQ(player().wheelBonuses[5], -1);
}

TEST_F(WheelActions, ChangeBonusesEmptiesTheSlotAndRestsTheFirstAvailableBonus) {
  // A timer in the past makes a bonus available; one in the future means it still rests.
  const DateTime earlier = now() - TimeSpan(0, 0, 1);
  const DateTime later = now() + TimeSpan(0, 10, 0);
  struct Row {
    const char* what;
    std::vector<BonusWheel> bonuses;
    std::vector<DateTime> timersAfter;
  };
  // In the first row the leading bonus is still resting, so the second is taken. Its 1.9 hours
  // become one whole hour, and the third keeps its timer because one run rests one bonus.
  const Row rows[] = {
      {"the first available one of the kind",
       {{BonusNames::Vials, 1.0f, later}, {BonusNames::Vials, 1.9f, earlier}, {BonusNames::Vials, 3.0f, earlier}},
       {later, now() + TimeSpan(1, 0, 0), earlier}},
      {"another kind is left alone",
       {{BonusNames::FC, 3.0f, earlier}, {BonusNames::Vials, 12.0f, earlier}},
       {earlier, now() + TimeSpan(12, 0, 0)}},
      {"no available one: only the slot empties", {{BonusNames::Vials, 1.0f, later}}, {later}},
      {"hours that are no number rest for none", {{BonusNames::Vials, NAN, earlier}}, {now()}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    player().wheelBonuses.assign(16, -1);
    player().wheelBonuses[6] = static_cast<int32_t>(BonusNames::Vials);
    player().bonusWheel = row.bonuses;
    run("ChangeBonuses", {{"6"}});
    EXPECT_EQ(player().wheelBonuses[6], -1);
    for (std::size_t i = 0; i < row.timersAfter.size(); ++i)
      EXPECT_EQ(player().bonusWheel[i].timer, row.timersAfter[i]);
  }

  player().wheelBonuses[6] = static_cast<int32_t>(BonusNames::Vials);
  // 3.0e9 hours is over 300,000 years, so no timer can hold it. The action must fail on this
  // before it empties the slot.
  player().bonusWheel = {{BonusNames::Vials, 3.0e9f, earlier}};
  EXPECT_TRUE(fails("ChangeBonuses", {{"6"}})) << "a rest beyond the calendar";
  EXPECT_EQ(player().wheelBonuses[6], static_cast<int32_t>(BonusNames::Vials)) << "and nothing changed";
  EXPECT_TRUE(fails("ChangeBonuses", {{"16"}}));
}

}  // namespace
