#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/FreshOnCopy.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ui/Text.h"

namespace tolvex {

// Sweeps a highlight stripe (its own UI rectangle) diagonally across its parent, over and over,
// and flips an optional text flat while the stripe is outside the middle third and back while it
// is inside.
//
// Scene settings: rightToLeft (default true), text (path of the Text that flips, optional), wait
// (how many stripe widths from the centre a sweep starts, default 2).
class Blicker : public engine::Component {
 public:
  Blicker() = default;
  // A copy takes the settings; it measures its own stripe and finds its own text.
  Blicker(const Blicker& other) = default;

  void Configure(const engine::Properties& settings) override;
  void Awake() override;
  void Update() override;

  engine::FreshOnCopy<float> coordinate;
  bool rightToLeft = true;
  engine::FreshOnCopy<engine::Ref<engine::Text>> text;
  float wait = 2;

 private:
  void flipText(float x);

  std::string textPath_;
  engine::FreshOnCopy<engine::Vector2> _newPos;
  engine::FreshOnCopy<engine::Vector3> _newScale;
};

}  // namespace tolvex
