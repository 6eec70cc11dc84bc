#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/Client.h"
#include "core/IServerTimeListener.h"
#include "core/RootElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace tolvex {

class AccountGraph;
class ClientCardPanel;

// A client speaks to the broker: one popup with four views chosen by State: fired (0), account closed until its
// reopen time (1), the red-zone voicemail of a sad client (2) and the bonus offer of a client e-mail (3). The
// last two draw the client's account graph and close themselves when their countdown ends.
class ClientMessagePopUp : public RootElement, public IServerTimeListener {
 public:
  static constexpr float GraphSet = 0.8f;
  static constexpr float MinY = -0.65f;
  // FC per second of waiting the instant reopening saves.
  static constexpr double ReopenFcPerSecond = 0.0067;

  ClientMessagePopUp();
  ~ClientMessagePopUp() override;
  void Init() override;
  void Show() override;

  // The view whoever opens the popup sets first: 0 fired, 1 account closed, 2 red-zone voicemail, 3 bonus offer.
  int32_t State() const { return _state; }
  void State(int32_t value) { _state = value; }

  // The FC price of reopening an account that opens again in `wait`: 0.0067 FC a second, rounded half to even,
  // at least 1.
  static int32_t ReopenPrice(engine::TimeSpan wait);

  // Shows the popup for this client (the strip card of a closed account).
  void ShowPanel(const Client& shown);
  virtual void OpenBlock(bool flag);
  void CheckInfo();
  virtual void CheckClose();
  virtual void SetAccountClosed();
  void ServerTimeUpdate(engine::DateTime serverTime) override;

  // The client shown, none before the first view.
  const std::optional<Client>& client() const { return _client; }
  int32_t fcReopen() const { return _fcReopen; }

 private:
  void setRedMessage();
  void setBonusMessage();
  void setStartAndGraph();
  void setFCReopen();
  std::string offerText(engine::DateTime now) const;
  void hideViews();
  bool visible() const;
  void hideSelf();

  void OnClickTrade();
  void OnClickClose();
  void OnClickInstantReopen();
  void OnClickWatchVideo();
  void OnClickCloseFired();
  void OnClickCloseAccountClosed();
  void OnClickOkFired();
  void closeFiredOrClosedView();

  int32_t _state = 0;
  std::optional<Client> _client;
  int32_t _fcReopen = 1;
  int64_t _defCash = 0;
  int32_t _multiplier = 3;
  bool _block = false;
  bool _show = false;

  std::shared_ptr<ClientCardPanel> _card;
  std::unique_ptr<AccountGraph> _graph;
  engine::Ref<engine::GameObject> _panelGraph, _messageContainer, _voiceMail, _accountClosed, _fired;
  engine::Ref<engine::Text> _textMessage, _textBonus, _textVoiceTimer, _textClosedTime, _textFcScore;
};

}  // namespace tolvex
