/*
 * Runs the movie player on simulated time, with no real files: each movie is a name and a length
 * in the manifest. The fixture collects every Finished notification in order, and the tests check
 * that list after a natural end, a skip, a replacement and an unknown name. The platform journal
 * shows which movies were really handed on to be played.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/Log.h"
#include "engine/PlatformJournal.h"
#include "engine/Time.h"
#include "engine/video/VideoPlayer.h"

using engine::VideoPlayer;
using engine::VideoScaling;

namespace {

class VideoPlayerTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tests compare the entire journal, so lines left from earlier work would break them.
    engine::PlatformJournal::Clear();
    player = &VideoPlayer::Current();
    player->Manifest().Add("SPLASH.mp4", 4.0);
    player->Manifest().Add("tutorial.mp4", 30.0);
    // The listener writes into this fixture's own list, which therefore holds one entry per
    // notification, in the order they came.
    player->Finished.Add(engine::Delegate<const std::string&>::Bind(
        this, "finished", [this](const std::string& file) { finished.push_back(file); }));
  }

  VideoPlayer* player = nullptr;
  std::vector<std::string> finished;
};

TEST_F(VideoPlayerTest, EndsByItselfAfterItsLength) {
  player->Play("SPLASH.mp4");
  EXPECT_EQ(player->CurrentFile(), "SPLASH.mp4");
  EXPECT_EQ(player->CurrentScaling(), VideoScaling::AspectFill);
  EXPECT_EQ(engine::PlatformJournal::All(), std::vector<std::string>{"video: SPLASH.mp4"});
  // The movie lasts 4 s: at 3.9 s it still plays, and the next 0.2 s takes it to 4.1 s, past its
  // end.
  eng->Advance(3.9);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(finished.empty());
  eng->Advance(0.2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"SPLASH.mp4"});
  eng->Advance(5);
  EXPECT_EQ(finished.size(), 1u) << "one notification per play";
}

TEST_F(VideoPlayerTest, RealTimeRunsTheMovieWhateverTheTimeScale) {
  // A scale of 0 stops scaled game time, so the movie can only end here if it counts unscaled
  // time.
  engine::Time::SetTimeScale(0);
  player->Play("SPLASH.mp4");
  eng->Advance(4.1);
  EXPECT_EQ(finished, std::vector<std::string>{"SPLASH.mp4"});
}

TEST_F(VideoPlayerTest, TapEndsItAtOnce) {
  EXPECT_FALSE(player->Skip()) << "a tap with no movie is not used up";
  player->Play("tutorial.mp4", VideoScaling::StretchToFill);
  EXPECT_EQ(player->CurrentScaling(), VideoScaling::StretchToFill);
  eng->Advance(1);
  EXPECT_TRUE(player->Skip());
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(finished, std::vector<std::string>{"tutorial.mp4"});
  // In all 41 s pass, beyond the movie's 30 s, so a skipped movie that still ran out its length
  // would show up as a second entry.
  eng->Advance(40);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(VideoPlayerTest, ANewMovieEndsTheOldOne) {
  player->Play("tutorial.mp4");
  player->Play("SPLASH.mp4");
  // The old movie's notification arrives within the second Play call, with no frame in between;
  // SPLASH.mp4 is not in the list as it is still running.
  EXPECT_EQ(finished, std::vector<std::string>{"tutorial.mp4"});
  EXPECT_EQ(player->CurrentFile(), "SPLASH.mp4");
}

TEST_F(VideoPlayerTest, UnknownMovieIsAnErrorThatStillEnds) {
  engine::LogCapture log;
  player->Play("missing.mp4");
  EXPECT_TRUE(log.Contains("missing.mp4"));
  EXPECT_TRUE(engine::PlatformJournal::All().empty());
  // One short frame is enough for the notification, so code waiting for the end of a movie goes on
  // even when the file is unknown.
  eng->Step(0.016);
  EXPECT_EQ(finished, std::vector<std::string>{"missing.mp4"});
}

}  // namespace
