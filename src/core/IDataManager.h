#pragma once

#include <array>
#include <optional>
#include <random>
#include <string>

#include "core/EnumNames.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "core/SharedRandom.h"
#include "core/StorageData.h"

namespace tolvex {

// Listener types of the data service's events: the save has been read; the stored player id is
// now this one.
using Loaded = engine::Delegate<>;
using ChangeStorageData = engine::Delegate<const std::string&>;

// The start-up loading parts, in the order the progress bar counts them.
#define TOLVEX_LOADING_PART_VALUES(X) \
  X(LocalData, 0)                     \
  X(UIBuilt, 1)                       \
  X(SoundsLoaded, 2)                  \
  X(ServerConnected, 3)               \
  X(VersionAccepted, 4)
enum class LoadingPart : int32_t { TOLVEX_LOADING_PART_VALUES(TOLVEX_ENUM_VALUE) };

// One flag per loading part, read and set by the part's name.
struct LoadingPartFlags : std::array<bool, 5> {
  using std::array<bool, 5>::operator[];
  bool& operator[](LoadingPart part) { return (*this)[static_cast<std::size_t>(part)]; }
  bool operator[](LoadingPart part) const { return (*this)[static_cast<std::size_t>(part)]; }
};

// The local save and the start-up loading parts.
class IDataManager {
 public:
  static constexpr std::size_t LoadingPartCount = 5;

  virtual ~IDataManager() = default;

  // Each flag is only ever set to true.
  virtual LoadingPartFlags& LoadingParts() = 0;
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
  // ResetStorageData after keeping the current record in a copy beside the save file, logged with `why`, so that
  // a reset the server asks for never loses the only local player id.
  virtual void ResetStorageDataKeepingCopy(const std::string& why) { ResetStorageData(); }
  // Stores the player id and raises ChangeStorageUniqIDEvent; does not ask for a save.
  virtual void SetStorageUniqID(const std::string& newID) = 0;
  // The social-network and games-platform ids of the current player; nothing without a player.
  virtual void SetPlayerFBid(const std::optional<std::string>& FBid) = 0;
  virtual void SetPlayerAndroidid(const std::optional<std::string>& android) = 0;
  virtual void SetPlayerIOSd(const std::optional<std::string>& ios) = 0;
};

}  // namespace tolvex

TOLVEX_ENUM_NAMES(tolvex::LoadingPart, TOLVEX_LOADING_PART_VALUES)
