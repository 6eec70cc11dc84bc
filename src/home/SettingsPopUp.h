#pragma once

#include <string>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The settings popup: name, player id and version, music and effects switches, the support, legal and
// community links, and the ways to link the account and change the name. The help popup stands beside it.
class SettingsPopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr engine::Color OnColor{0.06666667f, 0.9098039f, 0.06666667f, 1};
  static constexpr engine::Color OffColor{0.99215686f, 0.12156863f, 0.011764706f, 1};
  static constexpr const char* OnString = "On";
  static constexpr const char* OffString = "Off";
  // The player id logs the account in on its own, so it stays covered until the player taps it.
  static constexpr const char* HiddenIdText = "Tap to show";

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void OnChangePlayerNameEvent(bool isSuccess);
  void OnChangePlayerUniqIDEvent(const std::string& newId);
  void OnClickButtonMusic();
  void OnClickButtonSFX();
  void OnClickButtonSupport();
  void OnClickButtonPP();
  void OnClickButtonTermsOfServices();
  void OnClickButtonOfficialRules();
  void OnClickButtonDiscord();
  void OnClickButtonLinkDevice();
  void OnClickButtonFB();
  void OnClickButtonChangeName();
  void OnClickButtonClose();
  void OnClickPlayerId();

 private:
  struct Binding {
    const char* path;
    void (SettingsPopUp::*handler)();
  };
  static const Binding kButtons[];

  void showSwitch(engine::Text* label, bool on);
  void showPlayerId();

  engine::Ref<engine::Button> _buttonFB;
  engine::Ref<engine::Text> _playerNameText, _playerTagText, _musicText, _textVersion, _soundText;
  Subscriptions _subs;
  std::string _playerId;
  bool _isIdShown = false;
};

}  // namespace tolvex
