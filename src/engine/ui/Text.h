#pragma once

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A UI text. The string is kept as given, rich-text markup included (<b>, <i>, <color=...>,
// <size=...>, closing tags, named colours such as <color=yellow>); StripMarkup gives what a
// display without styling shows.
class Text : public Component {
 public:
  void Configure(const Properties& settings) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // The text without its rich-text tags; text that only looks like a tag ("a <= b") stays.
  static std::string StripMarkup(std::string_view text);
  std::string PlainText() const { return StripMarkup(text_); }

 private:
  std::string text_;
  Color color_ = Color::Black();
};

}  // namespace engine
