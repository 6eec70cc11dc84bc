/*
 * Ties the competition pages and popups to the ids by which the user interface knows them.
 * RegisterCompetitions fills only the ui member of the registry, first through Add and then
 * through AddRealStock.
 */
#include "competitions/CompetitionsRegistration.h"

#include "core/UIElementRegistry.h"
#include "competitions/BonusItemPopUp.h"
#include "competitions/ContestResultPopUp.h"
#include "competitions/CurrentStandingsPopUp.h"
#include "competitions/DailyChallengeWonPopUp.h"
#include "competitions/DailyChallengesPopUp.h"
#include "competitions/DailyIFCSummaryPopUp.h"
#include "competitions/GameRulesPopUp.h"
#include "competitions/IFCPage.h"
#include "competitions/ItemInfoPopUp.h"
#include "competitions/LegendLevelUpCelebrationPopUp.h"
#include "competitions/LegendsPage.h"
#include "competitions/MyStocksStandingsPopUp.h"
#include "competitions/NextSeasonPopUp.h"
#include "competitions/NextVanityItemPopUp.h"
#include "competitions/PowerRankingsPopUp.h"
#include "competitions/PrestigeTimePopUp.h"
#include "competitions/PrizeListPopUp.h"
#include "competitions/TRBuyPopUp.h"
#include "competitions/TRBuySellPopUp.h"
#include "competitions/TRConfirmPopUp.h"
#include "competitions/TRNextBuySellPopUp.h"
#include "competitions/TRSellPopUp.h"
#include "competitions/TrillionairesStandingsPopUp.h"
#include "competitions/TwentyFiveCrownCollectPopUp.h"
#include "competitions/WelcomeToTrillionairesClubPopUp.h"

namespace tolvex {

// A new page or popup of this part needs a line here that pairs its class with its id from
// UIElementEnum.
void RegisterCompetitions(GameRegistry& registry) {
  using enum Enumerators::UIElementEnum;
  UIElementRegistry& ui = registry.ui;
  ui.Add<NextSeasonPopUp>(POPUP_NEXT_SEASON);
  ui.Add<DailyIFCSummaryPopUp>(POPUP_DAILY_I_F_C_SUMMARY);
  ui.Add<IFCPage>(PAGE_I_F_C);
  ui.Add<DailyChallengeWonPopUp>(POPUP_DAILY_CHALLENGE_WON);
  ui.Add<DailyChallengesPopUp>(POPUP_DAILY_CHALLENGES);
  ui.Add<LegendLevelUpCelebrationPopUp>(POPUP_LEGEND_LEVEL_UP_CELEBRATION);
  ui.Add<LegendsPage>(PAGE_LEGENDS);
  // ContestResultPopUp passes this same id to ShowPopup and HidePopup, so the two places must
  // change together: with another id here, its calls would no longer name its own registration.
  ui.Add<ContestResultPopUp>(POPUP_CONTEST_RESULT);
  ui.Add<GameRulesPopUp>(POPUP_RULES);
  // The same holds for BonusItemPopUp, which opens and closes itself by this id.
  ui.Add<BonusItemPopUp>(POPUP_BONUS_ITEM);
  ui.Add<NextVanityItemPopUp>(POPUP_NEXT_VANITY_ITEM);
  ui.Add<PrestigeTimePopUp>(POPUP_PRESTIGE_TIME);
  ui.Add<ItemInfoPopUp>(POPUP_ITEM_INFO);
  ui.Add<PrizeListPopUp>(POPUP_PRIZE_LIST);
  ui.Add<CurrentStandingsPopUp>(POPUP_CURRENT_STANDINGS);
  ui.Add<MyStocksStandingsPopUp>(POPUP_MY_STOCKS_STANDINGS);
  ui.Add<TrillionairesStandingsPopUp>(POPUP_TRILLIONAIRES_STANDINGS);
  ui.Add<TwentyFiveCrownCollectPopUp>(POPUP_TWENTY_FIVE_CROWN_COLLECT);
  ui.Add<WelcomeToTrillionairesClubPopUp>(POPUP_WELCOME_TO_TRILLIONAIRES_CLUB);
  // This id is also given to MyStocksStandingsPopUp through Add above. Here it goes to
  // PowerRankingsPopUp through AddRealStock, so a change to one of the two lines has to take the
  // other into account.
  ui.AddRealStock<PowerRankingsPopUp>(POPUP_MY_STOCKS_STANDINGS);
  ui.AddRealStock<TRBuySellPopUp>(POPUP_PERSONAL_TRADE_BUY_SELL);
  ui.AddRealStock<TRBuyPopUp>(POPUP_PERSONAL_TRADE_BUY);
  ui.AddRealStock<TRSellPopUp>(POPUP_PERSONAL_TRADE_SELL);
  ui.AddRealStock<TRNextBuySellPopUp>(POPUP_PERSONAL_TRADE_NEXT_BUY_SELL);
  ui.AddRealStock<TRConfirmPopUp>(POPUP_PERSONAL_TRADE_CONFIRM);
}

}  // namespace tolvex
