#pragma once

#include <cstdint>
#include <string>

#include "core/CloseOnFade.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace tolvex {

// Breaks the pending news at once, for FC or after a rewarded video. The pending row sets the statics before it
// shows the popup; the popup closes when the break's echo comes back.
class BreakNewsNowPopUp : public CloseOnFade, public UIElement {
 public:
  static constexpr uint64_t BreakPrice = 5;

  // The pending row's row button and video button, and the item: its index in the player's news and its due time,
  // which names it while the list shifts.
  static inline engine::Ref<engine::Button> buttonNews;
  static inline engine::Ref<engine::Button> buttonTapToBreak;
  static inline int newNum = 0;
  static inline engine::DateTime newDue;

  // Whether the item due at `due` is breaking already, or a paid or watched break of it is on its way: then
  // nothing more is paid for it.
  static bool BreakOnItsWay(engine::DateTime due);

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  static void resetStatics();
  // What a paid break pays for: the item, named by its due time.
  static std::string breakKey(engine::DateTime due);
  void OnClickButtonInstant();
  void OnClickButtonWatchAD();
  void OnClickClose();
  void OnSyncPlayerDataEvent(const std::string& action);
  void setButtons(bool interactable);

  engine::Ref<engine::Button> _buttonInstant;
  engine::Ref<engine::Button> _buttonWatchAD;
  engine::Ref<engine::Button> _buttonClose;
  Subscriptions _subscriptions;
};

}  // namespace tolvex
