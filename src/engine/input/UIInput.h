#pragma once

#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace engine {

class GameObject;

enum class UIInputResult {
  Delivered,        // the touch reached the UI
  NoSuchObject,     // nothing was touched
  NotShown,         // the object is not active in the hierarchy
  InputOff,         // no active UI input dispatcher (EventSystem)
  NotInteractable,  // the control, or a canvas group above it, refuses input
  NoControl,        // the object lacks the control the operation needs
  Covered,          // something drawn over the object (a popup's background) took the touch
};

// Where a touch on an object lands. Direct: on the object itself, whatever is drawn over it (how a test drives one
// page or popup among others it never shares the screen with in play). AsDrawn: as on the device, on the topmost
// object that takes touches at the object's point (CoverOf); when that is not the object, the object receives
// nothing, what covers it is pressed (a popup's dimmed background may close the popup) and the answer is Covered.
enum class TouchAim { Direct, AsDrawn };

// Touches on UI objects named by path ("Canvas/Page/Button_OK", inactive objects are found and
// refused) or given directly, aimed Direct unless told otherwise. A touch reaches the UI only when
// the object is active in the hierarchy, an EventSystem is on, no canvas group above it refuses
// input and the control it presses is interactable; a disabled control receives nothing. Every
// touch on an existing object, refused or not, also counts as the primary pointer being pressed and
// released (see Input), at the object's position, so polling pages see it. Listener exceptions are logged, as the
// platform's event dispatch does. Main thread only.
class UIInput {
 public:
  // Pointer down, up and click on the object.
  static UIInputResult Tap(std::string_view path);
  static UIInputResult Tap(GameObject& object, TouchAim aim = TouchAim::Direct);
  // A touch that hits no object: only the primary pointer sees it.
  static void TapEmpty();

  // A drag that may span frames: press and begin, steps, then release and end. The drag goes to
  // the nearest object (the touched one or a parent) that takes drags, a scroll view for one;
  // a drag never clicks.
  static UIInputResult BeginDrag(std::string_view path);
  static UIInputResult BeginDrag(GameObject& object);
  static void DragBy(Vector2 delta);
  static void EndDrag();
  static bool IsDragging();
  // The whole drag at once, in `steps` equal steps.
  static UIInputResult Drag(std::string_view path, Vector2 delta, int steps = 1);

  // The player moves a slider to `value` (it clamps), or types `text` into an input field and
  // closes the keyboard (value change, then end edit).
  static UIInputResult SetSliderValue(std::string_view path, float value);
  static UIInputResult SetSliderValue(GameObject& object, float value, TouchAim aim = TouchAim::Direct);
  static UIInputResult EnterText(std::string_view path, const std::string& text);
  static UIInputResult EnterText(GameObject& object, const std::string& text, TouchAim aim = TouchAim::Direct);

  // Whether a touch on the object would reach the UI now, without touching it.
  static UIInputResult Check(const GameObject& object, TouchAim aim = TouchAim::Direct);
  // The topmost object that takes touches (an enabled image whose canvas groups let touches in) drawn over the
  // object's touch point, or nullptr when the touch reaches the object. Each child of a root (the canvas) is a
  // layer drawn over the ones before it. Within a layer the headless layout does not say what overlaps, so a
  // layer's objects cover nothing of their own layer; over the layers before it, an image with a size covers its
  // rectangle, and a layer's backdrop covers the whole screen: its first plain fill (an image without a sprite)
  // without a size at the centre of a layer without one, which the device stretches over the screen (a popup's
  // dimmed background). Other images without a size are content the layout does not place: they cover nothing.
  static GameObject* CoverOf(const GameObject& object);
  // The screen point of the object's pivot, through the main camera: where a touch on it lands.
  static Vector2 ScreenPosition(const GameObject& object);
  // "not shown", "UI input is off", ...; empty for Delivered.
  static std::string_view Describe(UIInputResult result);
};

}  // namespace engine
