#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enumerators.h"
#include "core/IMessageViews.h"
#include "core/IServerTimeListener.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tolvex {

class ClaimMessage;
class Client;
class Tournament;

// The inbox: the won gift cards, but those whose code came empty, the last contest's result and the bonus
// e-mails of clients who are not sad, newest first, with the count of unread ones; behind the
// phone button, a voicemail from each sad client whose red-zone period still runs.
class MessagesPage : public UIElement, public IInboxView, public IServerTimeListener {
 public:
  static constexpr int32_t MaxOpenedCounter = 2147483647;
  static constexpr int32_t OpenedCounterRestart = 2147482647;

  // Whether the inbox lists a gift card, which is also whether the home page's badge counts it while unread:
  // only a code that came empty is left out.
  static bool ListsGiftCard(const ClaimMessage& claim);

  // One e-mail item. A client e-mail keeps its client's index in the player's list and reads the
  // client from the current record whenever it needs it.
  class EmailItemPanel : public std::enable_shared_from_this<EmailItemPanel> {
   public:
    // A copy of the template under `parent`, shown, first among its siblings.
    EmailItemPanel(const engine::GameObject& itemTemplate, engine::GameObject& parent);
    void Bind(const std::weak_ptr<MessagesPage>& page);

    void SetInfo(Enumerators::GlobalMessageType type, int32_t id, bool waiting, std::optional<std::size_t> client);
    void Viewed();
    void ActivateButton();
    void Destroy();
    void ServerTimeUpdate(engine::DateTime serverTime);
    void OnClickButtonOpen();
    void OnClickButtonView();
    void OnClickButtonOpen1();

    bool view = false;
    Enumerators::GlobalMessageType msType = Enumerators::GlobalMessageType::CLIENT_MESSAGE;
    int32_t msId = 0;
    std::optional<std::size_t> client;
    engine::Ref<engine::GameObject> panel;

   private:
    const Client* currentClient() const;
    void writeTimer(engine::DateTime serverTime);

    std::weak_ptr<MessagesPage> _page;
  };

  // One voicemail item of a sad client.
  class RedEmailItemPanel : public std::enable_shared_from_this<RedEmailItemPanel> {
   public:
    // A copy of the template under `parent`, shown, last among its siblings.
    RedEmailItemPanel(const engine::GameObject& itemTemplate, engine::GameObject& parent);
    void Bind();
    void SetInfo(std::size_t clientIndex);
    void Destroy();
    void ServerTimeUpdate(engine::DateTime serverTime);
    void OnClickButtonOpen();

    std::size_t client = 0;
    engine::Ref<engine::GameObject> panel;
  };

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void CheckMessages() override;
  void CheckRedMessages() override;
  void ResetButtons() override;
  void ServerTimeUpdate(engine::DateTime serverTime) override;
  void ResetNewMessageCount();
  void ChangeTournament(const std::shared_ptr<Tournament>& tournament);

  const std::vector<std::shared_ptr<EmailItemPanel>>& EmailClients() const { return emailClients; }
  const std::vector<std::shared_ptr<RedEmailItemPanel>>& RedEmailClients() const { return redEmailClients; }
  int MessageCount() const { return messageCount; }
  int RedMessageCount() const { return redMessageCount; }

 private:
  bool rootShown() const;
  void OnClickButtonHome();
  void OnClickButtonPhone();
  void OnClickButtonClose();

  std::vector<std::shared_ptr<EmailItemPanel>> emailClients;
  std::vector<std::shared_ptr<RedEmailItemPanel>> redEmailClients;
  bool _glow = false;
  int redMessageCount = 0;
  int messageCount = 0;
  Subscriptions _subs;

  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::GameObject> _glowImage, _tradeAlertMessages, _importantMessages, _noMessages;
  engine::Ref<engine::GameObject> _emailTemplate, _redEmailTemplate;
  engine::Ref<engine::Text> _phoneLabel, _newMessageText;
};

}  // namespace tolvex
