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
