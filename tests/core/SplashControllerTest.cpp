/*
 * Runs the splash scene from the game's assets and follows it into StartLoading, once by letting
 * the movie end and once by skipping it. Both roads must finish with the StartLoading scene active
 * and the start-loading state set. Engine time moves only when a test advances it, so the tests
 * can look just before and just after the switch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ServiceFixture.h"
#include "game/GameRegistration.h"
#include "core/HttpService.h"
#include "core/MM.h"
#include "engine/Engine.h"
#include "engine/FakeHttpClient.h"
#include "engine/GameObject.h"
#include "engine/video/VideoPlayer.h"
#include "core/IStateManager.h"

namespace {

// The game's own scenes from its assets folder.
class Splash : public coretest::ServiceTest {
 protected:
  // Components are registered and the fake HTTP client is installed before the scene loads, so
  // both are in place when its objects start.
  void SetUp() override {
    gameAssets = true;
    ServiceTest::SetUp();
    tolvex::RegisterGameComponents();
    tolvex::HttpService::Install(std::make_shared<engine::FakeHttpClient>());
    eng->LoadFirstScene("Splash");
  }
  engine::VideoPlayer& video() { return engine::VideoPlayer::Current(); }
  bool canvasShown() { return engine::GameObject::Find("Canvas") != nullptr; }
};

TEST_F(Splash, PlaysTheMovieThenLoadsStartLoading) {
  EXPECT_EQ(video().CurrentFile(), "SPLASH.mp4");
  EXPECT_EQ(video().CurrentScaling(), engine::VideoScaling::AspectFill);
  EXPECT_FALSE(canvasShown());
  // The checks at 3.9 s and 4.1 s enclose both the end of the movie and the scene load.
  eng->Advance(3.9);
  EXPECT_TRUE(video().IsPlaying());
  EXPECT_EQ(eng->ActiveSceneName(), "Splash");
  eng->Advance(0.2);
  EXPECT_FALSE(video().IsPlaying());
  EXPECT_EQ(eng->ActiveSceneName(), "StartLoading");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), tolvex::Enumerators::ApplicationState::STATE_START_LOADING);
}

TEST_F(Splash, ATouchEndsTheMovieAndTheLoadFollowsTwoFrameEndsLater) {
  ASSERT_TRUE(video().Skip());
  EXPECT_TRUE(canvasShown()) << "the canvas shows once the movie has played";
  eng->Step(1.0 / 60);
  EXPECT_EQ(eng->ActiveSceneName(), "Splash");
  eng->Step(1.0 / 60);
  EXPECT_EQ(eng->ActiveSceneName(), "StartLoading");
  EXPECT_EQ(tolvex::MM::StateManager().AppState(), tolvex::Enumerators::ApplicationState::STATE_START_LOADING);
  EXPECT_TRUE(engine::GameObject::Find("Main")->LivesAcrossLoads());
  eng->Advance(2.0);
  EXPECT_EQ(eng->ActiveSceneName(), "StartLoading") << "the splash loads the next scene once";
}

}  // namespace
