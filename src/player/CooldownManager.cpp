/*
 * Server-time ticks drive a walk over the listed entries, and each entry gets either its end
 * action or its step action. Adding and removing by name only append to the list or to a removal
 * queue, so an action may call them while TimerAction walks the list by index. ClearElements later
 * applies the queue by object identity. A new player record also flushes the queue and then lists
 * a vial entry rebuilt from that record.
 */
#include "player/CooldownManager.h"

#include <algorithm>
#include <stdexcept>

#include "content/ContentTables.h"
#include "core/MM.h"
#include "player/Player.h"
#include "core/IDebugManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"

namespace tolvex {

void CooldownManager::Init() {
  _cooldownElement.clear();
  _removeList.clear();
  _subscriptions.Add(MM::TimerManager().ServerTimeUpdate(), DateTimeUpdate(this, &CooldownManager::OnServerTimeUpdate));
  _subscriptions.Add(MM::PlayerManager().SetPlayerEvent(), SetPlayerHandler(this, &CooldownManager::OnSetPlayerEvent));
}

// Two entries can share a name while a replaced one waits in the removal queue; the older one is
// then found, since the search runs in list order.
std::shared_ptr<CooldownElement> CooldownManager::firstNamed(const std::string& id) const {
  for (const auto& element : _cooldownElement)
    if (element->Identificator == id) return element;
  return nullptr;
}

void CooldownManager::AddCooldownElement(const std::shared_ptr<CooldownElement>& newElement) {
  if (!newElement) return;
  // The lookup must come before the append: done after it, a new name would find the new element
  // itself and queue it for removal.
  if (auto listed = firstNamed(newElement->Identificator)) _removeList.push_back(std::move(listed));
  _cooldownElement.push_back(newElement);
}

void CooldownManager::RemoveCooldownElement(const std::shared_ptr<CooldownElement>& removeElement) {
  if (!removeElement) return;
  // The match is by name, so the caller may pass a different object with the same Identificator;
  // what gets queued is the listed one.
  if (auto listed = firstNamed(removeElement->Identificator)) _removeList.push_back(std::move(listed));
}

engine::TimeSpan CooldownManager::CheckCooldownElementTimeSpan(const std::shared_ptr<CooldownElement>& targetElement) {
  // Here the match is by pointer: an equally named copy throws, and so does null, before it could
  // be dereferenced.
  if (std::find(_cooldownElement.begin(), _cooldownElement.end(), targetElement) == _cooldownElement.end())
    throw std::invalid_argument("The cooldown is not listed");
  return targetElement->OverTime - MM::TimerManager().ServerTime();
}

std::optional<std::string> CooldownManager::CheckCooldownElementString(
    const std::shared_ptr<CooldownElement>& targetElement) {
  // Found by name, so the time left comes from the listed entry even when the argument holds
  // another OverTime.
  const auto listed = targetElement ? firstNamed(targetElement->Identificator) : nullptr;
  if (!listed) {
    MM::DebugManager().Log("Cooldown string exception");
    return std::nullopt;
  }
  const engine::TimeSpan left = listed->OverTime - MM::TimerManager().ServerTime();
  std::string text;
  // Parts that are zero are left out, except the seconds: 1 day, 0 hours, 5 minutes and 0 seconds
  // read 1d 5m 0s, with each number in bold.
  if (left.Days() != 0) text += "<b>" + std::to_string(left.Days()) + "</b>d ";
  if (left.Hours() != 0) text += "<b>" + std::to_string(left.Hours()) + "</b>h ";
  if (left.Minutes() != 0) text += "<b>" + std::to_string(left.Minutes()) + "</b>m ";
  text += "<b>" + std::to_string(left.Seconds()) + "</b>s";
  return text;
}

void CooldownManager::ExecuteCooldownStepElement(const std::shared_ptr<CooldownElement>& targetObject) {
  if (targetObject && targetObject->StepCooldownAction) targetObject->StepCooldownAction();
}

void CooldownManager::ExecuteCooldownElement(const std::shared_ptr<CooldownElement>& element) {
  if (element && element->OverCooldownAction) element->OverCooldownAction();
}

bool CooldownManager::CheckCooldownElementId(const std::string& id) { return firstNamed(id) != nullptr; }

void CooldownManager::OnServerTimeUpdate(engine::DateTime) {
  // OverTime is a point in time, so skipped ticks do not prolong a cooldown: one that ended
  // meanwhile runs its end action on the first tick that is let through.
  if (MM::NetworkManager().IsCanPlay()) TimerAction();
}

// Entries that an action appends join this walk; the length is read again at every step.
void CooldownManager::TimerAction() {
  if (_cooldownElement.empty()) return;
  ITimerManager& timers = MM::TimerManager();
  for (std::size_t i = 0; i < _cooldownElement.size(); ++i) {
    // A copy of the pointer, not a reference: an action may append to the list, and the vector may
    // then move its storage.
    const std::shared_ptr<CooldownElement> element = _cooldownElement[i];
    const engine::DateTime now = timers.ServerTime();
    element->CurrentTime = now;
    // The comparison is strict, so an entry checked exactly at OverTime still gets a step.
    if (now > element->OverTime) {
      ExecuteCooldownElement(element);
      _removeList.push_back(element);
    } else {
      ExecuteCooldownStepElement(element);
    }
  }
  ClearElements();
}

void CooldownManager::ClearElements() {
  if (_removeList.empty()) return;
  for (const auto& queued : _removeList) {
    const auto it = std::find(_cooldownElement.begin(), _cooldownElement.end(), queued);
    // An entry can be queued twice, for instance when its end action adds a successor of the same
    // name and TimerAction then queues it as well. The second search finds nothing and is skipped.
    if (it != _cooldownElement.end()) _cooldownElement.erase(it);
  }
  _removeList.clear();
}

// The argument is not used: the refill is rebuilt from the record that is current now.
void CooldownManager::OnSetPlayerEvent(const std::shared_ptr<Player>&) {
  ClearElements();
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  // MinValue stands for no refill under way, so no entry is made.
  if (!player || player->vialCooldownStartTime == engine::DateTime::MinValue()) return;
  const engine::DateTime start = player->vialCooldownStartTime;
  // The end is counted from the stored start, not from now, so a refill that ran out in the
  // meantime is listed as already over and ends at the next check.
  player->vialCooldown = std::make_shared<CooldownElement>(
      start, start + ContentTables::Shared().playerDefaults.vialRefilTimeSpan, player->VialCooldownEndAction(),
      CooldownElement::CooldownElementAction(), VialCooldownId);
  AddCooldownElement(player->vialCooldown);
}

}  // namespace tolvex
