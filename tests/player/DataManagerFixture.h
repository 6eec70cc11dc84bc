#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "core/GameSettings.h"
#include "core/MM.h"
#include "core/ServiceFixture.h"
#include "core/Utilites.h"
#include "engine/DataDirectory.h"
#include "engine/DateTime.h"
#include "player/DataManager.h"
#include "player/Parser.h"
#include "core/IDataManager.h"

namespace datatest {

namespace fs = std::filesystem;

// A made-up key text of the same shape as the game's message key.
inline constexpr const char* kKey = "Hq3Zt8Wm1Ks6Rv0Ly4Nd9Bx2Pf7Gc5Ja";
inline const engine::DateTime kNow(2026, 3, 14, 9, 26, 53);

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

// The record in a save file that the game wrote.
inline tolvex::StorageData decipherSave(const fs::path& path) {
  const auto plain = tolvex::Utilites::Decrypt(readFile(path), kKey);
  if (!plain) throw std::runtime_error("the save does not decipher");
  return tolvex::Parser::DeParse<tolvex::StorageData>(*plain);
}

// The data service on virtual time, with the save's two places in a fresh temporary folder:
// "data" is the data directory, "second" the second save directory. The clock
// reads kNow whenever the services start.
class DataManagerTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    root = fs::temp_directory_path() / ("tolvex-save-" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "data");
    fs::create_directories(root / "second");
    engine::DataDirectory::Set((root / "data").string());
    tolvex::GameSettings::Current().messageKey = kKey;
    tolvex::GameSettings::Current().useDebug = true;
  }
  void TearDown() override {
    ServiceTest::TearDown();
    engine::DataDirectory::Set("");
    fs::remove_all(root);
  }

  // Copies a fixture folder of tests/data/player/datamanager over the temporary folder.
  void useFixture(const std::string& name) {
    fs::copy(fs::path(TOLVEX_TEST_DATA) / "player" / "datamanager" / name, root, fs::copy_options::recursive);
  }

  tolvex::DataManager& data() { return dynamic_cast<tolvex::DataManager&>(tolvex::MM::DataManager()); }
  void start() {
    eng->GetVirtualClock()->SetLocalNow(kNow);
    data().SetSecondSaveDirectory((root / "second").string());
    client().InitServices();
  }
  // Starts the services and runs frames until both loading steps are done.
  void load() {
    start();
    for (int i = 0; i < 4; ++i) frame(0.125);
    ASSERT_TRUE(data().LoadingParts()[0]);
  }
  // Ends this run and starts the next one on the same folder, as a restart of the app does.
  void restart() {
    tolvex::GameClient::DestroyInstance();
    load();
  }
  // One frame, after which the saves it asked for are on disk: the writes run in the background.
  void frame(double seconds = 1.0 / 60.0) {
    ServiceTest::frame(seconds);
    data().FlushSaves();
  }
  // Frames until the save timer has run at least once more.
  void nextSaveTick() {
    for (int i = 0; i < 8; ++i) frame(0.125);
  }
  // A save asked for now, on disk when this returns.
  void saveNow() {
    data().SaveStorageData();
    data().FlushSaves();
  }

  fs::path savePath() const { return root / "data" / "Sounds.txt"; }
  fs::path secondPath() const { return root / "second" / "Sounds.txt"; }

  fs::path root;
};

}  // namespace datatest
