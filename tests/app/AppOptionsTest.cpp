/*
 * Checks how ParseAppOptions turns command-line arguments into options and which error text it
 * gives for arguments it refuses. A refused list yields a false result and sets the error string;
 * an accepted one yields an object whose fields and RunsOnRealTime answers are compared. Each test
 * reuses one error string, so a message has to be checked right after the call that set it.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

TEST(AppOptions, ParsesOptionsAndRejectsBadOnes) {
  std::string error;
  auto o = tolvex::ParseAppOptions({"--data-dir", "/tmp/x", "--scene", "Loading", "--script", "s.txt"}, error);
  // ASSERT stops the test here on failure, because the next lines dereference the result.
  ASSERT_TRUE(o);
  EXPECT_EQ(o->dataDirectory, "/tmp/x");
  EXPECT_EQ(o->scene, "Loading");
  EXPECT_EQ(o->scriptFile, "s.txt");
  // A known option at the end of the list has no value to take, which is a different error from an
  // unknown option.
  EXPECT_FALSE(tolvex::ParseAppOptions({"--scene"}, error));
  EXPECT_EQ(error, "option --scene needs a value");
  EXPECT_FALSE(tolvex::ParseAppOptions({"--bogus"}, error));
  EXPECT_EQ(error, "unknown option --bogus");
  EXPECT_TRUE(tolvex::ParseAppOptions({"--help"}, error)->help);
}

TEST(AppOptions, QuietAndSettle) {
  std::string error;
  auto o = tolvex::ParseAppOptions({"--quiet", "--settle", "0.25"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->quiet);
  EXPECT_EQ(o->settleSeconds, 0.25);
  // Without --settle the wait defaults to half a second.
  EXPECT_EQ(tolvex::ParseAppOptions({}, error)->settleSeconds, 0.5);
  // These cover a value below the range, one just above it, a word, and infinity; all four must
  // give the same message.
  for (const char* bad : {"-1", "61", "soon", "inf"}) {
    EXPECT_FALSE(tolvex::ParseAppOptions({"--settle", bad}, error)) << bad;
    EXPECT_EQ(error, "option --settle needs seconds from 0 to 60");
  }
}

TEST(AppOptions, GameConfiguration) {
  std::string error;
  auto o = tolvex::ParseAppOptions({"--config", "my.yaml", "--server", "game.test:5055", "--debug"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->configuration.configFile, "my.yaml");
  EXPECT_EQ(o->configuration.server, "game.test:5055");
  EXPECT_TRUE(o->configuration.debug);
  EXPECT_FALSE(o->configuration.offline);
  EXPECT_TRUE(tolvex::ParseAppOptions({"--offline"}, error)->configuration.offline);
  const auto none = tolvex::ParseAppOptions({}, error)->configuration;
  // The combined condition fails as soon as one of these settings defaults to anything but off,
  // unset or empty.
  EXPECT_FALSE(none.offline || none.debug || none.server || !none.configFile.empty());
  // An online game follows the server's clock, and a person at a terminal the wall clock: real time unless asked
  // otherwise; a script offline plays on virtual time.
  EXPECT_TRUE(o->RunsOnRealTime(false));
  EXPECT_FALSE(tolvex::ParseAppOptions({}, error)->RunsOnRealTime(false));
  EXPECT_TRUE(tolvex::ParseAppOptions({}, error)->RunsOnRealTime(true));
  // An explicit --clock outranks the other signs: virtual holds against a true argument and
  // against a server, and real holds when neither is present.
  EXPECT_FALSE(tolvex::ParseAppOptions({"--clock", "virtual"}, error)->RunsOnRealTime(true));
  EXPECT_FALSE(tolvex::ParseAppOptions({"--server", "game.test:1", "--clock", "virtual"}, error)->RunsOnRealTime(false));
  EXPECT_TRUE(tolvex::ParseAppOptions({"--clock", "real"}, error)->RunsOnRealTime(false));
  // The largest 32-bit unsigned value must still be accepted; the table below tries the number one
  // above it.
  EXPECT_EQ(tolvex::ParseAppOptions({"--seed", "4294967295"}, error)->configuration.seed, 4294967295u);
  EXPECT_FALSE(none.seed);

  struct Bad {
    std::vector<std::string> args;
    const char* error;
  };
  // The server rows try a missing port, port 0 and an overlong host. Among the seeds, 4294967296
  // would wrap to 0 in 32 bits, and 7x shows that a leading digit is not enough. The last row
  // pairs two options that are accepted on their own.
  const Bad bad[] = {
      {{"--server", "game.test"}, "option --server needs HOST:PORT with a port from 1 to 65535"},
      {{"--server", "game.test:0"}, "option --server needs HOST:PORT with a port from 1 to 65535"},
      {{"--server", std::string(100000, 'a') + ":5055"}, "option --server needs HOST:PORT with a port from 1 to 65535"},
      {{"--server"}, "option --server needs a value"},
      {{"--config"}, "option --config needs a value"},
      {{"--clock", "fast"}, "option --clock needs real or virtual"},
      {{"--seed", "-1"}, "option --seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "option --seed needs a whole number from 0 to 4294967295"},
      {{"--seed", "7x"}, "option --seed needs a whole number from 0 to 4294967295"},
      {{"--offline", "--server", "game.test:1"}, "options --offline and --server exclude each other"},
  };
  for (const Bad& b : bad) {
    // The expected message is printed on failure to tell which row broke.
    EXPECT_FALSE(tolvex::ParseAppOptions(b.args, error)) << b.error;
    EXPECT_EQ(error, b.error);
  }
}

TEST(AppOptions, LocalTime) {
  std::string error;
  EXPECT_FALSE(tolvex::ParseAppOptions({}, error)->localTime);
  EXPECT_EQ(tolvex::ParseAppOptions({"--local-time", "2026-11-10 00:00"}, error)->localTime,
            engine::DateTime(2026, 11, 10, 0, 0));
  // Seconds are optional: the call above leaves them out and gets zero, and this one must keep its
  // 30.
  EXPECT_EQ(tolvex::ParseAppOptions({"--local-time", "2026-12-30 23:59:30"}, error)->localTime,
            engine::DateTime(2026, 12, 30, 23, 59, 30));
  // In order: no time, a day that February lacks, hour 24, trailing text, and no date at all.
  for (const char* bad : {"2026-11-10", "2026-02-30 10:00", "2026-11-10 24:00", "2026-11-10 10:00 x", "soon"}) {
    EXPECT_FALSE(tolvex::ParseAppOptions({"--local-time", bad}, error)) << bad;
    EXPECT_EQ(error, "option --local-time needs a date and time \"YYYY-MM-DD HH:MM\"");
  }
}
