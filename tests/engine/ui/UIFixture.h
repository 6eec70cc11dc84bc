#pragma once

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/ObjectPath.h"
#include "engine/input/PointerEvents.h"

namespace enginetest {

// Counts the calls of its registered operation "Hit", for listeners named in scene data.
class Counter : public engine::Component {
 public:
  int hits = 0;
  void Hit() { ++hits; }
};

// Records every pointer notification its object receives, as "name:Event".
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  void OnPointerDown(const engine::PointerEventData&) override { note("Down"); }
  void OnPointerUp(const engine::PointerEventData&) override { note("Up"); }
  void OnPointerClick(const engine::PointerEventData&) override { note("Click"); }
  void OnBeginDrag(const engine::PointerEventData&) override { note("BeginDrag"); }
  void OnDrag(const engine::PointerEventData& d) override { note("Drag" + std::to_string(static_cast<int>(d.delta.x))); }
  void OnEndDrag(const engine::PointerEventData&) override { note("EndDrag"); }

 private:
  void note(const std::string& what) { Trace().push_back(gameObject().Name() + ":" + what); }
};

class UITest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Add<Counter>("Counter");
    registry.AddOperation<Counter>("Counter", "Hit", &Counter::Hit);
    registry.Add<PointerProbe>("PointerProbe");
    if (const std::string scene = Scene(); !scene.empty()) Load(scene);
  }

  // The scene a test class plays, loaded by SetUp; empty for none.
  virtual std::string Scene() const { return {}; }

  // A scene of an EventSystem and a "Canvas" with these children (YAML indented by six spaces).
  static std::string CanvasScene(const std::string& children) {
    return "objects:\n  - name: EventSystem\n    components: [EventSystem]\n  - name: Canvas\n    children:\n" + children;
  }

  // Loads a scene given as YAML and runs its first frame.
  void Load(const std::string& yaml) {
    eng->Scenes().AddScene("Test", yaml);
    eng->LoadFirstScene("Test");
    eng->Step(1.0 / 60);
  }

  static engine::GameObject* At(const std::string& path) {
    engine::GameObject* o = engine::FindObjectByPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  static T* Get(const std::string& path) {
    engine::GameObject* o = At(path);
    T* c = o != nullptr ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << path;
    return c;
  }
};

}  // namespace enginetest
