#pragma once

#include "engine/Vector.h"

namespace engine {

class GameObject;

// What a pointer notification tells its receiver.
struct PointerEventData {
  Vector2 position;       // where the pointer is now, in screen units
  Vector2 pressPosition;  // where it went down
  Vector2 delta;          // movement since the previous drag step
  bool dragging = false;
  int clickCount = 0;
  GameObject* target = nullptr;  // the object the notification is delivered to
};

// Components implement the notifications they want. A notification goes to the nearest object,
// from the one under the pointer up through its parents, that has an active and enabled component
// implementing it, and there to every such component.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release over the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// The object that receives a drag is the nearest one with an IDragHandler; its begin and end
// notifications go to the same object.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
