#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = (dir / "settings").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string file;
};

}  // namespace

TEST_F(SettingsStoreTest, ValuesPersistOnlyWhenSaved) {
  {
    engine::SettingsStore store(file);
    store.SetInt("isShowText", 1);
    store.SetFloat("musicVolume", 0.45f);
    store.SetString("name", "tab\there\nnewline \\ ok");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(file));
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("unsaved", 3);
  }
  engine::SettingsStore again(file);
  EXPECT_EQ(again.GetInt("isShowText"), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("musicVolume"), 0.45f);
  EXPECT_EQ(again.GetString("name"), "tab\there\nnewline \\ ok");
  EXPECT_FALSE(again.HasKey("unsaved"));
  EXPECT_EQ(again.GetInt("missing", -1), -1);
  EXPECT_EQ(again.GetInt("name", 7), 7) << "a value of another kind reads as the default";
  again.DeleteKey("name");
  again.Save();
  EXPECT_FALSE(engine::SettingsStore(file).HasKey("name"));
}

TEST_F(SettingsStoreTest, CorruptFileGivesAnEmptyStoreAndAWarning) {
  for (const char* text : {"garbage", "settings-store 1\ni\tkey\tnotanumber\n", "settings-store 1\nx\n"}) {
    std::ofstream(file) << text;
    engine::LogCapture log;
    engine::SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("key")) << text;
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u) << text;
  }
}

TEST_F(SettingsStoreTest, SaveReplacesTheFileAtomically) {
  engine::SettingsStore store(file);
  store.SetInt("a", 1);
  store.Save();
  // A crash mid-write leaves a stray temporary file; the real file is still whole.
  std::ofstream(file + ".tmp") << "settings-store 1\ni\ta\t";
  EXPECT_EQ(engine::SettingsStore(file).GetInt("a"), 1);
  store.SetInt("a", 2);
  store.Save();
  EXPECT_EQ(engine::SettingsStore(file).GetInt("a"), 2);
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(SettingsStoreTest, DataDirectoryIsCreatedAndFileNamesStayInside) {
  engine::DataDirectory::Set((dir / "data" / "nested").string());
  EXPECT_TRUE(fs::is_directory(engine::DataDirectory::Path()));
  EXPECT_EQ(engine::DataDirectory::File("Sounds.txt"), (dir / "data" / "nested" / "Sounds.txt").string());
  EXPECT_THROW(engine::DataDirectory::File("../escape"), std::invalid_argument);
  engine::DataDirectory::Set("");
}
