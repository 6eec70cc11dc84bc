#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PlatformServiceFixture.h"
#include "core/EnumeratorsUI.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Text.h"
#include "net/StorePopUp.h"

namespace {

using nettest::PlatformServiceTest;
using tolvex::MM;
using Key = tolvex::Enumerators::UIElementEnum;
using ::testing::ElementsAre;

class StorePopUpTest : public PlatformServiceTest {
 protected:
  static constexpr const char* Panels = "Canvas/storepopup/ContainerParent/ButtonsContainer/";
  static std::string label(int panel, const char* text) {
    return engine::GameObject::Find("Canvas")
        ->FindChild("storepopup/ContainerParent/ButtonsContainer/Button_Buy_" + std::to_string(panel) + "/Button_Buy/" + text)
        ->GetComponent<engine::Text>()
        ->GetText();
  }
  static bool shown(const std::string& path) { return engine::GameObject::Find("Canvas")->FindChild(path)->ActiveInHierarchy(); }
  void tap(const std::string& path) {
    ASSERT_EQ(engine::UIInput::Tap(path), engine::UIInputResult::Delivered) << path;
    frames(0.1);
  }
};

// Each pack shows the price the store reports for it, or its default text where the store has none.
TEST_F(StorePopUpTest, EachPackShowsTheStoresPriceOrItsDefaultText) {
  script().storePrices = {"0,99 €", "", "9,99 €"};
  start();
  EXPECT_EQ(label(0, "Text_NameBtn"), "WATCH VIDEO");
  EXPECT_EQ(label(1, "Text_Price"), "0,99 €");
  EXPECT_EQ(label(2, "Text_Price"), "$4.99");
  EXPECT_EQ(label(3, "Text_Price"), "9,99 €");
  EXPECT_EQ(label(5, "Text_Price"), "$99.99");
  EXPECT_EQ(label(6, "Text_NameBtn"), "$1.99");

  // The home screen's narration ends first: a touch during it would close it with its sound.
  frames(8);
  engine::PlatformJournal::Clear();
  MM::UIManager().ShowPopup(Key::POPUP_STORE);
  tap(std::string(Panels) + "Button_Buy_2/Button_Buy");
  tap(std::string(Panels) + "Button_Buy_6/Button_Buy");
  EXPECT_THAT(engine::PlatformJournal::All(), ElementsAre("purchase: 1", "sound: UI_keyboard_press", "purchase: 5",
                                                          "sound: UI_keyboard_press"));
  tap("Canvas/storepopup/Button_Close");
  EXPECT_FALSE(shown("storepopup"));
}

// With the ads already off the no-ads pack is not offered; switching them off while the store is open hides it.
TEST_F(StorePopUpTest, TheNoAdsPackGoesWithTheAds) {
  start();
  player()->isShowADS = false;
  MM::UIManager().ShowPopup(Key::POPUP_STORE);
  EXPECT_FALSE(shown("storepopup/ContainerParent/ButtonsContainer/Button_Buy_6"));
  EXPECT_TRUE(shown("storepopup/ContainerParent/ButtonsContainer/Button_Buy_5"));
  MM::UIManager().HidePopup(Key::POPUP_STORE);
}

TEST_F(StorePopUpTest, TheRemoveAdsActionHidesTheNoAdsPackWhileTheStoreIsOpen) {
  start();
  player()->isShowADS = true;
  MM::UIManager().ShowPopup(Key::POPUP_STORE);
  EXPECT_TRUE(shown("storepopup/ContainerParent/ButtonsContainer/Button_Buy_6"));
  MM::PlayerManager().ChangePlayerData("RemoveADS", std::nullopt);
  EXPECT_FALSE(shown("storepopup/ContainerParent/ButtonsContainer/Button_Buy_6"));
}

// No video ready: the free-video pack opens the no-video popup, which OK closes.
TEST_F(StorePopUpTest, WithoutAVideoTheFreePackTellsSoAndOkCloses) {
  start();
  MM::UIManager().ShowPopup(Key::POPUP_STORE);
  tap(std::string(Panels) + "Button_Buy_0/Button_Buy");
  EXPECT_TRUE(shown("novideoavaliablepopup"));
  tap("Canvas/novideoavaliablepopup/Panel_Center/Button_Ok");
  EXPECT_FALSE(shown("novideoavaliablepopup"));
  EXPECT_TRUE(shown("storepopup"));
}

}  // namespace
