#pragma once

#include <memory>

#include "content/Client.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace tolvex {

// A client card with name, level, picture and information button. In trade mode (the chooser) it also carries a
// trade button for an open client, or the reopen countdown and a trade button for a closed one; in display mode
// (the message popup, the wheel page's client panel) it only shows the client.
class ClientCardPanel : public std::enable_shared_from_this<ClientCardPanel> {
 public:
  // Takes the already copied card `item`, moves it under `parent` keeping its local placement and shows it.
  // Throws UIObjectMissing when the card lacks one of its widgets. Bind() must follow once the card is owned
  // by a shared_ptr.
  ClientCardPanel(engine::GameObject& item, engine::GameObject* parent, bool noTrade);
  ClientCardPanel(const ClientCardPanel&) = delete;
  ClientCardPanel& operator=(const ClientCardPanel&) = delete;

  // The card wrapped and its buttons bound to it; a tap on a card that is gone does nothing.
  static std::shared_ptr<ClientCardPanel> Make(engine::GameObject& item, engine::GameObject* parent, bool noTrade);

  void SetInfo(const Client& shown, bool noTrade);
  // Name, level and picture only, always in colour; the panels are left as they are.
  void SetInfoLoose(const Client& shown);
  // The reopen countdown of a closed account (trade mode).
  void TimeUpdate(engine::DateTime serverTime);
  void Destroy();

  engine::GameObject* panel() const { return _panel.Get(); }

  Client client;

 private:
  void bind();
  void setNameLevelPicture(const Client& shown);
  void setGrey(bool grey);
  void OnClickInfo();
  void OnClickButtonTradeClient();
  void OnClickButtonTradeClientNot();

  bool _noTrade;
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::GameObject> _panelClientReady, _panelClientNotReady;
  engine::Ref<engine::Image> _imageCard;
  engine::Ref<engine::Button> _buttonInfo, _buttonTradeClient, _buttonTradeClientNot;
  engine::Ref<engine::Text> _textName, _textLevel, _textReopensIn;
};

}  // namespace tolvex
