/*
 * Holds a colour as four floats usable in constant expressions, storing channels as given without
 * clamping.
 */
#pragma once

namespace engine {

// An RGBA colour with channels from 0 to 1.
struct Color {
  // A default colour is opaque black, equal to Black() but not to Clear(), whose alpha is 0.
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Compares channels exactly, without tolerance; a NaN channel makes a colour unequal even to
  // itself.
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
