/*
 * Plugs crown records into the shared standings board: it supplies the event to listen to, the
 * request to send and the way a row is filled. On top of that it adds a panel leading to the
 * trillionaires popup, whose button shows either a join image or an enter text. A static flag lets
 * other code have that popup opened by the next Show.
 */
#include "competitions/LegendsPage.h"

#include "core/INetworkManager.h"
#include "core/ISoundManager.h"
#include "core/IStateManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/Player.h"

namespace tolvex {

namespace {

void clickSound() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace

LegendsPage::LegendsPage()
    : StandingsPopUp(StandingsLayout{
          .root = "LegendsPage", .doneButton = "Button_Done", .fadeCloses = false, .skipsZero = true}) {}

void LegendsPage::Init() {
  StandingsBoard::Init();
  engine::GameObject& root = *Root();
  // The enter and info buttons share this delegate, so both open the trillionaires standings.
  const engine::Delegate<> enter = WeakTap(this, &LegendsPage::OnClickEnterTrillionaires, "enter");
  auto& enterButton = UILookup::Widget<engine::Button>(root, "Panel_Trillionaires/Image_Glow/Button_Enter");
  enterButton.onClick.AddListener(enter);
  UILookup::Widget<engine::Button>(root, "Panel_Trillionaires/Button_Info").onClick.AddListener(enter);
  _imageJoinObj = &UILookup::Child(root, "Panel_Trillionaires/Image_Glow/Button_Enter/Image_Join");
  _textEnterObj = &UILookup::Child(root, "Panel_Trillionaires/Image_Glow/Button_Enter/Text_Enter");
  // The join look is the starting point; Show switches to the enter text once the player has a
  // trillionaires crown.
  _imageJoinObj->SetActive(true);
  _textEnterObj->SetActive(false);
}

void LegendsPage::Show() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player && player->trillionairesCrown != 0) {
    if (engine::GameObject* join = _imageJoinObj.Get()) join->SetActive(false);
    if (engine::GameObject* text = _textEnterObj.Get()) text->SetActive(true);
  }
  StandingsBoard::Show();
  if (isShowTrillionaires) {
    // Cleared before the popup opens, so one request opens it once and later visits show the plain
    // page.
    isShowTrillionaires = false;
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_TRILLIONAIRES_STANDINGS);
  }
}

engine::Event<const StandingsLists<LegendsData>&>& LegendsPage::ListEvent() {
  return MM::PlayerManager().ChangeLegendsEvent();
}

void LegendsPage::FillRow(engine::GameObject& row, const LegendsData& record, bool mine) {
  FillStandardRow(row, record.rank, record.name, mine, "Text_Score", record.crownCount);
}

void LegendsPage::Request() { MM::NetworkManager().Request_GetLegends(true, {}); }

void LegendsPage::OnClickEnterTrillionaires() {
  clickSound();
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_TRILLIONAIRES_STANDINGS);
}

void LegendsPage::OnClickButtonClose() {
  clickSound();
  // The layout gives no closeKey, as this is a page and not a popup; closing means returning to
  // the previous state.
  IStateManager& states = MM::StateManager();
  states.ChangeApplicationState(states.PreviousState());
}

}  // namespace tolvex
