/*
 * Gives each test its own engine, fills it from a scene text and moves it on by the steps the test
 * asks for. A test calls load() first, then frame() or frames(), and looks at the outcome through
 * at() and get().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EffectComponents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"

namespace coretest {

// An engine on virtual time with the effect components registered; a test loads a scene given as
// YAML and steps frames itself.
class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tolvex::RegisterEffectComponents();
    engine::EngineOptions options;
    options.assetsDirectory = "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override { eng.reset(); }

  void load(const std::string& yaml) {
    eng->Scenes().AddScene("Test", yaml);
    eng->LoadFirstScene("Test");
  }
  void frame(double seconds = 1.0 / 60.0) { eng->Step(seconds); }
  void frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) eng->Step(seconds);
  }

  static engine::GameObject* at(const std::string& path) {
    engine::GameObject* o = engine::FindObjectByPath(path);
    // EXPECT records the failure but does not stop the test, so a missing object comes back as
    // null. get() allows for that, and other callers must too.
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  static T* get(const std::string& path) {
    engine::GameObject* o = at(path);
    T* c = o != nullptr ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return c;
  }

  std::unique_ptr<engine::Engine> eng;
};

}  // namespace coretest
