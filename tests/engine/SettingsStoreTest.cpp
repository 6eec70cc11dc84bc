/*
 * Checks a small key-value store kept in a text file: values reach the disk on Save, survive a
 * reload, and damaged files are set aside rather than lost. Most tests write through one store, or
 * by hand, and read back through another, so the file itself is what gets tested. The last test
 * covers the data directory that such files live in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/DataDirectory.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep simultaneous runs apart; the removal below clears what a
    // run with the same id may have left.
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
    // Tabs separate the fields and newlines the entries in the file, so a value containing them
    // must be escaped to come back whole.
    store.SetString("name", "tab\there\nnewline \\ ok");
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(file));
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Set after the save, so it must be gone when the store is: destruction does not write.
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

TEST_F(SettingsStoreTest, BadLinesAreSkippedAndTheFileKeptBeforeASaveReplacesIt) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text has exactly one unreadable line, with good ones around or after it, to show that
  // reading goes on past the damage. The last text also lacks a final newline.
  const Case cases[] = {
      {"one bad number", "settings-store 1\ns\tLoginId\tlegacy-7\ni\tkey\tnotanumber\nf\tmusicVolume\t0.5\n"},
      {"one line without tabs", "settings-store 1\ns\tLoginId\tlegacy-7\nx\nf\tmusicVolume\t0.5\n"},
      {"no header", "garbage\ns\tLoginId\tlegacy-7\nf\tmusicVolume\t0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a clean directory the second case would find the first one's copy and its own would
    // get number 2.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(file, std::ios::binary) << c.text;
    engine::LogCapture log;
    engine::SettingsStore store(file);
    EXPECT_EQ(store.GetString("LoginId"), "legacy-7");
    EXPECT_FLOAT_EQ(store.GetFloat("musicVolume"), 0.5f);
    EXPECT_FALSE(store.HasKey("key"));
    ASSERT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("1 line that cannot be read")) << log.Lines()[0];
    EXPECT_FALSE(log.Contains("legacy-7")) << "the lines are never quoted";
    store.SetInt("isShowText", 1);
    store.Save();
    std::ifstream copy(file + ".unreadable-1", std::ios::binary);
    // The copy is compared byte for byte, unreadable line included.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), c.text);
  }
}

TEST_F(SettingsStoreTest, LinesEndingInCarriageReturnsReadWhole) {
  std::ofstream(file, std::ios::binary) << "settings-store 1\r\ns\tLoginId\tlegacy-7\r\ni\tisShowText\t1\r\n";
  engine::LogCapture log;
  engine::SettingsStore store(file);
  // A carriage return left on the line would end up in the string and spoil the number after it.
  EXPECT_EQ(store.GetString("LoginId"), "legacy-7");
  EXPECT_EQ(store.GetInt("isShowText"), 1);
  EXPECT_TRUE(log.Lines(engine::LogLevel::Warning).empty());
  EXPECT_FALSE(fs::exists(file + ".unreadable-1"));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsSetAsideWhole) {
  fs::create_symlink("/dev/zero", file);
  engine::LogCapture log;
  engine::SettingsStore store(file);
  EXPECT_FALSE(store.HasKey("LoginId"));
  EXPECT_TRUE(log.Contains("cannot be read (not a regular file)"));
  // Checked before any save: loading alone moves the file aside, and the link itself is moved, not
  // what it points to.
  EXPECT_TRUE(fs::is_symlink(file + ".unreadable-1"));
  store.SetInt("isShowText", 1);
  store.Save();
  // The path is free by then, so the save creates an ordinary file there.
  EXPECT_EQ(engine::SettingsStore(file).GetInt("isShowText"), 1);
}

TEST_F(SettingsStoreTest, SaveReplacesTheFileAtomically) {
  engine::SettingsStore store(file);
  store.SetInt("a", 1);
  store.Save();
  // A crash mid-write leaves a stray temporary file; the real file is still whole.
  std::ofstream(file + ".tmp") << "settings-store 1\ni\ta\t";
  // A load looks at the real file only; the half-written one beside it has no say.
  EXPECT_EQ(engine::SettingsStore(file).GetInt("a"), 1);
  store.SetInt("a", 2);
  store.Save();
  EXPECT_EQ(engine::SettingsStore(file).GetInt("a"), 2);
  // The next save also clears away the stray temporary.
  EXPECT_FALSE(fs::exists(file + ".tmp"));
}

TEST_F(SettingsStoreTest, DataDirectoryIsCreatedAndFileNamesStayInside) {
  // Neither "data" nor "nested" exists yet, so missing parents must be created too.
  engine::DataDirectory::Set((dir / "data" / "nested").string());
  EXPECT_TRUE(fs::is_directory(engine::DataDirectory::Path()));
  EXPECT_EQ(engine::DataDirectory::File("Sounds.txt"), (dir / "data" / "nested" / "Sounds.txt").string());
  EXPECT_THROW(engine::DataDirectory::File("../escape"), std::invalid_argument);
  // The setting outlives this test, while the directory it names is deleted in TearDown.
  engine::DataDirectory::Set("");
}
