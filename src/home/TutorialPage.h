#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace tolvex {

// The first-run tutorial: the assistant's five typed lines, the reveal of the five vanity items
// while the net worth counts up to $2,000, a mock inbox, and the name entry that creates the
// account. A successful name opens the save-data popup, which ends the tutorial.
class TutorialPage : public UIElement {
 public:
  static constexpr float LetterTypingDelay = 0.06f;
  static constexpr float NetWorthTickSeconds = 0.025f;
  static constexpr int ItemCount = 5;
  static constexpr int LineCount = 5;
  static const std::array<std::string, LineCount> TutorText;

  // One of the five item reveal panels.
  class TutorItemPanel {
   public:
    TutorItemPanel() = default;
    // Hides the panel, its label, its score field and its picture.
    explicit TutorItemPanel(engine::GameObject& panel);
    void EnablePanel();
    void EnableLabel();
    // Shows the score field and, with `spawnMoney`, flies `count` bills to `netWorth` 0.025 s later.
    void EnablScoreField(engine::GameObject& netWorth, uint64_t count, bool spawnMoney);
    // [score field, net worth, count]
    void TimerWaitBeforeSpawn(const TimerParameters& param);

   private:
    engine::Ref<engine::GameObject> panel, _textLabel, _imageScoreField, _imageItem;
  };

  void Init() override;
  // The tap handler.
  void Update() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  void TutorPart1();
  void TutorPart2();
  void TutorPart3();
  void TutorPart4();
  void TutorPart5();
  void TutorPart6();
  void TutorPart7();
  void TutorPart8();
  void TutorPart9();
  void TutorPart10();

  void OnClickButtonOpenItems();
  void OnClickCheckMessages();
  void OnClickButtonOpen();
  void OnClickOk();
  void OnClickLogin();
  void OnClickPrivacyPolicy();
  void OnClickTerms();
  void OnEndEditName(const std::string& name);

  void On_Event_NameChecked(const std::vector<std::any>& param);
  void On_Event_NameSetted(const std::vector<std::any>& param);

  // [line index]
  void TimerToFillTextField(const TimerParameters& param);
  void TimerToTutorPart6(const TimerParameters& param);
  // [panel] for the four stages of a reveal.
  void TimerToShowItemPanel(const TimerParameters& param);
  void TimerToShowItemLabel(const TimerParameters& param);
  void TimerToShowItemPanelScoreBoard(const TimerParameters& param);
  void TimerToIncreaseNetWorth(const TimerParameters& param);

  int TutorState() const { return _tutorState; }
  bool IsAllowInput() const { return _isAllowInput; }
  int NetWorthValue() const { return _netWorthValue; }
  void NetWorthValue(int value);

 private:
  void FillTextField(int line);
  void endOfLine(int line);
  void narrationStep(int line, bool stopPrevious);
  void ShowItemPanel(int panelNum);
  void SkipItemTutor(int panelNum);
  void runAfterReveal(int panelNum);
  void stopRevealTimers();
  void stopAllTimers();
  void showPage(int page);
  void setOkClickable(bool clickable);
  void showNameLabels(bool error, bool available);

  engine::Ref<engine::GameObject> _page;
  std::array<engine::Ref<engine::GameObject>, 4> _pages;
  engine::Ref<engine::Text> _textTutorial, _textNetWorth;
  engine::Ref<engine::GameObject> _imageArrow, _imagePaper, _buttonOpenItems, _buttonCheckMessages, _imageBackDark;
  engine::Ref<engine::Image> _imageGoldie;
  engine::Ref<engine::InputField> _nameField;
  engine::Ref<engine::Button> _buttonOk;
  engine::Ref<engine::GameObject> _textError, _textNameAvaliable;
  std::array<TutorItemPanel, ItemCount> _itemPanels;
  Subscriptions _subs;

  int _tutorState = 0;
  uint16_t _letterNum = 0;
  int _voiceLine = -1;
  bool _isSkip = false;
  bool _isAllowInput = false;
  bool _isCanEnterName = true;
  // A name is on its way to the server: a late name-check answer must not let OK send another.
  bool _isSettingName = false;
  int _netWorthValue = 0;
  // When the page or its running reveal was shown: the press of the tap that showed it is not a tap on it.
  uint64_t _shownAt = 0;
};

}  // namespace tolvex
