/*
 * Announces one bonus at a time and credits it when the player taps OK. ShowInfo fills the popup,
 * or queues the bonus while another one on screen still waits for its OK. OnClickButtonOK pays the
 * bonus that Fill stored, then fills in the next queued one or closes the popup. For Tolvex cash
 * and vials, a cash of zero stands for the amount in numTolvex or numVials, and the text and the
 * payment both take it from there; free spins use numSpin whatever the cash.
 */
#include "competitions/BonusItemPopUp.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/Client.h"
#include "content/ContentTables.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "wheel/TradeWheelPage.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::BonusNames;

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* widget = text.Get()) widget->SetText(value);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// With no player loaded the stock counts as not full, so the header stays as it was.
bool vialsAtMaximum() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  return player != nullptr && player->vials >= ContentTables::Shared().playerDefaults.maxVials;
}

std::string vialsAmount(int64_t count) { return "x<size=170>" + std::to_string(count) + "</size>"; }

}  // namespace

BonusItemPopUp::BonusItemPopUp() : RootElement("BonusItemPopUp") {}

void BonusItemPopUp::Init() {
  RootElement::Init();
  const engine::GameObject& root = *Root();
  _header = &UILookup::Widget<engine::Text>(root, "Panel_Container/Text_Header");
  _panelFC = &UILookup::Child(root, "Panel_Container/Panel_FC");
  _textFC = &UILookup::Widget<engine::Text>(root, "Panel_Container/Panel_FC/Text_InfoFC");
  _panelTolvex = &UILookup::Child(root, "Panel_Container/Panel_Tolvex");
  _textTolvex = &UILookup::Widget<engine::Text>(root, "Panel_Container/Panel_Tolvex/Text_InfoTolvex");
  _panelVials = &UILookup::Child(root, "Panel_Container/Panel_Vials");
  _textVials = &UILookup::Widget<engine::Text>(root, "Panel_Container/Panel_Vials/Text_InfoVials");
  _panelSpin = &UILookup::Child(root, "Panel_Container/Panel_Spin");
  _textSpin = &UILookup::Widget<engine::Text>(root, "Panel_Container/Panel_Spin/Text_InfoSpin");
  _money = &UILookup::Child(root, "ParticleSystem_Money");
  for (const auto* panel : {&_panelFC, &_panelTolvex, &_panelVials, &_panelSpin}) setActive(*panel, false);
  UILookup::Widget<engine::Button>(root, "Panel_Container/Button_OK")
      .onClick.AddListener(WeakTap(this, &BonusItemPopUp::OnClickButtonOK, "ok"));
}

void BonusItemPopUp::ShowInfo(BonusNames bonusName, int64_t cash) {
  const engine::GameObject* root = Root();
  // The flag alone would not do: if the popup is no longer on screen, its OK cannot be tapped, so
  // the new bonus is shown at once instead of queued.
  if (_waitsForOK && root != nullptr && root->ActiveInHierarchy()) {
    _queued.push_back({bonusName, cash});
    return;
  }
  Fill(bonusName, cash);
  _waitsForOK = true;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_BONUS_ITEM);
}

void BonusItemPopUp::Fill(BonusNames bonusName, int64_t cash) {
  _bonusName = bonusName;
  // The popup may be refilled while open, so the panel of the previous bonus has to go first.
  for (const auto* panel : {&_panelFC, &_panelTolvex, &_panelVials, &_panelSpin}) setActive(*panel, false);
  _cash = cash;
  setText(_header, "YOU WON A BONUS ITEM");
  setActive(_money, false);
  switch (bonusName) {
    case BonusNames::FC:
      if (cash == 1) setText(_header, "YOU EARNED");
      setActive(_panelFC, true);
      setText(_textFC, std::to_string(cash));
      break;
    case BonusNames::TolvexCash:
      setActive(_panelTolvex, true);
      if (cash != 0) {
        setText(_header, "BONUS EARNED");
        setText(_textTolvex, Utilites::FormatLargeNumbers(cash, false, 1, 0));
        setActive(_money, true);
        // This runs when the popup is filled, not when OK is tapped, so the event and the counter
        // do not wait for the payment.
        SendClientBonusAnalytics();
      } else {
        ITradeWheelManager& wheel = MM::TradeWheelManager();
        // Without a wheel client the amount is 1000; with one it is a hundredth of GetDefCash,
        // rounded up, so 12345 gives 124. It is kept in numTolvex because OnClickButtonOK pays
        // from there.
        numTolvex = 1000;
        if (wheel.IsClient() && wheel.Client() != nullptr)
          numTolvex = static_cast<int32_t>(std::ceil(static_cast<float>(wheel.Client()->GetDefCash()) * 0.01f));
        setText(_textTolvex, Utilites::FormatLargeNumbers(numTolvex, false, 1, 0));
      }
      break;
    case BonusNames::Vials:
      if (cash != 0) setText(_header, "YOU EARNED");
      // A full vial stock takes no more; the popup says so rather than promising vials.
      if (vialsAtMaximum()) setText(_header, "YOUR VIALS ARE FULL");
      setText(_textVials, vialsAmount(cash != 0 ? cash : numVials));
      setActive(_panelVials, true);
      break;
    case BonusNames::FreeSpin:
      setActive(_panelSpin, true);
      setText(_textSpin, "x" + std::to_string(numSpin));
      break;
  }
}

void BonusItemPopUp::SendClientBonusAnalytics() {
  const tolvex::Client* client = MM::TradeWheelManager().Client();
  if (client == nullptr) return;
  IAnalyticManager& analytics = MM::AnalyticManager();
  // Only a client at bonus level 1 moves the counter; other levels send their event and leave.
  if (client->bonusLvl != 1) {
    analytics.SendEvent(Enumerators::AnalyticEvents::complete_first_client_bonus_two);
    return;
  }
  analytics.SendEvent(Enumerators::AnalyticEvents::complete_first_client_bonus_one);
  IDataManager& data = MM::DataManager();
  int32_t& counter = data.StorageData().completeClientsBonusesCounter;
  // Near the 32-bit limit the counter steps back instead of overflowing: 2147483646 becomes
  // 2147482647. That is still far above 10, so the tenth-bonus event is not sent again.
  counter = counter >= 2147483646 ? 2147482647 : counter + 1;
  data.NeedSaving(true);
  if (counter == 10) analytics.SendEvent(Enumerators::AnalyticEvents::complete_tenth_client_bonus_one);
}

void BonusItemPopUp::OnClickButtonOK() {
  // Once the last bonus is paid the flag is down, so a further tap pays nothing.
  if (!_waitsForOK) return;
  KeyPress();
  IPlayerManager& players = MM::PlayerManager();
  switch (_bonusName) {
    case BonusNames::FC: players.ChangePlayerData("ChangeFC", {_cash, true}); break;
    case BonusNames::TolvexCash:
      if (_cash != 0)
        players.ChangePlayerData("ChangeTolvexCash", {_cash, true});
      else
        players.ChangePlayerData("ChangeTolvexCash", {numTolvex, true});
      break;
    case BonusNames::Vials:
      if (_cash != 0)
        players.ChangePlayerData("ChangeVials", {_cash, true});
      else
        players.ChangePlayerData("ChangeVials", {numVials, true});
      break;
    case BonusNames::FreeSpin: players.ChangePlayerData("ChangeContestSpins", {numSpin, true}); break;
  }
  // A paid bonus may be followed by the wheel client's challenge bonus. Without the wheel page the popup still
  // closes: left open, a second OK would pay the same bonus again.
  if (MM::StateManager().AppState() == Enumerators::ApplicationState::STATE_TRADE_WHEEL &&
      MM::TradeWheelManager().IsClient())
    if (const auto page = MM::UIManager().GetUIClass<TradeWheelPage>(Enumerators::UIElementEnum::PAGE_TRADE_WHEEL))
      page->CheckBonusCash();
  // The queue is read after the page check and with the flag still up, so a bonus announced
  // through ShowInfo during that check, with the popup visible, is queued and then shown here.
  if (!_queued.empty()) {
    const Pending next = _queued.front();
    _queued.pop_front();
    // The popup is already open, so it is only refilled; _waitsForOK stays true for the next tap.
    Fill(next.bonusName, next.cash);
    return;
  }
  _waitsForOK = false;
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_BONUS_ITEM);
}

}  // namespace tolvex
