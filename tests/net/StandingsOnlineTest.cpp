/*
 * Checks, with the client linked to a test server, the ranked rows that the legends page and the
 * current standings popup show. The fixture seeds the server with three records and makes the
 * client's player a copy of one, so both sides share its id. Each test enters a state, runs frames
 * so that the lists can arrive and be drawn, then reads the rows back from the scene as text. A
 * derived fixture supplies a scenario that fixes one list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/EnumeratorsUI.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/NetworkManager.h"
#include "player/Player.h"
#include "net/OnlineUiFixture.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;
using State = tolvex::Enumerators::ApplicationState;
using Key = tolvex::Enumerators::UIElementEnum;

// Three players the development server holds; the client plays as the second of them over the real link.
class StandingsOnlineTest : public nettest::OnlineUiTest {
 protected:
  // The base SetUp comes first because the server it provides is used straight away.
  void SetUp() override {
    OnlineUiTest::SetUp();
    const struct {
      const char* name;
      uint64_t cash, crowns;
    } players[] = {{"cy", 300, 0}, {"ann", 500, 2}, {"bob", 900, 7}};
    // Cash and crowns rise in creation order, while the expected lists start with bob, so rows
    // left in creation order would fail the tests.
    for (const auto& p : players) {
      auto& stored = server->Server().Players().Create(p.name, engine::DateTime(2026, 5, 4, 10, 0, 0));
      stored.record.contestCash = p.cash;
      stored.record.crown = p.crowns;
      // Copied once cash and crowns are set, so the client's ann also has 500 and 2.
      if (std::string(p.name) == "ann") ann = stored.record;
    }
    startGame("MainMenu");
    MM::StateManager().ChangeApplicationState(State::STATE_MAIN_MENU);
    MM::PlayerManager().SetPlayer(std::make_shared<tolvex::Player>(ann));
    MM::DataManager().StorageData().uniqID = *ann.uniqID;
  }
  // The scene's canvas as the state service loads it before the state begins.
  void enter(const std::string& canvas, State state) {
    loadCanvas(canvas);
    MM::StateManager().ChangeApplicationState(state);
  }
  // The shown rows of a list: "name value", the player's own marked with "*".
  static std::vector<std::string> rows(const std::string& content, const char* value) {
    std::vector<std::string> out;
    // The part before the first slash names the root object and the rest is a path below it:
    // "Canvas/legendspage/Panel_Back" gives "Canvas" and "legendspage/Panel_Back".
    const std::size_t slash = content.find('/');
    engine::GameObject* canvas = engine::GameObject::Find(content.substr(0, slash));
    engine::GameObject* parent = canvas == nullptr ? nullptr : canvas->FindChild(content.substr(slash + 1));
    // A missing list yields one entry naming its path, so the comparison fails with a readable
    // message.
    if (parent == nullptr) return {"no " + content};
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      engine::GameObject* row = parent->Child(i);
      // Hidden rows and rows awaiting destruction are still among the children, but are not part
      // of the shown list.
      if (!row->ActiveSelf() || row->IsDestroyPending()) continue;
      const auto text = [&](const char* path) { return row->FindChild(path)->GetComponent<engine::Text>()->GetText(); };
      // Only the red channel is compared; the tolerance of 0.01 accepts 66 to 70 out of 255.
      const bool marked = std::abs(row->GetComponent<engine::Image>()->GetColor().r - 68 / 255.0f) < 0.01f;
      out.push_back(text("Text_Place") + " " + text("Text_Id") + " " + text(value) + (marked ? " *" : ""));
    }
    return out;
  }

  tolvex::Player ann;
};

TEST_F(StandingsOnlineTest, TheListsComeFromThePlayersTheServerHolds) {
  frames(0.5);

  // A player without crowns is not a legend.
  enter("Legends", State::STATE_LEGENDS);
  frames(1);
  EXPECT_EQ(rows("Canvas/legendspage/Panel_Back/Scroll_StandingsMy/Content", "Text_Score"),
            (std::vector<std::string>{"#1 bob 7", "#2 ann 2 *"}));

  // The popup is looked up under the main menu's canvas, so that scene has to replace the legends
  // one first.
  enter("MainMenu", State::STATE_MAIN_MENU);
  MM::UIManager().ShowPopup(Key::POPUP_CURRENT_STANDINGS);
  frames(1);
  // Ranked by contest cash, so cy appears here despite having no crowns.
  const std::vector<std::string> contest = {"#1 bob 900", "#2 ann 500 *", "#3 cy 300"};
  const std::string popup = "Canvas/currentstandingspopup/Panel_Back/";
  EXPECT_EQ(rows(popup + "Scroll_StandingsMy/Content", "Text_Credits"), contest);
  EXPECT_EQ(rows(popup + "Scroll_StandingsTop/Content", "Text_Credits"), contest);
}

// A scenario's fixed list stands in for the players held; the asker's row is the one of its name.
class FixedStandingsOnlineTest : public StandingsOnlineTest {
 protected:
  std::string scenario() const override {
    return "standings:\n"
           "  C_GetLegends_S:\n"
           "    - {name: zed, value: 40}\n"
           "    - {name: ann, value: 2}\n"
           "    - {name: kim, value: 9}\n";
  }
};

TEST_F(FixedStandingsOnlineTest, AScenarioCanFixAList) {
  frames(0.5);
  enter("Legends", State::STATE_LEGENDS);
  frames(1);
  // The scenario gives 40, 2, 9 and the page shows 40, 9, 2, so fixed entries are ranked too.
  EXPECT_EQ(rows("Canvas/legendspage/Panel_Back/Scroll_StandingsMy/Content", "Text_Score"),
            (std::vector<std::string>{"#1 zed 40", "#2 kim 9", "#3 ann 2 *"}));

  enter("MainMenu", State::STATE_MAIN_MENU);
  MM::UIManager().ShowPopup(Key::POPUP_CURRENT_STANDINGS);
  frames(1);
  EXPECT_EQ(rows("Canvas/currentstandingspopup/Panel_Back/Scroll_StandingsTop/Content", "Text_Credits"),
            (std::vector<std::string>{"#1 bob 900", "#2 ann 500 *", "#3 cy 300"}))
      << "the lists without a fixed one still come from the players";
}

}  // namespace
