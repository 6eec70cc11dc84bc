/*
 * Finds overlapping pairs by testing each live collider against those after it, then turns the
 * difference from the pairs of the step before into enter, stay and exit calls. Exits go out
 * before enters and stays. pairs_ carries the state between steps, so Remove prunes it along with
 * colliders_.
 */
#include "engine/platform/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/EngineScoped.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/TriggerListener.h"

namespace engine {

namespace {
std::pair<uint64_t, uint64_t> idsOf(const Collider& a, const Collider& b) {
  // Sorted ids make a pair compare equal whichever collider comes first: ids 9 and 4 give (4, 9),
  // and so do 4 and 9.
  return std::minmax(a.InstanceId(), b.InstanceId());
}

bool live(const Ref<Collider>& c) { return c && c->IsActiveAndEnabled(); }
}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return EngineScoped<PhysicsWorld>::Get(); }

void PhysicsWorld::Add(Collider& collider) {
  // Keeps a collider from being listed twice. Adding one again moves it to the end and forgets its
  // pairs, so an overlap that goes on is told as a new enter.
  Remove(collider);
  colliders_.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  std::erase_if(colliders_, [&](const Ref<Collider>& c) { return !c || c.Get() == &collider; });
  std::erase_if(pairs_, [&](const Pair& p) { return !p.a || !p.b || p.a.Get() == &collider || p.b.Get() == &collider; });
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
  std::vector<Collider*> out;
  for (const auto& c : colliders_)
    if (live(c)) out.push_back(c.Get());
  return out;
}

void PhysicsWorld::Step() {
  const double now = Engine::Current().Time().fixedTime;
  if (now == lastStep_) return;
  lastStep_ = now;

  const std::vector<Collider*> colliders = Colliders();
  std::vector<Pair> overlapping;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      Collider& a = *colliders[i];
      Collider& b = *colliders[j];
      if ((a.IsTrigger() || b.IsTrigger()) && a.Bounds().Overlaps(b.Bounds()))
        overlapping.push_back({Ref<Collider>(&a), Ref<Collider>(&b), idsOf(a, b)});
    }
  }
  // pairs_ takes the new pairs before any listener runs, and the loops below walk local lists, so
  // a Remove during a notice changes what the next step compares with but not the lists being
  // walked.
  const std::vector<Pair> previous = std::exchange(pairs_, overlapping);
  auto contains = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.ids == pair.ids; });
  };

  // Listeners may disable or destroy colliders while they are told, so every notice re-checks both.
  auto tell = [](const Pair& pair, Notice notice) {
    if (live(pair.a) && live(pair.b)) notify(*pair.a, *pair.b, notice);
    if (live(pair.a) && live(pair.b)) notify(*pair.b, *pair.a, notice);
  };
  for (const Pair& pair : previous)
    if (!contains(overlapping, pair)) tell(pair, Notice::Exit);
  for (const Pair& pair : overlapping) tell(pair, contains(previous, pair) ? Notice::Stay : Notice::Enter);
}

void PhysicsWorld::notify(Collider& self, Collider& other, Notice notice) {
  for (TriggerListener* listener : self.gameObject().GetComponents<TriggerListener>()) {
    auto* component = dynamic_cast<Component*>(listener);
    // Asked just before each call, since an earlier listener may have switched this one off. A
    // listener that is not a Component is skipped.
    if (component == nullptr || !component->IsActiveAndEnabled()) continue;
    try {
      switch (notice) {
        case Notice::Enter: listener->OnTriggerEnter(other); break;
        case Notice::Stay: listener->OnTriggerStay(other); break;
        case Notice::Exit: listener->OnTriggerExit(other); break;
      }
    } catch (const std::exception& e) {
      Log::Error("Exception in a trigger notice on '" + self.gameObject().Path() + "': " + e.what());
    }
  }
}

}  // namespace engine
