#pragma once

#include <array>
#include <random>

#include "engine/Event.h"
#include "player/StorageData.h"

namespace tolvex {

// The local save and the start-up loading parts.
class IDataManager {
 public:
  // Local data loaded, UI built, sounds loaded, server connected, version accepted.
  static constexpr std::size_t LoadingPartCount = 5;

  virtual ~IDataManager() = default;

  // Each flag is only ever set to true.
  virtual std::array<bool, LoadingPartCount>& LoadingParts() = 0;
  virtual tolvex::StorageData& StorageData() = 0;
  // The game's one shared pseudo-random generator.
  virtual std::mt19937& Random() = 0;
  // Raised once the save file has been read.
  virtual engine::Event<>& DataLoadedEvent() = 0;
};

}  // namespace tolvex
