#include "player/DataManager.h"

#include "core/MM.h"

namespace tolvex {

DataManager::DataManager() : _random(std::random_device{}()), _fileName(SaveFileName) {}

void DataManager::Init() {
  _loadingParts.fill(false);
  _storageData = tolvex::StorageData(MM::TimerManager().ServerTime());
}

}  // namespace tolvex
