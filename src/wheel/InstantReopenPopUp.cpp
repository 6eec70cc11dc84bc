/*
 * Sells two things through one popup: a refill of all missing vials, or the early reopening of a
 * client's account. ShowForVials or ShowForClient points the shared refill button at its own
 * handler and sets the texts. The handler then checks that there is still something to buy and
 * that the player can pay, and sends the charge and the grant together under a key. That key lets
 * a later tap see that the purchase is still on its way.
 */
#include "wheel/InstantReopenPopUp.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "core/IAnalyticManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/IUIManager.h"
#include "core/UILookup.h"
#include "core/WeakTap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/PaidAction.h"
#include "player/ActionParam.h"
#include "player/Parser.h"
#include "player/Player.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

InstantReopenPopUp::InstantReopenPopUp() : RootElement("InstantReopenPopUp") {}

void InstantReopenPopUp::Init() {
  RootElement::Init();
  _popup = Root();
  const engine::GameObject& root = *Root();
  _buttonRefill = &UILookup::Widget<engine::Button>(root, "Panel_Center/Button_Refill");
  _textPrice = &UILookup::Widget<engine::Text>(root, "Panel_Center/Button_Refill/Text_FCConfirm");
  _textQuestion = &UILookup::Widget<engine::Text>(root, "Panel_Center/Text (1)");
  const engine::Delegate<> close = WeakTap(this, &InstantReopenPopUp::OnClickClose, "close");
  UILookup::Widget<engine::Button>(root, "Panel_Center/CloseButton").onClick.AddListener(close);
  SetFadeTrigger(close);
}

// The vial price follows player data only while the popup is up; hiding ends the subscription made
// by ShowForVials.
void InstantReopenPopUp::Hide() {
  _subs.Clear();
  RootElement::Hide();
}

void InstantReopenPopUp::Dispose() { _subs.Clear(); }

void InstantReopenPopUp::ShowForVials() {
  _subs.Add(MM::PlayerManager().SyncPlayerDataEvent(),
            ChangedMethod(this, &InstantReopenPopUp::OnSyncPlayerDataEvent));
  // Fills in the price at once instead of waiting for the next change; the argument is ignored.
  OnSyncPlayerDataEvent("");
  if (engine::Button* button = _buttonRefill.Get()) {
    // The button serves both purchases, so the earlier handler has to go, or one tap would run
    // both.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(WeakTap(this, &InstantReopenPopUp::OnClickRefillVials, "vials"));
  }
  if (engine::Text* question = _textQuestion.Get()) question->SetText("Refill all vials now?");
}

// Keeps the client's name for the tap. The price is kept only in the text widget, where
// OnClickReopenClient reads it back.
void InstantReopenPopUp::ShowForClient(int32_t fc, const std::string& clientName) {
  name = clientName;
  if (engine::Button* button = _buttonRefill.Get()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(WeakTap(this, &InstantReopenPopUp::OnClickReopenClient, "client"));
  }
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
  if (engine::Text* price = _textPrice.Get()) price->SetText(std::to_string(fc));
  if (engine::Text* question = _textQuestion.Get()) question->SetText("Open this account now?");
}

void InstantReopenPopUp::OnSyncPlayerDataEvent(const std::string&) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (engine::Text* price = _textPrice.Get(); price != nullptr && player != nullptr)
    price->SetText(std::to_string(player->MissingVials()));
}

// A balance equal to the price is enough. Otherwise, or with no player loaded, the store opens and
// the caller must send nothing; this popup is not hidden here.
bool InstantReopenPopUp::canPay(uint64_t price) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player != nullptr && player->fc >= price) return true;
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_STORE);
  return false;
}

void InstantReopenPopUp::OnClickRefillVials() {
  KeyPress();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  // Vials carried past the maximum by an add leave nothing to buy, never a wrapped price; a refill on its way
  // leaves nothing either, though the vials shown are still those before it.
  const uint32_t missing = player->MissingVials();
  if (missing == 0 || PaidAction::InFlight(VialRefillKey)) {
    MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
    return;
  }
  // The payment saturates at 0 on its own, so it is checked here before the grant goes out.
  if (!canPay(missing)) return;
  PlaySfx(Enumerators::SFXCode::Vial_Refill);
  // One FC buys one vial: with 4 missing, 4 FC are taken (false) and 4 vials added (true). Both
  // travel in one send, so the charge is not issued apart from its grant.
  PaidAction::Send(VialRefillKey, {{"ChangeFC", ActionParam::Texts({missing, false})},
                                   {"ChangeVials", ActionParam::Texts({missing, true})}});
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
  MM::AnalyticManager().SendEvent(Enumerators::AnalyticEvents::spend_fc_to_refill_vials);
}

// True only when the named client is unavailable, its reopening time is still ahead and no
// reopening is on its way. With no player it is false, so the tap just closes the popup.
bool InstantReopenPopUp::stillClosed(const std::string& clientName) {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr || PaidAction::InFlight(reopenKey(clientName))) return false;
  // A reopening of the rule's or of a watched video on its way reopens the account all the same.
  const bool reopening = PaidAction::LinkHolds([&](const SyncData& action) {
    // Only the first parameter is read, as a list of client names, which is the form
    // OnClickReopenClient sends.
    if (action.actionToInvoke != "ResetClient" || !action.actionParams || action.actionParams->empty()) return false;
    try {
      const auto names = Parser::DeParse<std::vector<std::string>>(action.actionParams->front());
      return std::find(names.begin(), names.end(), clientName) != names.end();
    } catch (const std::exception&) {
      // A parameter that cannot be parsed counts as not naming this client, and the search goes
      // on.
      return false;
    }
  });
  if (reopening) return false;
  // Compared with server time, so the device clock has no say.
  const engine::DateTime now = MM::TimerManager().ServerTime();
  // A client whose reopening time has come is reopened by the client rules for nothing.
  return std::any_of(player->clients.begin(), player->clients.end(), [&](const Client& client) {
    // The comparison is strict: a reopening time equal to now already counts as open.
    return client.name == clientName && client.status == Enumerators::ClientStatus::UNAVALIABLE &&
           client.reopenTime > now;
  });
}

// Sending and the in-flight check both take the key from here, so they match; the name in it keeps
// one client's purchase from blocking another's.
std::string InstantReopenPopUp::reopenKey(const std::string& clientName) { return "reopen " + clientName; }

void InstantReopenPopUp::OnClickReopenClient() {
  KeyPress();
  const engine::Text* priceText = _textPrice.Get();
  if (priceText == nullptr) return;
  // The popup may have stood open while the account reopened: then it costs nothing and the popup just closes.
  if (!stillClosed(name)) {
    MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
    return;
  }
  const std::string& text = priceText->GetText();
  uint64_t price = 0;
  // The whole text must be an unsigned number that fits: "12" gives 12, while an empty text, "-5"
  // or "12 FC" ends the tap without a charge. The player therefore pays exactly the price on show.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  if (error != std::errc() || end != text.data() + text.size()) return;
  if (!canPay(price)) return;
  PlaySfx(Enumerators::SFXCode::Vial_Refill);
  // The charge and the reopening go out together, with the single name wrapped in a list for
  // ResetClient.
  PaidAction::Send(reopenKey(name), {{"ChangeFC", ActionParam::Texts({price, false})},
                                     {"ResetClient", ActionParam::Texts({std::vector<std::string>{name}})}});
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
}

void InstantReopenPopUp::OnClickClose() {
  KeyPress();
  MM::UIManager().HidePopup(Enumerators::UIElementEnum::POPUP_INSTANT_REOPEN);
}

}  // namespace tolvex
