#pragma once

#include <string>

#include "core/IService.h"
#include "core/ITimerManager.h"
#include "core/IDataManager.h"
#include "engine/FileWriter.h"

namespace tolvex {

// The data service: the save file "Sounds.txt", the loading parts of start-up and the shared
// random generator.
//
// The save is read in two frame-driven steps after Init, each once more than 0.2 s of frame time
// has gathered: the first reads the file, the second marks part 0 done, counts the session and
// raises DataLoadedEvent. Only from then on is the record ever written, by SaveStorageData or by
// the one-second save timer when NeedSaving is set. The file holds one line of Base64 cipher text
// under the message key of GameSettings; a plain save text is read as well.
//
// A save that cannot be read is never overwritten: it is moved aside as "Sounds.txt.unreadable-N"
// and the fresh record is used. Every write goes through a temporary file and a rename, so a crash
// leaves the old save or the new one. The save text is made on the caller's thread; the write runs
// on a background writer (saves that pile up are merged into the newest), which is drained when the
// app pauses and when the service goes. A failed write keeps the old file and is tried again by the
// next save tick.
class DataManager : public IDataManager, public IService {
 public:
  static constexpr const char* SaveFileName = "Sounds.txt";
  // The app's own files folder on the device: the second place a save is looked for, read only
  // when the data directory holds none, and never written.
  static constexpr const char* DefaultSecondSaveDirectory = "/data/data/com.tolvex.game/files/";
  static constexpr float LoadingStepSeconds = 0.2f;
  static constexpr float SaveIntervalSeconds = 1.0f;

  // Seeds the shared generator from the device.
  DataManager();

  LoadingPartFlags& LoadingParts() override { return _loadingParts; }
  tolvex::StorageData& StorageData() override { return _storageData; }
  SharedRandom& Random() override { return _random; }
  engine::Event<>& DataLoadedEvent() override { return _dataLoadedEvent; }
  engine::Event<const std::string&>& ChangeStorageUniqIDEvent() override { return _changeStorageUniqIDEvent; }
  void NeedSaving(bool value) override { _needSaving = value; }
  bool NeedSaving() const { return _needSaving; }
  void SaveStorageData() override;
  void ResetStorageData() override;
  void ResetStorageDataKeepingCopy(const std::string& why) override;
  void SetStorageUniqID(const std::string& newID) override;
  void SetPlayerFBid(const std::optional<std::string>& FBid) override;
  void SetPlayerAndroidid(const std::optional<std::string>& android) override;
  void SetPlayerIOSd(const std::optional<std::string>& ios) override;

  const std::string& FileName() const { return _fileName; }
  // The save in the data directory; throws when the directory cannot be made.
  std::string SavePath() const;
  // The save's second place: the second save directory, "/" and the file name.
  std::string SecondSavePath() const;
  void SetSecondSaveDirectory(std::string directory) { _secondSaveDirectory = std::move(directory); }

  // No loading part done yet, a fresh record, the loading under way and the save timer running.
  void Init() override;
  // Gathers frame time towards the next loading step while the loading is under way.
  void Update() override;

  // The save timer: saves when NeedSaving is set, and clears it.
  void TimerToSavePlayerData(const TimerParameters& parameters);

  // Pausing finishes the saves under way: the app may not come back.
  void OnApplicationPause(bool pauseStatus) override;
  // Returns once every save asked for is on disk (or has failed, which sets NeedSaving).
  void FlushSaves();

 private:
  void runLoadingStep(int step);
  // Loading step 0: the record from the data directory, else from the second place, else the
  // fresh one.
  void LoadStorageData();
  // Reads the save at `path` into the record; a file without lines is replaced by an empty one.
  void readSaveFile(const std::string& path, bool isSavePath);
  // The record of a save text, enciphered or plain; throws when it is neither.
  static tolvex::StorageData readSaveText(const std::string& text);
  // Leaves the unreadable file at `path` untouched by any later save: the data directory's is
  // moved aside and an empty file takes its place; the second place is never written anyway.
  void keepUnreadable(const std::string& path, bool isSavePath, const std::string& why);
  void writeEmptyFile(const std::string& path);
  void finishLoading();
  // Failed background writes: logged, and the next save tick tries again.
  void collectWriteFailures();

  SharedRandom _random;
  std::string _fileName;
  std::string _secondSaveDirectory = DefaultSecondSaveDirectory;
  LoadingPartFlags _loadingParts{};
  tolvex::StorageData _storageData;
  engine::Event<> _dataLoadedEvent;
  engine::Event<const std::string&> _changeStorageUniqIDEvent;
  bool _needSaving = false;
  int _loadingStep = 0;
  float _loadingSeconds = 0.0f;
  bool _isLoading = false;
  bool _isLoaded = false;
  // Last, so that it is drained and stopped before anything else goes.
  engine::FileWriter _writer;
};

}  // namespace tolvex
