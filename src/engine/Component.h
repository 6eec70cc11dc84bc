#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Properties;
class Transform;

// A behaviour attached to a GameObject. The engine calls the hooks in the usual order:
// Awake when the object first becomes active, OnEnable/OnDisable on every change of
// "active and enabled", Start once before the first Update, Update every frame, FixedUpdate every
// fixed step, LateUpdate after Update, OnDestroy when the engine tears it down.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  GameObject* Owner() const { return owner_; }
  Transform& transform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // The name the component type was registered under ("" for unregistered types).
  const std::string& TypeName() const { return typeName_; }

  // Reads the component's settings from scene data; called before any hook.
  virtual void Configure(const Properties& settings) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  // Starts a routine hosted by this component. Its first step runs at once; it is resumed once per
  // frame on the main thread and ends with its host (destroyed or deactivated).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // A new component of type T. The engine visits each frame only the components whose type has a frame
  // hook of its own (Update, FixedUpdate or LateUpdate); one made otherwise is visited in any case.
  template <class T, class... A>
  static std::shared_ptr<T> Make(A&&... args);

 protected:
  // Copies the settings of a component of the same type (templates, prefab copies).
  Component(const Component& other);

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool startQueued_ = false;
  bool frameHooks_ = true;
  std::size_t updateSlot_ = SIZE_MAX;
  std::size_t frameSlot_ = SIZE_MAX;
};

namespace detail {
// Whether `Hook`, as T names it, is still the component's own empty hook. A hook T cannot name from here (private,
// overloaded) counts as its own, so the component is visited.
template <class T>
constexpr bool InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
constexpr bool InheritsFixedUpdate =
    requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
constexpr bool InheritsLateUpdate =
    requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
}  // namespace detail

template <class T>
constexpr bool HasFrameHooks =
    !(detail::InheritsUpdate<T> && detail::InheritsFixedUpdate<T> && detail::InheritsLateUpdate<T>);

template <class T, class... A>
std::shared_ptr<T> Component::Make(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_shared<T>(std::forward<A>(args)...);
  static_cast<Component&>(*component).frameHooks_ = HasFrameHooks<T>;
  return component;
}

}  // namespace engine
