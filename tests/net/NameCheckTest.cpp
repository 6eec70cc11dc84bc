#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PlayerDefaults.h"
#include "net/NameCheck.h"

namespace {

using tolvex::NameVerdict;

struct NameCase {
  std::string typed;
  NameVerdict verdict;
  std::string trimmed;
};

// The rules apply in order; the first that fits decides, so a barred character wins over an empty or a
// bot name, and a bot name over a number.
TEST(NameCheck, TheFirstRuleThatFitsDecides) {
  tolvex::PlayerDefaults rules;
  rules.botNames = {"Bea744", "12345"};
  const std::vector<NameCase> cases = {
      {"  Alice  ", NameVerdict::Acceptable, "Alice"},
      {"\t\u00A0Bob\u3000", NameVerdict::Acceptable, "Bob"},
      {"Al$ice", NameVerdict::Barred, "Al$ice"},
      {"name\u2764", NameVerdict::Barred, "name\u2764"},
      {"x\u253Cy", NameVerdict::Barred, "x\u253Cy"},
      {" [ ] ", NameVerdict::Barred, "[ ]"},
      {"", NameVerdict::Empty, ""},
      {"    ", NameVerdict::Empty, ""},
      {"Bea744", NameVerdict::Reserved, "Bea744"},
      {" Bea744 ", NameVerdict::Reserved, "Bea744"},
      {"bea744", NameVerdict::Acceptable, "bea744"},
      {"12345", NameVerdict::Reserved, "12345"},
      {"2024", NameVerdict::Numeric, "2024"},
      {"-17", NameVerdict::Numeric, "-17"},
      {"-", NameVerdict::NoLatin, "-"},
      {"-99999999999999999999", NameVerdict::Acceptable, "-99999999999999999999"},
      {"1 2", NameVerdict::Acceptable, "1 2"},
      {"__--__", NameVerdict::NoLatin, "__--__"},
      {"\u00E9\u00E8!", NameVerdict::NoLatin, "\u00E9\u00E8!"},
      {"\u00E9\u00E8!a", NameVerdict::Acceptable, "\u00E9\u00E8!a"},
      {"<b>boss", NameVerdict::Acceptable, "<b>boss"},
      {"<b>boss</b>", NameVerdict::Barred, "<b>boss</b>"},
  };
  for (const NameCase& c : cases) {
    const tolvex::NameCheckResult result = tolvex::CheckPlayerName(c.typed, rules);
    EXPECT_EQ(result.verdict, c.verdict) << "'" << c.typed << "'";
    EXPECT_EQ(result.trimmed, c.trimmed) << "'" << c.typed << "'";
  }
}

// The change-name popup also keeps "BOSS" back; the tutorial does not.
TEST(NameCheck, ACallerMayReserveMoreNames) {
  tolvex::PlayerDefaults rules;
  EXPECT_EQ(tolvex::CheckPlayerName("BOSS", rules).verdict, NameVerdict::Acceptable);
  EXPECT_EQ(tolvex::CheckPlayerName("BOSS", rules, {"BOSS"}).verdict, NameVerdict::Reserved);
  EXPECT_EQ(tolvex::CheckPlayerName("Boss", rules, {"BOSS"}).verdict, NameVerdict::Acceptable);
}

// The shipped bot names count as taken.
TEST(NameCheck, TheShippedBotNamesAreTaken) {
  EXPECT_EQ(tolvex::CheckPlayerName("DizzyOtter253").verdict, NameVerdict::Reserved);
}

}  // namespace
