#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A UI text. The string is kept as given, rich-text markup included.
class Text : public Component {
 public:
  void Configure(const Properties& settings) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  std::string text_;
  Color color_ = Color::Black();
};

}  // namespace engine
