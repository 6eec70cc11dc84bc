/*
 * Loads the game's content files and checks that good ones are accepted and broken ones are
 * refused with a ContentError that names the file and the problem. The fixture copies the content
 * folder to a temporary place, a test damages one file there, and loadError() turns the outcome
 * into text to search. reset() must run before each new damage, or the previous one would still be
 * in place and could be reported instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/ContentError.h"
#include "content/ContentTables.h"

namespace fs = std::filesystem;
using tolvex::ContentError;
using tolvex::ContentTables;

namespace {

// A private copy of the game's content files that a test may break.
class ScratchAssets : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { fs::remove_all(root_); }

  // Starts again from a fresh copy.
  void reset() {
    root_ = fs::temp_directory_path() /
            ("tolvex-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder name depends only on the test's name, so a run that was cut short may have left
    // files behind. They go first, or a file deleted or added by that run would distort this one.
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(TOLVEX_ASSETS_DIR) / "content", root_ / "content", fs::copy_options::recursive);
  }

  fs::path file(const std::string& name) const { return root_ / "content" / name; }
  std::string read(const std::string& name) const {
    // Binary mode here and in write() keeps line endings as they are, which the multi-line search
    // strings and the \r\n case rely on.
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary | std::ios::trunc) << text;
  }
  // Replaces the first occurrence of `from` in a content file.
  void edit(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = read(name);
    const size_t at = text.find(from);
    // A fatal assertion leaves only this function. When the searched text is gone from the content
    // file, the failure is recorded, the file stays unedited and the calling test goes on.
    ASSERT_NE(at, std::string::npos) << from;
    write(name, text.replace(at, from.size(), to));
  }
  // The message of the ContentError that loading raises, empty when loading succeeds.
  std::string loadError() const {
    try {
      ContentTables::Load(root_);
    } catch (const ContentError& e) {
      // Only ContentError is turned into text. Another exception type passes through and fails the
      // test, so loaders have to wrap what their parsers throw.
      return e.what();
    }
    return "";
  }

  fs::path root_;
};

}  // namespace

TEST(ContentTables, GameAssetsLoadOnceIntoTheSharedTables) {
  const ContentTables tables = ContentTables::Load();
  EXPECT_EQ(tables.clientTable.client.size(), 15u);
  EXPECT_EQ(tables.itemTable.smallItem[0].brand, ContentTables::Shared().itemTable.smallItem[0].brand);
  // Comparing addresses shows that repeated calls hand out one shared object, not equal copies.
  EXPECT_EQ(&ContentTables::Shared(), &ContentTables::Shared());
}

TEST_F(ScratchAssets, CopyLoads) { EXPECT_EQ(loadError(), ""); }

TEST_F(ScratchAssets, MissingFolderOrFileNamesTheFile) {
  EXPECT_THROW(ContentTables::Load(root_ / "nowhere"), ContentError);
  for (const char* name : {"vanity_items.yaml", "news.yaml", "bot_names.txt"}) {
    reset();
    fs::remove(file(name));
    const std::string error = loadError();
    EXPECT_NE(error.find(name), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
  }
}

TEST_F(ScratchAssets, MalformedTextFilesNameTheFileAndTheProblem) {
  // Each case swaps one piece of one file. The catalogue must list its kinds and levels in a fixed
  // order, so changing SHOES level 1 to 2 is reported as the expected place, SHOES level 1. The
  // inserted GIRLFRIEND level 6 breaks that order too, yet the message must give the count, 36
  // instead of 35.
  const struct {
    const char* file;
    const char* from;
    const char* to;
    const char* problem;
  } cases[] = {
      {"vanity_items.yaml", "items:", "items: [", "not valid YAML"},
      {"vanity_items.yaml", "kind: SHOES\n    level: 1", "kind: SHOES\n    level: 2", "expected SHOES level 1"},
      {"vanity_items.yaml", "kind: CAR\n    level: 0", "kind: WATCH\n    level: 0", "expected CAR level 0"},
      {"vanity_items.yaml", "level: 3", "level: three", "not a whole number"},
      {"vanity_items.yaml", "brand: \"FLIPWHACK\"", "maker: \"FLIPWHACK\"", "no text 'brand'"},
      {"vanity_items.yaml", "  - kind: GIRLFRIEND\n    level: 5",
       "  - kind: GIRLFRIEND\n    level: 6\n  - kind: GIRLFRIEND\n    level: 5", "36 entries, 35 expected"},
      {"news.yaml", "bad:", "worse:", "no list 'bad'"},
      {"news.yaml",
       "  - headline: \"CEO SKIPS VACATION\"\n    story: \"CHIEF EXECUTIVE CANCELS YACHT TRIP TO WORK WEEKENDS, "
       "SHAREHOLDERS WEEP WITH JOY.\"\n",
       "", "'good' holds 29 entries, 30 expected"},
      {"news.yaml", "    story: \"CHIEF EXECUTIVE LAST SEEN", "    tale: \"CHIEF EXECUTIVE LAST SEEN", "no text 'story'"},
  };
  for (const auto& c : cases) {
    reset();
    edit(c.file, c.from, c.to);
    const std::string error = loadError();
    EXPECT_NE(error.find(c.file), std::string::npos) << c.problem << ": " << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << c.problem << ": " << error;
  }
}

TEST_F(ScratchAssets, MalformedBotNames) {
  // Refused are an empty file, a blank line between names, and a space before or after a name.
  for (const char* text : {"", "Otter\n\nBadger\n", "Otter\n Badger\n", "Otter\nBadger \n"}) {
    reset();
    write("bot_names.txt", text);
    const std::string error = loadError();
    EXPECT_NE(error.find("bot_names.txt"), std::string::npos) << '"' << text << "\": " << error;
  }
  reset();
  // Windows line endings and a last line without a line break are both acceptable.
  write("bot_names.txt", "Otter\r\nBadger");
  EXPECT_EQ(loadError(), "");
}
