/*
 * Stores colours as four bytes per pixel in one array and converts to and from float channels on
 * access. Construction, reads and writes all go through index(), which holds the bounds check and
 * the layout.
 */
#include "engine/platform/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Properties.h"
#include "engine/platform/ColorSetting.h"

namespace engine {

namespace {
uint8_t toByte(float channel) {
  // Written as a negation so that NaN becomes 0 along with negative values. Above that, 0.5 gives
  // 127.5, which rounds to 128 and reads back as about 0.502.
  if (!(channel > 0)) return 0;
  return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height, Color fill, std::string name)
    : width_(width), height_(height), name_(std::move(name)) {
  // Must come before the resize, where a negative size cast to size_t would become huge.
  if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs a positive width and height");
  pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
}

std::shared_ptr<Texture> Texture::FromSettings(const Properties& settings) {
  // A missing width or height becomes 0, which the constructor refuses.
  return std::make_shared<Texture>(settings.Int("width", 0), settings.Int("height", 0),
                                   ColorSetting(settings, "color", Color::White()), settings.String("name"));
}

std::size_t Texture::index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the texture");
  // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
}

Color Texture::GetPixel(int x, int y) const {
  const std::size_t i = index(x, y);
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
  const std::size_t i = index(x, y);
  pixels_[i] = toByte(color.r);
  pixels_[i + 1] = toByte(color.g);
  pixels_[i + 2] = toByte(color.b);
  pixels_[i + 3] = toByte(color.a);
}

}  // namespace engine
