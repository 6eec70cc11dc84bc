#pragma once

#include <string>

namespace engine {

// The system clipboard's stand-in: holds one text. Setting it adds the journal line
// "clipboard: TEXT" (control characters escaped).
class Clipboard {
 public:
  // The clipboard of the running engine.
  static Clipboard& Current();

  void SetText(std::string text);
  const std::string& GetText() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
