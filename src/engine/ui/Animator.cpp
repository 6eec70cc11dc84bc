/*
 * Keeps the current state name, bools and triggers, and checks names against what the scene
 * declared. Configure fills the declarations and then resets the live values from them; copying
 * and deactivation use the same reset. An empty declaration means that any name is accepted.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

namespace {
// Empty for a component without an owner, so warnings can be built for one that is not attached.
std::string where(const Component& c) { return c.Owner() != nullptr ? " on '" + c.Owner()->Path() + "'" : std::string(); }
}  // namespace

Animator::Animator(const Animator& other)
    : Component(other),
      defaultState_(other.defaultState_),
      states_(other.states_),
      boolDefaults_(other.boolDefaults_),
      declaredTriggers_(other.declaredTriggers_) {
  // The live values start from the copied declarations, and the play count starts at 0.
  reset();
}

void Animator::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "Animator", {"defaultState", "states", "bools", "triggers"});
  defaultState_ = settings.String("defaultState");
  states_ = settings.Strings("states");
  // Checked only when both are given: a default state without a list of states is accepted.
  if (!defaultState_.empty() && !states_.empty() &&
      std::find(states_.begin(), states_.end(), defaultState_) == states_.end())
    throw std::runtime_error("Animator: default state '" + defaultState_ + "' is not among its states");
  const Properties& bools = settings["bools"];
  if (!bools.IsNull() && !bools.IsMap()) throw std::runtime_error("Animator: bools needs a map of name: default");
  boolDefaults_.clear();
  for (const auto& [name, value] : bools.Fields()) boolDefaults_[name] = value.AsBool();
  declaredTriggers_ = settings.Strings("triggers");
  // Last, because it copies the defaults read above; whatever was playing or set before is
  // dropped.
  reset();
}

void Animator::reset() {
  current_ = defaultState_;
  bools_ = boolDefaults_;
  // The play count is left alone, so it goes on counting across resets.
  triggers_.clear();
}

void Animator::OnEnable() {
  if (current_.empty()) current_ = defaultState_;
}

void Animator::OnDisable() {
  // Still enabled means the object went inactive: the platform rebinds the animator then.
  if (Enabled()) reset();
}

bool Animator::knows(const std::vector<std::string>& declared, const std::string& name, const char* what) const {
  if (declared.empty() || std::find(declared.begin(), declared.end(), name) != declared.end()) return true;
  Log::Warning("Animator" + where(*this) + ": no " + what + " '" + name + "'");
  return false;
}

void Animator::Play(const std::string& state) {
  // Asks about the object only, so a disabled animator on an active object still takes the new
  // state.
  if (Owner() == nullptr || !gameObject().ActiveInHierarchy()) {
    Log::Warning("Animator: cannot play '" + state + "' while its object is inactive");
    return;
  }
  if (!knows(states_, state, "state")) return;
  current_ = state;
  // Counts every accepted call, also one that names the state already playing.
  ++plays_;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (!boolDefaults_.empty() && boolDefaults_.count(name) == 0) {
    Log::Warning("Animator" + where(*this) + ": no bool '" + name + "'");
    return;
  }
  bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  // A bool that was neither declared nor set reads as false, without a warning.
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  // A trigger stays set until ResetTrigger or a reset; setting it twice is the same as once.
  if (knows(declaredTriggers_, name, "trigger")) triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

}  // namespace engine
