/*
 * Tests a text front-end that plays a game from typed commands, at three depths. Whole runs go
 * through RunApp with a script and compare the status and both output streams. FrontEndSceneTest
 * loads a scene with a single button and drives the front-end on that engine, either with a
 * complete script or step by step through Begin, Line or NextLine, and End, so that the scene can
 * change between commands. Other tests give raw bytes to the input reader and the text cleaner
 * alone. Button presses are seen through the platform journal, which outlives a single engine and
 * is therefore cleared once the scene has loaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "AppRunner.h"
#include "CommandInput.h"
#include "CommandParsing.h"
#include "DataDirectory.h"
#include "ScreenPrinter.h"
#include "TextFrontEnd.h"
#include "TimedInput.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlatformJournal.h"
#include "support/LoopbackConfiguration.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so a missing test file shows up
// as a mismatch in the caller's expectations.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using apptest::DataDirectory;

struct RunResult {
  int status;
  std::string out, err;
};

// The data directory is declared first and so is destroyed last, after the run and after both
// streams have been read. Output and errors are kept apart because the tests check which of the
// two a message goes to.
RunResult runDemo(const std::string& script, bool quiet = false) {
  DataDirectory data;
  tolvex::AppOptions options;
  options.dataDirectory = data.Path();
  options.scene = "Demo";
  options.quiet = quiet;
  options.configuration.configFile = testsupport::kLoopbackConfiguration;
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = tolvex::RunApp(options, in, false, out, err);
  return {status, out.str(), err.str()};
}

// The output is compared whole with the expected file, so a deliberate change to the wording or
// layout of a screen needs that file changed too.
TEST(TextFrontEnd, ScriptedDemoPrintsTheExpectedScreens) {
  const RunResult run = runDemo(readFile(TOLVEX_TEST_DATA "/app/demo.script"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, readFile(TOLVEX_TEST_DATA "/app/demo.expected"));
}

// A path that matches nothing is reported but does not end the run: the wait after it still runs
// and the status stays 0.
TEST(TextFrontEnd, QuietRunPrintsOnlyTheLastScreen) {
  const RunResult run = runDemo("toggle 2\ntap Canvas/Nowhere\nwait 1\n", true);
  EXPECT_EQ(run.status, 0);
  // First and last match being equal rules out a second screen, but also holds when there is none;
  // the next expectation proves that one was printed.
  EXPECT_EQ(run.out.find("=== Demo"), run.out.rfind("=== Demo")) << run.out;
  EXPECT_NE(run.out.find("=== Demo  t=2.00s ==="), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("2  toggle off \"Music\""), std::string::npos) << run.out;
  // In a quiet run this message goes to the error stream; without quiet it is part of the normal
  // output, as EveryCopyHasAPathOfItsOwn expects.
  EXPECT_EQ(run.err, "no such object: Canvas/Nowhere\n");
}

// A line that cannot be parsed gives status 2, unlike a well-formed command whose target does not
// exist.
TEST(TextFrontEnd, MalformedScriptLineEndsTheRun) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\njump 3\nquit\n", "line 2: unknown command 'jump' (commands: tap, type, slide, toggle, back, wait, screen, help, quit)\n"},
      {"wait -1\n", "line 1: wait needs seconds from 0 to 86400\n"},
      {"wait nan\n", "line 1: wait needs seconds from 0 to 86400\n"},
      {"slide Canvas/MenuPage/Slider_Volume lots\n", "line 1: slide needs a number, not 'lots'\n"},
      {"# comment\n\ntype\n", "line 3: type needs an action number or a path, and a text\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = runDemo(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.err, c.error) << c.script;
  }
}

// A failure to start has a status of its own, 1, and leaves the normal output empty. The options
// are built here because runDemo fixes the scene to Demo.
TEST(TextFrontEnd, UnknownSceneFailsToStart) {
  DataDirectory data;
  tolvex::AppOptions options;
  options.dataDirectory = data.Path();
  options.scene = "Nowhere";
  options.configuration.configFile = testsupport::kLoopbackConfiguration;
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(tolvex::RunApp(options, in, false, out, err), 1);
  EXPECT_NE(err.str().find("tolvex: "), std::string::npos);
  EXPECT_TRUE(out.str().empty());
}

// Adds a journal line each time its operation runs, as the platform stand-ins do.
class Chime : public engine::Component {
 public:
  // Name() is the component's own name, not the object's: it is empty until SetName is called, and
  // the line then ends in a space. Tests name the copies to see which button was pressed.
  void Ring() { engine::PlatformJournal::Add("sound: chime " + Name()); }
};

class FrontEndSceneTest : public ::testing::Test {
 protected:
  // The order matters: the component type and its operation have to be registered before the scene
  // that names them is loaded, and the journal is cleared last so that a test counts just the
  // lines it caused.
  void SetUp() override {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<Chime>("Chime");
    registry.AddOperation<Chime>("Chime", "Ring", &Chime::Ring);
    engine::EngineOptions options;
    // The scene comes from the text below, so no assets directory is needed.
    options.assetsDirectory = "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
    // The button has no label, which is why the screens list it by its object name, as "button
    // Row", and not by a quoted text.
    eng->Scenes().AddScene("Rows", R"(
objects:
  - name: EventSystem
    components: [EventSystem]
  - name: Canvas
    children:
      - name: List
        children:
          - name: Row
            components: [Chime, {type: Button, onClick: [{component: Chime, operation: Ring}]}]
)");
    eng->LoadFirstScene("Rows");
    engine::PlatformJournal::Clear();
  }
  // Runs a complete script with a new front-end on the fixture's engine, so changes made to the
  // scene beforehand are on the first screen. Status 0 is expected here, so a malformed line fails
  // the test; the error text is used just for that failure.
  std::string play(const std::string& script, tolvex::FrontEndOptions options = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    tolvex::TextFrontEnd frontEnd(*eng, std::move(options));
    EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
    return out.str();
  }
  std::unique_ptr<engine::Engine> eng;
};

TEST_F(FrontEndSceneTest, NumbersReachTheRightCopyAndJournalLinesShowOnce) {
  engine::GameObject* row = engine::GameObject::Find("Canvas/List/Row");
  row->GetComponent<Chime>()->SetName("first");
  engine::GameObject::Instantiate(*row, row->Parent())->GetComponent<Chime>()->SetName("second");  // one path, two rows
  // The second command prints the screen again without pressing anything, which would reveal a
  // journal line being shown twice.
  const std::string out = play("tap 2\nscreen\n");
  EXPECT_NE(out.find("  1  button Row  Canvas/List/Row\n  2  button Row  Canvas/List/Row[2]\n"), std::string::npos) << out;
  const auto happened = out.find("Happened\n  sound: chime second\n");
  EXPECT_NE(happened, std::string::npos) << out;
  EXPECT_EQ(out.find("Happened", happened + 1), std::string::npos) << "each line is shown once";
  // The journal still holds the line after two screens, so showing it once does not rest on
  // emptying the journal.
  EXPECT_EQ(engine::PlatformJournal::All().size(), 1u);
  EXPECT_EQ(out.find("(nothing to press"), std::string::npos) << "a screen with a control needs no hint";
}

// Objects with the same path are counted from 1 in sibling order, and the first goes without a
// suffix: Row, Row[2], Row[3].
TEST_F(FrontEndSceneTest, EveryCopyHasAPathOfItsOwn) {
  engine::GameObject* row = engine::GameObject::Find("Canvas/List/Row");
  row->GetComponent<Chime>()->SetName("first");
  for (const char* name : {"second", "third"})
    engine::GameObject::Instantiate(*row, row->Parent())->GetComponent<Chime>()->SetName(name);
  // The taps run backwards so that the journal's order proves which path reached which copy;
  // Row[4] is one past the end.
  const std::string out = play("tap Canvas/List/Row[3]\ntap Canvas/List/Row[2]\ntap Canvas/List/Row\ntap Canvas/List/Row[4]\n");
  EXPECT_EQ(engine::PlatformJournal::All(),
            (std::vector<std::string>{"sound: chime third", "sound: chime second", "sound: chime first"}));
  EXPECT_NE(out.find("no such object: Canvas/List/Row[4]\n"), std::string::npos) << out;
}

TEST_F(FrontEndSceneTest, AScreenWithNothingToPressSaysWhatMovesTheGameOn) {
  const char* const hint = "  (nothing to press: wait SECONDS lets time pass, tap taps anywhere, help lists the commands)\n";
  // Hidden before the front-end starts, so the scene's one button is missing from the first screen
  // too.
  engine::GameObject::Find("Canvas/List/Row")->SetActive(false);
  const std::string after = play("screen\nhelp\n");
  EXPECT_NE(after.find(std::string("Actions\n") + hint), std::string::npos) << after;
  EXPECT_NE(after.find("> help\ncommands (N is a number"), std::string::npos) << after;
  EXPECT_NE(after.find("\n  tap                 tap anywhere: moves a narration on, ends a movie\n"), std::string::npos) << after;
}

// A hook that returns true keeps the touch from the button. It is asked on both taps, takes the
// first and lets the second through, so the chime rings once.
TEST_F(FrontEndSceneTest, TapHookTakesTheTouchBeforeTheUI) {
  int calls = 0;
  tolvex::FrontEndOptions options;
  options.onTap = [&] { return ++calls == 1; };  // a video ends on the first touch
  const std::string out = play("tap 1\ntap 1\n", options);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine::PlatformJournal::All(), std::vector<std::string>{"sound: chime "}) << out;
}

}  // namespace

namespace {

// Uses Begin and Line instead of a script, because the scene has to change between the printing of
// a screen and the command that refers to it.
TEST_F(FrontEndSceneTest, ATapNumberMeansTheScreenLastPrinted) {
  std::ostringstream out, err;
  tolvex::TextFrontEnd frontEnd(*eng, {});
  frontEnd.Begin(out);
  EXPECT_NE(out.str().find("  1  button Row  Canvas/List/Row\n"), std::string::npos) << out.str();
  // The screen moves on after it was printed: a new row comes in front, so the old one is now number 2.
  engine::GameObject* row = engine::GameObject::Find("Canvas/List/Row");
  row->GetComponent<Chime>()->SetName("old");
  engine::GameObject* added = engine::GameObject::Instantiate(*row, row->Parent());
  added->GetComponent<Chime>()->SetName("new");
  added->SetSiblingIndex(0);
  // Number 1 still means the old row, although the new one now stands first. The screen printed
  // after this tap renumbers them: new is 1, old is 2.
  EXPECT_TRUE(frontEnd.Line("tap 1", out, err));
  EXPECT_EQ(engine::PlatformJournal::All(), std::vector<std::string>{"sound: chime old"});
  // What the player read as 1 is now 2; once it is gone, its number taps nothing.
  row->SetActive(false);
  // A stream of its own lets the whole reply be compared, which shows that no screen follows the
  // refusal.
  std::ostringstream gone;
  EXPECT_TRUE(frontEnd.Line("tap 2", gone, err));
  EXPECT_EQ(gone.str(), "> tap 2\naction 2 is no longer shown: Canvas/List/Row[2]\n");
  EXPECT_EQ(engine::PlatformJournal::All().size(), 1u);
  frontEnd.End(out);
}

// With changesOnly the first screen is still printed whole, later ones list differences, and the
// screen command prints everything again.
TEST_F(FrontEndSceneTest, OnlyTheChangesAreShownWhereAskedAndRepeatsFold) {
  tolvex::FrontEndOptions options;
  options.changesOnly = true;
  std::ostringstream out, err;
  tolvex::TextFrontEnd frontEnd(*eng, options);
  frontEnd.Begin(out);
  EXPECT_NE(out.str().find("Actions\n  1  button Row  Canvas/List/Row\n"), std::string::npos) << out.str();
  for (const char* line : {"tap 1", "screen"}) {
    std::ostringstream shown;
    frontEnd.Line(line, shown, err);
    // The bar marks where a command's output starts, so the searches below can pin its first line.
    out << "|" << shown.str();
  }
  engine::GameObject::Find("Canvas/List/Row")->SetActive(false);
  std::ostringstream went;
  // Waiting 0 seconds is enough to print what changed since the last screen.
  frontEnd.Line("wait 0", went, err);
  frontEnd.End(out);
  const std::string text = out.str();
  // The heading and the journal lines appear even when the controls are unchanged.
  EXPECT_NE(text.find("|> tap 1\n=== Rows  t=1.00s ===\n(nothing changed on the screen; screen prints it whole)\n"
                      "Happened\n  sound: chime \n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("|> screen\n=== Rows  t=1.00s ===\nList\nActions\n  1  button Row"), std::string::npos) << text;
  // A control that disappeared is listed with the number it had.
  EXPECT_NE(went.str().find("Actions\n  went     1  button Row  Canvas/List/Row\n"), std::string::npos) << went.str();

  // Repeats are counted even when other lines stand between them: three spins around one video
  // become "sound: spin x3" at the place of the first, and a single line gets no count.
  EXPECT_EQ(tolvex::ScreenPrinter::Fold({"sound: spin", "sound: spin", "video: x", "sound: spin"}),
            (std::vector<std::string>{"sound: spin x3", "video: x"}));
}

TEST_F(FrontEndSceneTest, WhileWaitingForACommandTheGameRunsFrameByFrame) {
  std::ostringstream out, err;
  tolvex::TextFrontEnd frontEnd(*eng, {});
  frontEnd.Begin(out);
  // Frames and time are both taken after Begin, so what Begin itself runs is not counted. A pause
  // of 45 seconds at 60 frames a second should add 2700 frames, give or take one.
  const int framesBefore = eng->Time().frameCount;
  const double before = eng->Time().unscaledTime;
  apptest::TimedInput input(*eng, {{45, "tap 1"}});
  std::string line;
  ASSERT_TRUE(frontEnd.NextLine(input, line));
  EXPECT_EQ(line, "tap 1");
  EXPECT_NEAR(eng->Time().unscaledTime - before, 45, 1.0 / 60);
  // One frame for each sixtieth of a second the player thought, none in a burst at the end.
  EXPECT_NEAR(eng->Time().frameCount - framesBefore, 45 * 60, 1);
  EXPECT_FALSE(frontEnd.NextLine(input, line)) << "the end of the input";
  frontEnd.End(out);
}

TEST(TextFrontEnd, CommandsFromAPipeArriveAsTheyComeWhileFramesRun) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  engine::VirtualClock clock;
  // The reader gets the pipe's read end. Next is called with 0 seconds throughout, so it reports
  // what is there at once.
  tolvex::DescriptorInput input(fds[0], clock);
  std::string line;
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::Nothing) << "nothing typed yet";
  // Nine bytes: a complete line of six with its line break, and the first three of the next
  // command, which must be kept until the rest arrives.
  ASSERT_EQ(write(fds[1], "tap 1\nwai", 9), 9);
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::Line);
  EXPECT_EQ(line, "tap 1");
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::Nothing) << "half a line";
  ASSERT_EQ(write(fds[1], "t 1", 3), 3);
  // Closing the write end is what lets the reader meet the end of the input; while it is open, an
  // empty pipe just means nothing yet.
  close(fds[1]);
  // The rest comes in one read and the end of the input in the next.
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::Nothing);
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::Line) << "a last line without a line break";
  EXPECT_EQ(line, "wait 1");
  EXPECT_EQ(input.Next(0, line), tolvex::CommandInput::Got::End);
  close(fds[0]);
}

TEST(TextFrontEnd, TypedControlCharactersNeverReachTheGameNorTheTerminal) {
  // The name loses its colour code, bell and title sequence and its tab becomes a space, leaving
  // "Ali ce". The literal before "c" is split because c is a hex digit and would otherwise be read
  // as part of the \x1b escape.
  const RunResult run = runDemo("type 6 \"\x1b[31mAl\x07i\tce\x1b]0;title\x07\"\n"
                                "tap 0\ntap -1\ntap 123456789012345678901234567890\ntap 999\n"
                                "jump\x1b[2J\x1b" "c\x7f\n");
  EXPECT_NE(run.out.find("input \"Ali ce\"  Canvas/MenuPage/InputField_Name"), std::string::npos) << run.out;
  // The 30-digit number is too large for a 64-bit integer, yet it is refused like the others and
  // repeated digit for digit.
  for (const char* refusal : {"no action 0\n", "no action -1\n", "no action 123456789012345678901234567890\n",
                              "no action 999\n"})
    EXPECT_NE(run.out.find(refusal), std::string::npos) << refusal << run.out;
  EXPECT_EQ(run.err, "line 6: unknown command 'jump' (commands: tap, type, slide, toggle, back, wait, screen, help, quit)\n");
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(run.out.find('\x07'), std::string::npos);
}

TEST(TextFrontEnd, ControlCharactersAreDroppedFromTypedText) {
  // A sequence begun by ESC and a bracket goes up to its final letter, even when it is cut off as
  // in the last row. A backspace is dropped without erasing the letter before it. The two-byte C1
  // control goes alone, so the "1m" after it stays.
  const std::pair<const char*, const char*> cases[] = {
      {"Ann", "Ann"},
      {"\x1b[1;31mAnn\x1b[0m", "Ann"},  // colour codes
      {"A\x1b[Dnn", "Ann"},             // an arrow key
      {"\x1b]0;x\x07" "Ann", "Ann"},    // a window title
      {"A\x1bOnn", "Ann"},              // ESC and the character after it
      {"A\rn\bn\x7f", "Ann"},
      {"A\tB", "A B"},
      {"Zo\xc3\xab \xc2\x9b" "1m", "Zo\xc3\xab 1m"},  // UTF-8 kept, a C1 control dropped
      {"tail\x1b[", "tail"},
  };
  for (const auto& [typed, clean] : cases) EXPECT_EQ(tolvex::WithoutControlCharacters(typed), clean) << typed;
}

}  // namespace
