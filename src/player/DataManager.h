#pragma once

#include <string>

#include "core/IService.h"
#include "player/IDataManager.h"

namespace tolvex {

// The data service: the save file "Sounds.txt", the loading parts of start-up and the shared
// random generator.
class DataManager : public IDataManager, public IService {
 public:
  static constexpr const char* SaveFileName = "Sounds.txt";

  // Seeds the shared generator from the device.
  DataManager();

  std::array<bool, LoadingPartCount>& LoadingParts() override { return _loadingParts; }
  tolvex::StorageData& StorageData() override { return _storageData; }
  std::mt19937& Random() override { return _random; }
  engine::Event<>& DataLoadedEvent() override { return _dataLoadedEvent; }
  const std::string& FileName() const { return _fileName; }

  // No loading part done yet and a fresh stored-data record.
  void Init() override;

 private:
  std::mt19937 _random;
  std::string _fileName;
  std::array<bool, LoadingPartCount> _loadingParts{};
  tolvex::StorageData _storageData;
  engine::Event<> _dataLoadedEvent;
};

}  // namespace tolvex
