#include <gtest/gtest.h>

#include "AppOptions.h"

TEST(AppOptions, ParsesOptionsAndRejectsBadOnes) {
  std::string error;
  auto o = tolvex::ParseAppOptions({"--data-dir", "/tmp/x", "--scene", "Loading", "--script", "s.txt"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->dataDirectory, "/tmp/x");
  EXPECT_EQ(o->scene, "Loading");
  EXPECT_EQ(o->scriptFile, "s.txt");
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
  EXPECT_EQ(tolvex::ParseAppOptions({}, error)->settleSeconds, 0.5);
  for (const char* bad : {"-1", "61", "soon", "inf"}) {
    EXPECT_FALSE(tolvex::ParseAppOptions({"--settle", bad}, error)) << bad;
    EXPECT_EQ(error, "option --settle needs seconds from 0 to 60");
  }
}
