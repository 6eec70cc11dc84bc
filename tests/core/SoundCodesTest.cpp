/*
 * Pins the numbers and names of the sound codes and checks that the sets of voice lines built on
 * them hold the right codes. The codes lie in contiguous blocks, by kind and then by client,
 * followed by blocks of generic lines, so expected values can be computed from block starts and
 * sizes. The last tests draw lines with the services running and seed the data service's generator
 * to make the draws repeatable.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/ClientSounds.h"
#include "core/Enumerators.h"
#include "core/LargeNetGainSounds.h"
#include "core/LargeNetLossSounds.h"
#include "core/MedNetGainSounds.h"
#include "core/MedNetLossSounds.h"
#include "core/NewsPaperSounds.h"
#include "core/IDataManager.h"

using tolvex::ClientSounds;
using tolvex::EnumFromName;
using tolvex::EnumName;
using tolvex::EnumNames;
using tolvex::Enumerators::MusicCode;
using tolvex::Enumerators::SFXCode;
using tolvex::Enumerators::SoundState;
using tolvex::Enumerators::SoundsType;

namespace {

// A number without a name becomes "?", so a failed check prints something readable and no empty
// optional is read.
std::string nameOf(SFXCode code) { return std::string(EnumName(code).value_or("?")); }
int numberOf(SFXCode code) { return static_cast<int>(code); }

TEST(SoundCodesTest, NumbersAndNamesOfTheCodes) {
  // Mostly first and last members of blocks. A code added or removed in the middle shifts every
  // later number, and the next entry in this table then fails.
  const std::pair<const char*, int> spots[] = {
      {"None", 0},
      {"Bob_Email_0", 1},
      {"Margaret_Email_0", 6},
      {"Lyle_Email_5", 26},
      {"Margaret_VoiceMail_3", 36},
      {"Lyle_Large_Net_Gain_14", 108},
      {"Margaret_Large_Net_Loss_13", 134},
      {"DrBarry_Med_Net_Gain_4", 202},
      {"Lyle_Med_Net_Loss_10", 262},
      {"Large_Net_Gain_0", 263},
      {"Large_Net_Loss_10", 279},
      {"Med_Net_Gain_6", 286},
      {"Med_Net_Loss_0", 287},
      {"NewspaperDialouge_5", 303},
      {"t24_32", 304},
      {"Rising_Lower_Newspaper", 309},
      {"Wheel_Spin_Loop_Slow", 317},
      {"collecting_tolvex_main", 331},
      {"Email_info_button", 334},
      {"UI_keyboard_press", 356},
      {"vial_icon", 364},
      {"Wheel_Stops_Spining_V2", 367},
  };
  for (const auto& [name, number] : spots) {
    SCOPED_TRACE(name);
    const auto code = EnumFromName<SFXCode>(name);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(numberOf(*code), number);
  }
  EXPECT_EQ(numberOf(SFXCode::UI_keyboard_press), 356);
  EXPECT_EQ(numberOf(SFXCode::Lyle_Med_Net_Loss_10), 262);

  ASSERT_EQ(std::size(EnumNames<SFXCode>::names), 368u);
  // Collects the names to catch two codes sharing one. A missing name would show as "?", which
  // would fail the round trip back to its number.
  std::set<std::string> distinct;
  for (int number = 0; number < 368; ++number) {
    const std::string name = nameOf(static_cast<SFXCode>(number));
    EXPECT_EQ(EnumFromName<SFXCode>(name), static_cast<SFXCode>(number)) << name;
    distinct.insert(name);
  }
  EXPECT_EQ(distinct.size(), 368u);
  // The codes run from 0 to 367, so 368 is the first number past the end.
  EXPECT_FALSE(EnumName(static_cast<SFXCode>(368)).has_value());
  EXPECT_FALSE(EnumFromName<SFXCode>("ui_keyboard_press").has_value()) << "clips match letter for letter";

  EXPECT_EQ(EnumFromName<MusicCode>("vantor_maintheme_01"), MusicCode::vantor_maintheme_01);
  EXPECT_EQ(static_cast<int>(MusicCode::vantor_maintheme_01), 1);
  EXPECT_EQ(static_cast<int>(MusicCode::InGame_Office_Extended1), 2);
  EXPECT_EQ(static_cast<int>(MusicCode::Office_Test), 3);
  EXPECT_EQ(EnumName(SoundsType::Music), "Music");
  EXPECT_EQ(static_cast<int>(SoundsType::Music), 1);
  EXPECT_EQ(EnumName(SoundState::FADE_OUT), "FADE_OUT");
  EXPECT_EQ(static_cast<int>(SoundState::FADE_OUT), 3);
}

TEST(SoundCodesTest, EachClientGetsExactlyItsOwnLines) {
  const char* clients[] = {"Bob", "Margaret", "Dave", "DrBarry", "Lyle"};
  const char* kinds[] = {"Email", "VoiceMail", "Large_Net_Gain", "Large_Net_Loss", "Med_Net_Gain", "Med_Net_Loss"};
  // Lines per client and kind, and the first value of each kind's block.
  const int counts[6][5] = {{5, 5, 6, 4, 6},      {6, 5, 5, 4, 7},     {11, 11, 12, 6, 15},
                            {12, 14, 10, 10, 11}, {10, 10, 12, 5, 10}, {10, 10, 9, 10, 11}};
  // Each start is the previous start plus the sum of the previous row in counts. Email has
  // 5+5+6+4+6 = 26 lines from 1, so VoiceMail starts at 27; its 27 lines put Large_Net_Gain at 54.
  // The last row adds 50 to 213 and ends just before 263, where the generic lines begin.
  const int kindStarts[6] = {1, 27, 54, 109, 166, 213};

  for (int client = 0; client < 5; ++client) {
    const ClientSounds sets(client);
    // The order has to match kinds, the rows of counts and kindStarts, since one index walks
    // through all of them.
    const std::vector<SFXCode>* lists[] = {&sets.emailSounds,        &sets.voiceEmailSounds, &sets.largeNetGainSounds,
                                           &sets.largeNetLossSounds, &sets.medNetGainSounds, &sets.medNetLossSounds};
    for (int kind = 0; kind < 6; ++kind) {
      SCOPED_TRACE(std::string(clients[client]) + " " + kinds[kind]);
      int first = kindStarts[kind];
      // Skips the lines of the clients that come earlier in the block. For Dave's voice mails
      // (client 2, kind 1) that is 27 + 6 + 5 = 38.
      for (int before = 0; before < client; ++before) first += counts[kind][before];
      const std::vector<SFXCode>& list = *lists[kind];
      ASSERT_EQ(list.size(), static_cast<std::size_t>(counts[kind][client]));
      for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(numberOf(list[i]), first + static_cast<int>(i));
        // The name is checked as well as the number, so a list with the right numbers under
        // wrongly named codes fails too.
        EXPECT_EQ(nameOf(list[i]), std::string(clients[client]) + "_" + kinds[kind] + "_" + std::to_string(i));
      }
    }
  }
}

TEST(SoundCodesTest, GenericSetsHoldTheirRanges) {
  struct Case {
    const char* what;
    std::vector<SFXCode> list;
    int first, last;
  };
  // Together the five ranges cover 263 to 303 without a gap or an overlap. Both ends are included,
  // so the newspaper set has 303 - 298 + 1 = 6 lines.
  const Case cases[] = {
      {"newspaper", tolvex::NewsPaperSounds().newsPaperSounds, 298, 303},
      {"large gain", tolvex::LargeNetGainSounds().largeNetGainSounds, 263, 268},
      {"large loss", tolvex::LargeNetLossSounds().largeNetLossSounds, 269, 279},
      {"medium gain", tolvex::MedNetGainSounds().medNetGainSounds, 280, 286},
      {"medium loss", tolvex::MedNetLossSounds().medNetLossSounds, 287, 297},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.list.size(), static_cast<std::size_t>(c.last - c.first + 1));
    for (std::size_t i = 0; i < c.list.size(); ++i) EXPECT_EQ(numberOf(c.list[i]), c.first + static_cast<int>(i));
  }
}

// Draws need the data service's generator, so they run with the services.
class VoiceLineDrawTest : public soundtest::SoundTest {};

TEST_F(VoiceLineDrawTest, DrawsComeFromTheSharedGeneratorAndRepeat) {
  start();
  // Binds to the service's own engine, not to a copy, so seeding it here steers the draws made
  // inside ClientSounds and the sound service.
  std::mt19937& random = tolvex::MM::DataManager().Random();
  random.seed(8);
  const ClientSounds dave(2);
  std::map<SFXCode, int> seen;
  // With 120 draws over six lines and a fixed seed the outcome is the same on every run, so asking
  // for every line to appear cannot fail by chance.
  for (int i = 0; i < 120; ++i) ++seen[dave.emailSound()];
  EXPECT_EQ(seen.size(), dave.emailSounds.size()) << "every line comes up";
  for (const auto& [code, times] : seen) {
    // Dave's e-mail block starts after Bob's five and Margaret's five lines, at 1 + 5 + 5 = 11,
    // and its six lines end at 16.
    EXPECT_GE(numberOf(code), 11);
    EXPECT_LE(numberOf(code), 16);
    EXPECT_GT(times, 1) << "a line repeats";
  }

  // The same seed gives the same lines: the shared generator is the only source of chance.
  random.seed(3);
  std::vector<SFXCode> first;
  for (int i = 0; i < 10; ++i) first.push_back(service().NewsPaperSound());
  random.seed(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(service().NewsPaperSound(), first[static_cast<std::size_t>(i)]);
  for (SFXCode code : first) EXPECT_TRUE(numberOf(code) >= 298 && numberOf(code) <= 303) << nameOf(code);

  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(numberOf(service().LargeNetGainSound()) >= 263 && numberOf(service().LargeNetGainSound()) <= 268);
    EXPECT_TRUE(numberOf(service().LargeNetLossSound()) >= 269 && numberOf(service().LargeNetLossSound()) <= 279);
    EXPECT_TRUE(numberOf(service().MedNetGainSound()) >= 280 && numberOf(service().MedNetGainSound()) <= 286);
    EXPECT_TRUE(numberOf(service().MedNetLossSound()) >= 287 && numberOf(service().MedNetLossSound()) <= 297);
  }
}

TEST_F(VoiceLineDrawTest, AnUnknownClientHasNoLinesAndDrawsNothing) {
  start();
  std::mt19937& random = tolvex::MM::DataManager().Random();
  // Valid clients are 0 to 4, so -1 and 5 lie just outside on either side.
  for (int clientNum : {-1, 5, 99}) {
    SCOPED_TRACE(clientNum);
    const ClientSounds nobody(clientNum);
    EXPECT_TRUE(nobody.emailSounds.empty() && nobody.voiceEmailSounds.empty() && nobody.largeNetGainSounds.empty() &&
                nobody.largeNetLossSounds.empty() && nobody.medNetGainSounds.empty() &&
                nobody.medNetLossSounds.empty());
    // A copy of the whole engine state. Comparing engines compares that state, so even one number
    // drawn would show.
    const std::mt19937 before = random;
    for (SFXCode code : {nobody.emailSound(), nobody.voiceEmailSound(), nobody.largeNetGainSound(),
                         nobody.largeNetLossSound(), nobody.medNetGainSound(), nobody.medNetLossSound()})
      EXPECT_EQ(code, SFXCode::None);
    EXPECT_TRUE(random == before) << "an empty set takes nothing from the generator";
  }

  const auto& all = service().ClientsSounds();
  ASSERT_EQ(all.size(), 5u);
  // The service keeps the sets in client order, so the first line of the first set and the last
  // line of the last set pin both ends.
  EXPECT_EQ(all[0].emailSounds.front(), SFXCode::Bob_Email_0);
  EXPECT_EQ(all[4].medNetLossSounds.back(), SFXCode::Lyle_Med_Net_Loss_10);
}

}  // namespace
