/*
 * Starts the application with different arguments and checks its exit status, its output and the
 * addresses it asks for. Each test goes through play(), which completes the arguments, runs a
 * script against a fake HTTP client and packs the results into an Outcome. One test follows a good
 * start from scene to scene; the other two expect status 1, an error message and no screen at all.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppRunner.h"
#include "DataDirectory.h"
#include "engine/FakeHttpClient.h"
#include "support/LoopbackConfiguration.h"

namespace {

namespace fs = std::filesystem;

// The status is RunApp's result, or -1 when the arguments did not parse and nothing ran; err then
// holds the parser's message.
struct Outcome {
  int status;
  std::string out, err;
  std::vector<std::string> requested;
};

// A run with a fresh data directory, unless `args` names one.
Outcome play(const std::vector<std::string>& args, const std::string& script) {
  apptest::DataDirectory data;
  std::vector<std::string> all = args;
  if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) all.insert(all.end(), {"--data-dir", data.Path()});
  std::string error;
  const auto options = tolvex::ParseAppOptions(testsupport::WithLoopbackConfiguration(all), error);
  if (!options) {
    ADD_FAILURE() << error;
    return {-1, "", error, {}};
  }
  // Held here as well as passed on, so the requests can still be read once RunApp has returned.
  auto http = std::make_shared<engine::FakeHttpClient>();
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = tolvex::RunApp(*options, in, false, out, err, http);
  Outcome run{status, out.str(), err.str(), {}};
  for (const auto& sent : http->Requests()) run.requested.push_back(sent.url);
  return run;
}

TEST(GameStart, OfflineRunGoesFromTheSplashThroughStartLoadingIntoTheTutorial) {
  // The movie plays out, or a touch ends it; then the start-loading page fills its bar and, with no
  // save yet, the game enters the tutorial.
  for (const char* script : {"wait 5\nwait 3\n", "tap\nwait 3\n"}) {
    SCOPED_TRACE(script);
    const Outcome run = play({"--offline"}, script);
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(run.out.rfind("=== Splash  t=0.50s ===\n", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("  video: SPLASH.mp4\n"), std::string::npos) << run.out;
    // The "===" that closes a header is followed by a newline, not a space, so this lands on the
    // opening of the last header; the 13 characters compared next are the length of "=== Tutorial
    // ".
    const std::size_t last = run.out.rfind("=== ");
    EXPECT_EQ(run.out.compare(last, 13, "=== Tutorial "), 0) << run.out;
    EXPECT_NE(run.out.find("tutorialpage\n", last), std::string::npos) << run.out;
    EXPECT_EQ(run.requested, (std::vector<std::string>{"http://127.0.0.1:9/generate_204"}))
        << "the services started in StartLoading; the test configuration has no location address";
  }
  const Outcome touched = play({"--offline"}, "tap\n");
  EXPECT_NE(touched.out.find("=== StartLoading  t=1.00s ===\nstartloadingpage\n  TOLVEX\n"),
            std::string::npos)
      << touched.out;
}

TEST(GameStart, ABadConfigurationStopsTheStart) {
  const apptest::DataDirectory folder;
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/tolvex.yaml", "No such file or directory"},
      {folder.Path(), "not a regular file"},
  };
  for (const auto& [file, reason] : cases) {
    const Outcome run = play({"--config", file}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tolvex: cannot read the configuration file " + file + ": " + reason + "\n");
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(GameStart, AnUnwritableDataDirectoryStopsTheStartAtOnce) {
  const apptest::DataDirectory folder;
  // This replaces the folder's permissions and leaves out writing. The folder stays empty, so its
  // destructor can still remove it: that takes write permission on the parent.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // The superuser writes through any permissions; no one can make a file in the kernel's folder.
  const std::string data = ::geteuid() == 0 ? "/sys" : folder.Path();
  const Outcome run = play({"--offline", "--data-dir", data}, "wait 5\n");
  EXPECT_EQ(run.status, 1);
  // Only the beginning is compared, since the system's reason follows it; the newline count then
  // holds the message to one line.
  EXPECT_EQ(run.err.rfind("tolvex: the data directory " + data + " cannot be written: ", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
  EXPECT_TRUE(run.out.empty()) << "nothing is played that could not be kept";
}

}  // namespace
