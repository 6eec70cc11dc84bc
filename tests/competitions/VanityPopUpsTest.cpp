/*
 * Checks the rule that decides whether the next level of a vanity item may be bought, and the
 * popups that offer it. The first test runs the rule on a bare player against the shared content
 * tables, without a scene. The others put levels and cash in place, set the item kind on a popup
 * and show it, then read its texts, pictures and marks or tap Buy and look at the sent actions. A
 * test that changes levels or cash shows the popup again before checking it. Stored levels start
 * at 0, and the texts show them one higher.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competitions/ItemInfoPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "engine/ui/Image.h"
#include "core/IStateManager.h"
#include "competitions/VanityItems.h"
#include "content/ContentTables.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "player/VanityUpgrade.h"
#include "wheel/WheelUiFixture.h"

namespace competitionstest {
namespace {

using engine::UIInput;
using engine::UIInputResult;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::ItemType;
using Key = tolvex::Enumerators::UIElementEnum;
namespace upgrade = tolvex::VanityUpgrade;

// The helpers append to this path, so the names passed to them are relative to the popup's
// container.
constexpr const char* kNext = "Canvas/nextvanityitempopup/Panel_Container";

// Levels by kind in the order shoes, car, watch, house, girlfriend.
void setLevels(tolvex::Player& p, std::array<int32_t, 5> levels) {
  p.ShoesLevel = levels[0];
  p.CarLevel = levels[1];
  p.WatchLevel = levels[2];
  p.HouseLevel = levels[3];
  p.GirlfriendLevel = levels[4];
}

// Joins the slots into one line of text, so that the slot order is compared along with the levels
// and a mismatch prints readably.
std::string describe(const std::array<upgrade::Requirement, 4>& slots) {
  std::string text;
  for (const auto& slot : slots)
    text += std::string(tolvex::EnumName(slot.kind).value_or("?")) + " " + std::to_string(slot.level) + ";";
  return text;
}

TEST(VanityUpgradeTest, EachKindRequiresTheOthersByTheCycleAndAFinishedKindNeverBlocks) {
  const tolvex::ItemTable& items = tolvex::ContentTables::Shared().itemTable;
  tolvex::Player p;
  // The kinds rise in the order car, girlfriend, house, shoes, watch. To go from level n to n + 1,
  // a kind needs those before it at n + 1 and those after it at n. Shoes at 0 thus need the
  // girlfriend, car and house at 1, but the watch only at 0. Shoes at 7 are finished, so the watch
  // at 3 lists them with their own 7 instead of asking for 4.
  const struct {
    std::array<int32_t, 5> levels;
    ItemType kind;
    std::string slots;
    bool met;
  } rows[] = {
      {{0, 0, 0, 0, 0}, ItemType::CAR, "GIRLFRIEND 0;SHOES 0;HOUSE 0;WATCH 0;", true},
      {{0, 1, 0, 0, 0}, ItemType::GIRLFRIEND, "SHOES 0;CAR 1;HOUSE 0;WATCH 0;", true},
      {{0, 1, 0, 0, 0}, ItemType::HOUSE, "GIRLFRIEND 1;CAR 1;SHOES 0;WATCH 0;", false},
      {{0, 1, 0, 0, 1}, ItemType::SHOES, "GIRLFRIEND 1;CAR 1;HOUSE 1;WATCH 0;", false},
      {{2, 3, 2, 3, 3}, ItemType::WATCH, "GIRLFRIEND 3;CAR 3;HOUSE 3;SHOES 3;", false},
      {{7, 3, 3, 3, 3}, ItemType::CAR, "GIRLFRIEND 3;SHOES 7;HOUSE 3;WATCH 3;", true},
      {{7, 4, 3, 3, 3}, ItemType::WATCH, "GIRLFRIEND 4;CAR 4;HOUSE 4;SHOES 7;", false},
      // Above the required level counts as met.
      {{1, 2, 5, 1, 1}, ItemType::CAR, "GIRLFRIEND 2;SHOES 2;HOUSE 2;WATCH 2;", false},
      {{4, 0, 4, 4, 4}, ItemType::CAR, "GIRLFRIEND 0;SHOES 0;HOUSE 0;WATCH 0;", true},
  };
  for (const auto& row : rows) {
    // One player serves all rows, which works because setLevels overwrites all five levels each
    // time.
    setLevels(p, row.levels);
    EXPECT_EQ(describe(upgrade::RequiredLevels(p, row.kind, items)), row.slots) << row.slots;
    EXPECT_EQ(upgrade::RequirementsMet(p, row.kind, items), row.met) << row.slots;
  }
}

// Runs the popups in the main menu with a server started, so that a purchase can be observed as
// sent actions.
class VanityPopUpsTest : public wheeltest::WheelUiTest {
 protected:
  void SetUp() override {
    WheelUiTest::SetUp();
    startWithServer();
    enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  }
  void open(ItemType kind) {
    auto popup = std::dynamic_pointer_cast<tolvex::NextVanityItemPopUp>(
        tolvex::MM::UIManager().GetElement(Key::POPUP_NEXT_VANITY_ITEM));
    // The kind has to be set before the popup is shown, because its contents are chosen by that
    // kind. The cast is not checked, so the key must belong to a popup of this type.
    popup->SetItemType(kind);
    tolvex::MM::UIManager().ShowPopup(Key::POPUP_NEXT_VANITY_ITEM);
  }
  static std::string texts(const std::string& name) { return rich(std::string(kNext) + "/Container_Texts/" + name); }
};

TEST_F(VanityPopUpsTest, ANewPlayerBuysTheCarOnceAndShortCashGreysBuy) {
  setLevels(player(), {0, 0, 0, 0, 0});
  const tolvex::Item* car = tolvex::ContentTables::Shared().itemTable.ItemOf(ItemType::CAR, 1);
  ASSERT_NE(car, nullptr);
  // One below the price. With all levels at 0 the car's requirements are met, so the cash alone
  // stops the purchase.
  player().tolvexCash = static_cast<uint64_t>(car->price) - 1;
  open(ItemType::CAR);
  EXPECT_EQ(rich(std::string(kNext) + "/Text_Item"), "CAR");
  // Stored level 0 reads as 1, so the slots say LV 1 and the purchase of stored level 1 is
  // announced as level 2.
  EXPECT_EQ(rich(std::string(kNext) + "/Text_NextLvl"), "to\nLevel <color=#08F514FF>2</color>");
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(texts("Text_Level" + std::to_string(slot)), "LV\n1");
  EXPECT_EQ(texts("Text_Name0"), "GIRLFRIEND");
  EXPECT_EQ(at(std::string(kNext) + "/Container_Texts/Text_Money")->GetComponent<engine::Text>()->GetColor(),
            engine::Color::Red());
  (void)UIInput::Tap(std::string(kNext) + "/Button_Buy");
  // The result of the tap is ignored, since what matters is that no action goes out, whether or
  // not the button took the tap.
  EXPECT_TRUE(sent().empty());

  // Exactly the price is enough. The popup is opened again to show the new cash.
  player().tolvexCash = static_cast<uint64_t>(car->price);
  open(ItemType::CAR);
  EXPECT_EQ(at(std::string(kNext) + "/Container_Texts/Text_Money")->GetComponent<engine::Text>()->GetColor(),
            engine::Color::Green());
  ASSERT_EQ(UIInput::Tap(std::string(kNext) + "/Button_Buy"), UIInputResult::Delivered);
  // The cash change goes out before the upgrade, and ElementsAre checks that order too.
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeTolvexCash", "UpgradeItem"));
  EXPECT_THAT(paramsOf("UpgradeItem"), ::testing::ElementsAre("1"));
  EXPECT_FALSE(shown("Canvas/nextvanityitempopup"));
  // Until the upgrade is confirmed the offer buys nothing more.
  open(ItemType::CAR);
  (void)UIInput::Tap(std::string(kNext) + "/Button_Buy");
  EXPECT_TRUE(sent().empty());
}

TEST_F(VanityPopUpsTest, AnUnmetSlotIsRedAndTheLastItemHasNoNext) {
  setLevels(player(), {0, 1, 0, 0, 0});
  // Ample cash leaves the unmet requirement as the only reason for Buy to refuse.
  player().tolvexCash = 1'000'000'000;
  open(ItemType::HOUSE);
  // A house at 0 needs the girlfriend and the car at 1. The girlfriend is at 0, which turns slot 0
  // red, and the car is at 1, which turns slot 1 green.
  EXPECT_EQ(texts("Text_Name0"), "GIRLFRIEND");
  EXPECT_EQ(at(std::string(kNext) + "/Container_Texts/Text_ItemType0")->GetComponent<engine::Text>()->GetColor(),
            engine::Color::Red());
  EXPECT_EQ(at(std::string(kNext) + "/Container_Texts/Text_ItemType1")->GetComponent<engine::Text>()->GetColor(),
            engine::Color::Green());
  (void)UIInput::Tap(std::string(kNext) + "/Button_Buy");
  EXPECT_TRUE(sent().empty());

  // Shoes at 7 have reached their last level, so the panel for the next item must be hidden.
  setLevels(player(), {7, 0, 0, 0, 0});
  auto info = std::dynamic_pointer_cast<tolvex::ItemInfoPopUp>(tolvex::MM::UIManager().GetElement(Key::POPUP_ITEM_INFO));
  info->SetItemType(ItemType::SHOES);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_ITEM_INFO);
  EXPECT_EQ(plain("Canvas/iteminfopopup/Panel_Container/Text_Header"), "SHOES");
  EXPECT_FALSE(shown("Canvas/iteminfopopup/Panel_Container/Panel_NextContainer"));
  // The same popup object is used again, so the panel hidden for the shoes has to come back for
  // the car.
  info->SetItemType(ItemType::CAR);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_ITEM_INFO);
  EXPECT_TRUE(shown("Canvas/iteminfopopup/Panel_Container/Panel_NextContainer"));
  EXPECT_EQ(plain("Canvas/iteminfopopup/Panel_Container/Panel_NextContainer/Text_Next"), "NEXT\nCAR");
}

// The main menu scene as the game builds it, with the app entry object and its picture lookups, so the items carry
// their pictures, the marks and the greyscale material.
class VanityPicturesTest : public VanityPopUpsTest {
 protected:
  void SetUp() override {
    // Calls the SetUp of WheelUiTest and skips that of VanityPopUpsTest, which would enter the
    // plain MainMenu scene instead of loading the one written here.
    WheelUiTest::SetUp();
    startWithServer();
    loadScene("VanityTest",
              "objects:\n  - name: Main\n"
              "    components: [{type: Main, scene: SCENE_ADMIN, isUseServer: true}]\n"
              "    children: [{prefab: SpriteContainer}]\n"
              "  - name: EventSystem\n    components: [EventSystem]\n  - prefab: canvas/MainMenu\n");
    // The state changes after the scene is loaded, so the menu's objects exist by then, and one
    // frame runs before a test uses them.
    tolvex::MM::StateManager().ChangeApplicationState(ApplicationState::STATE_MAIN_MENU);
    frame();
  }
  // Dereferences the component unchecked, so the object must exist and carry an Image.
  static engine::Image& imageAt(const std::string& underContainer) {
    return *at(std::string(kNext) + "/" + underContainer)->GetComponent<engine::Image>();
  }
  static bool shownAt(const std::string& underContainer) { return shown(std::string(kNext) + "/" + underContainer); }
};

// The offered item in the plain picture, a girlfriend slot in her frame; met slots in colour with the met mark.
TEST_F(VanityPicturesTest, TheOfferAndItsSlotsShowTheirPicturesAndMarks) {
  setLevels(player(), {0, 0, 0, 0, 0});
  player().tolvexCash = 1'000'000;
  open(ItemType::CAR);
  EXPECT_TRUE(shownAt("Image_PanelItem/Image_Item"));
  EXPECT_FALSE(shownAt("Image_PanelItem/Image_ItemGirl"));
  // Sprite names carry the stored level: the car on offer is level 1, while the slots picture the
  // level 0 items they require.
  EXPECT_EQ(imageAt("Image_PanelItem/Image_Item").Sprite(), "item_car_1");
  // Slot 0 asks for the girlfriend's first level: her frame shows, the plain picture not.
  EXPECT_TRUE(shownAt("Image_ItemGirl0"));
  EXPECT_FALSE(shownAt("Image_Item0"));
  EXPECT_EQ(imageAt("Image_ItemGirl0/Image_Item").Sprite(), "item_girlfriend_0");
  EXPECT_EQ(imageAt("Image_ItemGirl0/Image_Item").Material(), engine::ImageMaterial::Normal);
  EXPECT_TRUE(shownAt("Image_Item1"));
  EXPECT_FALSE(shownAt("Image_ItemGirl1"));
  EXPECT_EQ(imageAt("Image_Item1").Sprite(), "item_shoes_0");
  // Slots 0 to 3 stand for the required items and slot 4 for the price, which makes five marks.
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_TRUE(shownAt("Image_IsAvailable" + std::to_string(slot))) << slot;
    EXPECT_EQ(imageAt("Image_IsAvailable" + std::to_string(slot)).Sprite(), "next_item_met") << slot;
  }
  EXPECT_EQ(imageAt("Image_Item4").Material(), engine::ImageMaterial::Normal) << "the cash covers the price";

  // The girlfriend herself offered: the main picture is her frame.
  setLevels(player(), {0, 1, 0, 0, 0});
  // With the car at 1 and the rest at 0, the girlfriend is next in the cycle and her slots are
  // met.
  open(ItemType::GIRLFRIEND);
  EXPECT_TRUE(shownAt("Image_PanelItem/Image_ItemGirl"));
  EXPECT_FALSE(shownAt("Image_PanelItem/Image_Item"));
  EXPECT_EQ(imageAt("Image_PanelItem/Image_ItemGirl/Image_Item").Sprite(), "item_girlfriend_1");
}

// An unmet slot and too little cash are greyed with the unmet mark; met ones keep their colour.
TEST_F(VanityPicturesTest, UnmetSlotsAndShortCashAreGreyWithTheUnmetMark) {
  setLevels(player(), {0, 1, 0, 0, 0});
  // Without cash the price slot is unmet as well, so both causes of greying show in one popup.
  player().tolvexCash = 0;
  open(ItemType::HOUSE);
  // The house asks for the girlfriend's and the car's second level, the shoes' and the watch's first.
  EXPECT_EQ(imageAt("Image_ItemGirl0/Image_Item").Sprite(), "item_girlfriend_1");
  EXPECT_EQ(imageAt("Image_ItemGirl0/Image_Item").Material(), engine::ImageMaterial::Greyscale);
  EXPECT_EQ(imageAt("Image_IsAvailable0").Sprite(), "next_item_unmet");
  EXPECT_EQ(imageAt("Image_Item1").Sprite(), "item_car_1");
  // Each slot is judged by itself: the car at 1 meets its requirement and keeps its colour beside
  // the grey girlfriend.
  EXPECT_EQ(imageAt("Image_Item1").Material(), engine::ImageMaterial::Normal);
  EXPECT_EQ(imageAt("Image_IsAvailable1").Sprite(), "next_item_met");
  EXPECT_EQ(imageAt("Image_Item4").Material(), engine::ImageMaterial::Greyscale) << "no cash";
  EXPECT_EQ(imageAt("Image_IsAvailable4").Sprite(), "next_item_unmet");
  // Buy is dimmed through its colour, whereas the item pictures switch to the greyscale material.
  EXPECT_EQ(imageAt("Button_Buy").GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

// A requirement whose item the catalogue lacks (the watch's last level asks for a girlfriend level past hers) hides
// its slot, and still blocks Buy.
TEST_F(VanityPicturesTest, ARequiredItemTheCatalogueLacksHidesItsSlotAndBlocksBuy) {
  // The watch at 5 asks for the other four kinds at 6. Shoes, car and house are there, but the
  // girlfriend is at 4.
  setLevels(player(), {6, 6, 5, 6, 4});
  player().tolvexCash = 1'000'000'000;
  // Guards the premise: if the catalogue gained this item, the test would stop here and not fail
  // confusingly on the slot checks.
  ASSERT_EQ(tolvex::VanityItems::ItemAt(ItemType::GIRLFRIEND, 6), nullptr);
  open(ItemType::WATCH);
  EXPECT_EQ(imageAt("Image_PanelItem/Image_Item").Sprite(), "item_watch_6");
  EXPECT_FALSE(shownAt("Image_ItemGirl0"));
  EXPECT_FALSE(shownAt("Image_Item0"));
  EXPECT_FALSE(shownAt("Image_IsAvailable0"));
  EXPECT_FALSE(shownAt("Container_Texts/Text_Name0"));
  EXPECT_TRUE(shownAt("Image_Item1")) << "the other slots show";
  EXPECT_EQ(imageAt("Button_Buy").GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  (void)UIInput::Tap(std::string(kNext) + "/Button_Buy");
  EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace competitionstest
