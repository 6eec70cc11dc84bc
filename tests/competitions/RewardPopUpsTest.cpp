/*
 * Drives the reward popups and the notices around them through the scene: bonus items, the daily
 * challenge reward, the prize list, the rules and the next season notice. Popups are opened
 * through a view, the UI manager or a static call, then closed by tapping their buttons. What the
 * player is shown is read from the texts, and what is actually credited is read from the actions
 * sent and their parameters. sent() hands over the actions since its previous call, so the order
 * of those checks matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContestUiFixture.h"
#include "competitions/NextSeasonPopUp.h"
#include "net/IBonusItemView.h"
#include "engine/SettingsStore.h"
#include "core/IUIManager.h"
#include "engine/input/UIInput.h"
#include "player/Tournament.h"

namespace competitionstest {
namespace {

using engine::UIInput;
using engine::UIInputResult;
using tolvex::Enumerators::ApplicationState;
using tolvex::Enumerators::BonusNames;
using tolvex::Enumerators::ClientStatus;
using tolvex::Enumerators::TournamentPrizeType;
using Key = tolvex::Enumerators::UIElementEnum;

// Path prefixes for the lookups below. The bonus popup's back fade and money particles lie outside
// Panel_Container, so those paths are written out in full.
constexpr const char* kBonus = "Canvas/bonusitempopup/Panel_Container";
constexpr const char* kDaily = "Canvas/dailychallengewonpopup";

class RewardPopUpsTest : public ContestUiTest {
 protected:
  // Through the view the wheel page and the ad service call.
  std::shared_ptr<tolvex::IBonusItemView> bonus() { return element<tolvex::IBonusItemView>(Key::POPUP_BONUS_ITEM); }
  // Returns the first visible amount panel in the listed order as its name and raw text, for
  // example "FC 5", or "none" if no panel is visible. The text keeps its markup, which is why the
  // vials rows expect size tags.
  static std::string shownAmount() {
    for (const char* panel : {"FC", "Tolvex", "Vials", "Spin"}) {
      const std::string path = std::string(kBonus) + "/Panel_" + panel;
      if (shown(path)) return std::string(panel) + " " + rich(path + "/Text_Info" + panel);
    }
    return "none";
  }
};

TEST_F(RewardPopUpsTest, EachBonusShowsItsAmountAndOKCreditsIt) {
  // Below the full count of 10 used in the next test, so that the vials rows get an ordinary
  // header and not the one for full vials.
  player().vials = 3;
  // A cash of 0 stands for the kind's default amount: 1000 for TolvexCash, 1 for Vials and for
  // FreeSpin. A given amount is used as it is, so 2500 is shown as "2, 500" and credited as 2500.
  // The header depends on kind and amount together, as the two FC rows show.
  const struct {
    BonusNames kind;
    int64_t cash;
    std::string header, amount, action, credited;
  } rows[] = {
      {BonusNames::FC, 1, "YOU EARNED", "FC 1", "ChangeFC", "1"},
      {BonusNames::FC, 5, "YOU WON A BONUS ITEM", "FC 5", "ChangeFC", "5"},
      {BonusNames::TolvexCash, 0, "YOU WON A BONUS ITEM", "Tolvex 1, 000", "ChangeTolvexCash", "1000"},
      {BonusNames::TolvexCash, 2500, "BONUS EARNED", "Tolvex 2, 500", "ChangeTolvexCash", "2500"},
      {BonusNames::Vials, 0, "YOU WON A BONUS ITEM", "Vials x<size=170>1</size>", "ChangeVials", "1"},
      {BonusNames::Vials, 10, "YOU EARNED", "Vials x<size=170>10</size>", "ChangeVials", "10"},
      {BonusNames::FreeSpin, 0, "YOU WON A BONUS ITEM", "Spin x1", "ChangeContestSpins", "1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.amount);
    bonus()->ShowInfo(row.kind, row.cash);
    EXPECT_EQ(plain(std::string(kBonus) + "/Text_Header"), row.header);
    EXPECT_EQ(shownAmount(), row.amount);
    // The money particles belong to the "BONUS EARNED" header alone, which here is the 2500 cash
    // row.
    EXPECT_EQ(shown("Canvas/bonusitempopup/ParticleSystem_Money"), row.header == "BONUS EARNED");
    (void)UIInput::Tap("Canvas/bonusitempopup/Image_BackFade");
    EXPECT_TRUE(shown("Canvas/bonusitempopup")) << "only OK ends it";
    tap(std::string(kBonus) + "/Button_OK");
    // One action per bonus, sent on OK. Since sent() empties the list, a credit made already by
    // ShowInfo() or sent twice would show up here as an extra entry.
    EXPECT_THAT(sent(), ::testing::ElementsAre(row.action));
    EXPECT_EQ(paramsOf(row.action).front(), row.credited);
    EXPECT_FALSE(shown("Canvas/bonusitempopup"));
  }
}

TEST_F(RewardPopUpsTest, ASecondBonusQueuesBehindTheFirstAndFullVialsAreNamed) {
  player().vials = 10;
  bonus()->ShowInfo(BonusNames::FC, 1);
  // Arrives while the first bonus is still open, so it has to wait: the popup goes on showing FC 1
  // until OK.
  bonus()->ShowInfo(BonusNames::Vials, 10);
  EXPECT_EQ(shownAmount(), "FC 1");
  tap(std::string(kBonus) + "/Button_OK");
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeFC"));
  // The same OK that credits the first bonus brings up the second, so the popup is still visible
  // and its contents have changed.
  ASSERT_TRUE(shown("Canvas/bonusitempopup"));
  EXPECT_EQ(shownAmount(), "Vials x<size=170>10</size>");
  EXPECT_EQ(plain(std::string(kBonus) + "/Text_Header"), "YOUR VIALS ARE FULL");
  tap(std::string(kBonus) + "/Button_OK");
  // Full vials change the header but not the flow: OK still sends the credit.
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeVials"));
  EXPECT_FALSE(shown("Canvas/bonusitempopup"));
}

TEST_F(RewardPopUpsTest, TheDailyRewardPaysTenFCPerOpenClientOnce) {
  // The amounts below rest on five clients: with one closed, four open ones at 10 FC each make 40.
  ASSERT_EQ(player().clients.size(), 5u);
  for (auto& client : player().clients) client.status = ClientStatus::OPENED;
  player().clients[3].status = ClientStatus::CLOSED;
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_DAILY_CHALLENGE_WON);
  EXPECT_EQ(plain(std::string(kDaily) + "/Panel_Container/Container_Header/Text_Value"), "40");
  // The shown text is not what is paid: only the clients count.
  at(std::string(kDaily) + "/Panel_Container/Container_Header/Text_Value")->GetComponent<engine::Text>()->SetText("999");
  // The back fade must not dismiss the popup, as the player would lose sight of a reward not yet
  // collected.
  tap(std::string(kDaily) + "/Image_BackFade");
  EXPECT_TRUE(shown(kDaily));
  tap(std::string(kDaily) + "/Panel_Container/Button_Collect");
  EXPECT_THAT(sent(), ::testing::ElementsAre("ChangeFC"));
  EXPECT_THAT(paramsOf("ChangeFC"), ::testing::ElementsAre("40", "1"));
  EXPECT_FALSE(shown(kDaily));

  // Opened again after the collection, the popup is left by Close, and that way out sends no
  // credit.
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_DAILY_CHALLENGE_WON);
  tap(std::string(kDaily) + "/Panel_Container/Button_Close");
  EXPECT_TRUE(sent().empty());

  tolvex::MM::UIManager().ShowPopup(Key::POPUP_DAILY_CHALLENGES);
  tap("Canvas/dailychallengespopup/Panel_Container/Button_GoTIt");
  EXPECT_FALSE(shown("Canvas/dailychallengespopup"));
}

TEST_F(RewardPopUpsTest, ThePrizeListHasOneRowPerPrizeRebuiltOnEachOpening) {
  // The prize list is looked up in the TradeWheel scene, so that scene has to be entered before
  // the popup is shown.
  enter("TradeWheel", ApplicationState::STATE_TRADE_WHEEL);
  const std::string content = "Canvas/prizelistpopup/Panel_Back/Scroll_Prizes/Content";
  // Hidden rows are passed over, and each visible one becomes "place|value|credits" so that a
  // whole row is compared at once.
  const auto rows = [&] {
    std::vector<std::string> texts;
    for (const auto& row : at(content)->Children())
      if (row->ActiveInHierarchy())
        texts.push_back(row->FindChild("Text_Place")->GetComponent<engine::Text>()->PlainText() + "|" +
                        row->FindChild("Text_Value")->GetComponent<engine::Text>()->PlainText() + "|" +
                        row->FindChild("Text_Credits")->GetComponent<engine::Text>()->PlainText());
    return texts;
  };
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_PRIZE_LIST);
  EXPECT_THAT(rows(), ::testing::ElementsAre("1st place|10|10 Freedom Credits", "2nd place|$10|$10 TOLVEX",
                                             "3rd place|$20|$20 TOLVEX", "4th place|5|5 VIALS"));
  tap("Canvas/prizelistpopup/Panel_Back/Button_Close");
  tolvex::MM::UIManager().ShowPopup(Key::POPUP_PRIZE_LIST);
  // Opened a second time, the list still has 4 rows; appending without clearing the old ones would
  // give 8.
  EXPECT_EQ(rows().size(), 4u);

  auto longer = std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(now()));
  longer->androidPrizes.assign(13, tolvex::TournamentPrize(TournamentPrizeType::GiftCard, 50));
  // The popup is still open at this point, so the new tournament must rebuild its rows without
  // another ShowPopup().
  players().SetTournament(longer);
  const auto rebuilt = rows();
  // Guards the indices 10 and 12 read next.
  ASSERT_EQ(rebuilt.size(), 13u);
  // Index 10 is place 11. The places 11 and 13 take "th", where going by the last digit alone
  // would give "11st" and "13rd".
  EXPECT_EQ(rebuilt[10], "11th place|$50|$50 GIFT CARD");
  EXPECT_EQ(rebuilt[12], "13th place|$50|$50 GIFT CARD");

  tolvex::MM::UIManager().ShowPopup(Key::POPUP_RULES);
  EXPECT_EQ(plain("Canvas/gamerulespopup/Panel_Back/Text_StartValue"), "$ 100, 000");
  // Compared with its markup, because the yellow colour is part of what is expected.
  EXPECT_EQ(rich("Canvas/gamerulespopup/Panel_Back/Text_Spin"), "<color=#FFFF00>5</color>");
  EXPECT_EQ(rich("Canvas/gamerulespopup/Panel_Back/Text_EachDay"),
            "PLUS AN ADDITIONAL <color=#FFFF00>$10, 000</color> GETS ADDED EACH DAY");
}

TEST_F(RewardPopUpsTest, TheNextSeasonNoticeShowsOncePerInstallation) {
  tolvex::NextSeasonPopUp::ShowOnce();
  ASSERT_TRUE(shown("Canvas/nextseasonpopup"));
  // The stored setting is what blocks the second ShowOnce() below, and not the state of the popup,
  // which has been closed by then.
  EXPECT_EQ(engine::SettingsStore::Instance().GetInt("isShowNextSeason"), 1);
  tap("Canvas/nextseasonpopup/Panel_Center/Button_OK");
  EXPECT_FALSE(shown("Canvas/nextseasonpopup"));
  tolvex::NextSeasonPopUp::ShowOnce();
  EXPECT_FALSE(shown("Canvas/nextseasonpopup"));
}

}  // namespace
}  // namespace competitionstest
