#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Enumerators.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace tolvex {

class Client;
class LogoCompany;

// The trade wheel and the client rules on the game clock: the current play (a client's copy or contest cash,
// three companies with their stakes and chances, the company of each slot), its settlement, the in-flight flags
// of the change actions the wheel waits for, and the client strip's dollar icons whose collection is in flight.
class ITradeWheelManager {
 public:
  static constexpr std::size_t SlotCount = 16;
  static constexpr std::size_t CompanyCount = 3;
  static constexpr std::size_t FlagCount = 10;
  using Slots = std::array<Enumerators::CompanyName, SlotCount>;
  using Companies = std::array<tolvex::LogoCompany, CompanyCount>;
  using Flags = std::array<bool, FlagCount>;

  virtual ~ITradeWheelManager() = default;

  // True while the wheel plays a client's account, false in contest mode.
  virtual bool IsClient() const = 0;
  virtual void IsClient(bool value) = 0;
  // One flag per kind of change action the wheel has sent and waits to see confirmed; 9 is the vanity item's.
  virtual Flags& isChange() = 0;
  virtual void isChange(const Flags& value) = 0;
  // The wheel's own copy of the chosen client; null in contest mode.
  virtual tolvex::Client* Client() = 0;
  virtual void Client(const tolvex::Client* value) = 0;
  // The company (0 to 2) whose stake the investment panel edits.
  virtual int32_t NumInvestment() const = 0;
  virtual void NumInvestment(int32_t value) = 0;
  virtual Companies& LogoCompany() = 0;
  virtual void LogoCompany(const Companies& value) = 0;
  // None until the first draw.
  virtual const std::optional<Slots>& WheelCompanys() const = 0;
  virtual void WheelCompanys(const std::optional<Slots>& value) = 0;
  // The client strip's dollar icons whose commission collection is in flight, oldest first. The handles
  // go empty when their objects go with the scene.
  virtual std::vector<engine::Ref<engine::GameObject>>& Transforms() = 0;
  virtual void Transforms(const std::vector<engine::Ref<engine::GameObject>>& value) = 0;
  virtual bool IsSpin() const = 0;
  virtual void IsSpin(bool value) = 0;
  // The stake source in contest mode.
  virtual uint64_t contestCash() const = 0;
  virtual void contestCash(uint64_t value) = 0;
  // The source's amount before the last spin, set by the page when the wheel stops.
  virtual uint64_t CashBefore() const = 0;
  virtual void CashBefore(uint64_t value) = 0;
  // The client last marked by the red-zone or the firing rule.
  virtual const std::string& UClientName() const = 0;
  virtual void UClientName(std::string value) = 0;

  // Opens the investment panel on company n.
  virtual void ShowInvestment(int32_t n) = 0;
  // A new draw: with a client, client mode on a fresh copy of it; without one (null), contest mode's source from
  // the player record. Then three companies and the slots.
  virtual void GenerateCompanys(const tolvex::Client* client) = 0;
  // The stake source: the copy's cash in client mode, contestCash in contest mode.
  virtual uint64_t GetClientMoney() const = 0;
  // Makes `money` the stake of company NumInvestment, moving the difference between the source and the stake.
  virtual void RemoveClientMoney(int64_t money) = 0;
  // Settles the spin that stopped on slot n; the winning staked company (0 to 2), or -1.
  virtual int32_t CheckWinCompany(int32_t n) = 0;
  // Whether anything is staked.
  virtual bool CheckInvestMoney() const = 0;
  // Cancels the pending interstitial offer of the last result.
  virtual void StopTimers() = 0;
};

}  // namespace tolvex
