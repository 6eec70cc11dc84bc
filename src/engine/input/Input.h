#pragma once

#include <cstdint>

#include "engine/Vector.h"

namespace engine {

// The primary pointer (mouse button 0; a touch acts as it) and the device back key, as the
// game's Update polls them. Touches are fed in between frames (by UIInput, the text front-end or
// a test) and take effect at the start of the next frame: each frame takes at most one press or
// release from the queue, so a tap is "pressed" in one frame and "released" in the next, as a
// finger on a screen would be. Main thread only.
class Input {
 public:
  // Pressed this frame / released this frame / held during this frame. Only button 0 exists.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vector2 MousePosition();
  // The back key (Escape) went down this frame.
  static bool BackKeyDown();

  // Feeding touches and keys.
  static void PressPointer(Vector2 position);
  static void MovePointer(Vector2 position);
  static void ReleasePointer(Vector2 position);
  static void PressBack();
  // Presses and releases that no frame has taken yet.
  static bool HasPendingInput();
  // A press that no frame has taken yet: a tap whose handlers ran is still to be seen by GetMouseButtonDown.
  static bool HasPendingPress();

  // Presses are numbered as they are fed. A tap's handlers run before a frame sees its press, so what a handler
  // shows would take that press as a press on itself; taking a mark when it shows, and asking PressBeganSince
  // instead of GetMouseButtonDown, it sees only the presses that began after it did.
  static uint64_t PressMark();
  // Pressed this frame by a press fed after `mark` was taken (a mark of 0: by any press).
  static bool PressBeganSince(uint64_t mark);

  // Called by the engine at the start of every frame, and when an engine starts or stops.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
