#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The base of everything that lives in a scene. Objects are owned by the scene tree; code that
// keeps one for later holds a Ref, which tests as absent once the object has been destroyed.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  uint64_t InstanceId() const { return id_; }

  // True from the moment the engine has torn the object down (end of the frame of Destroy).
  bool IsDestroyed() const { return destroyed_; }
  bool IsDestroyPending() const { return destroyPending_; }

  // Destruction happens at the end of the current frame, or `delaySeconds` of game time later.
  static void Destroy(Object* object, float delaySeconds = 0.0f);

 protected:
  std::string name_;

 private:
  friend class Engine;
  uint64_t id_;
  bool destroyed_ = false;
  bool destroyPending_ = false;
};

}  // namespace engine
