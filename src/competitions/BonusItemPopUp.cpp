#include "competitions/BonusItemPopUp.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "content/Client.h"
#include "core/EnumeratorsAnalyticEvents.h"
#include "core/EnumeratorsUI.h"
#include "core/IAnalyticManager.h"
#include "core/IDataManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "player/ActionParam.h"

namespace tolvex {

namespace {

using Enumerators::AnalyticEvents;
using Enumerators::BonusNames;

// Where the count of completed client bonuses steps back to before it would overflow.
constexpr int32_t kCounterRestart = 2147482647;

std::string vialsText(int64_t count) { return "x<size=170>" + std::to_string(count) + "</size>"; }

}  // namespace

void BonusItemPopUp::Init() {
  engine::GameObject* popup = Utilites::Find("BonusItemPopUp", false);
  if (popup == nullptr) throw UIObjectMissing("BonusItemPopUp");
  _popup = popup;
  _header = &UILookup::Widget<engine::Text>(*popup, "Panel_Container/Text_Header");
  const auto find = [&](Panel& panel, const std::string& name, const std::string& text) {
    panel.panel = &UILookup::Child(*popup, "Panel_Container/" + name);
    panel.amount = &UILookup::Widget<engine::Text>(*popup, "Panel_Container/" + name + "/" + text);
    setActive(panel.panel, false);
  };
  find(_fc, "Panel_FC", "Text_InfoFC");
  find(_tolvex, "Panel_Tolvex", "Text_InfoTolvex");
  find(_vials, "Panel_Vials", "Text_InfoVials");
  find(_spin, "Panel_Spin", "Text_InfoSpin");
  _money = &UILookup::Child(*popup, "ParticleSystem_Money");
  UILookup::Widget<engine::Button>(*popup, "Panel_Container/Button_OK")
      .onClick.AddListener(WeakTap(this, &BonusItemPopUp::OnClickButtonOK, "ok"));
}

void BonusItemPopUp::setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void BonusItemPopUp::Show() { setActive(_popup, true); }

void BonusItemPopUp::Hide() { setActive(_popup, false); }

void BonusItemPopUp::ShowInfo(BonusNames bonusName, int64_t cash) {
  _bonusName = bonusName;
  for (Panel* panel : {&_fc, &_tolvex, &_vials, &_spin}) setActive(panel->panel, false);
  _cash = cash;
  const auto setText = [](const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) target->SetText(std::move(value));
  };
  setText(_header, "YOU WON A BONUS ITEM");
  setActive(_money, false);
  switch (bonusName) {
    case BonusNames::FC:
      if (cash == 1) setText(_header, "YOU EARNED");
      setActive(_fc.panel, true);
      setText(_fc.amount, std::to_string(cash));
      break;
    case BonusNames::TolvexCash:
      setActive(_tolvex.panel, true);
      if (cash != 0) {
        setText(_header, "BONUS EARNED");
        setText(_tolvex.amount, Utilites::FormatLargeNumbers(cash, false, 1, 0));
        setActive(_money, true);
        clientBonusAnalytics();
      } else {
        ITradeWheelManager& wheel = MM::TradeWheelManager();
        numTolvex = 1000;
        if (wheel.IsClient() && wheel.Client() != nullptr)
          numTolvex = static_cast<int32_t>(std::ceil(static_cast<float>(wheel.Client()->GetDefCash()) * 0.01f));
        setText(_tolvex.amount, Utilites::FormatLargeNumbers(numTolvex, false, 1, 0));
      }
      break;
    case BonusNames::Vials:
      if (cash != 0) setText(_header, "YOU EARNED");
      setText(_vials.amount, vialsText(cash != 0 ? cash : numVials));
      setActive(_vials.panel, true);
      break;
    case BonusNames::FreeSpin:
      setActive(_spin.panel, true);
      setText(_spin.amount, "x" + std::to_string(numSpin));
      break;
  }
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_BONUS_ITEM);
}

void BonusItemPopUp::clientBonusAnalytics() {
  const Client* client = MM::TradeWheelManager().Client();
  if (client == nullptr) return;
  IAnalyticManager& analytics = MM::AnalyticManager();
  if (client->bonusLvl != 1) {
    analytics.SendEvent(AnalyticEvents::complete_first_client_bonus_two);
    return;
  }
  analytics.SendEvent(AnalyticEvents::complete_first_client_bonus_one);
  IDataManager& data = MM::DataManager();
  int32_t& counter = data.StorageData().completeClientsBonusesCounter;
  counter = counter >= std::numeric_limits<int32_t>::max() - 1 ? kCounterRestart : counter + 1;
  data.NeedSaving(true);
  if (counter == 10) analytics.SendEvent(AnalyticEvents::complete_tenth_client_bonus_one);
}

void BonusItemPopUp::OnClickButtonOK() {
  MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press);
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
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_BONUS_ITEM);
}

}  // namespace tolvex
