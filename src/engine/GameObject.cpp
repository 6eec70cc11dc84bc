/*
 * Keeps the scene tree in order as objects are created, looked up, moved and switched on or off. A
 * parent owns its children through shared pointers, while parent_ is a plain back pointer.
 * Inserting, detaching, copying and refreshing activity go through the current Engine. Lookups
 * split a slash path into parts and match them by name, level by level.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {

namespace {

// Empty parts are dropped: "/Canvas//Page/" gives Canvas and Page, and "/" gives nothing. The
// parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Takes the first matching child at each level and does not go back to try a later child of the
// same name. With no parts left from `first` on, the result is `from` itself.
GameObject* resolve(GameObject* from, const std::vector<std::string_view>& parts, std::size_t first, bool activeOnly) {
  GameObject* current = from;
  for (std::size_t i = first; i < parts.size() && current != nullptr; ++i) {
    GameObject* next = nullptr;
    for (const auto& child : current->Children()) {
      if (child->IsDestroyed() || child->Name() != parts[i]) continue;
      if (activeOnly && !child->ActiveInHierarchy()) continue;
      next = child.get();
      break;
    }
    current = next;
  }
  return current;
}

// Searches depth first, so "Canvas/SoundHolder" may start at an active Canvas of any depth. When
// the rest of the path fails below a match, its children and later siblings are still tried.
// `parts` must not be empty.
GameObject* findActive(const std::vector<std::shared_ptr<GameObject>>& level, const std::vector<std::string_view>& parts) {
  for (const auto& object : level) {
    if (object->IsDestroyed() || !object->ActiveInHierarchy()) continue;
    if (object->Name() == parts[0])
      if (GameObject* found = resolve(object.get(), parts, 1, true)) return found;
    if (GameObject* found = findActive(object->Children(), parts)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name) : transform_(*this) { name_ = std::move(name); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  Engine::Current().insert(object, parent);
  return object.get();
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  return Engine::Current().copy(original, parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  const auto parts = splitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  return findActive(Engine::Current().Roots(), parts);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object != nullptr) object->Root()->persistent_ = true;
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!IsDestroyed()) Engine::Current().refreshActive(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Checked before anything changes, so a refused move leaves the tree as it was. Starting at
  // `parent` itself also catches an object given as its own parent.
  for (GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) throw std::logic_error("an object cannot be parented under itself");
  // Read while the old parent is still in place, because world values depend on the chain of
  // parents.
  const Vector3 world = transform_.Position();
  const float worldAngle = transform_.WorldRotationZ();
  const Vector3 worldScale = transform_.LossyScale();
  // Keeps the object alive between leaving the old level and joining the new one.
  auto self = std::static_pointer_cast<GameObject>(shared_from_this());
  auto& engine = Engine::Current();
  engine.detach(*this);
  engine.insert(self, parent);
  if (!worldPositionStays) return;
  // Keep where the object is, how it is turned and how large it is in the world.
  const float parentAngle = parent != nullptr ? parent->transform().WorldRotationZ() : 0.0f;
  const Vector3 parentScale = parent != nullptr ? parent->transform().LossyScale() : Vector3::One();
  transform_.localEulerAngles.z = worldAngle - parentAngle;
  // A world scale of 6 under a parent scale of 2 becomes 3. A parent scale of zero cannot be
  // divided by, so the world value is then used as it is.
  transform_.localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
  transform_.SetPosition(world);
}

GameObject* GameObject::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const auto parts = splitPath(path);
  if (parts.empty()) return nullptr;
  return resolve(const_cast<GameObject*>(this), parts, 0, false);
}

int GameObject::SiblingIndex() const {
  const auto& level = parent_ != nullptr ? parent_->children_ : Engine::Current().Roots();
  for (std::size_t i = 0; i < level.size(); ++i)
    if (level[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& level = parent_->children_;
  auto it = std::find_if(level.begin(), level.end(), [this](const auto& c) { return c.get() == this; });
  if (it == level.end()) return;
  auto self = *it;
  level.erase(it);
  // The object is already out of the list, so size() is the last place it can take. With A, B and
  // C, moving A to 3 clamps to 2 and gives B, C, A.
  const auto at = std::clamp<std::size_t>(index < 0 ? 0 : static_cast<std::size_t>(index), 0, level.size());
  level.insert(level.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p != nullptr; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  if (!component || component->owner_ != nullptr) throw std::logic_error("a component belongs to one object");
  Engine::Current().attached(*this, component);
}

}  // namespace engine
