/*
 * Checks the life of a link code: it is issued for a player id, redeemed at most once for that id,
 * and refused when unknown, expired or replaced. Time is passed in by the caller, so expiry is
 * tested without waiting.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LinkCodes.h"

namespace {

using tolvex::server::LinkCodes;

TEST(ServerLinkCodes, ACodeIsRandomLettersAndDigitsThatMoveItsPlayerOnceWithinItsTime) {
  LinkCodes codes;
  const auto start = LinkCodes::Clock::time_point{} + std::chrono::hours(1);
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string code = codes.Issue("P-" + std::to_string(i), start);
    ASSERT_EQ(code.size(), LinkCodes::Length);
    EXPECT_EQ(code.find_first_not_of(LinkCodes::Alphabet), std::string::npos) << code;
    seen.insert(code);
  }
  EXPECT_EQ(seen.size(), 50u) << "no two codes alike";

  // The loop has already issued a code to P-7, so this one also replaces an earlier code.
  const std::string code = codes.Issue("P-7", start);
  EXPECT_FALSE(codes.Redeem(code + "X", start));
  EXPECT_FALSE(codes.Redeem(std::string(LinkCodes::Length, 'A'), start));
  EXPECT_EQ(codes.Redeem(code, start + std::chrono::seconds(89)), "P-7");
  EXPECT_FALSE(codes.Redeem(code, start + std::chrono::seconds(89))) << "used up";

  const std::string late = codes.Issue("P-8", start);
  // The end is exclusive: a code redeemed exactly Lifetime after its issue is refused.
  EXPECT_FALSE(codes.Redeem(late, start + LinkCodes::Lifetime)) << "expired";

  const std::string first = codes.Issue("P-9", start);
  const std::string second = codes.Issue("P-9", start);
  EXPECT_FALSE(codes.Redeem(first, start)) << "a new code replaces the player's earlier one";
  EXPECT_EQ(codes.Redeem(second, start), "P-9");
}

}  // namespace
