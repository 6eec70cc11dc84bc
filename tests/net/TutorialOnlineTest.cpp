/*
 * Drives the tutorial's name page through its own UI against a test server, and checks which names
 * become accounts. SetUp starts the game in the tutorial state; a test then calls openNamePage,
 * and only after that do type and a tap on OK have a page to act on. type enters a name and runs
 * frames, so that the server's verdict is on the page when the test reads its texts and button.
 * Results are compared on both ends: the client's player and storage, and the server's players.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "engine/GameObject.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "home/TutorialPage.h"
#include "net/NetworkManager.h"
#include "player/Player.h"
#include "net/OnlineUiFixture.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;

const std::string kPage3 = "tutorialpage/Panel_Page3/";

// The tutorial's name page against the development server on loopback: the server says whether a name is
// free and creates the account. Both ends are pumped until the link is idle before every frame.
class TutorialOnlineTest : public nettest::OnlineUiTest {
 protected:
  void SetUp() override {
    OnlineUiTest::SetUp();
    startGame("Tutorial");
    announce(tolvex::Enumerators::ApplicationState::STATE_TUTORIAL);
  }
  static engine::GameObject& at(const std::string& path) { return *engine::GameObject::Find("Canvas")->FindChild(path); }
  static bool shown(const std::string& path) { return at(path).ActiveInHierarchy(); }
  static bool okClickable() { return at(kPage3 + "Button_Ok").GetComponent<engine::Button>()->IsInteractable(); }
  void type(const std::string& name) {
    auto* field = at(kPage3 + "InputField_EnterName").GetComponent<engine::InputField>();
    field->SetText(name);
    field->EndEdit();
    frames(0.1);
  }
  // Connected, the mock inbox read through to the name page.
  void openNamePage() {
    frames(1);
    // A fatal assertion leaves only this helper, not the test that called it, so the tests wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(net().IsConnected());
    auto page = MM::UIManager().GetUIClass<tolvex::TutorialPage>(tolvex::Enumerators::UIElementEnum::PAGE_TUTORIAL);
    ASSERT_NE(page, nullptr);
    page->OnClickCheckMessages();
    page->OnClickButtonOpen();
  }

};

TEST_F(TutorialOnlineTest, TheServerChecksTheNameAndCreatesTheAccount) {
  // The account exists before the page opens, so the same name typed later is already taken.
  server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  ASSERT_NO_FATAL_FAILURE(openNamePage());

  type("ann");
  EXPECT_TRUE(shown(kPage3 + "Text_Error")) << "the server knows the name";
  EXPECT_FALSE(okClickable());
  // The surrounding spaces are deliberate: the checks below expect the account under the name
  // without them.
  type(" Quill Fenwick ");
  EXPECT_TRUE(shown(kPage3 + "Text_NameAvaliable"));
  ASSERT_TRUE(okClickable());

  ASSERT_EQ(engine::UIInput::Tap(at(kPage3 + "Button_Ok")), engine::UIInputResult::Delivered);
  frames(0.1);
  EXPECT_TRUE(shown("savedatapopup"));
  EXPECT_TRUE(MM::DataManager().StorageData().isTutorComplete);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "Quill Fenwick");
  EXPECT_NE(server->Server().Players().FindByName("Quill Fenwick"), nullptr);
}

TEST_F(TutorialOnlineTest, TheReservedNamesOfTheChangeNamePopUpAreRefusedBeforeTheServerIsAsked) {
  ASSERT_NO_FATAL_FAILURE(openNamePage());

  // "null" is how a missing name is stored: the server would keep it and the device read back no name.
  type(" null ");
  EXPECT_FALSE(shown(kPage3 + "Text_NameAvaliable"));
  EXPECT_FALSE(okClickable());
  // A tap on the disabled button must not be delivered; the frame after it gives a wrongly
  // accepted name time to show its popup.
  EXPECT_NE(engine::UIInput::Tap(at(kPage3 + "Button_Ok")), engine::UIInputResult::Delivered);
  frames(0.1);
  EXPECT_FALSE(shown("savedatapopup"));

  type("BOSS");
  EXPECT_TRUE(shown(kPage3 + "Text_Error"));
  EXPECT_FALSE(shown(kPage3 + "Text_NameAvaliable"));
  EXPECT_FALSE(okClickable());

  // A good name after two refusals must still go through, so a refusal may not leave the page
  // stuck.
  type("Quill Fenwick");
  ASSERT_TRUE(okClickable());
  ASSERT_EQ(engine::UIInput::Tap(at(kPage3 + "Button_Ok")), engine::UIInputResult::Delivered);
  frames(0.1);
  EXPECT_EQ(MM::PlayerManager().Player()->name, "Quill Fenwick");
  EXPECT_EQ(server->Server().Players().FindByName("null"), nullptr);
  EXPECT_EQ(server->Server().Players().FindByName("BOSS"), nullptr);
  EXPECT_NE(server->Server().Players().FindByName("Quill Fenwick"), nullptr);
}

}  // namespace
