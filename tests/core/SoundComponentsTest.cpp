/*
 * Covers the scene side of sound: a button that plays an effect, the holder component that lists
 * the clips, and the assets shipped with the game. The tests differ in how much they set up. Some
 * run all services on a small scene, one builds holder components straight from YAML text, and one
 * only reads the asset files. The last test joins these by loading the shipped holder and playing
 * through the sound service.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "SoundFixture.h"
#include "core/Enumerators.h"
#include "core/PlayButtonSound.h"
#include "core/SoundHolderComponent.h"
#include "engine/ComponentRegistry.h"
#include "engine/MediaManifest.h"
#include "engine/SceneLibrary.h"
#include "engine/ui/Button.h"

using soundtest::MusicCode;
using soundtest::SFXCode;

namespace {

class SoundComponentsTest : public soundtest::SoundTest {};

TEST_F(SoundComponentsTest, AButtonBoundInSceneDataPlaysTheKeyPress) {
  // start() puts this text at the end of its scene, so the button, indented by two spaces, becomes
  // another top-level object beside Main and Canvas. The holder gets no music and just the one
  // effect.
  start(holderYaml("", "UI_keyboard_press") +
        "  - name: Button_Ok\n"
        "    components:\n"
        "      - PlayButtonSound\n"
        "      - {type: Button, onClick: [{component: PlayButtonSound, operation: OnclickButton}]}\n");
  auto* button = engine::GameObject::Find("Button_Ok")->GetComponent<engine::Button>();
  button->onClick.Invoke(*button);
  EXPECT_TRUE(plays().empty()) << "it starts on the next tick";
  frame();
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0].clip, "UI_keyboard_press");
  EXPECT_FALSE(plays()[0].loop);
  EXPECT_EQ(plays()[0].outputGroup, "");
  // The button passes no position on, so the sound sits at the origin.
  EXPECT_EQ(sounds().PlayedSounds()[0].source->gameObject().transform().Position().x, 0.0f);
}

TEST_F(SoundComponentsTest, TheHolderRejectsBadSceneData) {
  // This test doesn't call start(), so it has to add the clips itself before a holder can find
  // them by name.
  addClips();
  // Builds a component from YAML settings alone, without a scene, so errors in the settings
  // surface directly from this call.
  const auto holderOf = [](const std::string& settings) {
    return engine::ComponentRegistry::Instance().Create("SoundHolderComponent",
                                                        engine::Properties::ParseYaml(settings));
  };
  const auto holder = std::dynamic_pointer_cast<tolvex::SoundHolderComponent>(
      holderOf("{audioMixerGroup: Master, _music: [Office_Test], _SFxSound: [Bob_Email_0, UI_keyboard_press]}"));
  // The cast gives null for any other component type, and the checks below read through the
  // pointer.
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->audioMixerGroup, engine::AudioMixerGroup("Master"));
  ASSERT_EQ(holder->GetLevelSFx().size(), 2u);
  EXPECT_EQ(holder->GetLevelSFx()[1]->Name(), "UI_keyboard_press");
  EXPECT_EQ(holder->GetLevelMusic().size(), 1u);
  // A holder without settings is accepted; its mixer group then has no value, which differs from
  // an empty name.
  EXPECT_FALSE(std::dynamic_pointer_cast<tolvex::SoundHolderComponent>(holderOf("{}"))->audioMixerGroup.has_value());

  EXPECT_THROW(holderOf("{_SFxSound: [NoSuchClip]}"), std::runtime_error);
  EXPECT_THROW(holderOf("{sfx: [UI_keyboard_press]}"), std::runtime_error) << "a misspelt key fails loudly";
}

// The shipped assets: a clip of plausible length for every code, and the holder prefab listing
// them all in code order.
TEST(SoundAssetsTest, EveryCodeHasAClipAndTheHolderListsThemAll) {
  const auto manifest = engine::MediaManifest::Load(std::string(TOLVEX_ASSETS_DIR) + "/manifest/audio.yaml");
  engine::SceneLibrary library(TOLVEX_ASSETS_DIR);
  const engine::ObjectDescription& prefab = library.Prefab("ui/SoundHolder");
  EXPECT_EQ(prefab.name, "SoundHolder");
  ASSERT_EQ(prefab.components.size(), 1u);
  EXPECT_EQ(prefab.components[0].first, "SoundHolderComponent");
  const engine::Properties& settings = prefab.components[0].second;

  const auto effects = settings.Strings("_SFxSound");
  // 368 codes less None, which stands for no sound and has no clip.
  ASSERT_EQ(effects.size(), 367u);
  for (int number = 1; number < 368; ++number) {
    const std::string name(*tolvex::EnumName(static_cast<SFXCode>(number)));
    SCOPED_TRACE(name);
    // None is left out of the list, so code 1 stands at index 0 and each code one place below its
    // number.
    EXPECT_EQ(effects[static_cast<std::size_t>(number - 1)], name);
    const auto length = manifest.LengthOf(name);
    // Stops here when the clip is missing, since the next checks read the optional.
    ASSERT_TRUE(length.has_value());
    EXPECT_GE(*length, 0.1);
    EXPECT_LE(*length, 15.0);
  }
  const auto music = settings.Strings("_music");
  ASSERT_EQ(music.size(), 3u);
  for (int number = 1; number < 4; ++number) {
    const std::string name(*tolvex::EnumName(static_cast<MusicCode>(number)));
    EXPECT_EQ(music[static_cast<std::size_t>(number - 1)], name);
    // A missing track counts as 0 seconds and so fails the length check without a separate test.
    EXPECT_GE(manifest.LengthOf(name).value_or(0), 30.0) << name;
  }
  // 367 effects and 3 tracks. A file in the manifest that belongs to no code would raise the
  // count.
  EXPECT_EQ(manifest.Entries().size(), 370u) << "nothing but codes";
}

// The shipped holder in a scene, as each state's canvas carries it.
class ShippedHolderTest : public soundtest::SoundTest {
 protected:
  void SetUp() override {
    // Set before the base set-up runs, so that the flag is already in place while the fixture
    // prepares the assets.
    gameAssets = true;
    SoundTest::SetUp();
  }
};

TEST_F(ShippedHolderTest, LoadsEveryEffectUnderItsCode) {
  loadScene("Office",
            "objects:\n"
            "  - name: Main\n"
            "  - name: Canvas\n"
            "    children:\n"
            "      - prefab: ui/SoundHolder\n");
  client().InitServices();
  ASSERT_EQ(sounds().LoadedSFx().size(), 367u);
  for (std::size_t i = 0; i < sounds().LoadedSFx().size(); ++i)
    EXPECT_EQ(static_cast<std::size_t>(sounds().LoadedSFx()[i].sfxCode), i + 1);
  EXPECT_EQ(sounds().LoadedMusic().size(), 3u);

  service().PlayMusic(MusicCode::vantor_maintheme_01, true, 0);
  // The final argument sends the effect to the holder's mixer group. Music gets no group, as the
  // check on both records shows.
  service().PlaySound(SFXCode::Wheel_Spin_Ding, false, nullptr, 0, true);
  frame();
  ASSERT_EQ(plays().size(), 2u);
  for (const auto& play : plays()) EXPECT_EQ(play.outputGroup, play.clip == "Wheel_Spin_Ding" ? "Master" : "");
  auto journal = engine::PlatformJournal::Drain();
  // Both sounds start on the same tick and their order doesn't matter here, so the lines are
  // sorted. Capital letters sort before small ones, which puts Wheel_Spin_Ding first.
  std::sort(journal.begin(), journal.end());
  EXPECT_EQ(journal, (std::vector<std::string>{"sound: Wheel_Spin_Ding", "sound: vantor_maintheme_01"}));
}

}  // namespace
