/*
 * Fills the contest side of the trade wheel from the current player and tournament. Create looks
 * up the widgets and leaves the panel hidden; ShowPanel then turns it on and runs
 * UpdateContestPanel, which rewrites spins, cash, rank and prizes and stores the contest's end
 * time. TimeUpdate counts down to that stored end and does not read the tournament itself.
 * SetSpin, SetCash and UpdateRank each rewrite one text, so a single change can be shown without a
 * full refresh.
 */
#include "wheel/WheelContestPanelPanel.h"

#include <string>

#include "content/SpriteContainer.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "player/Player.h"
#include "player/Tournament.h"
#include "player/TournamentPrize.h"
#include "wheel/PanelTap.h"
#include "wheel/WheelWidgets.h"

namespace tolvex {

namespace {

using Enumerators::TournamentPrizeType;
using namespace WheelWidgets;

// Ranks count from zero and are shown from one, so rank 0 reads #1. INT32_MAX is shown unchanged,
// because adding one to it would overflow a signed int.
std::string rankText(int32_t rank) {
  const int32_t shown = rank == INT32_MAX ? rank : rank + 1;
  return "RANK <color='#43BDA0FF'>#" + Utilites::FormatLargeNumbers(shown, false, 1, 0) + "</color>";
}

}  // namespace

WheelContestPanelPanel::PrizePanel::PrizePanel(engine::GameObject& item) {
  panel = &item;
  _imagePrize = &UILookup::Widget<engine::Image>(item, "Image_Prize");
  _textText = &UILookup::Widget<engine::Text>(item, "Image_Prize/Text");
  item.SetActive(true);
}

void WheelContestPanelPanel::PrizePanel::SetPrize(const TournamentPrize& prize) {
  // An earlier update may have hidden this panel, so it is turned on again before it is filled.
  if (engine::GameObject* root = panel.Get()) root->SetActive(true);
  // Gift cards and TolvexCash are shown as money with a dollar sign; the other prize types show
  // the bare number.
  const bool dollars = prize.prizeType == TournamentPrizeType::GiftCard || prize.prizeType == TournamentPrizeType::TolvexCash;
  SetText(_textText, (dollars ? "$" : "") + Utilites::FormatLargeNumbers(prize.value, false, 1, 0));
  engine::Image* image = _imagePrize.Get();
  const SpriteContainer* sprites = Sprites();
  // The prize type doubles as the index into the sprite list. A type past the list's end, or a
  // scene without sprites, leaves the picture as it was.
  const auto index = static_cast<std::size_t>(prize.prizeType);
  if (image != nullptr && sprites != nullptr && index < sprites->prizes.size()) image->SetSprite(sprites->prizes[index]);
}

void WheelContestPanelPanel::PrizePanel::Hide() {
  if (engine::GameObject* root = panel.Get()) root->SetActive(false);
}

void WheelContestPanelPanel::Create(engine::GameObject& item, const std::weak_ptr<UIElement>& page) {
  panel = &item;
  _buttonRules = &UILookup::Widget<engine::Button>(item, "Button_Rules");
  _buttonFullPrize = &UILookup::Widget<engine::Button>(item, "Button_FullPrize");
  _buttonStandings = &UILookup::Widget<engine::Button>(item, "Panel_AccValue/Panel_Rank/Button_Standings");
  _textTimeLeft = &UILookup::Widget<engine::Text>(item, "Text_TimeLeft");
  _textValue = &UILookup::Widget<engine::Text>(item, "Panel_AccValue/Image/Text_Value");
  _textSpinsValue = &UILookup::Widget<engine::Text>(item, "Panel_AccValue/Panel_Wheel/Text_SpinsValue");
  _textRank = &UILookup::Widget<engine::Text>(item, "Panel_AccValue/Panel_Rank/Text_Rank");
  // The scene numbers its prize panels from zero, so the lookups run from Panel_Prize0 to
  // Panel_Prize2.
  for (std::size_t i = 0; i < PrizeCount; ++i)
    _itemPrizes[i] = PrizePanel(UILookup::Child(item, "Panel_Prize" + std::to_string(i)));
  _buttonRules->onClick.AddListener(PanelTap(page, this, &WheelContestPanelPanel::OnClickButtonRules, "rules"));
  _buttonFullPrize->onClick.AddListener(PanelTap(page, this, &WheelContestPanelPanel::OnClickButtonFullPrize, "prizes"));
  _buttonStandings->onClick.AddListener(
      PanelTap(page, this, &WheelContestPanelPanel::OnClickButtonStandings, "standings"));
  item.SetActive(false);
}

void WheelContestPanelPanel::ShowPanel() {
  engine::GameObject* root = panel.Get();
  if (root == nullptr) return;
  root->SetActive(true);
  UpdateContestPanel();
}

void WheelContestPanelPanel::UpdateContestPanel() {
  if (panel.Get() == nullptr) return;
  // SetSpin is virtual, so a derived panel's own version runs here too.
  SetSpin();
  SetCash();
  IPlayerManager& players = MM::PlayerManager();
  SetText(_textRank, rankText(players.Rank()));
  const std::shared_ptr<Tournament> tournament = players.Tournament();
  if (!tournament) {
    for (PrizePanel& prize : _itemPrizes) prize.Hide();
    return;
  }
  // A contest that starts at 10:00 and lasts two hours ends at 12:00. The sum is kept because
  // TimeUpdate needs it on later calls.
  tournamentEndTime = tournament->tournamentStart + tournament->tournamentDuration;
  // Prizes fill the panels in list order. With two prizes, panels 0 and 1 are set and panel 2 is
  // hidden; a fourth prize has no panel here.
  for (std::size_t i = 0; i < PrizeCount; ++i) {
    if (i < tournament->androidPrizes.size())
      _itemPrizes[i].SetPrize(tournament->androidPrizes[i]);
    else
      _itemPrizes[i].Hide();
  }
}

void WheelContestPanelPanel::SetSpin() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // With no player the text keeps its last value instead of dropping to zero.
  if (!player) return;
  SetText(_textSpinsValue, "SPINS\nREMAINING\n" + std::to_string(player->contestSpins));
}

void WheelContestPanelPanel::SetCash() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return;
  SetText(_textValue, "$" + Utilites::FormatLargeNumbers(player->contestCash, false, 1, 0));
}

void WheelContestPanelPanel::UpdateRank(int32_t rank) { SetText(_textRank, rankText(rank)); }

void WheelContestPanelPanel::TimeUpdate(engine::DateTime serverTime) {
  // In client mode nothing is written, so the countdown text stands still until the wheel is back
  // in contest mode.
  if (panel.Get() == nullptr || MM::TradeWheelManager().IsClient()) return;
  const engine::TimeSpan left = tournamentEndTime - serverTime;
  // Zero seconds left still shows the line; a negative remainder empties it.
  if (left.TotalSeconds() >= 0)
    SetText(_textTimeLeft, "TIME LEFT IN CONTEST <size=20><color=yellow>" +
                               Utilites::GetTimersFormat(left, 32, "yellow", "yellow", false, false, false) +
                               "</color></size>");
  else
    SetText(_textTimeLeft, "");
}

void WheelContestPanelPanel::OnClickButtonRules() {
  KeyPress();
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_RULES);
}

// The page's own handlers on these two buttons open the prize list and the standings.
void WheelContestPanelPanel::OnClickButtonFullPrize() { KeyPress(); }
void WheelContestPanelPanel::OnClickButtonStandings() { KeyPress(); }

}  // namespace tolvex
