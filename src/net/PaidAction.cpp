#include "net/PaidAction.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>

#include "core/IPlayerManager.h"
#include "core/MM.h"
#include "net/NetworkManager.h"

namespace tolvex {

namespace {

// The last action of each payment sent, by what it pays for, in the order sent.
struct Payment {
  std::string key;
  SyncData last;
  // Sent over the server link, whose own list then says whether it is still on its way; otherwise (a stand-in of
  // the tests) its echo or a new block ends it.
  bool onLink = false;
};
std::vector<Payment>& payments() {
  static std::vector<Payment> sent;
  return sent;
}

bool linkHoldsThe(const SyncData& last) {
  return PaidAction::LinkHolds([&](const SyncData& action) { return action == last; });
}

// The echo of a payment's last action answers the oldest payment that ends with it: the server echoes in order.
void onEcho(const std::string& action) {
  auto& sent = payments();
  const auto it = std::find_if(sent.begin(), sent.end(), [&](const Payment& p) { return p.last.actionToInvoke == action; });
  if (it != sent.end()) sent.erase(it);
}

// A block answers every payment the link has let go of; one it still holds was sent after the block was built.
void onBlock(const std::shared_ptr<Player>&) {
  std::erase_if(payments(), [](const Payment& p) { return !linkHoldsThe(p.last); });
}

// The payments follow the player service of the moment; a new service starts with none on its way.
void follow() {
  IPlayerManager& players = MM::PlayerManager();
  const ChangedMethod echo(&onEcho);
  if (!players.SyncPlayerDataEvent().Contains(echo)) {
    payments().clear();
    players.SyncPlayerDataEvent().Add(echo);
  }
  const SetPlayerHandler block(&onBlock);
  if (!players.SetPlayerEvent().Contains(block)) players.SetPlayerEvent().Add(block);
}

}  // namespace

bool PaidAction::LinkHolds(const std::function<bool(const SyncData&)>& matches) {
  const auto* link = dynamic_cast<const NetworkManager*>(&MM::NetworkManager());
  if (link == nullptr) return false;
  for (const SyncData& queued : link->DataToSync())
    if (matches(queued)) return true;
  for (const NetworkManager::KeptBatch& batch : link->UnconfirmedBatches())
    for (const SyncData& kept : batch.actions)
      if (matches(kept)) return true;
  return false;
}

bool PaidAction::InFlight(const std::string& key) {
  follow();
  auto& sent = payments();
  const auto it = std::find_if(sent.begin(), sent.end(), [&](const Payment& p) { return p.key == key; });
  if (it == sent.end()) return false;
  // Over the server link the link's own list is the word: what it no longer holds was echoed, refused or dropped.
  if (!it->onLink || linkHoldsThe(it->last)) return true;
  sent.erase(it);
  return false;
}

void PaidAction::Send(const std::string& key, std::vector<SyncData> actions) {
  if (actions.empty()) throw std::invalid_argument("a payment of no change actions");
  follow();
  // Marked before sending: offline the actions apply inside the calls, and the echo ends the payment there.
  auto& sent = payments();
  std::erase_if(sent, [&](const Payment& p) { return p.key == key; });
  sent.push_back({key, actions.back()});
  IPlayerManager& players = MM::PlayerManager();
  for (const SyncData& action : actions) players.ChangePlayerData(action);
  const auto it = std::find_if(sent.begin(), sent.end(), [&](const Payment& p) { return p.key == key; });
  if (it != sent.end()) it->onLink = linkHoldsThe(it->last);
}

}  // namespace tolvex
