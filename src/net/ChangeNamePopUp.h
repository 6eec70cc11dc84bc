#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/NameCheck.h"

namespace tolvex {

// The popup where the player changes the name once: the name is checked on the device, then the server
// is asked whether it is free, then the change is sent.
class ChangeNamePopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr const char* EnterName = "ENTER NEW NAME";
  static constexpr const char* UseLatin = "USE LATIN CHARAKTERS";
  static constexpr const char* NameTaken = "NAME TAKEN";
  static constexpr const char* LatinSymbols = "Please use latin symbols.";
  static constexpr const char* AlreadyChanged = "NAME ALREADY WAS CHANGED";

  // The message line for a name the device refuses; none for a name that may go to the server.
  static const char* MessageFor(NameVerdict verdict);

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnEndEditNamed(const std::string& text);
  void On_Event_NameChecked(const std::vector<std::any>& parameters);
  void On_Event_NameChanged(bool success);
  void OnClickButtonDone();
  void OnClickButtonClose();

 private:
  void unsubscribe();
  void icons(bool free, bool refused, bool waiting);
  void message(const char* text, const engine::Color* color = nullptr);
  void doneClickable(bool clickable);

  engine::Ref<engine::Button> _buttonDone, _buttonClose;
  engine::Ref<engine::InputField> _nameField;
  engine::Ref<engine::Image> _imageSuccsess, _imageFail, _imageLoad;
  engine::Ref<engine::Text> _textEnterName;
  Subscriptions _subs;
  // Checks sent and not yet answered; only the answer to the latest edit counts.
  int _checksPending = 0;
  bool _latestEditChecked = false;
  // The name of the change in flight, empty when none is.
  std::string _renamingTo;
};

}  // namespace tolvex
