#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/Client.h"
#include "core/IServerTimeListener.h"
#include "core/RootElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

class ClientCardPanel;
class ClientTable;

// The client chooser: one card per client of the player and per next client level not yet reached, the open ones
// first, with arrows hinting at cards beyond either end.
class SelectAccountPopUp : public RootElement, public IServerTimeListener {
 public:
  // The width of one card in the scrolled row, and how close to the start counts as the start.
  static constexpr float CardWidth = 267.0f;
  static constexpr float StartMargin = 10.0f;

  SelectAccountPopUp();
  void Init() override;
  void Update() override;
  void Show() override;

  // The player's clients, the next level of each open client below the top level, in the content table's order,
  // the open ones first. Entries without a table row are dropped.
  static std::vector<Client> GetClients(const std::vector<Client>& clients, const ClientTable& table);
  std::vector<Client> GetClients() const;
  // The next client or client level to unlock; none once every client is open at the top level.
  std::optional<Client> GetNextClient() const;

  virtual void CheckClients();
  virtual void ResetButtons() { CheckClients(); }
  void ServerTimeUpdate(engine::DateTime serverTime) override;

  const std::vector<std::shared_ptr<ClientCardPanel>>& clientsCard() const { return _clientsCard; }

 private:
  bool visible() const;
  void OnClickClose();

  engine::Ref<engine::GameObject> _panelAccountItem, _accountItemContainer;
  engine::Ref<engine::GameObject> _panelArrow1, _panelShadow, _panelArrow2, _panelShadow1;
  std::vector<std::shared_ptr<ClientCardPanel>> _clientsCard;
  float _x = 0.0f;
};

}  // namespace tolvex
