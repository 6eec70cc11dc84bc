/*
 * Runs the application on a scripted first start, with string streams for input and output, and
 * checks the screens it prints. run() feeds a script to RunApp and returns the output, after()
 * cuts one command's screen out of it, and has() looks for a piece of text in that screen. The
 * script repeats commands such as tap and wait 8, so the test passes after() an offset to reach a
 * later occurrence. A second run on the same data directory depends on what the first one left
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppRunner.h"
#include "DataDirectory.h"
#include "FirstRunScript.h"
#include "engine/FakeHttpClient.h"

namespace {

using apptest::kFirstRun;

std::string run(const std::string& dataDir, const std::string& script) {
  std::string error;
  const auto options = tolvex::ParseAppOptions({"--offline", "--data-dir", dataDir}, error);
  EXPECT_TRUE(options.has_value()) << error;
  // EXPECT_TRUE does not end the function, so this return keeps the empty optional from being
  // dereferenced below.
  if (!options) return "";
  std::istringstream in(script);
  std::ostringstream out, err;
  EXPECT_EQ(tolvex::RunApp(*options, in, false, out, err, std::make_shared<engine::FakeHttpClient>()), 0) << err.str();
  return out.str();
}

// The screen printed after `command` (its first occurrence at or after `from`).
std::string after(const std::string& out, const std::string& command, std::size_t from = 0) {
  // The newline closes the match, so "tap" finds a bare tap and not "tap Canvas/...". An offset of
  // npos, from a caller's failed search, matches nothing and gives an empty screen.
  const std::size_t at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return "";
  const std::size_t next = out.find("\n> ", at + 1);
  return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

bool has(const std::string& screen, const std::string& part) { return screen.find(part) != std::string::npos; }

TEST(FirstRunFrontEnd, TheOfflineFirstRunPlaysFromTheTutorialIntoTheHomeScreen) {
  const apptest::DataDirectory data;
  const std::string out = run(data.Path(), kFirstRun);

  const std::string typing = after(out, "wait 8");
  EXPECT_TRUE(has(typing, "=== Tutorial ")) << out;
  EXPECT_TRUE(has(typing, "  sound: t24_32\n")) << typing;
  EXPECT_TRUE(has(after(out, "tap"), "nicer THINGS than everybody else.\n  [tutorial_arrow]\n")) << out;

  // The inner find gives the first tap on a button, and rfind goes back from there to the last
  // bare tap before it.
  const std::string lastLine = after(out, "tap", out.rfind("> tap\n", out.find("> tap Canvas")));
  EXPECT_TRUE(has(lastLine, "Collect them to achieve100% success.\n  Open items\n")) << lastLine;
  EXPECT_TRUE(has(lastLine, "1  button \"Open items\"")) << lastLine;

  const std::string reveals = after(out, "wait 1.3");
  EXPECT_TRUE(has(reveals, "  SHOES\n  +$25\n")) << reveals;
  EXPECT_TRUE(has(reveals, "DollarTemplate\n")) << "the bills fly to the net worth";
  const std::string skipped = after(out, "tap", out.find("> wait 15"));
  EXPECT_TRUE(has(skipped, "  WATCH\n")) << skipped;
  EXPECT_TRUE(has(skipped, "button \"Check messages\"")) << skipped;

  EXPECT_TRUE(has(after(out, "tap Canvas/tutorialpage/Panel_Page1/Button_CheckMessages"),
                  "  Welcome to the firm! Your first client is waiting.\n  OPEN\n"));
  EXPECT_TRUE(has(after(out, "type Canvas/tutorialpage/Panel_Page3/InputField_EnterName DizzyOtter253"),
                  "  NAME TAKEN\n"));
  const std::string named = after(out, "type Canvas/tutorialpage/Panel_Page3/InputField_EnterName \"  Trader Joe  \"");
  EXPECT_TRUE(has(named, "  NAME AVAILABLE\n")) << named;
  EXPECT_TRUE(has(named, "input \"Trader Joe\"")) << named;
  EXPECT_TRUE(has(named, "  button \"OK\"  Canvas/tutorialpage/Panel_Page3/Button_Ok")) << named;
  const std::string offered = after(out, "tap Canvas/tutorialpage/Panel_Page3/Button_Ok");
  EXPECT_TRUE(has(offered, "\nsavedatapopup\n")) << out;
  EXPECT_TRUE(has(offered, "  button \"SKIP\"  Canvas/savedatapopup/Panel_Cloud/Button_Skip")) << offered;
  // The script has two wait 8 lines; starting from the popup's tap skips the first, which shows
  // the tutorial.
  const std::string home = after(out, "wait 8", out.find("> tap Canvas/savedatapopup"));
  EXPECT_TRUE(has(home, "=== MainMenu ")) << out;
  EXPECT_TRUE(has(home, "\nmainmenupage\n")) << home;

  const std::string next = run(data.Path(), "wait 8\n");
  EXPECT_TRUE(has(after(next, "wait 8"), "=== MainMenu ")) << next;
  EXPECT_TRUE(has(after(next, "wait 8"), "\nmainmenupage\n")) << next;
}

}  // namespace
