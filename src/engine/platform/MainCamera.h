#pragma once

#include "engine/Vector.h"

namespace engine {

// The scene's main camera, a fixed view of the world plane: world (0, 0) shows at the centre of
// the screen, one world unit is one pixel, and screen points count pixels from the bottom-left
// corner with y upward (the screen size is DeviceInfo's). The camera looks along +z, so of two
// things at one point the one with the smaller z is in front.
class MainCamera {
 public:
  static Vector2 WorldToScreenPoint(Vector3 world);
  static Vector2 ScreenToWorldPoint(Vector2 screen);
};

}  // namespace engine
