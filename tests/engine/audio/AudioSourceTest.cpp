/*
 * Drives audio sources on the engine's virtual time and checks when a play ends, what stops it and
 * what gets recorded. No sound has to be heard: Advance moves the clock and IsPlaying is read just
 * before and just after the expected end. Started plays show up in the current AudioOutput and in
 * the platform journal. Clips come from the current manifest, which the fixture fills before each
 * test and which scene data looks up by name.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/Log.h"
#include "engine/PlatformJournal.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClipManifest.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

using engine::AudioClipManifest;
using engine::AudioOutput;
using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioSourceTest : public enginetest::EngineTest {
 protected:
  // The base set-up has to run first. The journal is cleared because one test compares its whole
  // contents, and entries left from an earlier test would break that.
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlatformJournal::Clear();
    oneSecond = AudioClipManifest::Current().Add("Ding", 1.0);
    AudioClipManifest::Current().Add("Theme", 10.0);
  }

  // The clip may be null, which the refusal test uses. The object is created without a parent, so
  // its recorded path is plain "Sound".
  AudioSource* makeSource(std::shared_ptr<const engine::AudioClip> clip, bool loop = false, float pitch = 1) {
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetPitch(pitch);
    return source;
  }

  std::shared_ptr<const engine::AudioClip> oneSecond;
};

TEST_F(AudioSourceTest, OneShotEndsAfterLengthOverPitch) {
  struct Case {
    float pitch;
    double endsAfter;
  };
  // The one-second clip lasts 1 / pitch seconds: 0.5 at pitch 2 and 2.0 at pitch 0.5. Each end is
  // bracketed by 0.05 s, so at pitch 2 the source plays at 0.45 and is done at 0.55.
  for (const Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5f, 2.0}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* source = makeSource(oneSecond, false, c.pitch);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    eng->Advance(c.endsAfter - 0.05);
    EXPECT_TRUE(source->IsPlaying());
    eng->Advance(0.1);
    EXPECT_FALSE(source->IsPlaying());
    // Turning the loop on late must not revive a finished one-shot, as could happen if the state
    // were worked out from the start time and the current loop flag alone.
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying()) << "a play that has ended stays ended";
  }
}

TEST_F(AudioSourceTest, LoopingPlaysOnUntilStoppedOrUnlooped) {
  AudioSource* source = makeSource(oneSecond, true);
  source->Play();
  eng->Advance(2.3);
  EXPECT_TRUE(source->IsPlaying());
  // Unlooped 0.3 s into its third pass, it finishes that pass and ends.
  source->SetLoop(false);
  // 2.3 + 0.6 = 2.9 is still inside the third pass; the next 0.2 leads to 3.1, beyond its end at
  // 3.0.
  eng->Advance(0.6);
  EXPECT_TRUE(source->IsPlaying());
  eng->Advance(0.2);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  eng->Advance(5);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PitchChangeMidPlayStretchesTheRest) {
  AudioSource* source = makeSource(oneSecond);
  source->Play();
  eng->Advance(0.5);
  source->SetPitch(0.5f);  // the remaining half second of clip now takes a second
  // Half a second of clip at pitch 0.5 takes 1 s, so the end moves from 1.0 to 1.5. The checks
  // fall at 1.45 and 1.55.
  eng->Advance(0.95);
  EXPECT_TRUE(source->IsPlaying());
  eng->Advance(0.1);
  EXPECT_FALSE(source->IsPlaying());

  source->SetPitch(0);
  source->Play();
  eng->Advance(30);
  EXPECT_TRUE(source->IsPlaying()) << "a clip at pitch 0 does not advance";
}

TEST_F(AudioSourceTest, PlaysAreRecordedAndJournalled) {
  AudioSource* source = makeSource(AudioClipManifest::Current().Find("Theme"), true);
  // Volume is clamped to the range 0 to 1 at both ends.
  source->SetVolume(1.7f);
  EXPECT_EQ(source->Volume(), 1.0f);
  source->SetVolume(-0.2f);
  EXPECT_EQ(source->Volume(), 0.0f);
  source->SetVolume(0.45f);
  source->SetOutputGroup(engine::AudioMixerGroup("Music"));
  // Time moves before Play so that the recorded game time, 0.5, can be told apart from a default
  // zero.
  eng->Advance(0.5);
  source->Play();

  ASSERT_EQ(AudioOutput::Current().Plays().size(), 1u);
  const auto& play = AudioOutput::Current().Plays()[0];
  EXPECT_EQ(play.clip, "Theme");
  EXPECT_EQ(play.objectPath, "Sound");
  EXPECT_EQ(play.outputGroup, "Music");
  EXPECT_FLOAT_EQ(play.volume, 0.45f);
  EXPECT_TRUE(play.loop);
  EXPECT_NEAR(play.gameTime, 0.5, 1e-6);
  EXPECT_EQ(engine::PlatformJournal::All(), std::vector<std::string>{"sound: Theme"});
}

TEST_F(AudioSourceTest, SourcesThatCannotPlayWarnAndRecordNothing) {
  engine::LogCapture log;
  AudioSource* noClip = makeSource(nullptr);
  noClip->Play();
  AudioSource* hidden = makeSource(oneSecond);
  // This source has a valid clip, so only its inactive object can be the reason for the refusal.
  hidden->gameObject().SetActive(false);
  hidden->Play();
  EXPECT_FALSE(noClip->IsPlaying());
  EXPECT_FALSE(hidden->IsPlaying());
  EXPECT_TRUE(AudioOutput::Current().Plays().empty());
  EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(AudioSourceTest, DeactivatingReclippingOrDestroyingStops) {
  // Looping rules out a natural end, so a stop seen below comes from the deactivation or the clip
  // change. Reactivating does not resume the play.
  AudioSource* source = makeSource(oneSecond, true);
  source->Play();
  source->gameObject().SetActive(false);
  source->gameObject().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->SetClip(AudioClipManifest::Current().Find("Theme"));
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  engine::Ref<AudioSource> ref(source);
  engine::Object::Destroy(&source->gameObject());
  // The reference is tested after a full step, so callers should not read this as a promise that
  // it turns false right at Destroy.
  eng->Step(0.016);
  EXPECT_FALSE(ref) << "a destroyed source tests as absent";
}

TEST_F(AudioSourceTest, SceneDataNamesClipAndSettings) {
  eng->Scenes().AddScene("S", R"(
objects:
  - name: Holder
    components:
      - {type: AudioSource, clip: Ding, loop: true, volume: 0.3, pitch: 1.5, output: Effects}
)");
  eng->LoadFirstScene("S");
  auto* source = GameObject::Find("Holder")->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // The name in the scene resolves to the very object the fixture added, not to an equal one.
  EXPECT_EQ(source->Clip(), oneSecond);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
  EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
  EXPECT_EQ(source->OutputGroup(), engine::AudioMixerGroup("Effects"));

  // A copy shares the clip, and instantiating it does not start a play.
  auto* copy = GameObject::Instantiate(source->gameObject(), nullptr)->GetComponent<AudioSource>();
  EXPECT_EQ(copy->Clip(), oneSecond);
  EXPECT_FALSE(copy->IsPlaying());

  // An unknown clip name fails at creation instead of leaving a source without a clip.
  EXPECT_THROW(engine::ComponentRegistry::Instance().Create("AudioSource", engine::Properties::ParseYaml("clip: Nope")),
               std::runtime_error);
}

}  // namespace
