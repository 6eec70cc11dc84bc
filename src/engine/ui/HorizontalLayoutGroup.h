#pragma once

#include "engine/Component.h"

namespace engine {

struct Padding {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const Padding&) const = default;
};

// Lays its children out in a row. Headless, it keeps the layout settings the game reads and
// changes (the padding moves the row); nothing is drawn.
class HorizontalLayoutGroup : public Component {
 public:
  void Configure(const Properties& settings) override;

  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding) { padding_ = padding; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }

 private:
  Padding padding_;
  float spacing_ = 0;
};

}  // namespace engine
