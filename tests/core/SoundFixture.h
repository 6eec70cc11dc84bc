#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "core/MM.h"
#include "core/SoundComponents.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlatformJournal.h"
#include "engine/SettingsStore.h"
#include "engine/audio/AudioClipManifest.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "core/ISoundManager.h"

namespace soundtest {

using tolvex::Enumerators::MusicCode;
using tolvex::Enumerators::SFXCode;

// The services on virtual time with a scene that holds "Main" and a sound holder, and a fresh
// settings store. Clips are short so that plays end within a few frames of a test.
class SoundTest : public coretest::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    // Tests run as parallel processes, so each gets a settings file of its own.
    settingsFile = ::testing::TempDir() + "tolvex-sound-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                   std::to_string(::getpid()) + ".txt";
    std::remove(settingsFile.c_str());
    settings = std::make_unique<engine::SettingsStore>(settingsFile);
    engine::SettingsStore::SetInstance(settings.get());
    tolvex::RegisterSoundComponents();
    engine::PlatformJournal::Clear();
  }
  void TearDown() override {
    ServiceTest::TearDown();
    engine::SettingsStore::SetInstance(nullptr);
    settings.reset();
    std::remove(settingsFile.c_str());
  }

  // The clips of the tests: every one is named like a code except "Mystery".
  void addClips() {
    auto& clips = engine::AudioClipManifest::Current();
    for (auto [name, length] : std::vector<std::pair<const char*, double>>{{"vantor_maintheme_01", 10.0},
                                                                           {"InGame_Office_Extended1", 20.0},
                                                                           {"Office_Test", 0.5},
                                                                           {"UI_keyboard_press", 0.25},
                                                                           {"Wheel_Spin_Ding", 1.0},
                                                                           {"Bob_Email_0", 2.0},
                                                                           {"Mystery", 1.0}})
      if (!clips.Find(name)) clips.Add(name, length);
  }
  static std::string holderYaml(const std::string& music, const std::string& effects) {
    return "        components:\n"
           "          - type: SoundHolderComponent\n"
           "            audioMixerGroup: Master\n"
           "            _music: [" +
           music +
           "]\n"
           "            _SFxSound: [" +
           effects + "]\n";
  }
  // Loads a scene with "Main" and, unless `holder` is empty, "Canvas/SoundHolder", then runs
  // every service's Init.
  void start(const std::string& holder = holderYaml("vantor_maintheme_01, InGame_Office_Extended1, Office_Test",
                                                    "UI_keyboard_press, Wheel_Spin_Ding, Bob_Email_0")) {
    addClips();
    std::string scene =
        "objects:\n"
        "  - name: Main\n"
        "  - name: Canvas\n"
        "    children:\n"
        "      - name: SoundHolder\n" +
        holder;
    if (holder.empty()) scene = "objects:\n  - name: Main\n  - name: Canvas\n";
    loadScene("Office", scene);
    client().InitServices();
  }

  tolvex::ISoundManager& service() { return tolvex::MM::SoundManager(); }
  tolvex::SoundManager& sounds() { return dynamic_cast<tolvex::SoundManager&>(tolvex::MM::SoundManager()); }
  engine::AudioSource* background() { return sounds().BackgroundMusic(); }
  // The played entry's sources, in the order started.
  std::vector<engine::AudioSource*> sources() {
    std::vector<engine::AudioSource*> out;
    for (const auto& entry : sounds().PlayedSounds()) out.push_back(entry.source.Get());
    return out;
  }
  std::size_t containerChildren() { return engine::GameObject::Find("Main/SoundContainer")->ChildCount(); }
  const std::vector<engine::AudioOutput::Record>& plays() { return engine::AudioOutput::Current().Plays(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }

  std::string settingsFile;
  std::unique_ptr<engine::SettingsStore> settings;
};

}  // namespace soundtest
