/*
 * Checks that a YAML list of names and lengths parses into a manifest, and that a clip registry
 * built from one hands out shared clip objects. Parse takes the text plus a label for its error
 * messages, while Load takes a path. One test reads the real asset files, so it depends on their
 * contents as well as on the code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MediaManifest.h"
#include "engine/audio/AudioClipManifest.h"

using engine::AudioClipManifest;
using engine::MediaManifest;

TEST(MediaManifestTest, ReadsEntriesInOrderAndRejectsBadOnes) {
  const auto m = MediaManifest::Parse("- {name: A, length: 1.5}\n- {name: B, length: 0}\n", "test");
  ASSERT_EQ(m.Entries().size(), 2u);
  EXPECT_EQ(m.Entries()[0].name, "A");
  EXPECT_EQ(m.LengthOf("A"), 1.5);
  EXPECT_EQ(m.LengthOf("B"), 0.0);
  EXPECT_FALSE(m.LengthOf("a")) << "names match letter for letter";

  // In order: a map instead of a list, a missing length, a negative one, a non-number, a repeated
  // name, and an entry that is not a map.
  for (const char* bad : {"{name: A, length: 1}", "- {name: A}", "- {name: A, length: -1}", "- {name: A, length: x}",
                          "- {name: A, length: 1}\n- {name: A, length: 2}", "- [A, 1]"}) {
    SCOPED_TRACE(bad);
    try {
      MediaManifest::Parse(bad, "manifest.yaml");
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("manifest.yaml"), std::string::npos) << e.what();
    }
  }
  // A missing file gives an empty manifest instead of an exception.
  EXPECT_TRUE(MediaManifest::Load("/nonexistent/audio.yaml").Entries().empty());
}

TEST(MediaManifestTest, ShippedManifestsLoad) {
  for (const char* file : {"/manifest/audio.yaml", "/manifest/video.yaml"}) {
    const auto m = MediaManifest::Load(std::string(TOLVEX_ASSETS_DIR) + file);
    EXPECT_FALSE(m.Entries().empty()) << file;
  }
  const auto video = MediaManifest::Load(std::string(TOLVEX_ASSETS_DIR) + "/manifest/video.yaml");
  // value_or(0) makes a missing entry fail just like a zero length.
  for (const char* movie : {"SPLASH.mp4", "earn_tolvex_tutorial.mp4", "my_Stocks_tolvex_tutorial1.mp4",
                            "net_worth_tolvex_tutorial.mp4", "ifc_tolvex_tut.mp4"})
    EXPECT_GT(video.LengthOf(movie).value_or(0), 0) << movie;
}

TEST(AudioClipManifestTest, FindsClipsByIdentity) {
  AudioClipManifest clips(MediaManifest::Parse("- {name: Ding, length: 0.5}", "test"));
  const auto ding = clips.Find("Ding");
  ASSERT_NE(ding, nullptr);
  EXPECT_EQ(ding->Length(), 0.5);
  // Compares pointers, so an equal copy would not pass.
  EXPECT_EQ(clips.Find("Ding"), ding) << "one clip object per name";
  EXPECT_EQ(clips.Find("Dong"), nullptr);
  EXPECT_THROW(clips.Add("Ding", 1), std::invalid_argument);
  EXPECT_THROW(clips.Add("Nan", std::nan("")), std::invalid_argument);
}
