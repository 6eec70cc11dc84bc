#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ITimerManager.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/New.h"

namespace tolvex {

// One row of the news list of the personal-trade page. The last item of the player's news is pending: its row
// counts down to the break, blinks its video button and opens the break-now popup. Every other row has broken:
// it shows its headline and age, coloured by good or bad news, and opens the story.
class NewsPanel : public std::enable_shared_from_this<NewsPanel> {
 public:
  static constexpr engine::Color goodColor{9 / 255.0f, 56 / 255.0f, 0.0f, 1.0f};
  static constexpr engine::Color badColor{93 / 255.0f, 13 / 255.0f, 5 / 255.0f, 1.0f};
  static constexpr engine::Color normalColor{96 / 255.0f, 96 / 255.0f, 96 / 255.0f, 1.0f};
  static constexpr std::string_view PendingHeadline = "<color=#FFFA2BFF>NEWS BREAKING IN</color>\n";

  // The countdown of a pending item: seconds in its last minute (0 once overdue), minutes in its last hour, else
  // hours and minutes.
  static std::string CountdownText(engine::TimeSpan remaining);
  // The age of a broken item in days, hours and minutes, the larger units only when they are not 0.
  static std::string AgeText(engine::TimeSpan age);
  // The item's headline or story in the texts of its kind; empty for an index the texts do not have.
  static const std::string& Headline(const New& item);
  static const std::string& Story(const New& item);

  // Binds the row "Panel_News_" + panelNum under panelNews; throws UIObjectMissing for a missing widget.
  NewsPanel(const engine::GameObject& panelNews, int panelNum);

  // Fills the row with an item at index newNum of the player's news, the pending one when isLast; none empties it.
  void SetData(const New* newsData, int newNum, bool isLast);
  // Stops the row's timers.
  void Dispose();

  const std::optional<New>& currentData() const { return _currentData; }

 private:
  void OnClickNews();
  void OnClickTapToBreak();
  void TimerTo(const TimerParameters& param);
  void TimerAgo(const TimerParameters& param);
  void TimerShowVideoButton(const TimerParameters& param);
  void TimerHideVideoButton(const TimerParameters& param);

  engine::Ref<engine::GameObject> _row;
  engine::Ref<engine::GameObject> _imageOutline;
  engine::Ref<engine::Button> _buttonNews;
  engine::Ref<engine::Image> _imageNews;
  engine::Ref<engine::Image> _companyLogo;
  engine::Ref<engine::Text> _textTimer;
  engine::Ref<engine::Text> _textInfo;
  engine::Ref<engine::Text> _textTimenNews;
  engine::Ref<engine::Button> _buttonWatchVideo;
  engine::Ref<engine::GameObject> _textTap;
  std::optional<New> _currentData;
  int _newNum = 0;
};

}  // namespace tolvex
