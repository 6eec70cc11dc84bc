#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/GameClient.h"
#include "core/GameSettings.h"
#include "core/MM.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "core/IDataManager.h"
#include "player/DataManager.h"

namespace {

namespace fs = std::filesystem;

// One save of a record of the game's usual size, in a temporary data directory. With range(0) 0,
// what the main thread pays: the text made and enciphered, and handed to the background writer
// (which merges the saves that pile up). With 1, until the save is flushed to disk and renamed
// into place.
void BM_SaveWrite(benchmark::State& state) {
  const bool toDisk = state.range(0) != 0;
  const fs::path directory = fs::temp_directory_path() / ("tolvex-save-bench-" + std::to_string(std::random_device{}()));
  engine::DataDirectory::Set(directory.string());
  tolvex::GameSettings::Current() = {};
  tolvex::GameSettings::Current().messageKey = "Hq3Zt8Wm1Ks6Rv0Ly4Nd9Bx2Pf7Gc5Ja";
  {
    engine::EngineOptions options;
    options.assetsDirectory = "/nonexistent";
    engine::Engine eng(options);
    tolvex::GameClient& client = tolvex::GameClient::Instance();
    client.InitServices();
    for (int i = 0; i < 4; ++i) {
      eng.Step(0.125);
      client.Update();
    }
    tolvex::IDataManager& data = tolvex::MM::DataManager();
    data.SetStorageUniqID("5f1c2a9e-77b0-4c1e-9d1a-0b3e6c1f2d44");
    data.StorageData().ClientBonusCountInDay = std::vector<int32_t>{2, 0, 1, 3, 0};
    auto& manager = dynamic_cast<tolvex::DataManager&>(data);
    for (auto _ : state) {
      data.SaveStorageData();
      if (toDisk) manager.FlushSaves();
    }
    manager.FlushSaves();
    state.counters["bytes"] = static_cast<double>(fs::file_size(directory / "Sounds.txt"));
    tolvex::GameClient::DestroyInstance();
  }
  engine::DataDirectory::Set("");
  fs::remove_all(directory);
}
BENCHMARK(BM_SaveWrite)->ArgName("toDisk")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
