#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ITimerManager.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The trade wheel's assistant: a typed line of advice that blinks in bursts, and a face that follows the change of
// the money played.
class GoldiePanelPanel {
 public:
  static constexpr float TypingSeconds = 1.5f;
  static constexpr float BlinkStepSeconds = 0.25f;
  static constexpr float BlinkRestSeconds = 2.0f;
  static const std::array<const char*, 6> goldieTexts;

  // `item` is the panel's object; `page` owns the panel.
  GoldiePanelPanel(engine::GameObject& item, std::weak_ptr<UIElement> page, bool isClient);

  void SetGoldie(bool isInvest, bool isCheckWin, bool isNeedUpdateState);
  void OpenInvestmen();
  void Stop();
  void UpdateGoldieStateChange(bool isCheckWin);
  void SetGoldieState(bool isCheckWin);
  void SetGoldieStateUpdate(uint64_t invest, int32_t comp);
  void ResetGoldie();
  void StopAllTimers();
  void Dispose();

  void TextAnimation(const TimerParameters& parameters);
  void TextBlink(const TimerParameters& parameters);

  // The line as shown, and the face shown (0 to 4).
  std::string ShownLine() const;
  int32_t ShownFace() const { return _shownFace; }
  int32_t beforeState() const { return _beforeState; }

 private:
  void type(int32_t line);
  void display(const std::string& line);
  void showFace(int32_t face, bool placeHat);
  void placeHat(int32_t face);
  OnTimerHandler typingHandler();
  OnTimerHandler blinkHandler();

  std::weak_ptr<UIElement> _page;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> _panelTextYellowOutLine;
  engine::Ref<engine::Text> _textGoldieSay;
  engine::Ref<engine::Image> _imageGoldie;
  engine::Ref<engine::GameObject> _imageHat;
  int32_t numText = 0;
  std::string _textSay;
  int32_t _typing = 0;
  double _typingStart = 0;
  std::size_t n = 0;
  int32_t blinkCount = 0;
  bool first = false;
  int32_t _beforeState = 0;
  int32_t _shownFace = -1;
};

}  // namespace tolvex
