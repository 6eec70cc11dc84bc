#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture that code hands around: a name of the sprite manifest (no artwork exists, the text
// front-end shows an image as its sprite's name).
class Sprite {
 public:
  explicit Sprite(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// The name of a sprite, "" for none.
inline const std::string& SpriteName(const std::shared_ptr<Sprite>& sprite) {
  static const std::string none;
  return sprite ? sprite->Name() : none;
}

}  // namespace engine
