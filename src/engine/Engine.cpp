/*
 * Runs the game world: it holds the object tree, takes components through their life hooks and
 * drives each frame. Objects are built while building_ is above zero, which holds their hooks
 * back, and activateTree then wakes the finished tree. Step runs pollers, starts, fixed steps,
 * updates, routines and late updates in that order, then endOfFrame carries out the destroys and
 * the scene change asked for meanwhile. Removal during a frame mostly leaves a mark (a null slot,
 * a stopped flag, a queue entry) that the end of the frame clears, so running loops keep their
 * positions.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/BuiltinComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Set as the constructor's last step and cleared as the destructor's last, so hooks run by the
// final shutdown can still reach the engine through Current().
Engine* current = nullptr;

// A hook that throws is logged and the frame goes on, as a game engine does with script errors.
template <class F>
void guarded(const Component& c, const char* hook, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    const std::string type = c.TypeName().empty() ? std::string("a component") : c.TypeName();
    Log::Error(std::string("Exception in ") + hook + " of " + type + " on '" + c.gameObject().Path() +
               "': " + e.what());
  }
}

}  // namespace

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      scenes_(options_.assetsDirectory),
      updateList_{&Component::updateSlot_, {}, 0},
      frameList_{&Component::frameSlot_, {}, 0} {
  if (current != nullptr) throw std::logic_error("only one engine may run at a time");
  RegisterBuiltinComponents();
  if (options_.virtualTime) {
    auto clock = std::make_unique<VirtualClock>(options_.virtualLocalStart);
    // The plain pointer lets Step move the clock forward; clock_ owns it.
    virtualClock_ = clock.get();
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<RealClock>();
  }
  time_.fixedDeltaTime = options_.fixedDeltaTime;
  time_.maximumDeltaTime = options_.maximumDeltaTime;
  time_.targetFrameRate = options_.targetFrameRate;
  CurrentThreadNumber();
  Input::Reset();
  current = this;
}

Engine::~Engine() {
  shutdown();
  // Entries hold bare coroutine handles, which free nothing by themselves, so those that the sweep
  // in shutdown left must be destroyed before the list is cleared.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  roots_.clear();
  Input::Reset();
  current = nullptr;
}

Engine& Engine::Current() {
  if (current == nullptr) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// ---- objects and components -------------------------------------------------------------------

void Engine::insert(const std::shared_ptr<GameObject>& object, GameObject* parent) {
  object->parent_ = parent;
  if (parent != nullptr)
    parent->children_.push_back(object);
  else
    roots_.push_back(object);
  // Works out activeInHierarchy_ from the new parent. During a build this sets only the flag and
  // runs no hooks.
  refreshActive(*object);
}

void Engine::detach(GameObject& object) {
  auto& level = object.parent_ != nullptr ? object.parent_->children_ : roots_;
  auto it = std::find_if(level.begin(), level.end(), [&](const auto& o) { return o.get() == &object; });
  // This may drop the last owning pointer to the object, and parent_ is written afterwards, so the
  // caller must hold one of its own, as teardown does with keep.
  if (it != level.end()) level.erase(it);
  object.parent_ = nullptr;
}

void Engine::attached(GameObject& owner, const std::shared_ptr<Component>& component) {
  // The owner comes before any hook: enable reads it, and guarded needs it to report the object's
  // path.
  component->owner_ = &owner;
  if (component->typeName_.empty()) component->typeName_ = ComponentRegistry::Instance().NameOf(*component);
  owner.components_.push_back(component);
  // updateList_ receives every component and serves the pause and quit hooks; frameList_ holds
  // just those with frameHooks_ and serves the hooks run in each frame.
  updateList_.Add(*component);
  if (component->frameHooks_) frameList_.Add(*component);
  // Inside a build, or on an inactive object, the hooks wait for activateTree or for refreshActive
  // when the object becomes active.
  if (building_ == 0 && owner.activeInHierarchy_) {
    wake(*component);
    if (component->enabled_) enable(*component);
  }
}

void Engine::wake(Component& c) {
  if (c.awoken_) return;
  // Set before the hook, so an Awake that leads back here is not run twice, and one that throws is
  // not tried again.
  c.awoken_ = true;
  guarded(c, "Awake", [&] { c.Awake(); });
}

void Engine::enable(Component& c) {
  if (c.enableCalled_ || c.IsDestroyed()) return;
  wake(c);
  // Awake may have just disabled or destroyed the component or deactivated its object, so the
  // conditions are tested again after it.
  if (!c.enabled_ || !c.owner_->activeInHierarchy_ || c.IsDestroyed()) return;
  c.enableCalled_ = true;
  // Start runs later, from runStarts. The flag prevents a second entry when a component is
  // disabled and enabled again before then, and the weak pointer does not keep it alive.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(c.weak_from_this());
  }
  guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::disable(Component& c) {
  // enableCalled_ pairs the hooks: OnDisable runs only after a matching OnEnable, and once for
  // each.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::refreshActive(GameObject& object) {
  const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
  const bool now = object.activeSelf_ && parentActive && !object.IsDestroyed();
  // An unchanged state ends the walk here, since the children depend on this object only through
  // this flag. A child with activeSelf_ true under an inactive parent stays inactive.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  if (building_ == 0) {
    // Copied because the hooks may attach or destroy components, which changes the original list.
    const auto components = object.components_;
    for (const auto& c : components) {
      if (c->IsDestroyed()) continue;
      if (now) {
        wake(*c);
        if (c->enabled_) enable(*c);
      } else {
        // Deactivating the object stops the routines of its components; disable by itself leaves
        // them running.
        StopRoutinesOf(*c);
        disable(*c);
      }
    }
  }
  const auto children = object.children_;
  for (const auto& child : children) refreshActive(*child);
}

void Engine::activateTree(GameObject& object) {
  if (!object.activeInHierarchy_) return;
  const auto components = object.components_;
  for (const auto& c : components) {
    if (c->IsDestroyed()) continue;
    wake(*c);
    // The Awake just run may have deactivated the object. Components already awake or enabled are
    // passed over by the flags in wake and enable, so walking a tree again does no harm.
    if (c->enabled_ && object.activeInHierarchy_) enable(*c);
  }
  const auto children = object.children_;
  for (const auto& child : children) activateTree(*child);
}

void Engine::ComponentList::Add(Component& c) {
  // The component remembers its index, so Remove needs no search. Each list uses its own slot
  // member, which lets one component be in both.
  c.*slot = items.size();
  items.push_back(&c);
}

void Engine::ComponentList::Remove(Component& c) {
  std::size_t& at = c.*slot;
  // The entry is nulled, not erased, so a loop running over the list keeps its place. The test
  // makes removal do nothing for a component that was never added or is already out.
  if (at < items.size() && items[at] == &c) {
    items[at] = nullptr;
    ++holes;
  }
  at = SIZE_MAX;
}

void Engine::ComponentList::DropHoles() {
  // Compacting waits until the holes are worth the work: a list of 100 entries tolerates 41 and is
  // packed at 42. Packing moves entries, so every slot is written anew.
  if (holes <= items.size() / 4 + 16) return;
  items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
  holes = 0;
}

void Engine::unregister(Component& c) {
  // The lists hold plain pointers, so a component must leave them before it is freed.
  updateList_.Remove(c);
  frameList_.Remove(c);
  StopRoutinesOf(c);
}

void Engine::teardown(Component& c) {
  if (c.IsDestroyed()) return;
  disable(c);
  // A component that was never awake gets no OnDestroy. destroyed_ is set after the hook, so the
  // hook still sees a live component.
  if (c.awoken_) guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  c.destroyed_ = true;
  unregister(c);
  if (GameObject* owner = c.owner_) {
    auto& list = owner->components_;
    // The owner's list may hold the last owning pointer, so this comes last and c is not touched
    // after it.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
  }
}

void Engine::markDestroyed(GameObject& object) {
  // Runs no hooks: teardown has already called them for the whole tree.
  object.destroyed_ = true;
  object.activeInHierarchy_ = false;
  for (const auto& c : object.components_) {
    c->destroyed_ = true;
    unregister(*c);
  }
  for (const auto& child : object.children_) markDestroyed(*child);
}

void Engine::teardown(GameObject& object) {
  if (object.IsDestroyed()) return;
  // Keeps the object alive to the end, although detach removes the pointer that its parent or
  // roots_ holds.
  auto keep = object.shared_from_this();
  // Disable hooks first (as deactivation would), then destroy hooks, then the object is gone.
  if (object.activeInHierarchy_) {
    // Clearing activeSelf_ makes refreshActive run OnDisable and stop the routines through the
    // whole tree.
    object.activeSelf_ = false;
    refreshActive(object);
  }
  // The whole tree is gathered as owning pointers first, because an OnDestroy hook may change the
  // lists being walked.
  std::vector<std::shared_ptr<Component>> all;
  std::function<void(GameObject&)> gather = [&](GameObject& o) {
    for (const auto& c : o.components_) all.push_back(c);
    for (const auto& child : o.children_) gather(*child);
  };
  gather(object);
  for (const auto& c : all)
    if (c->awoken_ && !c->IsDestroyed()) guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
  markDestroyed(object);
  detach(object);
}

GameObject* Engine::build(const ObjectDescription& d, GameObject* parent) {
  auto object = std::make_shared<GameObject>(d.name);
  object->activeSelf_ = d.active;
  if (d.position) object->transform_.localPosition = *d.position;
  if (d.rotation) object->transform_.localEulerAngles = *d.rotation;
  if (d.scale) object->transform_.localScale = *d.scale;
  if (d.anchoredPosition) object->transform_.anchoredPosition = *d.anchoredPosition;
  if (d.size) object->transform_.sizeDelta = *d.size;
  // Needs the caller to have raised building_, so that no hook sees a half-built tree. The tree
  // owns the object from here on, and the returned pointer does not.
  insert(object, parent);
  for (const auto& [type, settings] : d.components) {
    try {
      object->Attach(ComponentRegistry::Instance().Create(type, settings));
    } catch (const std::exception& e) {
      throw std::runtime_error("object '" + object->Path() + "': " + e.what());
    }
  }
  for (const auto& child : d.children) build(child, object.get());
  return object.get();
}

GameObject* Engine::copy(const GameObject& original, GameObject* parent) {
  auto object = std::make_shared<GameObject>(original.Name());
  object->activeSelf_ = original.activeSelf_;
  object->transform_ = original.transform_;
  // Copies of children nest inside this count. For a parent with one child it goes 1, 2, 1, 0, and
  // only the outermost call, back at 0, wakes the tree or tears down a failed copy.
  ++building_;
  try {
    insert(object, parent);
    for (const auto& c : original.components_) {
      if (c->IsDestroyed()) continue;
      auto duplicate = ComponentRegistry::Instance().Copy(*c);
      // One component type that cannot be copied fails the whole copy.
      if (!duplicate) throw std::runtime_error("component '" + c->TypeName() + "' cannot be copied");
      object->Attach(duplicate);
    }
    for (const auto& child : original.children_)
      if (!child->IsDestroyed()) copy(*child, object.get());
  } catch (...) {
    --building_;
    if (building_ == 0) teardown(*object);
    throw;
  }
  --building_;
  if (building_ == 0) activateTree(*object);
  return object.get();
}

GameObject* Engine::Instantiate(const ObjectDescription& description, GameObject* parent) {
  GameObject* object = nullptr;
  ++building_;
  try {
    object = build(description, parent);
  } catch (...) {
    --building_;
    throw;
  }
  --building_;
  // Hooks start once every object exists, so an Awake can already find its children. Within an
  // outer build they are held back.
  if (building_ == 0) activateTree(*object);
  return object;
}

GameObject* Engine::InstantiatePrefab(const std::string& name, GameObject* parent) {
  return Instantiate(scenes_.Prefab(name), parent);
}

void Engine::ScheduleDestroy(Object* object, float delaySeconds) {
  object->destroyPending_ = true;
  // Delays count in game time, so they stretch with timeScale and stand still while paused. A
  // delay of 2 asked for at time 10 falls due at the first frame end at or after 12.
  if (delaySeconds > 0)
    delayedDestroys_.emplace_back(object->weak_from_this(), time_.time + delaySeconds);
  else
    destroyQueue_.push_back(object->weak_from_this());
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::LoadFirstScene(const std::string& name) {
  scenes_.Scene(name);  // fails loudly on an unknown name before anything is torn down
  loadSceneNow(name);
}

void Engine::LoadScene(const std::string& name) {
  if (!scenes_.HasScene(name)) throw std::runtime_error("Scene '" + name + "' couldn't be loaded: it is not in the scene list");
  // Only noted here, since the calling hook may belong to the scene to be removed. A later call in
  // the same frame replaces the name.
  pendingScene_ = name;
}

void Engine::loadSceneNow(const std::string& name) {
  const SceneDescription& scene = scenes_.Scene(name);
  // teardown erases from roots_, so the loop walks a copy. Persistent roots stay.
  const auto roots = roots_;
  for (const auto& root : roots)
    if (!root->persistent_) teardown(*root);
  processDestroys();
  activeScene_ = name;
  time_.sceneLoadTime = time_.time;
  std::vector<GameObject*> created;
  // All roots are built before any is woken, so an Awake in one can find objects in another.
  ++building_;
  try {
    for (const auto& d : scene.roots) created.push_back(build(d, nullptr));
  } catch (...) {
    --building_;
    for (GameObject* o : created) teardown(*o);
    throw;
  }
  --building_;
  for (GameObject* o : created)
    if (!o->IsDestroyed()) activateTree(*o);
  // Listeners run after the Awake and OnEnable hooks of the new scene, but before its Start hooks,
  // which wait for the next runStarts.
  SceneLoaded.Raise(name, "Single");
}

// ---- frames -----------------------------------------------------------------------------------

template <class Hook>
void Engine::forEachLive(Hook hook) {
  const std::vector<Component*>& list = frameList_.items;
  // The count is taken once, so components added by a hook wait for the next pass. Testing
  // started_ keeps frame hooks from running before Start.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    Component* c = list[i];
    if (c != nullptr && c->started_ && c->enableCalled_ && c->owner_->activeInHierarchy_) hook(*c);
  }
}

void Engine::runStarts() {
  while (!startQueue_.empty()) {
    // The queue is moved out because a Start may enable further components; they go into the
    // emptied queue and the outer loop takes them in the same call.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& weak : queue) {
      auto object = weak.lock();
      if (!object) continue;
      auto& c = static_cast<Component&>(*object);
      // Cleared before the checks, so a component skipped as inactive can be queued again.
      c.startQueued_ = false;
      if (c.started_ || c.IsDestroyed()) continue;
      if (!c.IsActiveAndEnabled()) continue;  // queued again by its next OnEnable
      c.started_ = true;
      guarded(c, "Start", [&] { c.Start(); });
    }
  }
}

void Engine::runFixedSteps() {
  // With a step of 0.02 and game time going from 0 to 0.05, this runs at 0.02 and 0.04 and leaves
  // 0.01 for later frames. The 1e-9 absorbs rounding. fixedDeltaTime must be above zero for the
  // loop to end.
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    forEachLive([](Component& c) { guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    time_.inFixedStep = false;
    // Components enabled during one fixed step are started in time for the next.
    runStarts();
  }
}

void Engine::Step(double seconds) {
  if (quit_) return;
  if (seconds < 0) seconds = 0;
  // The clock and unscaled time move on even while paused; game time and the frame count do not.
  if (virtualClock_ != nullptr) virtualClock_->AdvanceTo(time_.unscaledTime + seconds);
  time_.unscaledTime += seconds;
  time_.unscaledDeltaTime = static_cast<float>(seconds);
  if (paused_) return;

  inFrame_ = true;
  // Caps the game time of a slow frame: 2 seconds with a maximum of 0.1 and a timeScale of 0.5
  // gives 0.05, while unscaledDeltaTime stays 2.
  const double gameDelta = std::min<double>(seconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = static_cast<float>(gameDelta);
  time_.time += gameDelta;
  ++time_.frameCount;

  Input::BeginFrame();  // touches fed between frames become this frame's input
  runPollers();
  runStarts();
  runFixedSteps();
  forEachLive([](Component& c) { guarded(c, "Update", [&] { c.Update(); }); });
  resumeRoutines(false);
  forEachLive([](Component& c) { guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  endOfFrame();
  inFrame_ = false;
  // A Quit called by a hook waits until here, when no loop over components or routines of this
  // frame is running.
  if (quitRequested_) shutdown();
}

void Engine::Advance(double seconds) {
  // At a target of 10 frames a second, 0.25 seconds become steps of 0.1, 0.1 and 0.05. A target of
  // zero or less counts as 1.
  const double frame = 1.0 / std::max(1, time_.targetFrameRate);
  double left = seconds;
  while (left > 1e-9 && !quit_) {
    const double dt = std::min(frame, left);
    Step(dt);
    left -= dt;
  }
}

void Engine::RunRealTime() {
  auto last = clock_->Now();
  while (!quit_) {
    const auto frameStart = clock_->Now();
    // The step is measured from one frame start to the next, so it includes the time spent working
    // and sleeping in between.
    Step(frameStart - last);
    last = frameStart;
    const double frame = 1.0 / std::max(1, time_.targetFrameRate);
    const double spent = clock_->Now() - frameStart;
    if (spent < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - spent));
  }
}

void Engine::endOfFrame() {
  resumeRoutines(true);
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].second <= time_.time) {
      destroyQueue_.push_back(delayedDestroys_[i].first);
      // Erasing moves the next entry to index i, so i advances only when nothing is erased.
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  processDestroys();
  if (pendingScene_) {
    const std::string name = *pendingScene_;
    // Cleared before loading, so a LoadScene called by the new scene's own hooks stays pending for
    // the next frame end.
    pendingScene_.reset();
    try {
      loadSceneNow(name);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
  sweepRoutines();
  updateList_.DropHoles();
  frameList_.DropHoles();
}

void Engine::processDestroys() {
  // An OnDestroy may schedule more destroys, which the next round takes. The cap of 100 rounds
  // ends an endless chain; what is left stays queued for the next call.
  for (int round = 0; round < 100 && !destroyQueue_.empty(); ++round) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& weak : queue) {
      auto object = weak.lock();
      // An object scheduled twice, or gone along with its parent, is skipped here.
      if (!object || object->IsDestroyed()) continue;
      if (auto* go = dynamic_cast<GameObject*>(object.get()))
        teardown(*go);
      else if (auto* c = dynamic_cast<Component*>(object.get()))
        teardown(*c);
    }
  }
}

void Engine::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for (Component* c : std::vector<Component*>(updateList_.items))
    if (c != nullptr && c->IsActiveAndEnabled()) guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (inFrame_)
    quitRequested_ = true;
  else
    shutdown();
}

void Engine::shutdown() {
  if (quit_) return;
  // Set first, so a Quit called from one of the hooks below returns at once.
  quit_ = true;
  for (Component* c : std::vector<Component*>(updateList_.items))
    if (c != nullptr && c->IsActiveAndEnabled()) guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  // Workers are stopped after the quit hooks and before the objects are torn down.
  for (auto& weak : workers_)
    if (auto worker = weak.lock()) worker->Stop();
  workers_.clear();
  const auto roots = roots_;
  for (const auto& root : roots) teardown(*root);
  processDestroys();
  sweepRoutines();
}

std::shared_ptr<WorkerThread> Engine::StartWorker(std::function<void(WorkerContext&)> body) {
  auto worker = std::make_shared<WorkerThread>(*clock_, std::move(body));
  // The engine looks workers up through weak pointers, so the caller must hold the returned
  // pointer to keep the worker.
  workers_.push_back(worker);
  return worker;
}

int Engine::AddFramePoller(std::function<void()> poller) { return addPoller({0, std::move(poller), nullptr}); }

// Has nothing to call; the entry just holds the object until it is removed, and runPollers passes
// over it.
int Engine::AddFramePoller(std::shared_ptr<const void> object) { return addPoller({0, {}, std::move(object)}); }

int Engine::addPoller(Poller poller) {
  poller.id = nextPoller_++;
  const int id = poller.id;
  writablePollers().push_back(std::move(poller));
  return id;
}

void Engine::RemoveFramePoller(int id) {
  // During a pass this edits a copy, so a poller removed by an earlier one is still called once
  // more in that pass.
  auto& pollers = writablePollers();
  std::erase_if(pollers, [&](const auto& p) { return p.id == id; });
}

Engine::PollerList& Engine::writablePollers() {
  // The list being walked is never changed: it is set aside, still alive, and a copy takes its
  // place. Further changes in the same pass find the copy and edit it directly.
  if (polling_ != nullptr && polling_ == pollers_.get()) {
    retiredPollers_.push_back(pollers_);
    pollers_ = std::make_shared<PollerList>(*pollers_);
  }
  return *pollers_;
}

void Engine::runPollers() {
  struct Running {
    Engine& engine;
    const PollerList* outer;
    // Runs on an exception too. A nested pass gives polling_ back to the outer one, and only the
    // outermost frees the retired lists, so a poller that removes itself outlives its own call.
    ~Running() {
      engine.polling_ = outer;
      if (outer == nullptr) engine.retiredPollers_.clear();
    }
  } running{*this, polling_};
  const PollerList& pollers = *pollers_;
  polling_ = &pollers;
  for (const Poller& poller : pollers)
    if (poller.poll) poller.poll();
}

// ---- routines ---------------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& host, Routine routine) {
  // Release hands the coroutine over, so from here each path must destroy it or store it. A
  // refused start returns 0.
  auto handle = routine.Release();
  if (!handle) return 0;
  if (host.IsDestroyed() || host.Owner() == nullptr || !host.Owner()->ActiveInHierarchy()) {
    handle.destroy();
    Log::Warning("A routine cannot start on an inactive or destroyed host");
    return 0;
  }
  const RoutineId id = nextRoutine_++;
  routines_.push_back(RoutineEntry{id, host.weak_from_this(), &host, handle});
  // The routine runs up to its first wait before the id is returned.
  resume(routines_.size() - 1, false);
  return id;
}

void Engine::StopRoutine(RoutineId id) {
  // Only marked, because a routine may stop itself while it is running; sweepRoutines frees it
  // later.
  for (auto& r : routines_)
    if (r.id == id) r.stopped = true;
}

void Engine::StopRoutinesOf(const Component& host) {
  for (auto& r : routines_)
    if (r.hostRaw == &host) r.stopped = true;
}

void Engine::resume(std::size_t index, bool endPhase) {
  auto handle = routines_[index].handle;
  try {
    handle.resume();
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  }
  RoutineEntry& r = routines_[index];  // the vector may have grown during the step
  auto& promise = handle.promise();
  // An exception inside the coroutine body is kept in its promise; it is rethrown here only to log
  // it, and the routine ends.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
      Log::Error("Routine failed");
    }
    r.stopped = true;
    return;
  }
  if (handle.done()) {
    r.stopped = true;
    return;
  }
  // Records when the routine last ran, so a wait for the next frame cannot fall due again in this
  // one.
  r.frame = time_.frameCount;
  r.inEndPhase = endPhase;
  if (promise.wait.kind == RoutineWait::Kind::EndOfFrame) endOfFrameWaiters_ = true;
  if (promise.wait.kind == RoutineWait::Kind::Seconds) r.resumeAt = time_.time + promise.wait.seconds;
  if (promise.wait.kind == RoutineWait::Kind::RealSeconds) r.resumeAt = time_.unscaledTime + promise.wait.seconds;
}

void Engine::resumeRoutines(bool endPhase) {
  if (endPhase) {
    if (!endOfFrameWaiters_) return;
    endOfFrameWaiters_ = false;  // set again by each routine still waiting for it
  }
  // Routines started during this pass have already run their first part, so they are left for a
  // later pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& r = routines_[i];
    if (r.stopped) continue;
    // Hosts live and die on this thread: one not expired is still there.
    if (r.host.expired() || r.hostRaw->IsDestroyed()) {
      r.stopped = true;
      continue;
    }
    const auto& wait = r.handle.promise().wait;
    bool due = false;
    switch (wait.kind) {
      case RoutineWait::Kind::EndOfFrame:
        // A routine that began waiting during frame 7's updates resumes at the end of frame 7; one
        // that waits again from that end phase resumes at the end of frame 8.
        due = endPhase && (time_.frameCount > r.frame || !r.inEndPhase);
        if (!due) endOfFrameWaiters_ = true;  // still waiting: the next end phase looks again
        break;
      case RoutineWait::Kind::None:
      case RoutineWait::Kind::NextFrame: due = !endPhase && time_.frameCount > r.frame; break;
      case RoutineWait::Kind::Seconds: due = !endPhase && time_.time >= r.resumeAt - 1e-9; break;
      case RoutineWait::Kind::RealSeconds: due = !endPhase && time_.unscaledTime >= r.resumeAt - 1e-9; break;
      case RoutineWait::Kind::Until: {
        if (endPhase || time_.frameCount <= r.frame) break;
        try {
          // First asked in the frame after the wait began. An empty condition never becomes due.
          due = wait.condition && wait.condition();
        } catch (const std::exception& e) {
          Log::Error(std::string("Routine condition failed: ") + e.what());
          r.stopped = true;
        }
        break;
      }
    }
    if (due && !r.stopped) resume(i, endPhase);
  }
}

void Engine::sweepRoutines() {
  for (auto& r : routines_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r.handle; }),
                  routines_.end());
}

}  // namespace engine
