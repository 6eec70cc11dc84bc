#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

// A named node of the scene tree with ordered children and attached components.
class GameObject : public Object {
 public:
  // Creates an object under `parent` (or as a scene root) in the current engine.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Deep copy of `original` (children, components and their settings) under `parent`,
  // keeping the copy's local placement.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent);
  // Global lookup over active objects, by name or by slash path ("Canvas/SoundHolder").
  static GameObject* Find(std::string_view nameOrPath);
  // Marks the object's root to live across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

  explicit GameObject(std::string name);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  GameObject* Root();
  // With worldPositionStays the object keeps its world position, rotation about z and scale.
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* Child(std::size_t index) const;
  // Child by name or slash path relative to this object; inactive children are found too.
  GameObject* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Slash path from the scene root ("Canvas/Page/Button").
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = Component::Make<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  void Attach(std::shared_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }

  bool LivesAcrossLoads() const { return persistent_; }

 private:
  friend class Engine;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->collect<T>(out, includeInactive);
  }

  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
