#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Properties;

// An RGBA texture with 8 bits per channel, read and written pixel by pixel. Pixel (0, 0) is the
// bottom-left corner, x counts columns to the right and y rows upward. Writes are seen by reads at
// once; Apply() is the upload for display, counted so tests can see it happened.
class Texture {
 public:
  // Throws std::invalid_argument unless width and height are positive.
  Texture(int width, int height, Color fill = Color::Clear(), std::string name = {});

  // A texture described by scene data: {name, width, height, color: [r, g, b, a]} (one colour).
  static std::shared_ptr<Texture> FromSettings(const Properties& settings);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }

  // Throws std::out_of_range for a pixel outside the texture. Channels are kept to 0..1 and stored
  // in steps of 1/255.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  void Apply() { ++uploads_; }
  int UploadCount() const { return uploads_; }

 private:
  std::size_t index(int x, int y) const;

  int width_;
  int height_;
  std::string name_;
  std::vector<uint8_t> pixels_;  // RGBA, row by row from the bottom
  int uploads_ = 0;
};

}  // namespace engine
