/*
 * Drives the settings popup of an offline main menu through UI taps and checks what the screen
 * then shows. The fixture gives the player a known id and name, and the tests show the popup and
 * tap by paths below its root. The popup is often shown again without being closed, because a
 * fresh show has to read the volumes anew and cover the id. Volumes, stored settings and the tutor
 * popup are shared, so later steps of a test build on earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "engine/SettingsStore.h"
#include "engine/input/UIInput.h"
#include "home/SettingsPopUp.h"
#include "home/TutorPopup.h"
#include "player/Player.h"

namespace hometest {
namespace {

using tolvex::MM;
using tolvex::SettingsPopUp;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::UIElementEnum;

class SettingsPopUpTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    enterOffline("MainMenu", ApplicationState::STATE_MAIN_MENU);
    MM::PlayerManager().Player()->uniqID = "P-secret-42";
    MM::PlayerManager().Player()->name = "Trader Joe";
  }
  void open() { MM::UIManager().ShowPopup(UIElementEnum::POPUP_SETTINGS); }
  // ASSERT_EQ needs a function that returns void, and its failure leaves just this helper while
  // the calling test goes on; the streamed path tells which tap failed.
  void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap(at("settingspopup/" + path)), engine::UIInputResult::Delivered) << path;
  }
  static const engine::Text& label(const std::string& button) {
    return *at("settingspopup/Panel_Sound/" + button + "/Text_NameButton").GetComponent<engine::Text>();
  }
  static bool tutorShown() { return shown("tutorpopup"); }
  static int tutorMode() {
    return MM::UIManager().GetUIClass<tolvex::TutorPopup>(UIElementEnum::POPUP_TUTOR)->Num();
  }
};

// Exactly 1 reads as on; any other volume as off, and the next tap sets 1.
TEST_F(SettingsPopUpTest, TheSwitchesFollowTheVolumesExactly) {
  struct Case {
    std::string button;
    bool music;
  };
  for (const Case& c : {Case{"Button_Music", true}, Case{"Button_Sfx", false}}) {
    SCOPED_TRACE(c.button);
    tolvex::ISoundManager& sound = MM::SoundManager();
    const auto set = [&](float v) { c.music ? sound.VolumeMusic(v) : sound.VolumeSounds(v); };
    set(1);
    open();
    EXPECT_EQ(label(c.button).GetText(), "On");
    EXPECT_EQ(label(c.button).GetColor(), SettingsPopUp::OnColor);
    tap("Panel_Sound/" + c.button);
    EXPECT_EQ(sound.GetVolume(c.music), 0.0f);
    EXPECT_EQ(label(c.button).GetText(), "Off");
    EXPECT_EQ(label(c.button).GetColor(), SettingsPopUp::OffColor);
    set(0.5f);
    // A switch that tested for a volume above zero would say On here, and the next tap would mute
    // 0.5 to 0. Compared with exactly 1, the tap raises it to 1 instead.
    open();
    EXPECT_EQ(label(c.button).GetText(), "Off");
    tap("Panel_Sound/" + c.button);
    EXPECT_EQ(sound.GetVolume(c.music), 1.0f);
    EXPECT_EQ(label(c.button).GetText(), "On");
  }
}

// The id alone signs the account in, so it shows only on request and is covered again at the next show.
TEST_F(SettingsPopUpTest, ThePlayerIdIsCoveredUntilTapped) {
  open();
  EXPECT_EQ(text("settingspopup/Text_PlayerName"), "Trader Joe");
  EXPECT_EQ(text("settingspopup/Text_Version"), tolvex::Main::ClientVersion());
  EXPECT_EQ(text("settingspopup/Text_UserID"), SettingsPopUp::HiddenIdText);
  tap("Text_UserID");
  EXPECT_EQ(text("settingspopup/Text_UserID"), "P-secret-42");
  tap("Text_UserID");
  EXPECT_EQ(text("settingspopup/Text_UserID"), SettingsPopUp::HiddenIdText);
  // Uncovers the id a second time, so the covered text after the next show comes from the show and
  // not from the tap before it.
  tap("Text_UserID");
  open();
  EXPECT_FALSE(clickable("settingspopup/Panel_Language/Button_Language"));
  EXPECT_EQ(text("settingspopup/Text_UserID"), SettingsPopUp::HiddenIdText);
}

TEST_F(SettingsPopUpTest, TheHelpPopUpStandsBesideAndFollowsTheClose) {
  open();
  EXPECT_TRUE(tutorShown());
  EXPECT_EQ(tutorMode(), tolvex::TutorPopup::ModeWithSettings);
  tap("Button_Close");
  EXPECT_FALSE(shown("settingspopup"));
  EXPECT_TRUE(tutorShown()) << "it stays on its own";
  EXPECT_NE(tutorMode(), tolvex::TutorPopup::ModeWithSettings) << "reopened to stand on its own";

  // With the key at 1, closing settings leaves no tutor popup behind, even though the one from the
  // close above was still on screen.
  engine::SettingsStore::Instance().SetInt(tolvex::TutorPopup::DontShowKey, 1);
  open();
  tap("Image_BackFade");
  EXPECT_FALSE(shown("settingspopup"));
  EXPECT_FALSE(tutorShown());

  open();
  tap("Panel_Account/Button_ChangeName");
  EXPECT_TRUE(shown("changenamepopup"));
  EXPECT_TRUE(shown("settingspopup"));
}

}  // namespace
}  // namespace hometest
