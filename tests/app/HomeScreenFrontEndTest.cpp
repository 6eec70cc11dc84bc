#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OfflineGame.h"
#include "content/MoneySpawner.h"
#include "core/EnumeratorsUI.h"
#include "core/IPlayerManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "player/ActionParam.h"
#include "player/Player.h"

namespace {

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The offline game started in the main-menu scene, past the home screen's first visit.
class HomeScreenFrontEndTest : public apptest::OfflineGame {
 protected:
  void SetUp() override {
    start("MainMenu");
    getThroughTheFirstVisit();
  }
};

// The home page's strip shows its seven cards (the offline record has five clients); a touch here sets
// a flight of bills going from the home page's net worth to the top bar's cash.
TEST_F(HomeScreenFrontEndTest, TheStripsCardsAreActionsAndAFlightOfBillsShowsOnTheScreen) {
  const auto fly = [] {
    engine::GameObject* cash =
        engine::FindObjectByPath("Canvas/mainpopup/Panel_TolvexCash/Panel_CashCount/Text_TolvexCashCount");
    engine::GameObject* title = engine::FindObjectByPath("Canvas/mainmenupage/Text_Score");
    if (cash == nullptr || title == nullptr) return false;
    cash->transform().localPosition = {380, 0, 0};  // the panel stands 380 to the left
    tolvex::MoneySpawner::SpawnMoney(*title, *cash, 1000, 0.15f, 15.0f, true);
    return true;
  };
  const std::string out = withoutPlaces(play("wait 3\ntap\nwait 0.3\nwait 3.5\n", fly));
  const std::string home = after(out, "wait 3");
  const std::string card = "  Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content/Panel_Client/";
  EXPECT_EQ(count(home, "button \"GO\"" + card + "Panel_IFC/Button_Action"), 1u) << out;
  EXPECT_EQ(count(home, "button \"PLAY\"" + card + "Panel_Card/Button_Trade"), 1u) << out;
  EXPECT_EQ(count(home, "[strip_card_"), 5u) << "one card per client";
  const std::string flight = after(out, "wait 0.3");
  EXPECT_EQ(count(flight, "\nDollarTemplate\n  [dollar_bill]\n"), 3u) << out;
  EXPECT_EQ(count(flight, "  [dollar_bill]\n  (particles GlowParticle)\n"), 1u) << "the first bill glows";
  const std::string landed = after(out, "wait 3.5");
  EXPECT_EQ(count(landed, "[dollar_bill]"), 0u) << out;
  EXPECT_EQ(count(landed, "(particles GlowParticle)"), 1u) << "the glow stays after the first bill's arrival";
}

// The store's free video: the ad plays and closes in the journal, the bonus popup announces 1 FC beneath the store,
// and once the store is closed OK pays it.
TEST_F(HomeScreenFrontEndTest, TheStoresFreeVideoPlaysAndItsFCArrive) {
  uint64_t fcBefore = 0;
  bool opened = false;
  // The store opens from the top bar, which is not part of this test: the first, bare tap opens it.
  const auto openStore = [&] {
    if (opened) return false;
    opened = true;
    fcBefore = tolvex::MM::PlayerManager().Player()->fc;
    tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_STORE);
    return true;
  };
  const std::string video = "Canvas/storepopup/ContainerParent/ButtonsContainer/Button_Buy_0/Button_Buy";
  const std::string out = play(
      "wait 3\ntap\ntap " + video + "\nwait 0.5\ntap Canvas/storepopup/Button_Close\n"
      "tap Canvas/bonusitempopup/Panel_Container/Button_OK\n",
      openStore);
  const std::string store = after(out, "tap");
  EXPECT_NE(store.find("button \"WATCH VIDEO\"  " + video), std::string::npos) << out;
  EXPECT_NE(store.find("button \"$ .99\""), std::string::npos) << "the store reports no prices: the defaults show";
  const std::string watched = after(out, "tap " + video) + after(out, "wait 0.5");
  EXPECT_NE(watched.find("Happened\n  ad: rewarded 00000000000000b2 shown\n"), std::string::npos) << out;
  EXPECT_NE(watched.find("Happened\n  ad: closed\n"), std::string::npos) << out;
  EXPECT_NE(watched.find("bonusitempopup\n  YOU EARNED\n  1\n  FC\n"), std::string::npos) << out;
  EXPECT_EQ(after(out, "wait 0.5").find("Canvas/bonusitempopup/Panel_Container/Button_OK"), std::string::npos)
      << "the store stands over the bonus popup: " << out;
  const std::string paid = after(out, "tap Canvas/bonusitempopup/Panel_Container/Button_OK");
  EXPECT_EQ(paid.find("\nbonusitempopup\n"), std::string::npos) << out;
  EXPECT_EQ(tolvex::MM::PlayerManager().Player()->fc, fcBefore + 1);
}

// The player collects Bob's commission from the strip, reopens his closed account for FC through its card and
// the message popup, and refills the vials for FC. The touches that hit nothing set the next step going: Bob's
// commission of a period, his account closing, six vials used (the top bar's button that opens the vial popup is
// not there yet, so that touch opens it).
TEST_F(HomeScreenFrontEndTest, AScriptCollectsCommissionReopensAnAccountAndRefillsVials) {
  int touches = 0;
  uint64_t cash = 0;
  uint64_t fc = 0;
  const auto steps = [&] {
    ++touches;
    const std::shared_ptr<tolvex::Player> player = tolvex::MM::PlayerManager().Player();
    if (touches == 1) {
      cash = player->tolvexCash;
      fc = player->fc;
      player->clients[0].cashToCollect = 40.5f;
    } else if (touches == 3) {
      tolvex::MM::PlayerManager().ChangePlayerData("ClientUnavalible", {"Bob"});
    } else if (touches == 7) {
      tolvex::MM::PlayerManager().ChangePlayerData("ChangeVials", {6, false});
      tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_VIAL_REFILL);
    } else {
      return false;
    }
    return true;
  };
  const std::string dollar = "tap 4";
  const std::string openNow = "tap 3";
  const std::string reopen = "tap Canvas/clientmessagepopup/Panel_AccountClosed/Button_InstantReopen";
  const std::string pay = "tap Canvas/instantreopenpopup/Panel_Center/Button_Refill";
  const std::string refill = "tap Canvas/vialrefillpopup/Panel_Center/Button_InstantRefill";
  const std::string out = withoutPlaces(play("wait 3\ntap\nwait 1\n" + dollar + "\ntap\nwait 1\n" + openNow + "\n" +
                                                 reopen + "\n" + pay + "\ntap\nwait 1\n" + refill + "\n" + pay + "\n",
                                             steps));
  const std::shared_ptr<tolvex::Player> player = tolvex::MM::PlayerManager().Player();
  const std::string strip = "Canvas/mainmenupage/Panel_BtmInfo/ScrollRect_BtmInfo/Content/Panel_Client/";
  EXPECT_NE(out.find("4  tap Dolar  " + strip + "Panel_Client/Panel_Opened/Image_Dolar\n"), std::string::npos) << out;
  EXPECT_EQ(player->tolvexCash, cash + 40);
  EXPECT_EQ(count(after(out, dollar), "Image_Dolar"), 0u) << out;

  EXPECT_NE(out.find("3  button \"OPEN NOW\"  " + strip), std::string::npos) << out;
  const std::string closedView = after(out, openNow);
  EXPECT_NE(closedView.find("clientmessagepopup\n"), std::string::npos) << out;
  EXPECT_NE(closedView.find("  ACCOUNT CLOSED. OPENS AGAIN IN\n"), std::string::npos) << out;
  EXPECT_NE(closedView.find("  Open now\n  2\n"), std::string::npos) << "five minutes cost 2 FC";
  EXPECT_NE(after(out, reopen).find("Open this account now?\n  2\n"), std::string::npos) << out;
  EXPECT_EQ(player->clients[0].status, tolvex::Enumerators::ClientStatus::OPENED);

  const std::string vials = after(out, refill);
  EXPECT_NE(vials.find("Refill all vials now?\n  6\n"), std::string::npos) << out;
  EXPECT_EQ(player->vials, 10u);
  EXPECT_EQ(player->fc, fc - 2 - 6);
  EXPECT_EQ(count(out.substr(out.rfind("> " + pay)), "instantreopenpopup"), 1u) << "only the echoed command line";
}

// The inbox as the front-end shows it (the home page's messages button is not built yet, so a touch opens
// it): the first client's bonus e-mail and the contest result of the new record, both unread. OPEN shows
// the bonus and its client's message; once that is closed, the home button goes back home.
TEST_F(HomeScreenFrontEndTest, TheInboxOpensABonusEmailAndGoesBackHome) {
  bool opened = false;
  const auto openInbox = [&opened] {
    if (opened) return false;
    opened = true;
    tolvex::MM::UIManager().ShowPage(tolvex::Enumerators::UIElementEnum::PAGE_MESSAGES);
    return true;
  };
  const std::string out = play(
      "wait 3\ntap\ntap 1\ntap Canvas/clientmessagepopup/Message_Container/Button_Close\n"
      "tap Canvas/messagespage/Panel_HomeButton/Button_Home\n",
      openInbox);
  const std::string inbox = after(out, "tap");
  EXPECT_NE(inbox.find("\nmessagespage\n  INBOX\n  2 NEW\n"), std::string::npos) << out;
  EXPECT_NE(inbox.find("  I have a bonus for you!\n  OPEN\n  [mail_system_happy]\n  RESULTS\n  OPEN\n"),
            std::string::npos)
      << inbox;
  const std::string bonus = after(out, "tap 1");
  EXPECT_NE(bonus.find("  1 NEW\n"), std::string::npos) << bonus;
  EXPECT_NE(bonus.find(" Bonus!\n"), std::string::npos) << bonus;
  EXPECT_NE(bonus.find("\nclientmessagepopup\n"), std::string::npos) << bonus;
  const std::string home = after(out, "tap Canvas/messagespage/Panel_HomeButton/Button_Home");
  EXPECT_EQ(home.find("\nmessagespage\n"), std::string::npos) << home;
  EXPECT_NE(home.find("\nmainmenupage\n"), std::string::npos) << home;
}

}  // namespace

// The settings played by a script (the home page's settings button is not there yet, so the first touch
// opens them): music off and on again, a link opened, and the name change started (offline the server's
// check never answers, so the waiting icon stays).
TEST_F(HomeScreenFrontEndTest, AScriptPlaysTheSettings) {
  bool opened = false;
  const auto openSettings = [&] {
    if (opened) return false;
    opened = true;
    tolvex::MM::UIManager().ShowPopup(tolvex::Enumerators::UIElementEnum::POPUP_SETTINGS);
    return true;
  };
  const std::string out = play(
      "wait 3\ntap\n"
      "tap Canvas/settingspopup/Panel_Sound/Button_Music\n"
      "tap Canvas/settingspopup/Panel_Sound/Button_Music\n"
      "tap Canvas/settingspopup/Panel_Language/Button_PlayerSupport\n"
      "tap Canvas/settingspopup/Panel_Legal/Button_PrivacyPolicy\n"
      "tap Canvas/settingspopup/Panel_Legal/Button_TermsOfService\n"
      "tap Canvas/settingspopup/Panel_Legal/Button_OfficialRules\n"
      "tap Canvas/settingspopup/Button_Discord\n"
      "tap Canvas/settingspopup/Panel_Account/Button_ChangeName\n"
      "type Canvas/changenamepopup/InputField_NewName \"  New Joe  \"\n",
      openSettings);
  EXPECT_NE(after(out, "tap").find("\nsettingspopup\n"), std::string::npos) << out;
  const std::size_t off = out.find("> tap Canvas/settingspopup/Panel_Sound/Button_Music\n");
  ASSERT_NE(off, std::string::npos) << out;
  const std::size_t on = out.find("> tap Canvas/settingspopup/Panel_Sound/Button_Music\n", off + 1);
  EXPECT_NE(out.substr(off, on - off).find("Off"), std::string::npos) << out;
  const std::vector<std::pair<std::string, std::string>> links = {
      {"Panel_Language/Button_PlayerSupport", "https://tolvex.example/support"},
      {"Panel_Legal/Button_PrivacyPolicy", "https://tolvex.example/privacy"},
      {"Panel_Legal/Button_TermsOfService", "https://tolvex.example/terms"},
      {"Panel_Legal/Button_OfficialRules", "https://tolvex.example/official-rules"},
      {"Button_Discord", "https://community.example.com/invite/tolvex"}};
  for (const auto& [button, link] : links) {
    const std::string screen = after(out, "tap Canvas/settingspopup/" + button);
    EXPECT_NE(screen.find("link: " + link), std::string::npos) << screen;
    EXPECT_NE(screen.find("\nsettingspopup\n"), std::string::npos) << "the settings stay open";
  }
  EXPECT_NE(after(out, "tap Canvas/settingspopup/Panel_Account/Button_ChangeName").find("ENTER NEW NAME"),
            std::string::npos)
      << out;
  EXPECT_NE(after(out, "type Canvas/changenamepopup/InputField_NewName \"  New Joe  \"").find("input \"New Joe\""),
            std::string::npos)
      << out;
}
