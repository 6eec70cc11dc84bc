/*
 * Tests the text helpers of Utilites: trimming white space in place, the digit check and the mail
 * address check. Trimming and digits use small sets of ordinary and Unicode text. The address
 * check is tested with a table, against a regular expression over thousands of generated strings,
 * and on one very long input. The generator has a fixed seed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "core/Utilites.h"

using tolvex::Utilites;

namespace {

// Takes the string by value because the helper edits it in place; literals can then be passed and
// the result compared in one expression.
std::string Trimmed(std::string s) {
  Utilites::RemoveFirstLastWhiteSpases(s);
  return s;
}

TEST(UtilitesText, RemoveFirstLastWhiteSpases) {
  EXPECT_EQ(Trimmed("  Bob  "), "Bob");
  EXPECT_EQ(Trimmed(" \t\r\n "), "");
  EXPECT_EQ(Trimmed(""), "");
  EXPECT_EQ(Trimmed("  Dr.  Barry \t"), "Dr.  Barry");
  // No-break, ideographic and line-separator spaces count; the zero-width no-break space does not.
  EXPECT_EQ(Trimmed("\u00A0\u3000Lyle\u2028\u2003"), "Lyle");
  EXPECT_EQ(Trimmed("\uFEFFLyle"), "\uFEFFLyle");
  EXPECT_EQ(Trimmed(" Zoë "), "Zoë");
  EXPECT_EQ(Trimmed(" \xFF "), "\xFF");  // an ill-formed byte is not white space
}

TEST(UtilitesText, IsDigitsOnly) {
  EXPECT_TRUE(Utilites::IsDigitsOnly(""));
  EXPECT_TRUE(Utilites::IsDigitsOnly("0123456789"));
  // The Arabic-Indic and full-width samples are digits in Unicode, but they must be refused just
  // like signs, points and spaces.
  for (const char* text : {"-1", "+1", "1.5", "1 2", " 1", "١٢", "１２", "12a"})
    EXPECT_FALSE(Utilites::IsDigitsOnly(text)) << text;
}

TEST(UtilitesText, IsValidEmail) {
  // An ending outside the fixed list passes only with exactly two letters, so QQ is accepted while
  // COM and xyz are not. Something must stand between "@" and the last dot, but a dot will do:
  // "bob@..com" passes and "bob@.com" does not.
  const std::pair<const char*, bool> rows[] = {
      {"", false},
      {"bob@mail.com", true},
      {"bob@mail.lv", true},
      {"bob@mail.museum", true},
      {"bob@mail.Ab", true},
      {"bob@mail.QQ", true},
      {"bob@mail.COM", false},
      {"bob@mail.xyz", false},
      {"bob@mail.comm", false},
      {".bob@mail.com", false},
      {"-bob@mail.com", true},
      {"b_ob@mail.com", false},
      {"bob@ma_il.com", false},
      {"b..ob@mail.com", true},
      {"bob@mail..com", true},
      {"bob@.com", false},
      {"bob@..com", true},
      {"bob@com", false},
      {"@mail.com", false},
      {"bob@@mail.com", false},
      {"bob@mail.com ", false},
      {" bob@mail.com", false},
      {"bob@mail.com\n", false},
      {"bob@mail.c", false},
      {"bob@mail.", false},
      {"böb@mail.com", false},
      {"b@m.de", true},
  };
  for (const auto& [email, valid] : rows) EXPECT_EQ(Utilites::IsValidEmail(email), valid) << email;
}

// The address pattern as stored, with its line break and indent; white space in it is not part
// of the pattern.
std::string AddressPattern() {
  const std::string stored =
      "^[-a-zA-Z0-9][-.a-zA-Z0-9]*@[-.a-zA-Z0-9]+(\\.[-.a-zA-Z0-9]+)*\\.\r\n"
      "    (com|lv|es|edu|info|gov|int|mil|net|org|biz|name|museum|coop|aero|pro|tv|[a-zA-Z]{2})$";
  std::string pattern;
  bool inClass = false;
  for (size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    if (c == '\\' && i + 1 < stored.size()) {
      // Copies an escape as a pair: i++ moves to the escaped character and the loop's ++i moves
      // past it, so an escaped bracket could not switch inClass.
      pattern += stored.substr(i++, 2);
      continue;
    }
    if (c == '[') inClass = true;
    if (c == ']') inClass = false;
    if (!inClass && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) continue;
    pattern += c;
  }
  return pattern;
}

TEST(UtilitesText, IsValidEmailAgreesWithTheAddressPattern) {
  const std::regex pattern(AddressPattern());
  const std::string alphabet = "aZ0-.@_comlvtxyz";
  std::mt19937 random(7);
  std::vector<std::string> samples = {"bob@mail.com", "a.b-c@d.e.info", "x@y.z.aero", "9@-.tv", "a@b.co.uk"};
  for (int i = 0; i < 30000; ++i) {
    std::string s;
    const int length = 1 + static_cast<int>(random() % 11);
    for (int k = 0; k < length; ++k) s += alphabet[random() % alphabet.size()];
    // Give most samples an "@" and an ending so that both outcomes occur often.
    if (i % 2 == 0) s += "@" + s.substr(0, s.size() / 2) + (i % 4 == 0 ? ".com" : ".Qx");
    samples.push_back(s);
  }
  int accepted = 0;
  for (const std::string& s : samples) {
    const bool expected = std::regex_search(s, pattern);
    accepted += expected;
    ASSERT_EQ(Utilites::IsValidEmail(s), expected) << s;
  }
  // With few accepted samples, the agreement above would say little about valid addresses.
  EXPECT_GT(accepted, 1000);
}

TEST(UtilitesText, IsValidEmailStaysLinearOnHostileInput) {
  // The pattern's nested repetition would backtrack exponentially on this, or overflow the stack.
  std::string hostile = "a@";
  // The string ends in a dot, so "net" completes a listed ending, while "!" spoils the address
  // only at its very last character.
  for (int i = 0; i < 100000; ++i) hostile += "a.";
  EXPECT_FALSE(Utilites::IsValidEmail(hostile + "!"));
  EXPECT_TRUE(Utilites::IsValidEmail(hostile + "net"));
}

}  // namespace
