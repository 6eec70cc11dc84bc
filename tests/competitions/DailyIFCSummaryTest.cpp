/*
 * Drives the daily summary popup in the competition scene and checks what it draws, what it sends
 * to the server and where its button leads. The popup tests set the clock, put summaries into the
 * player's mailbox, enter the competition state and call show(), then read texts, colours and
 * positions back by path. The popup works from the newest message, so the order of the addSummary
 * calls decides what is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IFCFixture.h"
#include "competitions/DailyIFCSummaryPopUp.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace competitionstest {
namespace {

using engine::Color;
using engine::DateTime;
using tolvex::DailyIFCSummaryPopUp;
using tolvex::StockItem;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::GlobalMessageStatus;
using tolvex::Enumerators::ItemType;
using tolvex::Enumerators::UIElementEnum;

constexpr const char* kResult = "dailyifcsummarypopup/Panel_LossGain/Panel_Result";
constexpr const char* kRow =
    "dailyifcsummarypopup/Panel_LossGain/Panel_Result/Panel_LostItems/ScrollRect_PanelItems/"
    "HorizontalLayoutGroup_PanelItems";

class DailyIFCSummaryTest : public IFCTest {
 protected:
  // The date lies years before the game clock the tests set, so a date read in the popup can only
  // come from the summary. The default loss has a fraction, which the result text must drop.
  static tolvex::StockSend day(std::vector<StockItem> lost, float lossGain = -2.5f) {
    tolvex::StockSend summary;
    summary.date = DateTime(2020, 3, 2, 21, 0, 0);
    summary.rank = 41;
    summary.lossGain = lossGain;
    summary.lossStockItems = std::move(lost);
    return summary;
  }
  static StockItem item(ItemType type, int32_t lvl) {
    StockItem lost;
    lost.itemType = static_cast<int32_t>(type);
    lost.lvlItem = lvl;
    return lost;
  }
  void show() {
    tolvex::MM::UIManager().ShowPopup(UIElementEnum::POPUP_DAILY_I_F_C_SUMMARY);
    frame();
  }
  // Skips children that are inactive or waiting to be destroyed: a test may call show() several
  // times on the same row, and entries from an earlier round must not be counted.
  static std::vector<engine::GameObject*> entries() {
    std::vector<engine::GameObject*> shownEntries;
    for (const auto& child : at(kRow)->Children())
      if (child->ActiveSelf() && !child->IsDestroyPending()) shownEntries.push_back(child.get());
    return shownEntries;
  }
};

TEST_F(DailyIFCSummaryTest, TheDateReadsInEnglishWords) {
  EXPECT_EQ(DailyIFCSummaryPopUp::DateText({2020, 3, 2, 21, 0, 0}), "Monday March 2, 2020");
  EXPECT_EQ(DailyIFCSummaryPopUp::DateText({2026, 12, 26}), "Saturday December 26, 2026");
}

TEST_F(DailyIFCSummaryTest, TheLostItemsRowIsLaidOutByItsCount) {
  struct Row {
    std::size_t count;
    int inset;
    bool arrows;
  };
  clockAt({2026, 5, 4, 21, 0, 0});
  enterIFC();
  // For one to three items the left inset falls by 140 with each item: 420, 280, 140. Five items
  // take -17 and bring up the arrows. The five-item round must stay last, because the final check
  // below expects its inset to be left over.
  for (const Row row : {Row{1, 420, false}, Row{2, 280, false}, Row{3, 140, false}, Row{5, -17, true}}) {
    SCOPED_TRACE(row.count);
    player().globalMassagesPack.packOfStockMessages.clear();
    addSummary(day(std::vector<StockItem>(row.count, item(ItemType::CAR, 2))));
    show();
    EXPECT_EQ(at(kRow)->GetComponent<engine::HorizontalLayoutGroup>()->GetPadding().left, row.inset);
    EXPECT_EQ(shown(std::string(kResult) + "/Panel_LostItems/PanelArrows"), row.arrows);
    EXPECT_EQ(entries().size(), row.count);
    EXPECT_TRUE(shown(std::string(kResult) + "/Panel_LostItems"));
    EXPECT_EQ(at(std::string(kResult) + "/Panel_Invested")->transform().localPosition, (engine::Vector3{0, 0, 0}));
  }
  // No items: the block goes and the other two move into its place; the inset stays.
  player().globalMassagesPack.packOfStockMessages.clear();
  addSummary(day({}));
  show();
  EXPECT_FALSE(shown(std::string(kResult) + "/Panel_LostItems"));
  EXPECT_EQ(at(std::string(kResult) + "/Panel_Invested")->transform().localPosition, (engine::Vector3{0, -50, 0}));
  EXPECT_EQ(at(std::string(kResult) + "/Panel_Rank")->transform().localPosition, (engine::Vector3{0, 100, 0}));
  // Still the value from the five-item round: an empty list does not touch the padding.
  EXPECT_EQ(at(kRow)->GetComponent<engine::HorizontalLayoutGroup>()->GetPadding().left, -17);
}

TEST_F(DailyIFCSummaryTest, TheNewestSummaryShowsItsResultAndIsMarkedRead) {
  clockAt({2026, 5, 4, 21, 0, 0});
  // An older gain, already read. If the popup took the first message, the result would be a gain
  // and IsUnread would be false.
  addSummary(day({}, 5000), GlobalMessageStatus::VIEWED);
  addSummary(day({item(ItemType::GIRLFRIEND, 1), item(ItemType::CAR, 3), item(ItemType::WATCH, 99)}));
  enterIFC();
  // Takes out what entering the state queued, so that the one action expected after show() comes
  // from the popup.
  takeQueued(false);
  EXPECT_TRUE(DailyIFCSummaryPopUp::IsUnread(player()));
  show();
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Invested/Text_NetResultLanel"), "Monday March 2, 2020");
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Rank/Text_Rank"), "41");
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Invested/Text_LossLabel"), "LOSS");
  // -2.5 loses its sign to the label, and the amount is cut to 2, not rounded to 3.
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Invested/Text_Loss"), "$2");
  EXPECT_EQ(colorOf(std::string(kResult) + "/Panel_Invested/Text_Loss"), Color::Red());
  // Showing an unread summary queues exactly one action for the server. Messages count from 0, so
  // the newer of the two is number 1.
  const auto queued = takeQueued(true);
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].actionToInvoke, "ChangePlayerMessagesSetRead");
  EXPECT_EQ(queued[0].actionParams, (std::optional<std::vector<std::string>>{{"1", "7"}}))
      << "the newest message, not the first";

  // A lost girlfriend shows in her frame, a car in the plain image; a watch level the pictures lack shows nothing.
  const auto row = entries();
  ASSERT_EQ(row.size(), 3u);
  auto imageIn = [](engine::GameObject* entry, const char* path) {
    return entry->FindChild(path)->GetComponent<engine::Image>();
  };
  EXPECT_TRUE(row[0]->FindChild("Image_ItemGirl/Image_Item")->ActiveSelf());
  EXPECT_FALSE(row[0]->FindChild("Image_Item")->ActiveSelf());
  EXPECT_EQ(imageIn(row[0], "Image_ItemGirl/Image_Item")->Sprite(), "item_girlfriend_1");
  EXPECT_TRUE(row[1]->FindChild("Image_Item")->ActiveSelf());
  EXPECT_FALSE(row[1]->FindChild("Image_ItemGirl/Image_Item")->ActiveSelf());
  EXPECT_EQ(imageIn(row[1], "Image_Item")->Sprite(), "item_car_3");
  EXPECT_FALSE(row[2]->FindChild("Image_Item")->ActiveSelf());
  bool reported = false;
  // Level 99 keeps its place in the row with the image hidden, and the popup reports the gap in
  // the log.
  for (const auto& line : log.Lines())
    reported = reported || line.find("no picture for the lost item") != std::string::npos;
  EXPECT_TRUE(reported);

  // Read now: showing it again sends nothing, and the home page no longer opens it, though an older day is unread.
  player().globalMassagesPack.packOfStockMessages[1]->SetMessageStatus(GlobalMessageStatus::VIEWED);
  // Makes the older message unread on purpose: a search through the whole mailbox would find it
  // and IsUnread would return true.
  player().globalMassagesPack.packOfStockMessages[0]->SetMessageStatus(GlobalMessageStatus::WAITING);
  show();
  EXPECT_TRUE(takeQueued(false).empty());
  EXPECT_FALSE(DailyIFCSummaryPopUp::IsUnread(player()));
}

TEST_F(DailyIFCSummaryTest, ASmallResultIsAWhiteZeroGainAndSeeWhySwitchesPanels) {
  clockAt({2026, 5, 4, 21, 0, 0});
  // 0.9 is cut to 0 dollars, and the colour follows that zero: white, although the value is above
  // zero. One lost item is needed because the tapped Button_SeeWhy sits in the lost items block,
  // which an empty list hides.
  addSummary(day({item(ItemType::CAR, 1)}, 0.9f));
  enterIFC();
  show();
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Invested/Text_LossLabel"), "GAIN");
  EXPECT_EQ(plain(std::string(kResult) + "/Panel_Invested/Text_Loss"), "$0");
  EXPECT_EQ(colorOf(std::string(kResult) + "/Panel_Invested/Text_LossLabel"), Color::White());
  engine::UIInput::Tap("Canvas/" + std::string(kResult) + "/Panel_LostItems/Button_SeeWhy");
  EXPECT_TRUE(shown("dailyifcsummarypopup/Panel_LossGain/Panel_See"));
  EXPECT_FALSE(shown(kResult));
  engine::UIInput::Tap("Canvas/dailyifcsummarypopup/Panel_LossGain/Panel_See/Button_Action");
  EXPECT_FALSE(shown("dailyifcsummarypopup/Panel_LossGain/Panel_See"));
  EXPECT_TRUE(shown(kResult));
}

TEST_F(DailyIFCSummaryTest, FullResultsGoesToTheCompetitionOrOnlyClosesThere) {
  clockAt({2026, 5, 4, 21, 0, 0});
  addSummary(day({}));
  enterIFC();
  show();
  engine::UIInput::Tap("Canvas/" + std::string(kResult) + "/Panel_Invested/Button_FullResults");
  EXPECT_FALSE(shown("dailyifcsummarypopup"));
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_IFC);

  enter("MainMenu", ApplicationState::STATE_MAIN_MENU);
  show();
  // The popup must be up again before the second tap; otherwise the tap would reach nothing and
  // the state check would fail for a misleading reason.
  ASSERT_TRUE(shown("dailyifcsummarypopup"));
  engine::UIInput::Tap("Canvas/" + std::string(kResult) + "/Panel_Invested/Button_FullResults");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), ApplicationState::STATE_IFC);
}

}  // namespace
}  // namespace competitionstest
