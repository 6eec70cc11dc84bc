/*
 * Exercises the device settings, clipboard, link opener and random source, which are reached
 * through static Current() calls. The fixture empties PlatformJournal after the base SetUp, so a
 * test can compare the whole journal with an exact list. Clipboard writes and opened links leave
 * lines there, while refused links leave warnings in the log instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "../EngineFixture.h"
#include "engine/Log.h"
#include "engine/PlatformJournal.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/PlatformRandom.h"

using namespace engine;

namespace {

class PlatformServicesTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    PlatformJournal::Clear();
  }
};

TEST_F(PlatformServicesTest, DeviceSettingsHaveDefaultsAndStartFreshWithEachEngine) {
  DeviceInfo& device = DeviceInfo::Current();
  EXPECT_FALSE(device.Model().empty());
  EXPECT_FALSE(device.OsName().empty());
  EXPECT_EQ(device.ScreenWidth(), 1080);
  EXPECT_EQ(device.ScreenHeight(), 1920);
  device.SetModel("Pixel Test");
  device.SetScreen(1080, 2400, 400);
  EXPECT_EQ(DeviceInfo::Current().Model(), "Pixel Test");
  EXPECT_EQ(DeviceInfo::Current().ScreenHeight(), 2400);
  EXPECT_THROW(device.SetScreen(0, 100, 400), std::invalid_argument);
  EXPECT_THROW(device.SetScreen(100, 100, 0), std::invalid_argument);

  // Resetting first destroys the old engine before the new one is built; a plain assignment would
  // construct the second while the first still lived. From here on Current() is asked again and
  // the earlier reference is not used.
  eng.reset();
  eng = std::make_unique<Engine>();
  EXPECT_EQ(DeviceInfo::Current().Model(), DeviceInfo().Model());
  EXPECT_EQ(DeviceInfo::Current().ScreenHeight(), 1920);
}

TEST_F(PlatformServicesTest, ClipboardKeepsTextAndJournalsItOnOneLine) {
  EXPECT_EQ(Clipboard::Current().GetText(), "");
  Clipboard::Current().SetText("CODE-123\nsecond");
  EXPECT_EQ(Clipboard::Current().GetText(), "CODE-123\nsecond");
  // The real line break comes back from GetText, but the journal holds a backslash and an n in its
  // place, so one entry stays one line.
  EXPECT_EQ(PlatformJournal::All(), std::vector<std::string>{"clipboard: CODE-123\\nsecond"});
}

TEST_F(PlatformServicesTest, OnlyWebLinksOpen) {
  LogCapture log;
  LinkOpener& links = LinkOpener::Current();
  EXPECT_TRUE(links.Open("https://example.com/privacy"));
  EXPECT_TRUE(links.Open("HTTP://example.com"));
  // Nine inputs, matched by the nine warnings counted below, so a change to this list must change
  // that number too.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "https://", "http:///x",
                              "https://exa mple.com", "https://example.com/\nlink: fake", "example.com", ""}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(links.Open(refused));
  }
  EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://example.com/privacy", "HTTP://example.com"}));
  EXPECT_EQ(PlatformJournal::All(), (std::vector<std::string>{"link: https://example.com/privacy", "link: HTTP://example.com"}));
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 9u);
  // The refused link with a line break in it must not split its warning in two, or its tail would
  // read as an entry of its own.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(PlatformServicesTest, RandomRangesAndSeeding) {
  PlatformRandom& random = PlatformRandom::Current();
  random.Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(random.Int(0, 1000));
  random.Seed(7);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random.Int(0, 1000), first[static_cast<std::size_t>(i)]);

  std::set<int> seen;
  // Only five values are possible, so 500 draws leave practically no chance of missing one.
  for (int i = 0; i < 500; ++i) seen.insert(random.Int(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2})) << "the upper bound is excluded";
  EXPECT_EQ(random.Int(4, 5), 4);

  for (int i = 0; i < 1000; ++i) {
    const float f = random.Float(0.1f, 0.6f);
    ASSERT_GE(f, 0.1f);
    // The upper bound is accepted here, unlike for Int. ASSERT ends the test at the first bad draw
    // instead of reporting up to a thousand.
    ASSERT_LE(f, 0.6f);
  }
  // Equal bounds are a valid range for Float, but an empty one for Int, which throws below.
  EXPECT_EQ(random.Float(0.25f, 0.25f), 0.25f);

  EXPECT_THROW(random.Int(3, 3), std::invalid_argument);
  EXPECT_THROW(random.Float(1, 0), std::invalid_argument);
}

}  // namespace
