#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CloseOnFade.h"
#include "core/EnumeratorsUI.h"
#include "core/IPlayerManager.h"
#include "core/ITimerManager.h"
#include "core/Subscriptions.h"
#include "core/UIElement.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace tolvex {

// Where a standings board keeps its objects and how it closes; the paths are relative to the root.
struct StandingsLayout {
  const char* root;
  // The key whose popup the close and done buttons hide.
  Enumerators::UIElementEnum closeKey = Enumerators::UIElementEnum::NONE;
  const char* scrollMy = "Panel_Back/Scroll_StandingsMy";
  const char* scrollTop = "Panel_Back/Scroll_StandingsTop";
  const char* rowTemplate = "Panel_Standing";
  const char* doneButton = "Panel_Back/Button_Done";
  bool fadeCloses = true;
  // Boards ranked by crowns leave out the records without any.
  bool skipsZero = false;
};

// The common part of every standings board: two toggled lists (around-me first, then the top), rows copied from a
// template, the player's own row marked, and the around-me list scrolled to it a moment after each reply. Offline
// the board asks for nothing and its lists stay empty.
class StandingsBoard : public UIElement, public CloseOnFade {
 public:
  static constexpr engine::Color MyColor{68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};
  // The longest name a row shows, in characters.
  static constexpr std::size_t NameCap = 24;

  // How far the around-me content moves up to bring row n into view: never back up as n grows.
  static float ScrollY(int32_t n);
  // A name as a row may show it: markup brackets turned harmless and the length capped.
  static std::string ShownName(const std::optional<std::string>& name);

  void Init() override;
  void Update() override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  int32_t myN() const { return _myN; }
  std::size_t MyRows() const { return _myRows.size(); }
  std::size_t TopRows() const { return _topRows.size(); }

 protected:
  explicit StandingsBoard(StandingsLayout layout);

  // The board's own list event and request.
  virtual void Subscribe(Subscriptions& subs) = 0;
  virtual void Request() = 0;
  // Click sound, then the layout's popup hidden.
  virtual void OnClickButtonClose();

  engine::GameObject* Root() const { return _popup.Get(); }
  const StandingsLayout& Layout() const { return _layout; }
  // A fresh row at the end of one list, from the template, shown.
  engine::GameObject& AddRow(bool top);
  void SetMyN(int32_t n) { _myN = n; }
  void ScheduleScroll();
  void ClearData();
  // The row's "Text_Place" ("#" and the place counted from 1), "Text_Id" and the value text; the player's row gets
  // its background in MyColor.
  static void FillStandardRow(engine::GameObject& row, int64_t rank, const std::optional<std::string>& name, bool mine,
                              const char* valuePath, uint64_t value);
  // The current player's name, none without a player.
  static std::optional<std::string> PlayerName();

 private:
  void OnSetPlayerEvent(const std::shared_ptr<Player>& player);
  void OnChangeToggleMyScore(bool isOn);
  void OnChangeToggleTopScore(bool isOn);
  void WaitActivate(const TimerParameters& parameters);
  OnTimerHandler waitHandler();

  StandingsLayout _layout;
  engine::Ref<engine::GameObject> _panelStandingsMy, _panelStandingsTop, _myContent, _topContent, _rowTemplate;
  std::vector<engine::Ref<engine::GameObject>> _myRows, _topRows;
  int32_t _myN = 0;
  Subscriptions _subs;
};

// A standings board over one kind of record; the member says how a record fills its row.
template <class Record>
class StandingsPopUp : public StandingsBoard {
 protected:
  using StandingsBoard::StandingsBoard;

  virtual engine::Event<const StandingsLists<Record>&>& ListEvent() = 0;
  virtual void FillRow(engine::GameObject& row, const Record& record, bool mine) = 0;
  virtual uint64_t ValueOf(const Record&) const { return 1; }

  void Subscribe(Subscriptions& subs) override {
    subs.Add(ListEvent(), ChangeListData<Record>(this, &StandingsPopUp::OnChangeList));
  }

 public:
  // Element 0 is the top list, element 1 the around-me list; the rows of the last reply go first.
  void OnChangeList(const StandingsLists<Record>& data) {
    ClearData();
    static const std::vector<Record> none;
    const std::vector<Record>& top = data.size() > 0 ? data[0] : none;
    const std::vector<Record>& my = data.size() > 1 ? data[1] : none;
    const std::optional<std::string> me = PlayerName();
    // Only one row of each list is the player's: the last one carrying the name.
    const auto mineIn = [&](const std::vector<Record>& list) {
      int32_t found = -1;
      for (std::size_t i = 0; i < list.size(); ++i)
        if (shown(list[i]) && me && list[i].name == me) found = static_cast<int32_t>(i);
      return found;
    };
    const int32_t topMine = mineIn(top);
    for (std::size_t i = 0; i < top.size(); ++i)
      if (shown(top[i])) FillRow(AddRow(true), top[i], static_cast<int32_t>(i) == topMine);
    const int32_t myMine = mineIn(my);
    SetMyN(myMine < 0 ? 0 : myMine);
    for (std::size_t i = 0; i < my.size(); ++i)
      if (shown(my[i])) FillRow(AddRow(false), my[i], static_cast<int32_t>(i) == myMine);
    ScheduleScroll();
  }

 private:
  bool shown(const Record& record) const { return !Layout().skipsZero || ValueOf(record) != 0; }
};

}  // namespace tolvex
