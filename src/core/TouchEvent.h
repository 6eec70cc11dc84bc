/*
 * Connects the engine's pointer callbacks to events that other code can subscribe to. Each handler
 * override raises the event paired with it and passes the pointer data on unchanged, while the two
 * print calls raise events that carry no data. Nothing is stored between calls except the
 * subscriber lists, which OnDestroy empties.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/input/PointerEvents.h"

namespace tolvex {

using ChangeController = engine::Delegate<const engine::PointerEventData&>;
using ChangeControllerNonData = engine::Delegate<>;

// Relays the pointer notifications on its object to code events. Scene data binds PrintEnter and
// PrintExit.
class TouchEvent : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  // Must be written out, because the copy constructor below stops the language from supplying a
  // default one. That copy hands over the base part alone, so the six events begin empty.
  TouchEvent() = default;
  // A copy starts without subscribers.
  TouchEvent(const TouchEvent& other) : Component(other) {}

  void Configure(const engine::Properties& settings) override;
  void OnDestroy() override;

  void OnPointerDown(const engine::PointerEventData& data) override { onPointerDown.Raise(data); }
  void OnPointerUp(const engine::PointerEventData& data) override { onPointerUp.Raise(data); }
  void OnDrag(const engine::PointerEventData& data) override { onDrag.Raise(data); }
  void OnEndDrag(const engine::PointerEventData& data) override { onEndDrag.Raise(data); }

  void PrintEnter() { onPrintEnter.Raise(); }
  void PrintExit() { onPrintExit.Raise(); }

  engine::Event<const engine::PointerEventData&> onDrag;
  engine::Event<const engine::PointerEventData&> onPointerUp;
  engine::Event<const engine::PointerEventData&> onPointerDown;
  engine::Event<const engine::PointerEventData&> onEndDrag;
  engine::Event<> onPrintEnter;
  engine::Event<> onPrintExit;
};

}  // namespace tolvex
