#pragma once

#include <memory>
#include <vector>

#include "core/ICooldownManager.h"
#include "core/IService.h"
#include "engine/DateTime.h"
#include "core/Subscriptions.h"

namespace tolvex {

class Player;

// The cooldown service. Once per game-clock second, while the server lets this device play, it
// checks every entry: an entry whose end has passed runs its end action and is queued for removal,
// the others run their step action. Removals take effect when the queue is flushed, at the end of
// a check and when a new player record arrives.
class CooldownManager : public IService, public ICooldownManager {
 public:
  static constexpr const char* VialCooldownId = "VialCooldown";

  void Init() override;

  void AddCooldownElement(const std::shared_ptr<CooldownElement>& newElement) override;
  void RemoveCooldownElement(const std::shared_ptr<CooldownElement>& removeElement) override;
  engine::TimeSpan CheckCooldownElementTimeSpan(const std::shared_ptr<CooldownElement>& targetElement) override;
  std::optional<std::string> CheckCooldownElementString(const std::shared_ptr<CooldownElement>& targetElement) override;
  void ExecuteCooldownStepElement(const std::shared_ptr<CooldownElement>& targetObject) override;
  bool CheckCooldownElementId(const std::string& id) override;

  // The listed entries in list order; an entry queued for removal is still listed.
  const std::vector<std::shared_ptr<CooldownElement>>& Elements() const { return _cooldownElement; }

 private:
  Subscriptions _subscriptions;
  void TimerAction();
  void ClearElements();
  void ExecuteCooldownElement(const std::shared_ptr<CooldownElement>& element);
  void OnServerTimeUpdate(engine::DateTime serverTime);
  void OnSetPlayerEvent(const std::shared_ptr<Player>& player);
  std::shared_ptr<CooldownElement> firstNamed(const std::string& id) const;

  std::vector<std::shared_ptr<CooldownElement>> _cooldownElement;
  std::vector<std::shared_ptr<CooldownElement>> _removeList;
};

}  // namespace tolvex
