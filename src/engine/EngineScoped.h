#pragma once

#include <memory>

#include "engine/Engine.h"

namespace engine {

// One instance of T per running engine, made on first use and dropped with the engine, so the
// platform stand-ins start fresh with every engine (every test gets its own). The instance is held
// by a frame poller of the engine: it lives exactly as long as the engine's pollers do, and a T
// with an OnFrame() member has it called at the start of every frame. Main thread only.
template <class T>
class EngineScoped {
 public:
  static T& Get() {
    auto& slot = instance();
    if (auto existing = slot.lock()) return *existing;
    Engine& engine = Engine::Current();
    auto created = std::make_shared<T>();
    if constexpr (requires { created->OnFrame(); })
      engine.AddFramePoller([created] { created->OnFrame(); });
    else
      engine.AddFramePoller(std::shared_ptr<const void>(created));
    slot = created;
    return *created;
  }

 private:
  static std::weak_ptr<T>& instance() {
    static std::weak_ptr<T> slot;
    return slot;
  }
};

}  // namespace engine
