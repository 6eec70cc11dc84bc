/*
 * Covers the event's subscriber list and the delegates it holds: when two delegates are equal,
 * what a raise does while handlers change the list, and how long a bound object lives. Removal
 * depends on equality, because callers pass a newly built delegate rather than the stored one.
 */
#include <gtest/gtest.h>

#include "engine/Event.h"

namespace {

// Must be made with make_shared: a delegate built from the raw pointer shares ownership through
// this base.
struct Listener : std::enable_shared_from_this<Listener> {
  engine::Event<int>* event = nullptr;
  std::vector<int> got;
  void OnValue(int v) {
    got.push_back(v);
    // Re-subscribing during the raise must not make this raise call us twice.
    event->Remove(engine::Delegate<int>(this, &Listener::OnValue));
    event->Add(engine::Delegate<int>(this, &Listener::OnValue));
  }
  // The sign tells in the results which of the two handlers ran.
  void Other(int v) { got.push_back(-v); }
};

}  // namespace

TEST(Event, HandlersCompareByObjectAndOperation) {
  auto a = std::make_shared<Listener>();
  auto b = std::make_shared<Listener>();
  using D = engine::Delegate<int>;
  EXPECT_EQ(D(a.get(), &Listener::OnValue), D(a.get(), &Listener::OnValue));
  EXPECT_FALSE(D(a.get(), &Listener::OnValue) == D(a.get(), &Listener::Other));
  EXPECT_FALSE(D(a.get(), &Listener::OnValue) == D(b.get(), &Listener::OnValue));
}

TEST(Event, RaiseWalksASnapshot) {
  engine::Event<int> event;
  auto a = std::make_shared<Listener>();
  auto b = std::make_shared<Listener>();
  a->event = b->event = &event;
  event += engine::Delegate<int>(a.get(), &Listener::OnValue);
  event += engine::Delegate<int>(b.get(), &Listener::Other);
  event.Raise(1);
  EXPECT_EQ(a->got, std::vector<int>{1});
  EXPECT_EQ(b->got, std::vector<int>{-1});
  event.Raise(2);  // a now stands behind b
  // One new entry per raise, although the handler took itself off and joined again during both.
  EXPECT_EQ(a->got, (std::vector<int>{1, 2}));
  event -= engine::Delegate<int>(b.get(), &Listener::Other);
  event -= engine::Delegate<int>(b.get(), &Listener::Other);  // no match is no error
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, BoundHandlerKeepsItsObjectAlive) {
  engine::Delegate<int> d;
  std::weak_ptr<Listener> weak;
  {
    auto l = std::make_shared<Listener>();
    weak = l;
    // When the block ends, the delegate is the sole owner left.
    d = engine::Delegate<int>(l.get(), &Listener::Other);
  }
  ASSERT_FALSE(weak.expired());
  d(5);
  EXPECT_EQ(weak.lock()->got, std::vector<int>{-5});
  // Assigning an empty delegate drops that last reference.
  d = {};
  EXPECT_TRUE(weak.expired());
}
