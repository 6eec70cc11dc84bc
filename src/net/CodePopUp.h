#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The device-transfer popup. On the old device it asks the server for a link code and shows it while the
// countdown runs; on the new device the player types that code within the same time.
class CodePopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr int CodeSeconds = 90;
  static constexpr std::size_t CodeLength = 10;
  static constexpr const char* WrongCodeText = "You entered wrong code";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // Chooses the mode of the next show.
  void ShowForOldDevice();
  void ShowForNewDevice();

  void OnEvent_GetCode(const std::vector<std::any>& parameters);
  void OnEvent_GetDataForNewDevice();
  void OnEvent_SendWrongCode();
  void OnEndEditNewCode(const std::string& text);
  void OnClickNewDone();
  void OnClickOldDone();
  void OnClickClose();
  void TimerOldMinus(const TimerParameters& param);
  void TimerNewMinus(const TimerParameters& param);

  int TimerTime() const { return _timerTime; }

 private:
  void mode(bool oldDevice);
  void countDown(engine::Text* timerText, const OnTimerHandler& self);
  void stopCountdowns();
  static bool isCodeLength(const std::string& text);

  engine::Ref<engine::GameObject> _panelOld, _panelNew;
  engine::Ref<engine::Text> _textOldCode, _textOldTimer, _textNewTimer;
  engine::Ref<engine::InputField> _inputFieldNewCode;
  engine::Ref<engine::Button> _buttonOldDone, _buttonNewDone, _buttonClose;
  int _timerTime = CodeSeconds;
  Subscriptions _subs;
};

}  // namespace tolvex
