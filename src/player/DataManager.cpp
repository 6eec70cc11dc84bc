#include "player/DataManager.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "core/GameSettings.h"
#include "core/MM.h"
#include "core/Utilites.h"
#include "engine/DataDirectory.h"
#include "engine/Time.h"
#include "player/Parser.h"
#include "core/IDebugManager.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "player/Player.h"

namespace tolvex {

namespace {

std::string readWholeFile(const std::string& path) { return engine::ReadWholeFile(path); }

// The file's lines joined with nothing between them, or none for a file without lines (empty, or
// only a byte-order mark).
std::optional<std::string> joinedLines(std::string contents) {
  if (contents.starts_with("\xEF\xBB\xBF")) contents.erase(0, 3);
  if (contents.empty()) return std::nullopt;
  std::string joined;
  joined.reserve(contents.size());
  for (char c : contents)
    if (c != '\r' && c != '\n') joined.push_back(c);
  return joined;
}

// A name beside `path` that no file uses yet, numbered after the copies already there.
std::string freeCopyName(const std::string& path) { return engine::FreeCopyName(path, "unreadable"); }

}  // namespace

DataManager::DataManager() : _random(std::random_device{}()), _fileName(SaveFileName) {}

std::string DataManager::SavePath() const { return engine::DataDirectory::File(_fileName); }

std::string DataManager::SecondSavePath() const { return _secondSaveDirectory + "/" + _fileName; }

void DataManager::Init() {
  _loadingParts.fill(false);
  _storageData = tolvex::StorageData(MM::TimerManager().ServerTime());
  _loadingStep = 0;
  _loadingSeconds = 0.0f;
  _isLoaded = false;
  _isLoading = true;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &DataManager::TimerToSavePlayerData), {}, SaveIntervalSeconds,
                              true);
}

void DataManager::Update() {
  if (_writer.HasFailures()) collectWriteFailures();
  if (!_isLoading) return;
  _loadingSeconds += engine::Time::DeltaTime();
  if (_loadingSeconds > LoadingStepSeconds) {
    _loadingSeconds = 0.0f;
    runLoadingStep(_loadingStep++);
  }
}

void DataManager::runLoadingStep(int step) {
  if (step == 0) {
    LoadStorageData();
    return;
  }
  if (step != 1) return;
  _loadingParts[LoadingPart::LocalData] = true;
  StorageData::IncreaseCounter(_storageData.sessionsCounter);
  StorageData::IncreaseCounter(_storageData.rateCounter);
  // Listeners still see the loading as unfinished, so their own saves write nothing yet; a
  // listener that throws must not leave the loading stuck half-way.
  try {
    _dataLoadedEvent.Raise();
  } catch (...) {
    finishLoading();
    throw;
  }
  finishLoading();
}

void DataManager::finishLoading() {
  _loadingStep = 0;
  _isLoading = false;
  _isLoaded = true;
}

void DataManager::LoadStorageData() {
  std::string savePath;
  try {
    savePath = SavePath();
  } catch (const std::exception& e) {
    MM::DebugManager().LogError(std::string("The save cannot be looked for: ") + e.what());
    return;
  }
  std::error_code ec;
  if (std::filesystem::exists(savePath, ec)) return readSaveFile(savePath, true);
  if (ec) {
    // Something may be there: leave it alone rather than put an empty file in its place.
    MM::DebugManager().LogError("The save at " + savePath + " cannot be looked at: " + ec.message());
    return;
  }
  const std::string secondPath = SecondSavePath();
  if (std::filesystem::exists(secondPath, ec)) return readSaveFile(secondPath, false);
  writeEmptyFile(savePath);
}

void DataManager::readSaveFile(const std::string& path, bool isSavePath) {
  std::optional<std::string> text;
  try {
    text = joinedLines(readWholeFile(path));
  } catch (const std::exception& e) {
    return keepUnreadable(path, isSavePath, e.what());
  }
  if (!text) return writeEmptyFile(path);
  // Only line breaks: an empty save text, which reads as a record made new, as the fresh one is.
  if (text->empty()) return;
  try {
    _storageData = readSaveText(*text);
  } catch (const std::exception&) {
    // The reason stays out of the log: it may quote the save, and the save holds the player id.
    return keepUnreadable(path, isSavePath, "it is neither a save of this key nor a plain save");
  }
  MM::DebugManager().Log("The save was read from " + path);
}

tolvex::StorageData DataManager::readSaveText(const std::string& text) {
  const std::string& key = GameSettings::Current().messageKey;
  std::optional<std::string> plain;
  if (!key.empty()) {
    try {
      plain = Utilites::Decrypt(text, key);
    } catch (const std::exception&) {
      // Not Base64: read as a plain save text below.
    }
  }
  const std::string& saveText = plain && !plain->empty() ? *plain : text;
  return Parser::DeParse<tolvex::StorageData>(saveText, Parser::TopLevel);
}

void DataManager::keepUnreadable(const std::string& path, bool isSavePath, const std::string& why) {
  IDebugManager& debug = MM::DebugManager();
  if (!isSavePath) {
    debug.Log("The save at " + path + " could not be read (" + why + "); it is left there and a fresh record is used");
    return;
  }
  try {
    const std::string copy = freeCopyName(path);
    std::filesystem::rename(path, copy);
    debug.Log("The save at " + path + " could not be read (" + why + "); it is kept as " + copy +
              " and a fresh record is used");
  } catch (const std::exception& e) {
    debug.LogError("The save at " + path + " could not be read (" + why + ") nor be set aside: " + e.what());
    return;
  }
  writeEmptyFile(path);
}

void DataManager::writeEmptyFile(const std::string& path) {
  try {
    engine::WriteFileAtomically(path, "");
  } catch (const std::exception& e) {
    MM::DebugManager().LogError(std::string("The empty save could not be made: ") + e.what());
  }
}

void DataManager::SaveStorageData() {
  if (!_isLoaded) return;
  const std::string& key = GameSettings::Current().messageKey;
  if (key.empty()) {
    MM::DebugManager().LogError("The save is not written: no message key is configured");
    return;
  }
  try {
    // The directory is looked up (and made if missing) for every save: it may be changed or removed
    // while the game runs. That costs one look at the file system.
    _writer.Write(SavePath(), Utilites::Encrypt(Parser::Parse(_storageData, Parser::TopLevel), key));
  } catch (const std::exception& e) {
    // The record is still whole in memory; the save timer tries again.
    _needSaving = true;
    MM::DebugManager().LogError(std::string("The save could not be written: ") + e.what());
  }
}

void DataManager::collectWriteFailures() {
  const auto failures = _writer.TakeFailures();
  if (failures.empty()) return;
  // The record is still whole in memory; the save timer tries again.
  _needSaving = true;
  for (const auto& failure : failures) MM::DebugManager().LogError("The save could not be written: " + failure.reason);
}

void DataManager::FlushSaves() {
  _writer.Drain();
  collectWriteFailures();
}

void DataManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) FlushSaves();
}

void DataManager::ResetStorageData() {
  // The two start counters count this installation's starts, the current one already among them, not the player's
  // progress: zeroed, a new player's first start online (the server knows no stored id) would count as no start,
  // so the home screen's first-visit hints would never show and the rating would be asked for at once.
  tolvex::StorageData fresh(MM::TimerManager().ServerTime());
  fresh.sessionsCounter = _storageData.sessionsCounter;
  fresh.rateCounter = _storageData.rateCounter;
  _storageData = std::move(fresh);
  _writer.Drain();  // an older save still on its way must not land after the deletion
  try {
    std::filesystem::remove(SavePath());
  } catch (const std::exception& e) {
    MM::DebugManager().LogError(std::string("The save could not be deleted: ") + e.what());
  }
  SaveStorageData();
}

void DataManager::ResetStorageDataKeepingCopy(const std::string& why) {
  const std::string& key = GameSettings::Current().messageKey;
  // A record without an id has nothing the server could give back; one with an id is kept.
  if (_isLoaded && !key.empty() && !_storageData.uniqID.empty()) {
    const std::string copy = engine::FreeCopyName(SavePath(), "reset");
    _writer.Write(copy, Utilites::Encrypt(Parser::Parse(_storageData, Parser::TopLevel), key));
    MM::DebugManager().Log("The save of player id \"" + _storageData.uniqID + "\" is kept as " + copy +
                           " before it is reset: " + why);
  } else {
    MM::DebugManager().Log("The save is reset: " + why);
  }
  ResetStorageData();
  collectWriteFailures();
}

void DataManager::SetStorageUniqID(const std::string& newID) {
  _storageData.uniqID = newID;
  _changeStorageUniqIDEvent.Raise(newID);
}

void DataManager::SetPlayerFBid(const std::optional<std::string>& FBid) {
  if (const auto player = MM::PlayerManager().Player()) player->FBAcc = FBid;
}

void DataManager::SetPlayerAndroidid(const std::optional<std::string>& android) {
  if (const auto player = MM::PlayerManager().Player()) player->androidID = android;
}

void DataManager::SetPlayerIOSd(const std::optional<std::string>& ios) {
  if (const auto player = MM::PlayerManager().Player()) player->iosID = ios;
}

void DataManager::TimerToSavePlayerData(const TimerParameters&) {
  if (!_needSaving) return;
  _needSaving = false;
  SaveStorageData();
}

}  // namespace tolvex
