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

namespace {

namespace fs = std::filesystem;

// One save of a record of the game's usual size: written, enciphered, flushed to disk and renamed
// into place, in a temporary data directory.
void BM_SaveWrite(benchmark::State& state) {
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
    for (auto _ : state) data.SaveStorageData();
    state.counters["bytes"] = static_cast<double>(fs::file_size(directory / "Sounds.txt"));
    tolvex::GameClient::DestroyInstance();
  }
  engine::DataDirectory::Set("");
  fs::remove_all(directory);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
