#include <stdexcept>
#include <string>

#include "core/MM.h"
#include "player/ActionParameters.h"
#include "player/ClampedCast.h"
#include "player/Player.h"
#include "core/ITimerManager.h"

namespace tolvex {

void Player::AddBonus(const ActionTexts& param) {
  const ActionParameters p("AddBonus", param);
  const auto slots = p.Read<std::vector<int32_t>>(0);
  const int32_t kind = p.Read<int32_t>(1);
  // The wheel draws each slot's icon by its kind, so only a kind with a name may enter a slot.
  if (!EnumName(static_cast<Enumerators::BonusNames>(kind)))
    throw std::invalid_argument("AddBonus: " + std::to_string(kind) + " is no bonus kind");
  for (const int32_t slot : slots) wheelBonuses[p.IndexIn(slot, wheelBonuses.size(), "wheel slots")] = kind;
}

void Player::ChangeBonuses(const ActionTexts& param) {
  const ActionParameters p("ChangeBonuses", param);
  const engine::DateTime now = MM::TimerManager().ServerTime();
  int32_t& slot = wheelBonuses[p.IndexIn(p.Read<int32_t>(0), wheelBonuses.size(), "wheel slots")];
  const int32_t kind = slot;

  // The first bonus of that kind that is available rests for its whole hours.
  tolvex::BonusWheel* available = nullptr;
  for (tolvex::BonusWheel& bonus : bonusWheel) {
    if (bonus.timer < now && static_cast<int32_t>(bonus.name) == kind) {
      available = &bonus;
      break;
    }
  }
  std::optional<engine::DateTime> restsUntil;
  if (available) restsUntil = now + engine::TimeSpan::FromHours(ClampedCast::TowardZero<int32_t>(available->time));

  slot = -1;
  if (available) available->timer = *restsUntil;
}

}  // namespace tolvex
