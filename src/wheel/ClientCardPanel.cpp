/*
 * Fills a client card and turns its taps into game actions. Make builds the card inside a
 * shared_ptr and then binds the buttons, because the tap delegates need a weak pointer to it.
 * SetInfo and SetInfoLoose store a copy of the client, which the countdown and the tap handlers
 * read later, so a card needs its client before it is tapped. The trade tap either answers a
 * waiting message for that client or generates companies and opens the wheel.
 */
#include "wheel/ClientCardPanel.h"

#include <string>
#include <string_view>

#include "content/ContentTables.h"
#include "content/SpriteContainer.h"
#include "core/IPlayerManager.h"
#include "core/IStateManager.h"
#include "core/ITimerManager.h"
#include "core/ITradeWheelManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/ActionParam.h"
#include "player/Player.h"
#include "wheel/ClientInfoPopUp.h"
#include "wheel/ClientMessagePopUp.h"
#include "wheel/WheelSounds.h"

namespace tolvex {

namespace {

using Enumerators::ClientStatus;
using Enumerators::UIElementEnum;

// Null while there is no Main instance; the card then keeps the picture it has.
SpriteContainer* sprites() {
  Main* main = Main::Instance();
  return main != nullptr ? main->spritesContainer.Get() : nullptr;
}

std::string reopenCountdown(const Client& client, engine::DateTime now) {
  return Utilites::GetTimersFormat(client.reopenTime - now, 32, "red", "red", false, false, false);
}

}  // namespace

// In display mode the trade widgets are not looked up, as such a card need not have them. Their
// Refs stay empty, which is why bind and SetInfo test each one before use.
ClientCardPanel::ClientCardPanel(engine::GameObject& item, engine::GameObject* parent, bool noTrade)
    : _noTrade(noTrade), _panel(&item) {
  item.SetParent(parent, false);
  item.SetActive(true);
  if (!noTrade) {
    _panelClientReady = &UILookup::Child(item, "Panel_ClientReady");
    _panelClientNotReady = &UILookup::Child(item, "Panel_ClientNotReady");
    _buttonTradeClient = &UILookup::Widget<engine::Button>(item, "Panel_ClientReady/Button_TradeClient");
    _buttonTradeClientNot = &UILookup::Widget<engine::Button>(item, "Panel_ClientNotReady/Button_TradeClient");
    _textReopensIn = &UILookup::Widget<engine::Text>(item, "Panel_ClientNotReady/Text_Time");
  }
  _imageCard = &UILookup::Widget<engine::Image>(item, "Image_Client");
  _buttonInfo = &UILookup::Widget<engine::Button>(item, "Image_Client/Button_Info");
  _textName = &UILookup::Widget<engine::Text>(item, "Image_Client/Text_Name");
  _textLevel = &UILookup::Widget<engine::Text>(item, "Image_Client/Text_Level");
}

std::shared_ptr<ClientCardPanel> ClientCardPanel::Make(engine::GameObject& item, engine::GameObject* parent,
                                                       bool noTrade) {
  auto card = std::make_shared<ClientCardPanel>(item, parent, noTrade);
  card->bind();
  return card;
}

void ClientCardPanel::bind() {
  // weak_from_this gives an empty pointer until a shared_ptr owns the card, so this cannot move
  // into the constructor: every tap would then find no card and do nothing.
  const std::weak_ptr<ClientCardPanel> weak = weak_from_this();
  const auto tap = [this, weak](void (ClientCardPanel::*operation)(), std::string_view key) {
    return engine::Delegate<>::Bind(this, key, [weak, operation] {
      // Locking holds the card alive for the whole handler, even if the handler leads to its owner
      // dropping it.
      if (const auto card = weak.lock()) ((*card).*operation)();
    });
  };
  if (engine::Button* info = _buttonInfo.Get()) info->onClick.AddListener(tap(&ClientCardPanel::OnClickInfo, "info"));
  if (engine::Button* trade = _buttonTradeClient.Get())
    trade->onClick.AddListener(tap(&ClientCardPanel::OnClickButtonTradeClient, "trade"));
  if (engine::Button* tradeNot = _buttonTradeClientNot.Get())
    tradeNot->onClick.AddListener(tap(&ClientCardPanel::OnClickButtonTradeClientNot, "tradeNot"));
}

void ClientCardPanel::setNameLevelPicture(const Client& shown) {
  client = shown;
  if (engine::Text* name = _textName.Get()) name->SetText(shown.name);
  // Levels count from 0 in the data and from 1 on screen: lvl 0 reads "LV 1".
  if (engine::Text* level = _textLevel.Get()) level->SetText("LV " + std::to_string(shown.lvl + 1));
  if (engine::Image* image = _imageCard.Get(); image != nullptr && sprites() != nullptr)
    image->SetSprite(sprites()->GetClientCardModSprite(shown.name, shown.mod));
}

void ClientCardPanel::setGrey(bool grey) {
  if (engine::Image* image = _imageCard.Get()) {
    const engine::ImageMaterial greyscale = sprites() != nullptr ? sprites()->greyscale : engine::ImageMaterial::Greyscale;
    image->SetMaterial(grey ? greyscale : engine::ImageMaterial::Normal);
  }
}

void ClientCardPanel::SetInfo(const Client& shown, bool noTrade) {
  setNameLevelPicture(shown);
  const bool closed = shown.status != ClientStatus::OPENED;
  if (noTrade) {
    setGrey(closed);
    return;
  }
  setGrey(closed);
  engine::GameObject* ready = _panelClientReady.Get();
  engine::GameObject* notReady = _panelClientNotReady.Get();
  if (ready != nullptr) ready->SetActive(!closed);
  // The countdown is written here at once, so the card does not wait for the next TimeUpdate to
  // show a time. A status that is neither OPENED nor UNAVALIABLE hides the ready panel and leaves
  // the other as it was.
  if (shown.status == ClientStatus::UNAVALIABLE) {
    if (notReady != nullptr) notReady->SetActive(true);
    if (engine::Text* time = _textReopensIn.Get()) time->SetText(reopenCountdown(shown, MM::TimerManager().ServerTime()));
  }
}

void ClientCardPanel::SetInfoLoose(const Client& shown) {
  setNameLevelPicture(shown);
  setGrey(false);
}

void ClientCardPanel::TimeUpdate(engine::DateTime serverTime) {
  if (_noTrade || client.status != ClientStatus::UNAVALIABLE) return;
  // At the exact reopen time a countdown of zero is still written; after it the text is emptied,
  // so no negative time is formatted.
  if (engine::Text* time = _textReopensIn.Get())
    time->SetText(client.reopenTime >= serverTime ? reopenCountdown(client, serverTime) : std::string());
}

void ClientCardPanel::Destroy() {
  // This destroys the scene object, while the C++ card lives on as long as a shared_ptr holds it.
  if (engine::GameObject* card = _panel.Get()) engine::Object::Destroy(card);
}

void ClientCardPanel::OnClickInfo() {
  PlaySfx(Enumerators::SFXCode::Email_info_button);
  if (const auto info = std::dynamic_pointer_cast<ClientInfoPopUp>(MM::UIManager().GetElement(UIElementEnum::POPUP_CLIENT_INFO)))
    info->ShowInfo(client);
}

void ClientCardPanel::OnClickButtonTradeClient() {
  KeyPress();
  PlaySfx(Enumerators::SFXCode::Ticker_Scroll_Action_Button);
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (player == nullptr) return;
  // Messages name their client by its table index written as text, so index 3 matches the
  // description "3". A name without a table row counts as index 0.
  const int32_t index = ContentTables::Shared().clientTable.ClientIndex(client.name).value_or(0);
  const std::string description = std::to_string(index);
  const auto& messages = player->globalMassagesPack.packOfClientMessages;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const auto& message = messages[i];
    if (message == nullptr || message->Description() != description) continue;
    // A message with a title is passed over even when its description matches; the search goes on
    // behind it.
    if (message->Title().has_value() && !message->Title()->empty()) continue;
    // The first untitled match decides the tap: if it is no longer waiting, the tap ends here
    // without opening the wheel.
    if (message->MessageStatus() != Enumerators::GlobalMessageStatus::WAITING) return;
    MM::TradeWheelManager().Client(&client);
    // One request per card until the chooser rebuilds its cards on the confirmation.
    if (engine::Button* trade = _buttonTradeClient.Get()) trade->SetInteractable(false);
    IPlayerManager& players = MM::PlayerManager();
    // The two requests use different numbers: the message goes by its position in the pack, the
    // bonus by the client's table index.
    players.ChangePlayerData("ChangePlayerMessagesSetRead",
                             {static_cast<int32_t>(i), Enumerators::GlobalMessageType::CLIENT_MESSAGE});
    players.ChangePlayerData("ActivateBonus", {index});
    return;
  }
  // Reached when no message matches. The companies are generated for this client before the state
  // changes to the wheel.
  MM::TradeWheelManager().GenerateCompanys(&client);
  MM::StateManager().ChangeApplicationState(Enumerators::ApplicationState::STATE_TRADE_WHEEL);
}

void ClientCardPanel::OnClickButtonTradeClientNot() {
  MM::TradeWheelManager().Client(&client);
  KeyPress();
  IUIManager& ui = MM::UIManager();
  // The state is set before the popup is shown. If the element is missing or of another type, the
  // cast gives null and the show request still goes out.
  if (const auto message = std::dynamic_pointer_cast<ClientMessagePopUp>(ui.GetElement(UIElementEnum::POPUP_CLIENT_MESSAGE)))
    message->State(1);
  ui.ShowPopup(UIElementEnum::POPUP_CLIENT_MESSAGE);
}

}  // namespace tolvex
