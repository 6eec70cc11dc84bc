#pragma once

#include <cstddef>
#include <string>

#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Toggle.h"

namespace tolvex {

// The help popup: three buttons play the tutorial movies, a button folds the panel open and shut,
// and a toggle keeps the popup from opening on its own again ("isShowTutorPop").
class TutorPopup : public UIElement {
 public:
  static constexpr const char* DontShowKey = "isShowTutorPop";
  // Opening modes: plain, beside the settings popup, and reopened when the settings popup closes.
  static constexpr int ModePlain = 0;
  static constexpr int ModeWithSettings = 2;
  static constexpr int ModeAfterSettings = 3;

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override {}

  // Keeps the mode and has the UI manager show the popup.
  void Show(int num);

  void OnClickButtonEarn();
  void OnClickButtonNetWorth();
  void OnClickButtonMyStocks();
  void OnClickButtonTutorial();
  void OnClickButtonClose();
  void OnChangeToggle(bool value);

  int Num() const { return num; }
  bool IsOpen() const { return _isOpen; }

 private:
  void play(const std::string& state);
  void playMovie(std::size_t index);

  int num = ModePlain;
  bool _isOpen = false;
  engine::Ref<engine::GameObject> _root;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Toggle> toggleDoNotShowAgain;
  engine::Ref<engine::GameObject> _buttonClose;
};

}  // namespace tolvex
