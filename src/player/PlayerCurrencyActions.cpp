#include <iterator>
#include <limits>
#include <memory>

#include "content/ContentTables.h"
#include "player/CooldownManager.h"
#include "core/GameSettings.h"
#include "core/MM.h"
#include "player/ActionParameters.h"
#include "player/Player.h"
#include "core/ICooldownManager.h"
#include "core/INetworkManager.h"
#include "core/ITimerManager.h"
#include "core/IAnalyticManager.h"

namespace tolvex {

namespace {

using Enumerators::AnalyticEvents;
using Enumerators::ItemType;

const PlayerDefaults& defaults() { return ContentTables::Shared().playerDefaults; }

// One step up that stops at the largest value instead of overflowing.
void raiseByOne(int32_t& value) {
  if (value < std::numeric_limits<int32_t>::max()) ++value;
}

// [amount, add] on one currency.
template <class T>
void changeAmount(std::string_view action, const Player::ActionTexts& param, T& member) {
  const ActionParameters p(action, param);
  const T amount = p.Read<T>(0);
  const bool isAdd = p.Read<bool>(1);
  member = Player::CheckOnMinMax(member, isAdd, amount);
}

}  // namespace

void Player::ChangeFC(const ActionTexts& param) { changeAmount("ChangeFC", param, fc); }

void Player::ChangeTolvexCash(const ActionTexts& param) { changeAmount("ChangeTolvexCash", param, tolvexCash); }

void Player::ChangeContestCash(const ActionTexts& param) {
  changeAmount("ChangeContestCash", param, contestCash);
  if (GameSettings::Current().isUseServer) MM::NetworkManager().Request_GetRank(false, std::nullopt);
}

void Player::ChangeContestSpins(const ActionTexts& param) { changeAmount("ChangeContestSpins", param, contestSpins); }

void Player::ChangeVials(const ActionTexts& param) {
  const ActionParameters p("ChangeVials", param);
  const uint32_t amount = p.Read<uint32_t>(0);
  const bool isAdd = p.Read<bool>(1);
  // The add rule lets vials pass the maximum (8 plus 10 gives 18); whoever prices a refill takes MissingVials,
  // which never wraps below 0.
  const bool dropped = isAdd && vials >= defaults().maxVials && p.Count() < 3;
  if (!dropped) vials = CheckOnMinMax(vials, isAdd, amount);
  updateVialCooldown(MM::TimerManager().ServerTime());
}

uint32_t Player::MissingVials() const {
  const uint32_t max = defaults().maxVials;
  return vials >= max ? 0 : max - vials;
}

// A renewed period starts where the last one ended, not at the echo, so refills keep the rhythm of the first start
// and overdue periods after an absence follow one another at once.
void Player::updateVialCooldown(engine::DateTime now) {
  ICooldownManager& cooldowns = MM::CooldownManager();
  const engine::TimeSpan period = defaults().vialRefilTimeSpan;
  if (vials < defaults().maxVials) {
    std::optional<engine::DateTime> start;
    if (!vialCooldown)
      start = now;
    else if (now >= vialCooldown->OverTime)
      start = vialCooldown->OverTime;
    if (start) {
      auto renewed =
          std::make_shared<CooldownElement>(*start, *start + period, VialCooldownEndAction(),
                                            CooldownElement::CooldownElementAction(), CooldownManager::VialCooldownId);
      vialCooldownStartTime = *start;
      vialCooldown = std::move(renewed);
    }
    cooldowns.AddCooldownElement(vialCooldown);
  } else if (vialCooldown) {
    vialCooldownStartTime = engine::DateTime::MinValue();
    cooldowns.RemoveCooldownElement(vialCooldown);
    vialCooldown.reset();
  }
}

void Player::AddCrown(const ActionTexts&) {
  bool anySharesHeld = false;
  for (const Stock& stock : stocks) anySharesHeld = anySharesHeld || stock.sharesCount != 0;
  if (!anySharesHeld && tolvexCash < ContentTables::Shared().marketTables.haltedTradingValue) return;

  crown = CheckOnMinMax(crown, true, uint64_t{1});
  tolvexCash = 0;
  for (Stock& stock : stocks) {
    stock.sharesCount = 0;
    stock.sharesAVG = 0.0f;
  }
  // The 25th crown becomes one trillionaires crown.
  if (crown > 24) {
    crown = 0;
    trillionairesCrown = CheckOnMinMax(trillionairesCrown, true, uint64_t{1});
  }
  isCanTrade = true;
}

void Player::UpgradeItem(const ActionTexts& param) {
  const ActionParameters p("UpgradeItem", param);
  // The level of each kind, by its number; another number raises none.
  int32_t Player::*const levels[] = {&Player::ShoesLevel, &Player::CarLevel, &Player::WatchLevel, &Player::HouseLevel,
                                     &Player::GirlfriendLevel};
  static_assert(std::size(levels) == std::size(EnumNames<ItemType>::names));
  const int32_t kind = p.Read<int32_t>(0);
  if (kind >= 0 && static_cast<std::size_t>(kind) < std::size(levels)) raiseByOne(this->*levels[kind]);

  const int32_t oldIndex = nextItemIndex;
  raiseByOne(nextItemIndex);

  // The first five purchases and the last one are analytics events.
  struct IndexEvent {
    int32_t index;
    AnalyticEvents event;
  };
  static constexpr IndexEvent upgradeEvents[] = {
      {5, AnalyticEvents::upgrade_first_vanity_item}, {6, AnalyticEvents::upgrade_second_vanity_item},
      {7, AnalyticEvents::upgrade_third_vanity_item}, {8, AnalyticEvents::upgrade_fourth_vanity_item},
      {9, AnalyticEvents::upgrade_fifth_vanity_item}, {34, AnalyticEvents::upgrade_last_vanity_item},
  };
  for (const IndexEvent& entry : upgradeEvents)
    if (entry.index == oldIndex) MM::AnalyticManager().SendEvent(entry.event);
}

void Player::ChangeDaily(const ActionTexts& param) {
  isDailyBonusGot = ActionParameters("ChangeDaily", param).Read<int64_t>(0) != 0;
}

void Player::RemoveADS(const ActionTexts&) { isShowADS = false; }

}  // namespace tolvex
