#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ContestUiFixture.h"
#include "competitions/ContestResultPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "content/ContentTables.h"
#include "engine/ui/CanvasGroup.h"
#include "player/Player.h"
#include "player/TournamentMessage.h"

namespace competitionstest {
namespace {

using engine::UIInput;
using engine::UIInputResult;
using tolvex::TournamentPrize;
using tolvex::Enumerators::ItemType;
using tolvex::Enumerators::TournamentPrizeType;
using Key = tolvex::Enumerators::UIElementEnum;

constexpr const char* Result = "Canvas/contestresultpopup/";

class PaidPopUpsTest : public ContestUiTest {
 protected:
  std::shared_ptr<tolvex::TournamentMessage> result(std::optional<TournamentPrize> prize) {
    const auto message = std::dynamic_pointer_cast<tolvex::TournamentMessage>(
        player().globalMassagesPack.packOfTournamentMessages.front());
    message->Rank = "2";
    message->AndroidPrize = prize;
    message->IsRewardClaimed = false;
    return message;
  }
  std::shared_ptr<tolvex::ContestResultPopUp> contest() {
    return element<tolvex::ContestResultPopUp>(Key::POPUP_CONTEST_RESULT);
  }
  static float alpha(const std::string& underHome) {
    return at("Canvas/mainmenupage/" + underHome)->GetComponent<engine::CanvasGroup>()->Alpha();
  }
  void seconds(double count) {
    for (double t = 0; t < count; t += 0.25) frame(0.25);
  }
};

// Claim hides the win panel whatever the prize's kind; one this game does not know pays nothing.
TEST_F(PaidPopUpsTest, ClaimHidesTheWinPanelForEveryKind) {
  const struct {
    const char* name;
    TournamentPrizeType kind;
    std::vector<std::string> sends;
  } rows[] = {
      {"fc", TournamentPrizeType::FC, {"ChangeFC", "AddClaimMessage"}},
      {"gift card", TournamentPrizeType::GiftCard, {"AddClaimMessage"}},
      {"unknown", static_cast<TournamentPrizeType>(42), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    contest()->SetInfo(result(TournamentPrize(row.kind, 15)), false);
    ASSERT_TRUE(shown(std::string(Result) + "WinContainer"));
    tap(std::string(Result) + "WinContainer/Button_Claim");
    EXPECT_FALSE(shown(std::string(Result) + "WinContainer"));
    EXPECT_THAT(sent(true), ::testing::ElementsAreArray(row.sends));
  }
}

// A new message object for the same contest (a new block) before the claim's echo does not arm Claim again.
TEST_F(PaidPopUpsTest, AClaimInFlightHoldsAcrossANewMessageObject) {
  const auto first = result(TournamentPrize(TournamentPrizeType::FC, 15));
  contest()->SetInfo(first, false);
  const uint64_t fc = player().fc;
  tap(std::string(Result) + "WinContainer/Button_Claim");
  auto copy = std::make_shared<tolvex::TournamentMessage>(*first);
  contest()->SetInfo(copy, false);
  EXPECT_FALSE(shown(std::string(Result) + "WinContainer")) << "the same contest, claimed already";
  (void)UIInput::Tap(std::string(Result) + "WinContainer/Button_Claim");
  EXPECT_THAT(sent(true), ::testing::ElementsAre("ChangeFC", "AddClaimMessage"));
  EXPECT_EQ(player().fc, fc + 15);
}

// Buy brings the home page's net worth forward before it spends, as the home page's own purchase view does.
TEST_F(PaidPopUpsTest, VanityBuyShowsTheNetWorthBeforeThePurchase) {
  // The page's own swap turns to the contest panel; its next swap, to the net worth, is five seconds away.
  float before = alpha("IFC_Panel/Image");
  for (int i = 0; i < 150; ++i) {
    frame(0.1);
    const float now = alpha("IFC_Panel/Image");
    if (before < 0.5f && now >= 0.5f) break;
    before = now;
  }
  seconds(1);
  ASSERT_GT(alpha("IFC_Panel/Image"), 0.99f);
  ASSERT_LT(alpha("IFC_Panel/Button_NetWorth"), 0.01f);
  const tolvex::Item* car = tolvex::ContentTables::Shared().itemTable.ItemOf(ItemType::CAR, 1);
  ASSERT_NE(car, nullptr);
  player().tolvexCash = static_cast<uint64_t>(car->price);
  auto offer = element<tolvex::NextVanityItemPopUp>(Key::POPUP_NEXT_VANITY_ITEM);
  offer->SetItemType(ItemType::CAR);
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_NEXT_VANITY_ITEM);
  tap("Canvas/nextvanityitempopup/Panel_Container/Button_Buy");
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeTolvexCash", "UpgradeItem"));
  seconds(0.5);
  EXPECT_GT(alpha("IFC_Panel/Button_NetWorth"), 0.99f);
  EXPECT_LT(alpha("IFC_Panel/Image"), 0.01f);
}

}  // namespace
}  // namespace competitionstest
