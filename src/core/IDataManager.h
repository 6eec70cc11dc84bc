#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "engine/Delegate.h"
#include "engine/Event.h"
#include "core/SharedRandom.h"
#include "core/StorageData.h"

namespace tolvex {

// Listener types of the data service's events: the save has been read; the stored player id is
// now this one.
using Loaded = engine::Delegate<>;
using ChangeStorageData = engine::Delegate<const std::string&>;

// The local save and the start-up loading parts.
class IDataManager {
 public:
  // Local data loaded, UI built, sounds loaded, server connected, version accepted.
  static constexpr std::size_t LoadingPartCount = 5;

  virtual ~IDataManager() = default;

  // Each flag is only ever set to true.
  virtual std::array<bool, LoadingPartCount>& LoadingParts() = 0;
  // The current record; callers read and change its members in place.
  virtual tolvex::StorageData& StorageData() = 0;
  // The game's one shared pseudo-random generator.
  virtual SharedRandom& Random() = 0;
  // Raised once the save file has been read.
  virtual engine::Event<>& DataLoadedEvent() = 0;
  // Raised with the new id whenever the stored player id is set.
  virtual engine::Event<const std::string&>& ChangeStorageUniqIDEvent() = 0;

  // True asks for a save at the next one-second tick. Whoever changes the record sets it.
  virtual void NeedSaving(bool value) = 0;
  // Writes the record to the save file now; does nothing until the save has been read.
  virtual void SaveStorageData() = 0;
  // A fresh record with the defaults: the save file is deleted and the fresh record saved.
  virtual void ResetStorageData() = 0;
  // Stores the player id and raises ChangeStorageUniqIDEvent; does not ask for a save.
  virtual void SetStorageUniqID(const std::string& newID) = 0;
  // The social-network and games-platform ids of the current player; nothing without a player.
  virtual void SetPlayerFBid(const std::optional<std::string>& FBid) = 0;
  virtual void SetPlayerAndroidid(const std::optional<std::string>& android) = 0;
  virtual void SetPlayerIOSd(const std::optional<std::string>& ios) = 0;
};

}  // namespace tolvex
