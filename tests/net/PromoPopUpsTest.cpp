/*
 * Taps the popups of the main menu on a test canvas and checks what a tap leaves behind: whether
 * the popup is still active, what its settings key holds, which links were opened and which
 * messages were sent. A popup is shown through the UI manager, tapped by its canvas path and
 * examined after a frame has run. The settings store and the link opener keep their contents
 * through a whole test, so later steps build on earlier ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformServiceFixture.h"
#include "core/EnumeratorsUI.h"
#include "core/IDataManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "engine/SettingsStore.h"
#include "engine/input/UIInput.h"
#include "engine/platform/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "net/AnotherGameDownloadPopUp.h"
#include "net/DiscordPopUp.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using engine::UIInput;
using engine::UIInputResult;
using tolvex::MM;
using MsgType = tolvex::NetMsg::MsgType;
using UIKey = tolvex::Enumerators::UIElementEnum;

// The main menu's invitation and rating popups, offline.
class PromoPopUpsTest : public nettest::PlatformServiceTest {
 protected:
  void SetUp() override {
    PlatformServiceTest::SetUp();
    start("MainMenu");
  }
  // `path` is relative to the canvas. The assertion returns only from this helper, so the test
  // body goes on after a tap that was not delivered. The frame runs before the caller looks at the
  // result.
  void tap(const std::string& path) {
    ASSERT_EQ(UIInput::Tap("Canvas/" + path), UIInputResult::Delivered) << path;
    frame();
  }
  static engine::SettingsStore& store() { return engine::SettingsStore::Instance(); }
};

// Ticking the don't-show toggle writes 0, unticking 1; building the popup writes nothing. Every close button and
// the background close; the link button opens its page and leaves the popup open.
TEST_F(PromoPopUpsTest, TheInvitationsWriteTheirToggleToTheirKeyAndClose) {
  struct Case {
    UIKey key;
    std::string root, showKey, linkButton, link;
    std::vector<std::string> closers;
  };
  // The test scene's app entry object carries no settings component, so the community link may be empty here.
  const tolvex::Main* main = tolvex::Main::Instance();
  const std::string discord = main != nullptr ? main->Settings().DiscordLink : std::string();
  const Case cases[] = {
      {UIKey::POPUP_DISCORD, "discordpopup", tolvex::DiscordPopUp::ShowKey, "Panel_Center/Button_Discord", discord,
       {"Button_Close", "Button_NotNow", "Image_BackFade"}},
      {UIKey::POPUP_ANOTHER_GAME_DOWNLOAD, "anothergamedownloadpopup", tolvex::AnotherGameDownloadPopUp::ShowKey,
       "Button_GetItNow", tolvex::AnotherGameDownloadPopUp::PageLink,
       {"Button_Close", "Button_Later", "Image_BackFade"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    engine::GameObject* popup = root(c.root);
    EXPECT_FALSE(store().HasKey(c.showKey));
    EXPECT_FALSE(popup->FindChild("Toggle_DontShowAgain")->GetComponent<engine::Toggle>()->IsOn());
    for (const std::string& closer : c.closers) {
      MM::UIManager().ShowPopup(c.key);
      ASSERT_TRUE(popup->ActiveSelf());
      tap(c.root + "/" + closer);
      EXPECT_FALSE(popup->ActiveSelf()) << closer;
    }
    MM::UIManager().ShowPopup(c.key);
    // The toggle starts off, so three taps give on, off, on and the stored values 0, 1, 0. Reading
    // with a default of -1 tells a missing key from both real values.
    const std::pair<bool, int> toggles[] = {{true, 0}, {false, 1}, {true, 0}};
    for (const auto& [on, value] : toggles) {
      tap(c.root + "/Toggle_DontShowAgain");
      EXPECT_EQ(popup->FindChild("Toggle_DontShowAgain")->GetComponent<engine::Toggle>()->IsOn(), on);
      EXPECT_EQ(store().GetInt(c.showKey, -1), value);
      // A second store built from the same file sees only what has reached the disk, so a value
      // held in memory alone would fail here.
      EXPECT_EQ(engine::SettingsStore(settingsPath.string()).GetInt(c.showKey, -1), value) << "saved at once";
    }
    // The opener's list grows over both cases: the second one starts with the first case's link
    // already in it, unless that was empty. Hence the copy taken before the tap, to which at most
    // one link is added.
    const std::vector<std::string> before = engine::LinkOpener::Current().Opened();
    tap(c.root + "/" + c.linkButton);
    std::vector<std::string> expected = before;
    if (!c.link.empty()) expected.push_back(c.link);  // the opener refuses an empty link
    EXPECT_EQ(engine::LinkOpener::Current().Opened(), expected);
    EXPECT_TRUE(popup->ActiveSelf());
  }
}

TEST_F(PromoPopUpsTest, RatingClosesOpensTheStoreAndEndsTheOffers) {
  // The store link comes from the current game settings, so it has to be set before the rate
  // button is tapped.
  tolvex::GameSettings::Current().googlePlay = "https://store.example/tolvex";
  engine::GameObject* popup = root("rateandroidpopup");
  MM::UIManager().ShowPopup(UIKey::POPUP_RATE_ANDROID);
  tap("rateandroidpopup/Image_Back");
  EXPECT_TRUE(popup->ActiveSelf()) << "the background does not close it";
  tap("rateandroidpopup/Button_Cancel");
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_FALSE(MM::DataManager().StorageData().isSkipRateUs);
  EXPECT_THAT(engine::LinkOpener::Current().Opened(), IsEmpty());

  MM::UIManager().ShowPopup(UIKey::POPUP_RATE_ANDROID);
  tap("rateandroidpopup/Button_Rate");
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_THAT(engine::LinkOpener::Current().Opened(), ElementsAre("https://store.example/tolvex"));
  EXPECT_TRUE(MM::DataManager().StorageData().isSkipRateUs);
}

// The settings popup's social button signs in while no social account is linked; the social service then links
// it in the main menu.
class SettingsSocialLoginTest : public nettest::PlatformServiceTest {
 protected:
  void SetUp() override {
    PlatformServiceTest::SetUp();
    script().social = engine::SdkScript::SignIn::User;
    script().socialUserId = "fb-1";
    start("MainMenu", true);
    net().RunNetworking();
    link->Accept();
    frames(1.0);
  }
};

TEST_F(SettingsSocialLoginTest, TheSocialButtonSignsInAndLinksWhileNoAccountIsLinked) {
  MM::UIManager().ShowPopup(UIKey::POPUP_SETTINGS);
  frame();
  const std::string button = "Canvas/settingspopup/Panel_Account/Button_Facebook";
  ASSERT_EQ(UIInput::Tap(button), UIInputResult::Delivered);
  frames(0.5);
  // One tap must give exactly one link message, carrying the id the script signed in with.
  const auto links = sentOfType(MsgType::C_PlatformIntegration_S);
  ASSERT_THAT(links, SizeIs(1));
  EXPECT_THAT(links[0], HasSubstr("FB\u25BCfb-1"));

  // The account is set straight on the player, without waiting for a server answer. The popup is
  // closed first and opened again afterwards, so the button is examined as a fresh showing with a
  // linked account leaves it.
  MM::UIManager().HidePopup(UIKey::POPUP_SETTINGS);
  MM::PlayerManager().Player()->FBAcc = "fb-1";
  MM::UIManager().ShowPopup(UIKey::POPUP_SETTINGS);
  frame();
  EXPECT_FALSE(engine::GameObject::Find("Canvas")->FindChild("settingspopup/Panel_Account/Button_Facebook")
                   ->GetComponent<engine::Button>()
                   ->IsInteractable());
}

}  // namespace
