/*
 * Drives the sound service frame by frame on virtual time and checks what was played, what is
 * still tracked and how loud it is. A request to play only sets a timer; the source starts on a
 * later tick, joins the list of played sounds and is dropped from it after it ends. One source
 * carries the background music, and a change of track fades it out, swaps its clip and fades it in
 * again. Most tests therefore call start(), make requests, advance frames and only then compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "core/SoundHolderComponent.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "core/IDataManager.h"

using soundtest::MusicCode;
using soundtest::SFXCode;
using tolvex::MM;

namespace {

class SoundManagerTest : public soundtest::SoundTest {
 protected:
  // Before each case of a table: from the second on, a new run with fresh services, an empty
  // settings store and no recorded plays.
  void nextRun() {
    // The first case uses the services and the empty store that SetUp has just made. Later cases
    // drop the locator, and the next call to service() builds a new one.
    if (runs++ == 0) return;
    tolvex::GameClient::DestroyInstance();
    settings->DeleteAll();
    engine::AudioOutput::Current().Clear();
  }
  std::size_t musicEntries() {
    // An entry carries both a music and an effect code, one of them None, so a music code other
    // than None marks a music entry.
    return static_cast<std::size_t>(std::count_if(sounds().PlayedSounds().begin(), sounds().PlayedSounds().end(),
                                                  [](const auto& e) { return e.soundCode != MusicCode::None; }));
  }
  bool played(const std::string& clip) {
    // Looks through the record of all starts since the last Clear, so it also finds sounds that
    // have already ended.
    return std::any_of(plays().begin(), plays().end(), [&](const auto& p) { return p.clip == clip; });
  }
  std::string backgroundClip() {
    // The placeholder lets a missing source or clip show up as a readable mismatch in place of a
    // crash.
    return background() && background()->Clip() ? background()->Clip()->Name() : std::string("(none)");
  }
  // Starts the background music and lets it begin.
  void startMusic(MusicCode code = MusicCode::vantor_maintheme_01) {
    service().PlayMusic(code, true, 0);
    frame();
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(background(), nullptr);
  }

  // Each test gets a fixture object of its own, so the count starts at 0 every time.
  int runs = 0;
};

constexpr float fadeStep = 5.0f / 60.0f;  // one frame's fade at 60 frames per second and pitch 1

TEST_F(SoundManagerTest, InitMakesTheContainerAndLoadsTheHolderInOrder) {
  int loaded = 0;
  // Subscribed before start(), because the event is raised during Init and a later subscriber
  // would miss the first load. Calling service() builds the services without running their Init.
  service().SoundsLoadedEvent().Add(engine::Delegate<>::Bind(this, "loaded", [&] { ++loaded; }));
  start();

  engine::GameObject* container = engine::GameObject::Find("Main/SoundContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(sounds().Container(), container);
  EXPECT_EQ(container->ChildCount(), 0u);

  std::vector<MusicCode> music;
  for (const auto& entry : sounds().LoadedMusic()) music.push_back(entry.musicCode);
  EXPECT_EQ(music,
            (std::vector{MusicCode::vantor_maintheme_01, MusicCode::InGame_Office_Extended1, MusicCode::Office_Test}));
  std::vector<SFXCode> effects;
  for (const auto& entry : sounds().LoadedSFx()) effects.push_back(entry.sfxCode);
  EXPECT_EQ(effects, (std::vector{SFXCode::UI_keyboard_press, SFXCode::Wheel_Spin_Ding, SFXCode::Bob_Email_0}));
  // The service hands out the very clip object of the manifest, not a copy, so pointers can be
  // compared.
  EXPECT_EQ(service().GetSound(SFXCode::Wheel_Spin_Ding), engine::AudioClipManifest::Current().Find("Wheel_Spin_Ding"));
  // A valid code whose clip isn't in the holder gives null and no error.
  EXPECT_EQ(service().GetSound(SFXCode::Upgrade_Car), nullptr);

  EXPECT_EQ(loaded, 1);
  // Index 2 is the part that the sound service marks as loaded.
  EXPECT_TRUE(MM::DataManager().LoadingParts()[2]);
  EXPECT_EQ(service().ClientsSounds().size(), 5u);
  EXPECT_EQ(service().CurrentMusicClip(), nullptr);
  EXPECT_EQ(sounds().CurrentPitch(), 1.0f);
}

TEST_F(SoundManagerTest, AClipNamingNoCodeIsSkippedAndTheRestLoads) {
  engine::LogCapture log;
  // The unknown clip comes first in one list and in the middle of the other, so loading has to go
  // on after it in both.
  start(holderYaml("Mystery, Office_Test", "UI_keyboard_press, Mystery, Bob_Email_0"));
  EXPECT_EQ(sounds().LoadedMusic().size(), 1u);
  ASSERT_EQ(sounds().LoadedSFx().size(), 2u);
  // Bob_Email_0 moves up to index 1; the skipped clip leaves no empty entry behind.
  EXPECT_EQ(sounds().LoadedSFx()[1].sfxCode, SFXCode::Bob_Email_0);
  EXPECT_TRUE(log.Contains("'Mystery' names no effect")) << "reported";
  EXPECT_TRUE(log.Contains("'Mystery' names no track"));
  EXPECT_TRUE(MM::DataManager().LoadingParts()[2]);
}

TEST_F(SoundManagerTest, WithoutHolderOrMainNothingLoadsButStartUpGoesOn) {
  engine::LogCapture log;
  addClips();
  // Neither Main nor the holder exists here, so the container has no parent to attach to and there
  // is nothing to load.
  loadScene("Bare", "objects:\n  - name: Canvas\n");
  client().InitServices();

  EXPECT_TRUE(log.Contains("no sound holder at 'Canvas/SoundHolder'"));
  EXPECT_TRUE(sounds().LoadedSFx().empty());
  EXPECT_TRUE(MM::DataManager().LoadingParts()[2]) << "start-up must not wait for ever";
  ASSERT_NE(sounds().Container(), nullptr);
  EXPECT_TRUE(sounds().Container()->LivesAcrossLoads()) << "sounds outlive scene loads without Main too";

  // Asking for a sound when no clip was loaded has to pass quietly.
  service().PlaySound(SFXCode::UI_keyboard_press);
  frame();
  EXPECT_TRUE(plays().empty());
}

TEST_F(SoundManagerTest, AnEffectStartsOnALaterTickWithItsSettings) {
  start();
  service().SetCurrentPitch(1.5f);
  engine::GameObject* anchor = engine::GameObject::Create("Anchor");
  // Lies away from the origin, so a source that ignored the anchor would be noticed below.
  anchor->transform().localPosition = engine::Vector3(3, 4, 0);

  service().PlaySound(SFXCode::Wheel_Spin_Ding, false, anchor, 0, true);
  EXPECT_TRUE(plays().empty()) << "never within the call, not even without a delay";
  // The list holds started sounds only; a waiting request isn't in it yet.
  EXPECT_TRUE(sounds().PlayedSounds().empty());
  frame();
  ASSERT_EQ(plays().size(), 1u);
  const auto& record = plays()[0];
  EXPECT_EQ(record.clip, "Wheel_Spin_Ding");
  EXPECT_EQ(record.objectPath, "Main/SoundContainer/Wheel_Spin_Ding");
  EXPECT_EQ(record.outputGroup, "Master");
  EXPECT_FLOAT_EQ(record.volume, 1.0f);
  EXPECT_FLOAT_EQ(record.pitch, 1.5f);
  EXPECT_FALSE(record.loop);
  const auto journal = engine::PlatformJournal::All();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "sound: Wheel_Spin_Ding"), journal.end())
      << "the front-end shows it";

  ASSERT_EQ(sounds().PlayedSounds().size(), 1u);
  const auto& entry = sounds().PlayedSounds()[0];
  EXPECT_EQ(entry.SFxCode, SFXCode::Wheel_Spin_Ding);
  EXPECT_EQ(entry.soundCode, MusicCode::None);
  const engine::Vector3 where = entry.source->gameObject().transform().Position();
  EXPECT_FLOAT_EQ(where.x, 3);
  EXPECT_FLOAT_EQ(where.y, 4);

  // A delay of 0.5 s, no position, no group: the origin and the plain output.
  service().PlaySound(SFXCode::UI_keyboard_press, false, nullptr, 0.5f);
  // 27 frames at 60 per second are 0.45 s, short of the delay. The next 5 bring it to about 0.53
  // s, so the sound starts in between.
  frames(27);
  EXPECT_EQ(plays().size(), 1u);
  frames(5);
  ASSERT_EQ(plays().size(), 2u);
  EXPECT_EQ(plays()[1].outputGroup, "");
  // The pitch set at the top stays in force for later effects.
  EXPECT_FLOAT_EQ(plays()[1].pitch, 1.5f);

  service().PlaySound(SFXCode::Upgrade_Car);  // no clip loaded: nothing, silently
  service().PlaySound(SFXCode::None);
  frames(2);
  EXPECT_EQ(plays().size(), 2u);
}

TEST_F(SoundManagerTest, FinishedSourcesAreDroppedAndLoopsStay) {
  start();
  service().PlaySound(SFXCode::UI_keyboard_press);  // 0.25 s
  service().PlaySound(SFXCode::Wheel_Spin_Ding, true);
  frame();
  EXPECT_EQ(sounds().PlayedSounds().size(), 2u);
  EXPECT_EQ(containerChildren(), 2u);

  // The key press lasts 0.25 s, or 15 frames, so 20 frames see it end and its entry and object
  // removed.
  frames(20);
  ASSERT_EQ(sounds().PlayedSounds().size(), 1u);
  EXPECT_EQ(sounds().PlayedSounds()[0].SFxCode, SFXCode::Wheel_Spin_Ding);
  EXPECT_EQ(containerChildren(), 1u) << "the finished sound's object is gone";

  // Two seconds, twice the length of the clip, so it has come round at least once.
  frames(120);
  EXPECT_EQ(sounds().PlayedSounds().size(), 1u) << "a loop never ends by itself";

  // Destroys the object behind the service's back. The entry is left with a source that no longer
  // exists, and the service has to notice that by itself.
  engine::Object::Destroy(&sounds().PlayedSounds()[0].source->gameObject());
  frames(2);
  EXPECT_TRUE(sounds().PlayedSounds().empty()) << "an entry whose source is gone is dropped";
  EXPECT_EQ(containerChildren(), 0u);
}

TEST_F(SoundManagerTest, StoppingAnEffectDropsEverySourceOfItAndItsWaitingPlays) {
  start();
  startMusic();
  service().PlaySound(SFXCode::Wheel_Spin_Ding, true);
  service().PlaySound(SFXCode::Wheel_Spin_Ding, true);
  service().PlaySound(SFXCode::UI_keyboard_press, true);
  frame();
  // The music, two sources of the wheel sound and one key press.
  ASSERT_EQ(sounds().PlayedSounds().size(), 4u);
  EXPECT_TRUE(service().CheckIsSFxPlaying(SFXCode::Wheel_Spin_Ding));

  service().StopCertainSound(SFXCode::Wheel_Spin_Ding);
  EXPECT_EQ(sounds().PlayedSounds().size(), 2u) << "both sources of the effect, at once";
  EXPECT_FALSE(service().CheckIsSFxPlaying(SFXCode::Wheel_Spin_Ding));
  EXPECT_TRUE(service().CheckIsSFxPlaying(SFXCode::UI_keyboard_press));
  // Music entries have None as their effect code. Matching on None like on any other code would
  // therefore remove the background music.
  service().StopCertainSound(SFXCode::None);
  service().RemoveTargerSfx(SFXCode::None);
  EXPECT_EQ(musicEntries(), 1u) << "None names no effect, so the music plays on";
  EXPECT_TRUE(sounds().CheckIsMusicPlaying(MusicCode::vantor_maintheme_01));
  // The entries go within the call, but the objects are counted only after a tick.
  frame();
  EXPECT_EQ(containerChildren(), 2u);

  // A play still waiting on its timer is cancelled with the rest; other codes' plays are not.
  const std::size_t before = plays().size();
  service().PlaySound(SFXCode::Wheel_Spin_Ding);
  service().PlaySound(SFXCode::Bob_Email_0);
  // Even a play without delay waits for the next tick, so it can still be cancelled here.
  service().StopCertainSound(SFXCode::Wheel_Spin_Ding);
  service().PlaySound(SFXCode::Wheel_Spin_Ding, false, nullptr, 0.2f);
  // The second way to remove an effect has to cancel waiting plays too, here one due after 0.2 s.
  service().RemoveTargerSfx(SFXCode::Wheel_Spin_Ding);
  // Half a second, well past the 0.2 s delay, so a timer that had survived would have fired by
  // now.
  frames(30);
  // Only the e-mail line started, which shows that cancelling goes by code and doesn't clear all
  // timers.
  ASSERT_EQ(plays().size(), before + 1);
  EXPECT_EQ(plays().back().clip, "Bob_Email_0");
}

TEST_F(SoundManagerTest, VolumeMatrix) {
  using Op = std::function<void(tolvex::ISoundManager&)>;
  // Operations take the service as an argument, because the table is built once while every case
  // after the first runs on new services.
  const Op sfx0 = [](auto& s) { s.VolumeSounds(0); };
  const Op music0 = [](auto& s) { s.VolumeMusic(0); };
  const Op music1 = [](auto& s) { s.VolumeMusic(1); };
  const Op adStarts = [](auto& s) { s.StopAllMusicAndSound(); };
  const Op adEnds = [](auto& s) { s.PlayAll(); };
  struct Case {
    // Each case gives the stored settings, the calls made while both sounds play, and the volumes
    // expected of the music and the effect at the end.
    const char* what;
    float storedMusic, storedSfx;
    std::vector<Op> ops;
    float music, effect;
  };
  // Music plays at 0.45 times its setting and effects at the setting itself. A stored music volume
  // of 0.5 gives 0.225, and 0.8 gives 0.36. After an ad both are worked out again from the stored
  // values, so music that was off stays off.
  const Case cases[] = {
      {"stored volumes apply when sources start", 1, 1, {}, 0.45f, 1},
      {"half music volume", 0.5f, 0.8f, {}, 0.225f, 0.8f},
      {"effects off leaves the music", 1, 1, {sfx0}, 0.45f, 0},
      {"music off silences only the music", 1, 1, {music0}, 0, 1},
      {"an ad mutes every source", 1, 1, {adStarts}, 0, 0},
      {"music off, effects on, then an ad", 0, 1, {adStarts, adEnds}, 0, 1},
      {"an ad gives the stored volumes back", 0.8f, 0.6f, {adStarts, adEnds}, 0.36f, 0.6f},
      {"the music volume during an ad reaches only the music", 1, 1, {adStarts, music1}, 0.45f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nextRun();
    // Written after nextRun(), which empties the store, and before the sources start, since they
    // take their volume from these settings.
    settings->SetFloat("musicVolume", c.storedMusic);
    settings->SetFloat("sfxVolume", c.storedSfx);
    start();
    service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0);
    // Looped, so the effect can't end and drop out of the list while the case runs.
    service().PlaySound(SFXCode::Wheel_Spin_Ding, true);
    frame();
    for (const Op& op : c.ops) op(service());
    ASSERT_NE(background(), nullptr);
    const auto effect = std::find_if(sounds().PlayedSounds().begin(), sounds().PlayedSounds().end(),
                                     [](const auto& e) { return e.SFxCode == SFXCode::Wheel_Spin_Ding; });
    ASSERT_NE(effect, sounds().PlayedSounds().end());
    EXPECT_NEAR(background()->Volume(), c.music, 1e-6);
    EXPECT_NEAR(effect->source->Volume(), c.effect, 1e-6);
    EXPECT_TRUE(background()->IsPlaying() && effect->source->IsPlaying()) << "muted sources keep playing";
  }

  // Sources started during an ad get their normal volume.
  nextRun();
  start();
  service().StopAllMusicAndSound();
  // The mute above acts on sources that exist at that moment and isn't remembered for new ones.
  service().PlaySound(SFXCode::UI_keyboard_press);
  frame();
  EXPECT_FLOAT_EQ(plays().back().volume, 1.0f);
}

TEST_F(SoundManagerTest, AFreshInstallReadsAndKeepsFullVolume) {
  start();
  // Nothing is stored by start-up itself. The first read returns 1 and also writes it, which is
  // why both keys exist two lines later.
  EXPECT_FALSE(settings->HasKey("musicVolume"));
  EXPECT_EQ(service().GetVolume(true), 1.0f);
  EXPECT_EQ(service().GetVolume(false), 1.0f);
  EXPECT_TRUE(settings->HasKey("musicVolume") && settings->HasKey("sfxVolume"));
  // Setting a volume stores it too, and GetVolume reads it back: true asks for the music, false
  // for the effects. No source has to be playing.
  service().VolumeMusic(0);
  service().VolumeSounds(0.25f);
  EXPECT_EQ(service().GetVolume(true), 0.0f);
  EXPECT_EQ(service().GetVolume(false), 0.25f);
}

TEST_F(SoundManagerTest, TheFirstTrackBecomesTheBackgroundAndTheSameTrackIsKept) {
  start();
  service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0.1f);
  // The delay of 0.1 s is 6 frames, so nothing plays after 3 and the track is running after 8.
  frames(3);
  EXPECT_EQ(background(), nullptr) << "the delay applies to the first start";
  frames(5);
  ASSERT_NE(background(), nullptr);
  EXPECT_EQ(backgroundClip(), "vantor_maintheme_01");
  EXPECT_NEAR(background()->Volume(), 0.45f, 1e-6);
  EXPECT_NEAR(plays().back().volume, 0.45f, 1e-6);
  EXPECT_TRUE(background()->Loop());
  EXPECT_EQ(service().CurrentMusicClip(), service().GetSound(MusicCode::vantor_maintheme_01));
  EXPECT_EQ(sounds().PlayedSounds()[0].soundCode, MusicCode::vantor_maintheme_01);
  EXPECT_EQ(sounds().PlayedSounds()[0].SFxCode, SFXCode::None);

  const std::size_t before = plays().size();
  // Asks for no loop and a delay of 2 s, both different from the running track, so any effect of
  // the request would show in the checks below.
  service().PlayMusic(MusicCode::vantor_maintheme_01, false, 2);  // the same track: nothing changes
  service().PlayMusic(MusicCode::None, false, 0);                 // no clip: nothing changes
  // 2.5 s, longer than the requested delay, so a timer set by mistake would have fired.
  frames(150);
  EXPECT_EQ(plays().size(), before);
  EXPECT_EQ(backgroundClip(), "vantor_maintheme_01");
  EXPECT_TRUE(background()->Loop());
  EXPECT_NEAR(background()->Volume(), 0.45f, 1e-6);
}

TEST_F(SoundManagerTest, ATrackChangeFramebyFrame) {
  start();
  startMusic();
  // Kept so that every frame can check that the change reuses this source and doesn't create a
  // second one.
  engine::AudioSource* source = background();
  service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
  EXPECT_NEAR(source->Volume(), 0.45f, 1e-6) << "nothing changes within the call";

  struct Step {
    const char* clip;
    float volume;
  };
  // One entry per frame. Five steps of about 0.083 take 0.45 down to about 0.033; the sixth would
  // go below zero, so it stops at 0 and swaps the clip. Going up, five steps reach about 0.417,
  // and the sixth is held at 0.45 and not let through to 0.5.
  const Step trace[] = {
      {"vantor_maintheme_01", 0.45f - 1 * fadeStep},
      {"vantor_maintheme_01", 0.45f - 2 * fadeStep},
      {"vantor_maintheme_01", 0.45f - 3 * fadeStep},
      {"vantor_maintheme_01", 0.45f - 4 * fadeStep},
      {"vantor_maintheme_01", 0.45f - 5 * fadeStep},
      {"InGame_Office_Extended1", 0},  // silence reached: the new track starts
      {"InGame_Office_Extended1", 1 * fadeStep},
      {"InGame_Office_Extended1", 2 * fadeStep},
      {"InGame_Office_Extended1", 3 * fadeStep},
      {"InGame_Office_Extended1", 4 * fadeStep},
      {"InGame_Office_Extended1", 5 * fadeStep},
      {"InGame_Office_Extended1", 0.45f},  // the target: the volume the old track had
      {"InGame_Office_Extended1", 0.45f},
      {"InGame_Office_Extended1", 0.45f},
  };
  int number = 0;
  for (const Step& step : trace) {
    SCOPED_TRACE("frame " + std::to_string(++number));
    frame();
    ASSERT_EQ(background(), source) << "one background source through the change";
    EXPECT_EQ(backgroundClip(), step.clip);
    EXPECT_NEAR(source->Volume(), step.volume, 1e-5);
    EXPECT_TRUE(source->IsPlaying());
  }
  EXPECT_EQ(plays().back().clip, "InGame_Office_Extended1");
  EXPECT_TRUE(plays().back().loop);
  EXPECT_EQ(musicEntries(), 1u);

  // The change has ended: a new music volume now stays.
  service().VolumeMusic(0.5f);
  // A fade still running would pull the volume back towards 0.45 during these frames.
  frames(5);
  EXPECT_NEAR(source->Volume(), 0.225f, 1e-6);
}

TEST_F(SoundManagerTest, TrackChangeEdgeCases) {
  struct Case {
    const char* what;
    // Calls service() when it runs, not when the table is built, so it reaches the services of its
    // own run.
    std::function<void()> during;  // runs after the change request, frame by frame
    float finalVolume;
    const char* finalClip;
  };
  // The target of a fade-in is the volume the source had when the change began. With music off
  // that is 0, so the first step already reaches silence and the new track stays at 0. In the last
  // case 8 frames are 6 down and 2 up; the setting of 0.2 gives 0.09 for a moment, then the fade
  // goes on to 0.45.
  const Case cases[] = {
      {"with the music off the new track starts and stays silent",
       [this] {
         service().VolumeMusic(0);
         service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
         frame();
         EXPECT_EQ(backgroundClip(), "InGame_Office_Extended1") << "the old track stops at the first step";
       },
       0, "InGame_Office_Extended1"},
      {"during an ad the new track rises to silence",
       [this] {
         service().StopAllMusicAndSound();
         service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
         frames(30);
         EXPECT_EQ(background()->Volume(), 0.0f);
         service().PlayAll();
       },
       0.45f, "InGame_Office_Extended1"},
      {"asking for the track that is fading out changes nothing",
       [this] {
         service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
         frames(2);
         // The old track is still the clip of the background source, so this counts as a request
         // for the current track. It doesn't cancel the change under way.
         service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0);
       },
       0.45f, "InGame_Office_Extended1"},
      {"a music volume set during the fade-in is overridden by its target",
       [this] {
         service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
         frames(8);
         service().VolumeMusic(0.2f);
         EXPECT_NEAR(background()->Volume(), 0.09f, 1e-6);
       },
       0.45f, "InGame_Office_Extended1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nextRun();
    start();
    startMusic();
    c.during();
    // A full change takes 12 frames, so 30 are enough to finish it from any point.
    frames(30);
    EXPECT_EQ(backgroundClip(), c.finalClip);
    EXPECT_NEAR(background()->Volume(), c.finalVolume, 1e-6);
    EXPECT_EQ(musicEntries(), 1u);
  }
}

TEST_F(SoundManagerTest, TwoStartsBeforeTheFirstGiveOneBackgroundSource) {
  start();
  service().PlayMusic(MusicCode::vantor_maintheme_01, true, 1.0f);
  // Comes while the first request still waits for its second to pass, so no background source
  // exists yet to fade.
  service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
  // 1.5 s, past the delay of the first request, so it would have started by now had it not been
  // replaced.
  frames(90);
  EXPECT_FALSE(played("vantor_maintheme_01")) << "the later request replaces the waiting one";
  EXPECT_EQ(musicEntries(), 1u);
  EXPECT_EQ(backgroundClip(), "InGame_Office_Extended1");
  EXPECT_NEAR(background()->Volume(), 0.45f, 1e-6);
  service().VolumeMusic(0.5f);
  EXPECT_NEAR(background()->Volume(), 0.225f, 1e-6);
}

TEST_F(SoundManagerTest, OverlappingChangesEndOnTheLatestTrack) {
  struct Case {
    const char* what;
    // Silence is reached on the sixth frame. After 2 frames the old track is still fading out;
    // after 8 the first new one has begun to rise.
    int framesBeforeSecondRequest;
    bool firstTrackHeard;
  };
  const Case cases[] = {
      {"a second request during the fade-out", 2, false},
      {"a second request during the fade-in", 8, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nextRun();
    start();
    startMusic();
    service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
    frames(c.framesBeforeSecondRequest);
    service().PlayMusic(MusicCode::Office_Test, true, 0);
    frames(40);
    // A request made during the fade-out takes the place of the track to come, so that track never
    // starts. Once its fade-in has begun, it has been heard.
    EXPECT_EQ(played("InGame_Office_Extended1"), c.firstTrackHeard);
    EXPECT_EQ(backgroundClip(), "Office_Test");
    // At the time of the second request the volume is somewhere in the middle of a fade, about
    // 0.17 in the second case. Taking that as the new target would leave the music too quiet for
    // good.
    EXPECT_NEAR(background()->Volume(), 0.45f, 1e-5) << "back to the volume before the first request";
    // Both changes have ended: no fade step fights a new volume.
    service().VolumeMusic(0.5f);
    frames(10);
    EXPECT_NEAR(background()->Volume(), 0.225f, 1e-6);
  }
}

TEST_F(SoundManagerTest, AFinishedTrackIsDroppedAndStartsAfreshLater) {
  start();
  service().PlayMusic(MusicCode::Office_Test, false, 0);  // 0.5 s, no loop
  frame();
  ASSERT_NE(background(), nullptr);
  // The track lasts 30 frames, so 40 leave time for it to end and be cleared away.
  frames(40);
  EXPECT_EQ(background(), nullptr);
  EXPECT_EQ(service().CurrentMusicClip(), nullptr);
  EXPECT_TRUE(sounds().PlayedSounds().empty());
  EXPECT_EQ(containerChildren(), 0u);

  // With no background source left this is a first start again: the delay of 15 frames applies and
  // the track begins at full volume without a fade.
  service().PlayMusic(MusicCode::Office_Test, false, 0.25f);
  frames(10);
  EXPECT_EQ(background(), nullptr) << "it waits for its delay";
  frames(10);
  ASSERT_NE(background(), nullptr);
  EXPECT_NEAR(background()->Volume(), 0.45f, 1e-6);
}

TEST_F(SoundManagerTest, ReinitStopsTheMusicDropsEffectsAndLoadsAgain) {
  int loaded = 0;
  service().SoundsLoadedEvent().Add(engine::Delegate<>::Bind(this, "loaded", [&] { ++loaded; }));
  start();
  startMusic();
  service().PlaySound(SFXCode::Wheel_Spin_Ding, true);
  frame();
  // Cleared by hand, so that finding it true later can only come from ReinitSounds.
  MM::DataManager().LoadingParts()[2] = false;

  service().ReinitSounds();
  // One load from start() and one from ReinitSounds; the handler stays subscribed across the
  // reload.
  EXPECT_EQ(loaded, 2);
  EXPECT_TRUE(MM::DataManager().LoadingParts()[2]);
  // The looping effect is removed within the call, while the music is only stopped and keeps its
  // entry until the next tick.
  EXPECT_EQ(sounds().PlayedSounds().size(), 1u) << "only the stopped music is left";
  EXPECT_FALSE(background()->IsPlaying());
  // Three again and not six: a reload replaces the list and doesn't add to it.
  EXPECT_EQ(sounds().LoadedSFx().size(), 3u);
  frame();
  EXPECT_EQ(background(), nullptr) << "dropped on the next tick";
  frame();
  EXPECT_EQ(containerChildren(), 0u);
}

TEST_F(SoundManagerTest, LosingTheSourceDuringAFadeInStartsTheServiceOver) {
  start();
  startMusic();
  service().PlayMusic(MusicCode::InGame_Office_Extended1, true, 0);
  frames(8);  // fading in
  engine::GameObject* oldContainer = sounds().Container();
  // Takes the source away while the fade-in still needs it. The service answers by building a new
  // container and loading the sounds again.
  service().StopBGMusic();
  frames(3);
  EXPECT_NE(sounds().Container(), oldContainer) << "a new container";
  // The new container hangs under Main like the first one, so later sounds are found at the same
  // path.
  EXPECT_EQ(sounds().Container()->Parent(), engine::GameObject::Find("Main"));
  EXPECT_EQ(sounds().LoadedMusic().size(), 3u);
  EXPECT_EQ(background(), nullptr);

  // Music has to work again after the restart, on a source in the new container and at the normal
  // volume.
  service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0);
  frame();
  ASSERT_NE(background(), nullptr);
  EXPECT_EQ(background()->gameObject().Parent(), sounds().Container());
  EXPECT_NEAR(background()->Volume(), 0.45f, 1e-6);
}

TEST_F(SoundManagerTest, PitchVolumeAndDuplicateClipDetails) {
  start();
  // Two clips of one name: the first in the holder's order plays.
  auto* holder = engine::GameObject::Find("Canvas/SoundHolder")->GetComponent<tolvex::SoundHolderComponent>();
  // The two lengths tell the clips apart: after 10 more frames, about 0.17 s, the short one has
  // ended and the long one would still be playing.
  auto shortPress = std::make_shared<const engine::AudioClip>("UI_keyboard_press", 0.1);
  auto longPress = std::make_shared<const engine::AudioClip>("UI_keyboard_press", 5.0);
  // The service loaded its list during Init, so the changed holder counts only after ReinitSounds.
  holder->_SFxSound = {shortPress, longPress};
  service().ReinitSounds();
  EXPECT_EQ(service().GetSound(SFXCode::UI_keyboard_press), shortPress);
  service().PlaySound(SFXCode::UI_keyboard_press);
  frame();
  EXPECT_TRUE(service().CheckIsSFxPlaying(SFXCode::UI_keyboard_press));
  frames(10);
  EXPECT_FALSE(service().CheckIsSFxPlaying(SFXCode::UI_keyboard_press)) << "the short one played";

  // Pitch does nothing to music; the pinch pause does nothing at all.
  service().PauseSoundsViaPinch(0.5f);
  EXPECT_EQ(sounds().CurrentPitch(), 0.5f);
  service().PauseSoundsViaPinch(true);
  service().StopSounds(true);
  service().PlayLoadingSound();
  service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0);
  frame();
  // The pitch was set to 0.5 before the track was asked for, yet the music starts at 1.
  EXPECT_FLOAT_EQ(plays().back().pitch, 1.0f);
}

TEST_F(SoundManagerTest, SelectingAClipOtherThanTheLast) {
  start();
  const auto a = std::make_shared<const engine::AudioClip>("A", 1);
  const auto b = std::make_shared<const engine::AudioClip>("B", 1);
  // The pick is random, so it is repeated. Both entries named "A" are ruled out, which leaves b as
  // the only right answer each time.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(tolvex::SoundManager::SelectAudioClip({a, b, a}, "A"), b);
  // Every candidate has the excluded name, so drawing until another one turns up would never end;
  // the result is null.
  EXPECT_EQ(tolvex::SoundManager::SelectAudioClip({a, a}, "A"), nullptr) << "no endless drawing";
  EXPECT_EQ(tolvex::SoundManager::SelectAudioClip({}, ""), nullptr);
}

}  // namespace
