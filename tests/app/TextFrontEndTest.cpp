#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "AppRunner.h"
#include "DataDirectory.h"
#include "TextFrontEnd.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlatformJournal.h"
#include "support/LoopbackConfiguration.h"

namespace {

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

TEST(TextFrontEnd, ScriptedDemoPrintsTheExpectedScreens) {
  const RunResult run = runDemo(readFile(TOLVEX_TEST_DATA "/app/demo.script"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, readFile(TOLVEX_TEST_DATA "/app/demo.expected"));
}

TEST(TextFrontEnd, QuietRunPrintsOnlyTheLastScreen) {
  const RunResult run = runDemo("toggle 2\ntap Canvas/Nowhere\nwait 1\n", true);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.find("=== Demo"), run.out.rfind("=== Demo")) << run.out;
  EXPECT_NE(run.out.find("=== Demo  t=2.00s ==="), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("2  toggle off \"Music\""), std::string::npos) << run.out;
  EXPECT_EQ(run.err, "no such object: Canvas/Nowhere\n");
}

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
  void Ring() { engine::PlatformJournal::Add("sound: chime " + Name()); }
};

class FrontEndSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<Chime>("Chime");
    registry.AddOperation<Chime>("Chime", "Ring", &Chime::Ring);
    engine::EngineOptions options;
    options.assetsDirectory = "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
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
  const std::string out = play("tap 2\nscreen\n");
  EXPECT_NE(out.find("  1  button  Canvas/List/Row\n  2  button  Canvas/List/Row\n"), std::string::npos) << out;
  const auto happened = out.find("Happened\n  sound: chime second\n");
  EXPECT_NE(happened, std::string::npos) << out;
  EXPECT_EQ(out.find("Happened", happened + 1), std::string::npos) << "each line is shown once";
  EXPECT_EQ(engine::PlatformJournal::All().size(), 1u);
  EXPECT_EQ(out.find("(nothing to press"), std::string::npos) << "a screen with a control needs no hint";
}

TEST_F(FrontEndSceneTest, AScreenWithNothingToPressSaysWhatMovesTheGameOn) {
  const char* const hint = "  (nothing to press: wait SECONDS lets time pass, tap taps anywhere, help lists the commands)\n";
  engine::GameObject::Find("Canvas/List/Row")->SetActive(false);
  const std::string after = play("screen\nhelp\n");
  EXPECT_NE(after.find(std::string("Actions\n") + hint), std::string::npos) << after;
  EXPECT_NE(after.find("> help\ncommands (N is a number"), std::string::npos) << after;
  EXPECT_NE(after.find("\n  tap                 tap anywhere: moves a narration on, ends a movie\n"), std::string::npos) << after;
}

TEST_F(FrontEndSceneTest, TapHookTakesTheTouchBeforeTheUI) {
  int calls = 0;
  tolvex::FrontEndOptions options;
  options.onTap = [&] { return ++calls == 1; };  // a video ends on the first touch
  const std::string out = play("tap 1\ntap 1\n", options);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(engine::PlatformJournal::All(), std::vector<std::string>{"sound: chime "}) << out;
}

}  // namespace
