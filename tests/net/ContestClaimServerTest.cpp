/*
 * Claims a tournament prize by tapping the result popup's button several times and checks that it
 * is credited once, on the client and on the server. The server runs inside the test process, so
 * the test can prepare and read its player records directly while the claim itself travels over
 * the link. Client and server hold separate copies of the player, which is why the prize is set up
 * on both and both balances are compared at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "competitions/ContestResultPopUp.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UIFixture.h"
#include "engine/input/UIInput.h"
#include "net/NetworkManager.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "player/Tournament.h"
#include "player/TournamentMessage.h"
#include "net/OnlineUiFixture.h"
#include "support/TestServer.h"

namespace {

using tolvex::MM;
using tolvex::TournamentPrize;
using tolvex::Enumerators::TournamentPrizeType;

// The contest result popup in the main menu over the real link to the development server on loopback.
class ContestClaimServerTest : public nettest::OnlineUiTest {
 protected:
  void SetUp() override {
    OnlineUiTest::SetUp();
    startGame("MainMenu");
    MM::StateManager().ChangeApplicationState(tolvex::Enumerators::ApplicationState::STATE_MAIN_MENU);
  }

};

TEST_F(ContestClaimServerTest, ADoubleTapOnClaimCreditsThePrizeOnce) {
  auto& stored = server->Server().Players().Create("ann", engine::DateTime(2026, 5, 4, 10, 0, 0));
  stored.record.globalMassagesPack.packOfTournamentMessages.front()->Rank = "2";
  stored.record.globalMassagesPack.packOfTournamentMessages.front()->AndroidPrize =
      TournamentPrize(TournamentPrizeType::FC, 15);
  // Id and balance are copied out before the link runs, since the claim changes the stored record
  // and the final check needs the amount from before it.
  const std::string id = *stored.record.uniqID;
  const uint64_t fc = stored.record.fc;
  // The client's own copy, as a data block would deliver it.
  MM::PlayerManager().SetPlayer(
      std::make_shared<tolvex::Player>(tolvex::Parser::DeParse<tolvex::Player>(tolvex::Parser::Parse(stored.record))));
  // Has to match the server's record before networking starts, so that both ends speak of the same
  // player.
  MM::DataManager().StorageData().uniqID = id;
  MM::PlayerManager().SetTournament(
      std::make_shared<tolvex::Tournament>(tolvex::Tournament::Sample(MM::TimerManager().ServerTime())));
  net().RunNetworking();
  frames(0.1);

  auto popup = std::dynamic_pointer_cast<tolvex::ContestResultPopUp>(
      MM::UIManager().GetElement(tolvex::Enumerators::UIElementEnum::POPUP_CONTEST_RESULT));
  // Points into the client's own player, so the rank and prize set here belong to the very message
  // the popup shows.
  const auto result = MM::PlayerManager().Player()->globalMassagesPack.packOfTournamentMessages.front();
  result->Rank = "2";
  result->AndroidPrize = TournamentPrize(TournamentPrizeType::FC, 15);
  popup->SetInfo(result, false);
  const std::string claim = "Canvas/contestresultpopup/WinContainer/Button_Claim";
  ASSERT_EQ(engine::UIInput::Tap(claim), engine::UIInputResult::Delivered);
  // No frame runs between the taps, so the button must refuse the second one by itself, without
  // help from the server's answer.
  EXPECT_NE(engine::UIInput::Tap(claim), engine::UIInputResult::Delivered);
  // Showing the same result again must not make the button claimable while the first claim is
  // still on its way.
  popup->SetInfo(result, false);
  EXPECT_NE(engine::UIInput::Tap(claim), engine::UIInputResult::Delivered) << "reopened before the echo";
  frames(0.5);

  // One claim adds 15; a second one getting through would make it 30.
  EXPECT_EQ(MM::PlayerManager().Player()->fc, fc + 15);
  const tolvex::Player& onServer = server->Server().Players().Find(id)->record;
  EXPECT_EQ(onServer.fc, fc + 15);
  EXPECT_TRUE(onServer.globalMassagesPack.packOfTournamentMessages.front()->IsRewardClaimed);
  EXPECT_TRUE(root("contestresultpopup")->FindChild("PrizeClaimedContainer")->ActiveInHierarchy());
}

}  // namespace
