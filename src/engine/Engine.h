#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneLibrary.h"
#include "engine/WorkerThread.h"

namespace engine {

class Component;
class GameObject;
class Object;

struct EngineOptions {
  std::string assetsDirectory = "assets";
  // Virtual time: frames run only through Step/Advance and the clock never reads the wall clock.
  bool virtualTime = true;
  DateTime virtualLocalStart = DateTime(2026, 1, 1, 12, 0, 0);
  float fixedDeltaTime = 0.02f;
  // A frame never advances game time by more than this; the fixed steps catch up within it.
  float maximumDeltaTime = 1.0f / 3.0f;
  int targetFrameRate = 60;
};

// Frame and fixed-step timing of the running engine, read through Time.
struct TimeState {
  double time = 0;               // game time (scaled) at the start of this frame
  double unscaledTime = 0;       // real time since start
  double fixedTime = 0;          // game time of the last fixed step
  float deltaTime = 0;           // scaled duration of this frame
  float unscaledDeltaTime = 0;   // real duration of this frame
  float fixedDeltaTime = 0.02f;  // scaled duration of one fixed step
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  int frameCount = 0;
  double sceneLoadTime = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

// The engine: the object tree of the current scene and of the objects that live across loads,
// the frame loop, time, routines, deferred destruction and scene loading. One per process at a
// time; game code reaches it through Engine::Current() and the static helpers of GameObject, Time
// and Object.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Scenes. The first scene loads at once; later loads happen at the end of the frame, and the
  // last request of a frame wins. An unknown name throws at the request.
  SceneLibrary& Scenes() { return scenes_; }
  void LoadFirstScene(const std::string& name);
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }
  // Raised after the new scene's objects have been created and woken: (scene name, load mode).
  Event<const std::string&, const std::string&> SceneLoaded;

  GameObject* Instantiate(const ObjectDescription& description, GameObject* parent);
  GameObject* InstantiatePrefab(const std::string& name, GameObject* parent);

  // Frames. Step runs one frame of `seconds`; Advance runs frames at the target frame rate until
  // `seconds` have passed. RunRealTime runs on the wall clock until Quit.
  void Step(double seconds);
  void Advance(double seconds);
  void RunRealTime();
  void Quit();
  bool HasQuit() const { return quit_; }
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

  TimeState& Time() { return time_; }
  const TimeState& Time() const { return time_; }
  Clock& GetClock() { return *clock_; }
  // The virtual clock, or nullptr when running on real time.
  VirtualClock* GetVirtualClock() { return virtualClock_; }
  DateTime LocalNow() const { return clock_->LocalNow(); }

  // Background threads whose sleeps follow the engine clock; all are stopped and joined at quit.
  std::shared_ptr<WorkerThread> StartWorker(std::function<void(WorkerContext&)> body);

  // Work that platform services do on the main thread at the start of every frame.
  int AddFramePoller(std::function<void()> poller);
  // Keeps `object` alive as long as the frame pollers are, in their order, with no frame work.
  int AddFramePoller(std::shared_ptr<const void> object);
  void RemoveFramePoller(int id);

  const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }

  // Used by Object, GameObject and Component.
  void ScheduleDestroy(Object* object, float delaySeconds);
  RoutineId StartRoutine(Component& host, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& host);

 private:
  friend class GameObject;
  friend class Component;

  struct RoutineEntry {
    RoutineId id;
    std::weak_ptr<Object> host;
    const Component* hostRaw;
    Routine::Handle handle;
    double resumeAt = 0;
    int frame = 0;
    bool inEndPhase = false;
    bool stopped = false;
  };

  // Lifecycle plumbing.
  void attached(GameObject& owner, const std::shared_ptr<Component>& component);
  void wake(Component& component);
  void enable(Component& component);
  void disable(Component& component);
  void refreshActive(GameObject& object);
  void activateTree(GameObject& object);
  void teardown(GameObject& object);
  void teardown(Component& component);
  void markDestroyed(GameObject& object);
  void unregister(Component& component);
  void detach(GameObject& object);
  GameObject* build(const ObjectDescription& description, GameObject* parent);
  GameObject* copy(const GameObject& original, GameObject* parent);
  void insert(const std::shared_ptr<GameObject>& object, GameObject* parent);

  // Frame phases.
  void runStarts();
  void runFixedSteps();
  template <class Hook>
  void forEachLive(Hook hook);
  void resumeRoutines(bool endPhase);
  void resume(std::size_t index, bool endPhase);
  void sweepRoutines();
  void endOfFrame();
  void processDestroys();
  void loadSceneNow(const std::string& name);
  void shutdown();

  EngineOptions options_;
  std::unique_ptr<Clock> clock_;
  VirtualClock* virtualClock_ = nullptr;
  SceneLibrary scenes_;
  TimeState time_;
  std::string activeScene_;
  std::optional<std::string> pendingScene_;

  std::vector<std::shared_ptr<GameObject>> roots_;
  // Components in the order attached; each knows its slot (`slot`), so it leaves in constant time, and the holes
  // it leaves are dropped at the end of a frame once they are a quarter of the list.
  struct ComponentList {
    std::size_t Component::*slot = nullptr;
    std::vector<Component*> items;
    std::size_t holes = 0;
    void Add(Component& c);
    void Remove(Component& c);
    void DropHoles();
  };
  ComponentList updateList_;  // every component
  ComponentList frameList_;   // those with a frame hook
  std::vector<std::weak_ptr<Object>> startQueue_;
  std::vector<std::weak_ptr<Object>> destroyQueue_;
  std::vector<std::pair<std::weak_ptr<Object>, double>> delayedDestroys_;
  std::vector<RoutineEntry> routines_;
  // Whether a routine may wait for the end of the frame; the end phase looks at the routines only then.
  bool endOfFrameWaiters_ = false;
  RoutineId nextRoutine_ = 1;
  int building_ = 0;

  // Copied only when changed while a frame runs them; the list that frame runs is kept until it is done.
  struct Poller {
    int id;
    std::function<void()> poll;  // empty for a poller that only keeps `held`
    std::shared_ptr<const void> held;
  };
  using PollerList = std::vector<Poller>;
  int addPoller(Poller poller);
  std::shared_ptr<PollerList> pollers_ = std::make_shared<PollerList>();
  const PollerList* polling_ = nullptr;
  std::vector<std::shared_ptr<PollerList>> retiredPollers_;
  PollerList& writablePollers();
  void runPollers();
  int nextPoller_ = 1;
  std::vector<std::weak_ptr<WorkerThread>> workers_;

  bool inFrame_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quit_ = false;
};

}  // namespace engine
