/*
 * Gives tests a new engine each and a component that records which hooks ran and in what order.
 * Recorders append to one process-wide trace, which SetUp empties, so a test sees its own entries
 * only.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"

namespace enginetest {

// Every hook call of every Recorder goes into one shared trace: "name:Hook".
inline std::vector<std::string>& Trace() {
  // A static inside an inline function is one object for the whole program, so all test sources
  // share this list.
  static std::vector<std::string> trace;
  return trace;
}

class Recorder : public engine::Component {
 public:
  std::string label;
  int updates = 0, fixedUpdates = 0;

  void Configure(const engine::Properties& settings) override { label = settings.String("label", "?"); }
  void Awake() override { note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    ++updates;
    // Updates are counted in any case but traced on request, which keeps exact trace comparisons
    // free of per-frame entries.
    if (traceUpdates) note("Update");
  }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

  bool traceUpdates = false;

 private:
  void note(const char* hook) { Trace().push_back(label + ":" + hook); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scenes refer to the component by this string, so it must be registered before a scene is
    // loaded.
    engine::ComponentRegistry::Instance().Add<Recorder>("Recorder");
    Trace().clear();
    engine::EngineOptions options;
    options.assetsDirectory = "/nonexistent";
    eng = std::make_unique<engine::Engine>(options);
  }
  void TearDown() override { eng.reset(); }

  std::unique_ptr<engine::Engine> eng;
};

}  // namespace enginetest
