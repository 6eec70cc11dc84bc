#pragma once

#include <memory>

#include "core/ITimerManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// The border blink of a stock tile. Each refresh hands the tile's new price; once the price has moved by at least
// MinMove since the last blink (small moves add up), the border hides after a random delay of MinDelay to MaxDelay
// seconds and shows again HiddenSeconds later. The two steps run on frame time with the tile's id as timer id.
// Hold it in a shared_ptr: its pending steps keep it alive, and a step whose border has gone does nothing.
class StockTileBlink : public std::enable_shared_from_this<StockTileBlink> {
 public:
  static constexpr float MinDelay = 0.1f;
  static constexpr float MaxDelay = 0.6f;
  static constexpr float HiddenSeconds = 0.4f;
  static constexpr double MinMove = 0.01;

  // How the price stood against the price of the last blink.
  enum class Move { Small, Fell, Rose };

  StockTileBlink() = default;
  StockTileBlink(engine::Ref<engine::GameObject> border, int id) : _border(std::move(border)), _id(id) {}

  // Blinks another border, or the same one under another id; pending steps of the old id are stopped.
  void Bind(engine::Ref<engine::GameObject> border, int id);
  // The price the next move is measured from (at binding).
  void SetPrice(float price) { _oldPrice = price; }
  float OldPrice() const { return _oldPrice; }
  int Id() const { return _id; }

  // The refresh with the new price: a move of MinMove or more starts a blink and is measured from here on.
  Move OnPrice(float price);
  // Stops both steps of this id.
  void Stop();

 private:
  void TimerToBlinkOf(const TimerParameters& param);
  void TimerToBlinkOn(const TimerParameters& param);

  engine::Ref<engine::GameObject> _border;
  int _id = 0;
  float _oldPrice = 0.0f;
};

}  // namespace tolvex
