/*
 * Checks three helpers against real files: replacing a file atomically, reading a whole file up to
 * a limit, and picking an unused name for a copy. Each test works in a fresh temporary directory
 * that is deleted afterwards, so it may leave links, pipes and oversized files behind. Results are
 * judged from the disk, by contents and by the full listing, so a leftover temporary shows up as
 * well.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/DataDirectory.h"

namespace fs = std::filesystem;

namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "tolvex-files-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> names() const {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir)) out.insert(entry.path().filename().string());
    return out;
  }
  // The id of a process that has ended.
  static pid_t endedProcess() {
    // Once waitpid has reaped the child, its id belongs to no process until the system hands it
    // out again.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }

  fs::path dir;
};

TEST_F(DataFilesTest, StaleTemporaryLinksAreRemovedNeverWrittenThrough) {
  std::ofstream(dir / "victim") << "precious";
  const std::string dead = "Sounds.txt.tmp-" + std::to_string(endedProcess()) + "-7";
  const std::string alive = "Sounds.txt.tmp-1-7";  // the first process never ends
  // All three links lead to the victim, so a writer that opened one of them would overwrite
  // "precious".
  for (const std::string& name : {std::string("Sounds.txt.tmp"), dead, alive}) fs::create_symlink(dir / "victim", dir / name);

  engine::WriteFileAtomically((dir / "Sounds.txt").string(), "the new save");

  EXPECT_EQ(read(dir / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(dir / "Sounds.txt"));
  EXPECT_EQ(read(dir / "Sounds.txt"), "the new save");
  EXPECT_EQ(names(), (std::set<std::string>{"Sounds.txt", "victim", alive}))
      << "the writer's own temporary is renamed; a running writer's is left alone";
}

TEST_F(DataFilesTest, OnlyRegularFilesUpToTheLimitAreReadWhole) {
  std::ofstream(dir / "four") << "abcd";
  std::ofstream(dir / "five") << "abcde";
  std::ofstream(dir / "sparse").close();
  // One byte past the limit is enough to be refused.
  fs::resize_file(dir / "sparse", engine::kWholeFileLimit + 1);  // sparse: it takes no room
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink(dir / "four", dir / "link");
  // The limit is inclusive: four bytes pass with a limit of 4, while the five-byte file below
  // fails.
  EXPECT_EQ(engine::ReadWholeFile((dir / "four").string(), 4), "abcd");
  EXPECT_EQ(engine::ReadWholeFile((dir / "link").string(), 4), "abcd") << "a link to a file reads as the file";

  struct Case {
    std::string path;
    std::size_t limit;
    std::string reason;
  };
  // /dev/zero has no end and opening a pipe without a writer can block, so the kind of file must
  // be settled before reading.
  const Case cases[] = {
      {(dir / "five").string(), 4, "larger than 4 bytes"},
      {(dir / "sparse").string(), engine::kWholeFileLimit, "larger than 16 MB"},
      {"/dev/zero", engine::kWholeFileLimit, "not a regular file"},
      {(dir / "pipe").string(), engine::kWholeFileLimit, "not a regular file"},
      {dir.string(), engine::kWholeFileLimit, "not a regular file"},
      {(dir / "missing").string(), engine::kWholeFileLimit, "No such file or directory"},
  };
  for (const Case& c : cases) {
    try {
      engine::ReadWholeFile(c.path, c.limit);
      ADD_FAILURE() << "read: " << c.path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.reason) << c.path;
    }
  }
}

TEST_F(DataFilesTest, CopyNamesFollowEveryNumberInUse) {
  const std::string save = (dir / "Sounds.txt").string();
  EXPECT_EQ(engine::FreeCopyName(save, "unreadable"), save + ".unreadable-1");
  // The highest number counts, not the first gap: 1 and 41 are taken, "x" is no number, and the
  // link adds 42, which gives 43.
  for (const char* taken : {"Sounds.txt.unreadable-1", "Sounds.txt.unreadable-41", "Sounds.txt.unreadable-x"})
    std::ofstream(dir / taken) << "kept";
  fs::create_symlink(dir / "nowhere", dir / "Sounds.txt.unreadable-42");
  EXPECT_EQ(engine::FreeCopyName(save, "unreadable"), save + ".unreadable-43") << "a dangling link counts as taken";
}

}  // namespace
