#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// A stand-in for an animation state machine: it knows its states and parameters, plays a named
// state and keeps bool and trigger parameters, so that code and tests can read what is playing.
// Scene data may declare the states, bools (with their defaults) and triggers; names outside a
// declared list are refused with a warning. Deactivating the object resets the animator to its
// default state and parameters, as the platform does; disabling the component only pauses it.
class Animator : public Component {
 public:
  Animator() = default;
  // A copy starts from the declared defaults, not from the original's current state.
  Animator(const Animator& other);

  void Configure(const Properties& settings) override;
  void OnEnable() override;
  void OnDisable() override;

  // Plays `state` from its start. Ignored, with a warning, while the object is inactive.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  int PlayCount() const { return plays_; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

 private:
  bool knows(const std::vector<std::string>& declared, const std::string& name, const char* what) const;
  void reset();

  // Everything the scene data sets, copied whole.
  struct Settings {
    std::string defaultState;
    std::vector<std::string> states;
    std::map<std::string, bool> boolDefaults;
    std::vector<std::string> declaredTriggers;
  };
  Settings settings_;

  std::string current_;
  int plays_ = 0;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
};

}  // namespace engine
