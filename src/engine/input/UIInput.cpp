#include "engine/input/UIInput.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "engine/Ref.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/MainCamera.h"
#include "engine/platform/WorldRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

template <class Handler>
GameObject* handlerObject(GameObject* from) {
  for (GameObject* o = from; o != nullptr; o = o->Parent())
    for (const auto& c : o->Components())
      if (dynamic_cast<Handler*>(c.get()) != nullptr && c->IsActiveAndEnabled()) return o;
  return nullptr;
}

void reportFailure(const Component& c, const char* what, const std::string& reason) {
  const std::string type = c.TypeName().empty() ? std::string("a component") : c.TypeName();
  Log::Error(std::string("Exception in ") + what + " of " + type + " on '" + c.gameObject().Path() + "': " + reason);
}

// Calls `notify` on every active, enabled component of `object` that implements Handler.
template <class Handler, class Notify>
void execute(GameObject* object, const char* what, Notify notify) {
  if (object == nullptr) return;
  const auto components = object->Components();
  for (const auto& c : components) {
    auto* handler = dynamic_cast<Handler*>(c.get());
    if (handler == nullptr || !c->IsActiveAndEnabled()) continue;
    try {
      notify(*handler);
    } catch (const std::exception& e) {
      reportFailure(*c, what, e.what());
    }
  }
}

// The object a press on `object` lands on: the nearest that takes presses, else clicks.
GameObject* pressObject(GameObject* object) {
  GameObject* press = handlerObject<IPointerDownHandler>(object);
  return press != nullptr ? press : handlerObject<IPointerClickHandler>(object);
}

PointerEventData eventAt(Vector2 position, GameObject* target) {
  PointerEventData data;
  data.position = data.pressPosition = position;
  data.target = target;
  return data;
}

bool unsized(const GameObject& object) {
  const Vector2 size = object.transform().sizeDelta;
  return size.x == 0 && size.y == 0;
}

bool atCentre(const GameObject& object) {
  const Transform& t = object.transform();
  return t.localPosition.x == 0 && t.localPosition.y == 0 && t.anchoredPosition.x == 0 && t.anchoredPosition.y == 0;
}

bool takesTouches(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->Enabled() && object.ActiveInHierarchy() && !object.IsDestroyed() &&
         CanvasGroup::ReceivesInput(object);
}

// A plain fill of colour, which the device stretches over what it backs; a picture keeps its own size.
bool plainFill(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->ShownSprite().empty();
}

// The layer's backdrop, if it has one: its first child that is a plain fill without a size at its centre, in a
// layer without a size at the centre of the screen. Other images without a size are the layer's content the
// layout does not place (a badge, a picture), which cannot be said to lie under any point.
GameObject* backdropOf(GameObject& layer) {
  if (!unsized(layer) || !atCentre(layer)) return nullptr;
  for (const auto& child : layer.Children())
    if (takesTouches(*child) && plainFill(*child) && unsized(*child) && atCentre(*child)) return child.get();
  return nullptr;
}

// The last object of `layer`'s tree, in draw order, that takes a touch at `point`.
GameObject* topmostIn(GameObject& layer, Vector2 point) {
  GameObject* found = nullptr;
  GameObject* backdrop = backdropOf(layer);
  auto visit = [&](auto& self, GameObject& o) -> void {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    if (&o == backdrop || (takesTouches(o) && !unsized(o) && WorldRect::Of(o).Contains(point))) found = &o;
    for (const auto& child : o.Children()) self(self, *child);
  };
  visit(visit, layer);
  return found;
}

// A press at `at` on `object`: pointer down on the nearest that takes presses, up and click on the pressed one.
void press(GameObject& object, Vector2 at) {
  // Keep the objects alive while their components' handlers run.
  auto keep = object.shared_from_this();
  GameObject* down = handlerObject<IPointerDownHandler>(&object);
  GameObject* pressed = pressObject(&object);
  PointerEventData data = eventAt(at, down);
  execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  Ref<GameObject> pressedRef(pressed);
  if (pressedRef) {
    data.target = pressedRef.Get();
    execute<IPointerUpHandler>(pressedRef.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  if (pressedRef && !object.IsDestroyed() && pressedRef.Get() == handlerObject<IPointerClickHandler>(&object)) {
    data.clickCount = 1;
    execute<IPointerClickHandler>(pressedRef.Get(), "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
}

// A touch at `at` aimed at `object` that landed on what covers it: that is pressed, if it takes the press itself.
void pressCover(const GameObject& object, Vector2 at) {
  GameObject* cover = UIInput::CoverOf(object);
  if (cover != nullptr && UIInput::Check(*cover) == UIInputResult::Delivered) press(*cover, at);
}

struct DragSession {
  bool active = false;
  Ref<GameObject> press, drag;
  Vector2 pressPosition, position;
};

DragSession& session() {
  static DragSession s;
  return s;
}

// A touch on a single control: counted as a press and release, then `act` if it may.
template <class Control, class Act>
UIInputResult touchControl(GameObject* object, TouchAim aim, Act act) {
  if (object == nullptr) return UIInputResult::NoSuchObject;
  Control* control = object->GetComponent<Control>();
  if (control == nullptr) return UIInputResult::NoControl;
  const Vector2 at = UIInput::ScreenPosition(*object);
  Input::PressPointer(at);
  Input::ReleasePointer(at);
  UIInputResult result = UIInput::Check(*object, aim);
  if (result == UIInputResult::Covered) pressCover(*object, at);
  if (result == UIInputResult::Delivered && !control->IsInteractable()) result = UIInputResult::NotInteractable;
  if (result != UIInputResult::Delivered) return result;
  auto keep = object->shared_from_this();
  try {
    act(*control);
  } catch (const std::exception& e) {
    reportFailure(*control, "a listener", e.what());
  }
  return UIInputResult::Delivered;
}

}  // namespace

Vector2 UIInput::ScreenPosition(const GameObject& object) {
  // Where the object is drawn: its pivot through the main camera, so pages that hit-test the pointer see the touch
  // on the object.
  return MainCamera::WorldToScreenPoint(WorldRect::PivotOf(object));
}

UIInputResult UIInput::Check(const GameObject& object, TouchAim aim) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return UIInputResult::NotShown;
  if (EventSystem::Current() == nullptr) return UIInputResult::InputOff;
  // What is drawn over the object takes the touch before the object's own state is asked.
  if (aim == TouchAim::AsDrawn && CoverOf(object) != nullptr) return UIInputResult::Covered;
  if (!CanvasGroup::ReceivesInput(object) || !CanvasGroup::AllowsInteraction(object))
    return UIInputResult::NotInteractable;
  if (GameObject* press = pressObject(const_cast<GameObject*>(&object)))
    for (const auto* control : press->GetComponents<Selectable>())
      if (control->IsActiveAndEnabled() && !control->IsInteractable()) return UIInputResult::NotInteractable;
  return UIInputResult::Delivered;
}

std::string_view UIInput::Describe(UIInputResult result) {
  switch (result) {
    case UIInputResult::Delivered: return "";
    case UIInputResult::NoSuchObject: return "no such object";
    case UIInputResult::NotShown: return "not shown";
    case UIInputResult::InputOff: return "UI input is off";
    case UIInputResult::NotInteractable: return "not interactable";
    case UIInputResult::NoControl: return "no such control";
    case UIInputResult::Covered: return "covered";
  }
  return "";
}

UIInputResult UIInput::Tap(std::string_view path) {
  GameObject* object = FindObjectByPath(path);
  return object != nullptr ? Tap(*object) : UIInputResult::NoSuchObject;
}

UIInputResult UIInput::Tap(GameObject& object, TouchAim aim) {
  const Vector2 at = ScreenPosition(object);
  Input::PressPointer(at);
  Input::ReleasePointer(at);
  const UIInputResult result = Check(object, aim);
  if (result == UIInputResult::Covered) pressCover(object, at);
  if (result != UIInputResult::Delivered) return result;
  press(object, at);
  return UIInputResult::Delivered;
}

GameObject* UIInput::CoverOf(const GameObject& object) {
  // The layer the object is in: the child of its root it lies under.
  const GameObject* layer = &object;
  while (layer->Parent() != nullptr && layer->Parent()->Parent() != nullptr) layer = layer->Parent();
  const GameObject* root = layer->Parent();
  if (root == nullptr) return nullptr;
  const Vector3 pivot = WorldRect::PivotOf(object);
  const Vector2 point{pivot.x, pivot.y};
  const auto& layers = root->Children();
  for (auto it = layers.rbegin(); it != layers.rend() && it->get() != layer; ++it)
    if (GameObject* cover = topmostIn(**it, point)) return cover;
  return nullptr;
}

void UIInput::TapEmpty() {
  const Vector2 at = Input::MousePosition();
  Input::PressPointer(at);
  Input::ReleasePointer(at);
}

UIInputResult UIInput::BeginDrag(std::string_view path) {
  GameObject* object = FindObjectByPath(path);
  return object != nullptr ? BeginDrag(*object) : UIInputResult::NoSuchObject;
}

UIInputResult UIInput::BeginDrag(GameObject& object) {
  if (session().active) EndDrag();
  const Vector2 at = ScreenPosition(object);
  Input::PressPointer(at);
  const UIInputResult result = Check(object);
  if (result != UIInputResult::Delivered) {
    Input::ReleasePointer(at);
    return result;
  }
  auto keep = object.shared_from_this();
  auto& s = session();
  s = DragSession{true, {}, {}, at, at};
  GameObject* down = handlerObject<IPointerDownHandler>(&object);
  PointerEventData data = eventAt(at, down);
  execute<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  s.press = pressObject(&object);
  s.drag = handlerObject<IDragHandler>(&object);
  if (GameObject* drag = s.drag.Get()) {
    data.target = drag;
    data.dragging = true;
    execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
  }
  // The press ends where a drag takes over another object.
  if (s.press && s.press.Get() != s.drag.Get()) {
    data.target = s.press.Get();
    data.dragging = false;
    execute<IPointerUpHandler>(s.press.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    s.press.Reset();
  }
  return UIInputResult::Delivered;
}

void UIInput::DragBy(Vector2 delta) {
  auto& s = session();
  if (!s.active) return;
  s.position = s.position + delta;
  Input::MovePointer(s.position);
  GameObject* drag = s.drag.Get();
  if (drag == nullptr) return;
  PointerEventData data = eventAt(s.position, drag);
  data.pressPosition = s.pressPosition;
  data.delta = delta;
  data.dragging = true;
  auto keep = drag->shared_from_this();
  execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void UIInput::EndDrag() {
  auto& s = session();
  if (!s.active) return;
  s.active = false;
  Input::ReleasePointer(s.position);
  PointerEventData data = eventAt(s.position, nullptr);
  data.pressPosition = s.pressPosition;
  if (GameObject* press = s.press.Get()) {
    data.target = press;
    auto keep = press->shared_from_this();
    execute<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  }
  if (GameObject* drag = s.drag.Get()) {
    data.target = drag;
    data.dragging = true;
    auto keep = drag->shared_from_this();
    execute<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  }
  s = DragSession{};
}

bool UIInput::IsDragging() { return session().active; }

UIInputResult UIInput::Drag(std::string_view path, Vector2 delta, int steps) {
  const UIInputResult result = BeginDrag(path);
  if (result != UIInputResult::Delivered) return result;
  if (steps < 1) steps = 1;
  for (int i = 0; i < steps; ++i) DragBy(delta * (1.0f / static_cast<float>(steps)));
  EndDrag();
  return UIInputResult::Delivered;
}

UIInputResult UIInput::SetSliderValue(std::string_view path, float value) {
  GameObject* object = FindObjectByPath(path);
  return object != nullptr ? SetSliderValue(*object, value) : UIInputResult::NoSuchObject;
}

UIInputResult UIInput::SetSliderValue(GameObject& object, float value, TouchAim aim) {
  return touchControl<Slider>(&object, aim, [&](Slider& slider) { slider.SetValue(value); });
}

UIInputResult UIInput::EnterText(std::string_view path, const std::string& text) {
  GameObject* object = FindObjectByPath(path);
  return object != nullptr ? EnterText(*object, text) : UIInputResult::NoSuchObject;
}

UIInputResult UIInput::EnterText(GameObject& object, const std::string& text, TouchAim aim) {
  return touchControl<InputField>(&object, aim, [&](InputField& field) {
    field.SetText(text);
    field.EndEdit();
  });
}

}  // namespace engine
