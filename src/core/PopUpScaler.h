#pragma once

#include "engine/Component.h"

namespace tolvex {

// Scales a popup for tall, narrow screens, once, when it is created: a screen narrower than half
// its height takes (xNarrow, yNarrow), any other (xNormal, yNormal); the depth scale is 0.
//
// Scene settings: xNormal, yNormal (default 1), xNarrow, yNarrow (default 0).
class PopUpScaler : public engine::Component {
 public:
  void Configure(const engine::Properties& settings) override;
  void Awake() override;

  float xNormal = 1;
  float yNormal = 1;
  float xNarrow = 0;
  float yNarrow = 0;
};

}  // namespace tolvex
