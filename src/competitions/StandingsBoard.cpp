/*
 * Runs the two-list popup that concrete boards fill. Init must come first, as it finds the scene
 * objects and the row template that AddRow copies. Show subscribes and requests, the reply clears
 * the old rows, adds new ones and records the player's index, and a short timer then scrolls the
 * around-me list to it. Hide and Dispose drop the rows and subscriptions, so a hidden board
 * ignores replies.
 */
#include "competitions/StandingsBoard.h"

#include <algorithm>
#include <utility>

#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/Main.h"
#include "core/MM.h"
#include "core/UILookup.h"
#include "core/Utilites.h"
#include "core/WeakTap.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"

namespace tolvex {

namespace {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void clickSound() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

void dropRows(std::vector<engine::Ref<engine::GameObject>>& rows) {
  for (const auto& row : rows)
    if (engine::GameObject* object = row.Get()) {
      // Out of sight at once; the object itself goes at the end of the frame.
      object->SetActive(false);
      engine::Object::Destroy(object);
    }
  rows.clear();
}

}  // namespace

StandingsBoard::StandingsBoard(StandingsLayout layout) : _layout(layout) {}

float StandingsBoard::ScrollY(int32_t n) {
  // Rows are 100 high; row n sits 285 below the view's top once the content has moved up 100n - 285, and the
  // content cannot move further than 1225.
  if (n < 4) return 10.0f;
  // Row 4 gives 115 and row 15 gives 1215, while row 16 would give 1315 and is held at 1225. The
  // product is taken in 64 bits so that a large n cannot overflow.
  return static_cast<float>(std::min<int64_t>(100 * static_cast<int64_t>(n) - 285, 1225));
}

std::string StandingsBoard::ShownName(const std::optional<std::string>& name) {
  std::string shown;
  std::size_t characters = 0;
  for (const char c : name.value_or("")) {
    // UTF-8 bytes of the form 10xxxxxx continue a character, so only other bytes are counted. The
    // loop stops at the first byte of the 25th character, which never cuts one in half.
    const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (!continuation && characters == NameCap) break;
    if (!continuation) ++characters;
    // Another player's name must not restyle this screen: brackets become look-alikes no widget reads as a tag.
    if (c == '<')
      shown += "\xE2\x80\xB9";
    else if (c == '>')
      shown += "\xE2\x80\xBA";
    else
      shown += c;
  }
  return shown;
}

std::optional<std::string> StandingsBoard::PlayerName() {
  const std::shared_ptr<Player> player = MM::PlayerManager().Player();
  if (!player) return std::nullopt;
  return player->name;
}

void StandingsBoard::FillStandardRow(engine::GameObject& row, int64_t rank, const std::optional<std::string>& name,
                                      bool mine, const char* valuePath, uint64_t value) {
  UILookup::Widget<engine::Text>(row, "Text_Place").SetText("#" + Utilites::FormatLargeNumbers(rank + 1, false, 1, 0));
  UILookup::Widget<engine::Text>(row, "Text_Id").SetText(ShownName(name));
  UILookup::Widget<engine::Text>(row, valuePath).SetText(Utilites::FormatLargeNumbers(value, false, 1, 0));
  if (mine)
    if (auto* background = row.GetComponent<engine::Image>()) background->SetColor(MyColor);
}

void StandingsBoard::Init() {
  engine::GameObject* root = Utilites::Find(_layout.root, false);
  // The lookups below depend on the root, so its absence ends Init with an exception.
  if (root == nullptr) throw UIObjectMissing(_layout.root);
  _popup = root;
  const engine::Delegate<> close = WeakTap(this, &StandingsBoard::OnClickButtonClose, "close");
  if (_layout.fadeCloses) SetFadeTrigger(close);

  // The toggles may outlive the board, so each handler locks the weak pointer before touching
  // this. It works only when a shared_ptr owns the board; otherwise the lock fails and the toggles
  // do nothing.
  std::weak_ptr<UIElement> weak = weak_from_this();
  UILookup::Widget<engine::Toggle>(*root, "Panel_Back/Toggle_MyScore")
      .onValueChanged.AddListener(engine::Delegate<bool>::Bind(this, "toggleMy", [weak, this](bool isOn) {
        if (weak.lock()) OnChangeToggleMyScore(isOn);
      }));
  UILookup::Widget<engine::Toggle>(*root, "Panel_Back/Toggle_TopScore")
      .onValueChanged.AddListener(engine::Delegate<bool>::Bind(this, "toggleTop", [weak, this](bool isOn) {
        if (weak.lock()) OnChangeToggleTopScore(isOn);
      }));

  _panelStandingsMy = &UILookup::Child(*root, _layout.scrollMy);
  _panelStandingsTop = &UILookup::Child(*root, _layout.scrollTop);
  _myContent = &UILookup::Child(*_panelStandingsMy.Get(), "Content");
  _topContent = &UILookup::Child(*_panelStandingsTop.Get(), "Content");
  // The one template lives in the around-me list but serves both lists.
  _rowTemplate = &UILookup::Child(*_myContent.Get(), _layout.rowTemplate);
  setActive(_rowTemplate, false);
  setActive(_panelStandingsMy, true);
  setActive(_panelStandingsTop, false);

  UILookup::Widget<engine::Button>(*root, "Panel_Back/Button_Close").onClick.AddListener(close);
  UILookup::Widget<engine::Button>(*root, _layout.doneButton).onClick.AddListener(close);
  root->SetActive(false);
}

void StandingsBoard::Show() {
  if (engine::GameObject* root = Root()) root->SetActive(true);
  if (!Main::IsUseSever()) return;
  // Listening starts before the request, so even an immediate reply finds its handler.
  Subscribe(_subs);
  _subs.Add(MM::PlayerManager().SetPlayerEvent(),
            engine::Delegate<const std::shared_ptr<Player>&>(this, &StandingsBoard::OnSetPlayerEvent));
  Request();
}

void StandingsBoard::Hide() {
  ClearData();
  _subs.Clear();
  if (engine::GameObject* root = Root()) root->SetActive(false);
}

void StandingsBoard::Dispose() {
  _subs.Clear();
  // The handler is built anew from the same object and method, which is what must identify the
  // timer ScheduleScroll started.
  MM::TimerManager().StopTimer(waitHandler());
  ClearData();
}

void StandingsBoard::OnClickButtonClose() {
  clickSound();
  MM::UIManager().HidePopup(_layout.closeKey);
}

// A newly set player can change which row is the player's, so the lists are asked for again.
void StandingsBoard::OnSetPlayerEvent(const std::shared_ptr<Player>&) { Request(); }

// Rows appear in the order of the calls. The reference is good only until the next ClearData,
// which destroys the row.
engine::GameObject& StandingsBoard::AddRow(bool top) {
  engine::GameObject* content = (top ? _topContent : _myContent).Get();
  engine::GameObject* row = engine::GameObject::Instantiate(*_rowTemplate.Get(), content);
  row->SetActive(true);
  (top ? _topRows : _myRows).emplace_back(row);
  return *row;
}

void StandingsBoard::ClearData() {
  dropRows(_myRows);
  dropRows(_topRows);
}

OnTimerHandler StandingsBoard::waitHandler() { return OnTimerHandler(this, &StandingsBoard::WaitActivate); }

// The index is copied into the timer's parameters now. It is stored as int32_t, the exact type
// WaitActivate casts back to, as std::any_cast throws on another.
void StandingsBoard::ScheduleScroll() { MM::TimerManager().AddTimer(waitHandler(), {_myN}, 0.1f); }

void StandingsBoard::WaitActivate(const TimerParameters& parameters) {
  engine::GameObject* content = _myContent.Get();
  if (content == nullptr || parameters.empty()) return;
  content->transform().anchoredPosition = engine::Vector2(0, ScrollY(std::any_cast<int32_t>(parameters[0])));
}

void StandingsBoard::OnChangeToggleMyScore(bool isOn) {
  // The toggle also reports being switched off; ignoring that leaves the sound and the panels to
  // the one switched on.
  if (!isOn) return;
  clickSound();
  setActive(_panelStandingsMy, true);
  setActive(_panelStandingsTop, false);
  ScheduleScroll();
}

void StandingsBoard::OnChangeToggleTopScore(bool isOn) {
  if (!isOn) return;
  clickSound();
  setActive(_panelStandingsTop, true);
  setActive(_panelStandingsMy, false);
}

}  // namespace tolvex
