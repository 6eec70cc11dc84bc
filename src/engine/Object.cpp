/*
 * Gives each object, copies included, its own id from an atomic counter, and passes destruction
 * requests to the engine.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Engine.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++) {}
Object::~Object() = default;
// The destroy flags are not copied, so a copy starts alive.
Object::Object(const Object& other) : std::enable_shared_from_this<Object>(), name_(other.name_), id_(nextId++) {}

void Object::Destroy(Object* object, float delaySeconds) {
  if (object == nullptr || object->destroyed_) return;
  Engine::Current().ScheduleDestroy(object, delaySeconds);
}

}  // namespace engine
