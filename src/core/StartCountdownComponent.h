#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace tolvex {

// A countdown number in the text widget of its own object: 3 at start, one lower per
// ChangeNumber, with no lower bound. Scene data binds SetStartValue and ChangeNumber.
class StartCountdownComponent : public engine::Component {
 public:
  void Configure(const engine::Properties& settings) override;
  void Start() override;

  void SetStartValue();
  void ChangeNumber();

  int32_t CurrentValue() const { return _currentValue; }

 private:
  void show();

  static constexpr int32_t _startValue = 3;
  int32_t _currentValue = 0;
  engine::Ref<engine::Text> _text;
};

}  // namespace tolvex
