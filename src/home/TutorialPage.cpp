/*
 * Leads a new player through four pages: typed narration, five item reveals, a mock inbox and the
 * choice of a name. Timers drive the first two pages, while _tutorState tells Update what a press
 * means once a line is typed: 1 to 4 call for the next line, 6 to 10 skip the current reveal, and
 * other values do nothing. Narration and reveals take their data from tables indexed by line or
 * panel. On the last page a name is checked, by the server too when one is in use, before OK sends
 * or stores it. Init must run first; Dispose ends timers and subscriptions.
 */
#include "home/TutorialPage.h"

#include <functional>
#include <memory>

#include "content/MoneySpawner.h"
#include "content/SpriteContainer.h"
#include "core/GameSettings.h"
#include "core/IDataManager.h"
#include "core/INetworkManager.h"
#include "core/IPlayerManager.h"
#include "core/ISoundManager.h"
#include "core/IUIManager.h"
#include "core/MM.h"
#include "core/Main.h"
#include "core/StorageData.h"
#include "core/UILookup.h"
#include "core/Utf8Text.h"
#include "core/Utilites.h"
#include "engine/input/Input.h"
#include "engine/platform/LinkOpener.h"
#include "net/ISocialManager.h"
#include "net/NameCheck.h"
#include "platform/SocialSdk.h"
#include "trading/WeakTap.h"

namespace tolvex {

using Enumerators::SFXCode;

// Entry n goes with row n of kNarration, so the two tables have to be reordered together.
const std::array<std::string, TutorialPage::LineCount> TutorialPage::TutorText = {
    "As you probably know, true happiness comes from having\nnicer THINGS than everybody else.",
    "The way to get those things,\nyou gotta make LOADS of money.",
    "How do you make loads of money?",
    "By ANY... MEANS... NECESSARY!",
    "Here are the 5 key things you\u2019ll need to be successful and happy.\nCollect them to achieve100% success.",
};

namespace {

// The assistant's picture (-1: unchanged) and voice clip of each narrator line.
struct NarrationStep {
  int goldie;
  SFXCode voice;
};
// TutorPart6 stops the last row's clip by its own name, t53_61, so another clip in that row needs
// the same change there.
constexpr std::array<NarrationStep, TutorialPage::LineCount> kNarration = {{
    {-1, SFXCode::t24_32},
    {2, SFXCode::t32_36},
    {-1, SFXCode::t36_38},
    {3, SFXCode::t38_42},
    {1, SFXCode::t53_61},
}};

// One item reveal: its sound, the net worth it counts to, the bills that fly, the wait before the
// panel shows and the net worth added per tick.
struct RevealStep {
  SFXCode sound;
  int target;
  uint64_t dollars;
  float wait;
  int step;
};
// Targets are running totals, not the worth of one item: 25, 550, 800, 1900, 2000. Each has to
// exceed the one before, or the counter would jump to it on its first tick instead of climbing.
constexpr std::array<RevealStep, TutorialPage::ItemCount> kReveals = {{
    {SFXCode::Shoes_Alone, 25, 2, 0.0f, 1},
    {SFXCode::Car_Alone, 550, 15, 0.8f, 7},
    {SFXCode::Girlfriend_Alone, 800, 8, 0.8f, 6},
    {SFXCode::House_Alone, 1900, 15, 0.8f, 13},
    {SFXCode::Watch_Alone, 2000, 8, 0.8f, 2},
}};

constexpr float kLabelDelay = 0.8f;
constexpr float kScoreFieldDelay = 0.5f;
constexpr float kSpawnDelay = 0.025f;

// Timer arguments travel in std::any, and this cast throws std::bad_any_cast unless an int was
// stored. An empty list gives 0, the first line or panel.
int intParam(const TimerParameters& param) { return param.empty() ? 0 : std::any_cast<int>(param[0]); }

// The pointer form of any_cast gives null for another type, so an empty or odd event payload reads
// as false, a refusal, and does not throw.
bool firstFlag(const std::vector<std::any>& param) {
  const bool* flag = param.empty() ? nullptr : std::any_cast<bool>(&param[0]);
  return flag != nullptr && *flag;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void click() { MM::SoundManager().PlaySound(SFXCode::UI_keyboard_press); }

}  // namespace

// ---- Item panels --------------------------------------------------------------------------------

TutorialPage::TutorItemPanel::TutorItemPanel(engine::GameObject& object)
    : panel(&object),
      _textLabel(&UILookup::Child(object, "Text_Label")),
      _imageScoreField(&UILookup::Child(object, "Image_ScoreField")),
      _imageItem(&UILookup::Child(object, "Image_Item")) {
  // The children are hidden as well as the panel, so that switching the panel on does not bring
  // out the label and score field before their turn.
  for (auto* part : {&panel, &_textLabel, &_imageScoreField, &_imageItem}) setActive(*part, false);
}

void TutorialPage::TutorItemPanel::EnablePanel() {
  setActive(panel, true);
  setActive(_imageItem, true);
}

void TutorialPage::TutorItemPanel::EnableLabel() { setActive(_textLabel, true); }

// The field shows at once and the bills follow kSpawnDelay later; a skipped reveal passes false
// and gets none. The timer is bound to this panel object, which must stay in place meanwhile.
void TutorialPage::TutorItemPanel::EnablScoreField(engine::GameObject& netWorth, uint64_t count, bool spawnMoney) {
  setActive(_imageScoreField, true);
  if (!spawnMoney) return;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorItemPanel::TimerWaitBeforeSpawn),
                              {engine::Ref<engine::GameObject>(&netWorth), count}, kSpawnDelay);
}

// Both casts must name the very types EnablScoreField stored, a Ref and a uint64_t. If either
// reference comes back null, nothing is spawned.
void TutorialPage::TutorItemPanel::TimerWaitBeforeSpawn(const TimerParameters& param) {
  engine::GameObject* field = _imageScoreField.Get();
  engine::GameObject* netWorth = std::any_cast<engine::Ref<engine::GameObject>>(param[0]).Get();
  if (field == nullptr || netWorth == nullptr) return;
  MoneySpawner::SpawnMoney(*field, *netWorth, std::any_cast<uint64_t>(param[1]), 0.15f, 15.0f, true);
}

// ---- Page ------------------------------------------------------------------------------------

void TutorialPage::Init() {
  engine::GameObject* page = Utilites::Find("TutorialPage", false);
  _page = page;
  for (int i = 0; i < 4; ++i) {
    _pages[i] = &UILookup::Child(*page, "Panel_Page" + std::to_string(i));
    setActive(_pages[i], false);
  }
  engine::GameObject& page0 = *_pages[0].Get();
  engine::GameObject& page1 = *_pages[1].Get();
  engine::GameObject& page2 = *_pages[2].Get();
  engine::GameObject& page3 = *_pages[3].Get();

  _textTutorial = &UILookup::Widget<engine::Text>(page0, "Text_Tutorial");
  _imageArrow = &UILookup::Child(page0, "Text_Tutorial/Image_Arrow");
  _imageGoldie = &UILookup::Widget<engine::Image>(page0, "Image_Char/Image_Goldie");
  _imagePaper = &UILookup::Child(page0, "Image_Paper");
  _buttonOpenItems = &UILookup::Child(page0, "Button_OpenItems");
  for (auto* hidden : {&_imageArrow, &_imagePaper, &_buttonOpenItems}) setActive(*hidden, false);

  for (int i = 0; i < ItemCount; ++i) _itemPanels[i] = TutorItemPanel(UILookup::Child(page1, "Panel_" + std::to_string(i)));
  _textNetWorth = &UILookup::Widget<engine::Text>(page1, "Text_NetWorth");
  _buttonCheckMessages = &UILookup::Child(page1, "Button_CheckMessages");
  _imageBackDark = &UILookup::Child(page1, "Image_BackDark");
  setActive(_buttonCheckMessages, false);
  setActive(_imageBackDark, false);

  _nameField = &UILookup::Widget<engine::InputField>(page3, "InputField_EnterName");
  _buttonOk = &UILookup::Widget<engine::Button>(page3, "Button_Ok");
  _textError = &UILookup::Child(page3, "Text_Error");
  _textNameAvaliable = &UILookup::Child(page3, "Text_NameAvaliable");
  showNameLabels(false, false);

  const auto bind = [this](engine::GameObject& root, const char* path, void (TutorialPage::*operation)()) {
    UILookup::Widget<engine::Button>(root, path).onClick.AddListener(WeakTap(this, operation, path));
  };
  bind(page0, "Button_OpenItems", &TutorialPage::OnClickButtonOpenItems);
  bind(page1, "Button_CheckMessages", &TutorialPage::OnClickCheckMessages);
  bind(page2, "ScrollRect_Messages/Panel_MessageItemContainer/Panel_EmailItem/Panel_NewMessage/Button_Open",
       &TutorialPage::OnClickButtonOpen);
  bind(page3, "Button_Ok", &TutorialPage::OnClickOk);
  bind(page3, "Button_PrivacyPolicy", &TutorialPage::OnClickPrivacyPolicy);
  bind(page3, "Button_Terms&Conditions", &TutorialPage::OnClickTerms);
  bind(page3, "Button_Login", &TutorialPage::OnClickLogin);
  // The listener holds a weak pointer, so the field does not keep the page alive. weak_from_this
  // is empty unless a shared_ptr already owns the page, and then the listener would never act.
  std::weak_ptr<UIElement> weak = weak_from_this();
  _nameField.Get()->onEndEdit.AddListener(std::function<void(const std::string&)>([weak, this](const std::string& text) {
    if (weak.lock()) OnEndEditName(text);
  }));

  INetworkManager& network = MM::NetworkManager();
  _subs.Add(network.Event_NameChecked(),
            ClientNetworkDataEvent::Handler(this, &TutorialPage::On_Event_NameChecked));
  _subs.Add(network.Event_NameSetted(), ClientNetworkDataEvent::Handler(this, &TutorialPage::On_Event_NameSetted));

  _tutorState = 0;
  NetWorthValue(0);
  setOkClickable(!_nameField.Get()->GetText().empty());
  Hide();
}

void TutorialPage::Update() {
  engine::GameObject* page = _page.Get();
  // _shownAt marks the last opening of the page or start of a reveal; only presses after it count,
  // so the tap that led here does not also act on the new stage.
  if (page == nullptr || !page->ActiveSelf() || !engine::Input::PressBeganSince(_shownAt)) return;
  // While a line is being typed, a press only asks the typing timer to finish it; moving on takes
  // another press.
  if (!_isAllowInput) {
    _isSkip = true;
    return;
  }
  switch (_tutorState) {
    case 1: TutorPart2(); break;
    case 2: TutorPart3(); break;
    case 3: TutorPart4(); break;
    case 4: TutorPart5(); break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      // States 6 to 10 stand for panels 0 to 4, so state 8 skips panel 2. The state stays at 10
      // after the last reveal, so a further press repeats that skip with the same end result.
      SkipItemTutor(_tutorState - 6);
      break;
    default: break;
  }
}

void TutorialPage::Show() {
  Main* main = Main::Instance();
  // Row 0 of kNarration leaves the picture unchanged, so the first one is set here.
  if (main != nullptr && main->spritesContainer && !main->spritesContainer->goldieSprites.empty())
    if (engine::Image* goldie = _imageGoldie.Get()) goldie->SetSprite(main->spritesContainer->goldieSprites[0]);
  setActive(_page, true);
  _shownAt = engine::Input::PressMark();
  MM::SocialManager().LogIn();
  // Only a user signed in already is offered; a sign-in this call starts answers too late for the name page.
  const engine::GamesPlatform& platform = engine::GamesPlatform::Current();
  if (platform.IsSignedIn()) OnEndEditName(platform.UserName());
  TutorPart1();
}

void TutorialPage::Hide() { setActive(_page, false); }

void TutorialPage::Dispose() {
  _subs.Clear();
  stopAllTimers();
}

void TutorialPage::NetWorthValue(int value) {
  _netWorthValue = value;
  if (engine::Text* text = _textNetWorth.Get()) text->SetText("$" + Utilites::FormatLargeNumbers(value, true, 1, 0));
}

// ---- Narration -------------------------------------------------------------------------------

void TutorialPage::narrationStep(int line, bool stopPrevious) {
  const int goldie = kNarration[line].goldie;
  ISoundManager& sounds = MM::SoundManager();
  if (stopPrevious) {
    if (_voiceLine >= 0) sounds.StopCertainSound(kNarration[_voiceLine].voice);
    setActive(_imageArrow, false);
  }
  // Closed until endOfLine opens it again, so presses during the typing cannot start the next
  // line.
  _isAllowInput = false;
  Main* main = Main::Instance();
  if (goldie >= 0 && main != nullptr && main->spritesContainer &&
      static_cast<std::size_t>(goldie) < main->spritesContainer->goldieSprites.size())
    if (engine::Image* image = _imageGoldie.Get()) image->SetSprite(main->spritesContainer->goldieSprites[goldie]);
  _voiceLine = line;
  sounds.PlaySound(kNarration[line].voice);
  FillTextField(line);
}

void TutorialPage::TutorPart1() {
  showPage(0);
  narrationStep(0, false);
}
void TutorialPage::TutorPart2() { narrationStep(1, true); }
void TutorialPage::TutorPart3() { narrationStep(2, true); }
void TutorialPage::TutorPart4() { narrationStep(3, true); }
void TutorialPage::TutorPart5() {
  setActive(_imagePaper, true);
  narrationStep(4, true);
}

void TutorialPage::FillTextField(int line) {
  if (engine::Text* text = _textTutorial.Get()) text->SetText("");
  _letterNum = 0;
  // A press left over from before would otherwise complete the new line on its first tick.
  _isSkip = false;
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToFillTextField), {line}, LetterTypingDelay,
                              true);
}

void TutorialPage::TimerToFillTextField(const TimerParameters& param) {
  const int line = intParam(param);
  const std::string& words = TutorText[line];
  engine::Text* text = _textTutorial.Get();
  const OnTimerHandler typing(this, &TutorialPage::TimerToFillTextField);
  if (text == nullptr) {
    MM::TimerManager().StopTimer(typing);
    return;
  }
  if (_letterNum < words.size()) {
    // _letterNum is a byte offset, and a letter may take several bytes: the curly apostrophe takes
    // three in UTF-8, so the offset moves from n to n + 3. A length of 0 counts as 1, without
    // which the typing would stick at that byte.
    const Utf8Text::CodePoint letter = Utf8Text::Read(words, _letterNum);
    const std::size_t length = letter.length == 0 ? 1 : letter.length;
    text->SetText(text->GetText() + words.substr(_letterNum, length));
    _letterNum = static_cast<uint16_t>(_letterNum + length);
  }
  // Writing the whole line fills in what a skip left out. The timer is stopped before endOfLine
  // opens input.
  if (_letterNum >= words.size() || _isSkip) {
    _isSkip = false;
    text->SetText(words);
    MM::TimerManager().StopTimer(typing);
    endOfLine(line);
  }
}

void TutorialPage::endOfLine(int line) {
  _isAllowInput = true;
  if (line < LineCount - 1) {
    setActive(_imageArrow, true);
    _tutorState = line + 1;
  } else {
    _tutorState = 5;
    setActive(_buttonOpenItems, true);
  }
}

// ---- Item reveals ------------------------------------------------------------------------------

void TutorialPage::OnClickButtonOpenItems() {
  click();
  showPage(1);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToTutorPart6), {}, 0.0f);
}

void TutorialPage::TimerToTutorPart6(const TimerParameters&) { TutorPart6(); }

// The last line's clip can outlast its typing, so it is stopped before the reveal sounds begin.
void TutorialPage::TutorPart6() {
  ISoundManager& sounds = MM::SoundManager();
  sounds.StopCertainSound(SFXCode::t53_61);
  sounds.PlaySound(SFXCode::Rising_Lower_Newspaper);
  _tutorState = 6;
  ShowItemPanel(0);
}
void TutorialPage::TutorPart7() {
  _tutorState = 7;
  ShowItemPanel(1);
}
void TutorialPage::TutorPart8() {
  _tutorState = 8;
  ShowItemPanel(2);
}
void TutorialPage::TutorPart9() {
  _tutorState = 9;
  ShowItemPanel(3);
}
void TutorialPage::TutorPart10() {
  _tutorState = 10;
  ShowItemPanel(4);
}

// The caller sets the state first. The new press mark keeps a tap that skipped one reveal from
// skipping this one too.
void TutorialPage::ShowItemPanel(int panelNum) {
  _shownAt = engine::Input::PressMark();
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemPanel), {panelNum},
                              kReveals[panelNum].wait);
}

// First link of a chain: panel, label, score field, count. Each callback passes the panel number
// on and starts the next timer, so stopping the pending one breaks the chain.
void TutorialPage::TimerToShowItemPanel(const TimerParameters& param) {
  const int panelNum = intParam(param);
  _itemPanels[panelNum].EnablePanel();
  MM::SoundManager().PlaySound(kReveals[panelNum].sound);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemLabel), {panelNum}, kLabelDelay);
}

void TutorialPage::TimerToShowItemLabel(const TimerParameters& param) {
  const int panelNum = intParam(param);
  _itemPanels[panelNum].EnableLabel();
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemPanelScoreBoard), {panelNum},
                              kScoreFieldDelay);
}

void TutorialPage::TimerToShowItemPanelScoreBoard(const TimerParameters& param) {
  const int panelNum = intParam(param);
  if (engine::Text* netWorth = _textNetWorth.Get())
    _itemPanels[panelNum].EnablScoreField(netWorth->gameObject(), kReveals[panelNum].dollars, true);
  ISoundManager& sounds = MM::SoundManager();
  sounds.PlaySound(SFXCode::collecting_tolvex_main);
  sounds.PlaySound(SFXCode::Net_Worth_Rising);
  MM::TimerManager().AddTimer(OnTimerHandler(this, &TutorialPage::TimerToIncreaseNetWorth), {panelNum},
                              NetWorthTickSeconds, true);
}

// Panel 2 climbs from 550 by 6: 42 ticks reach 802, and the next one sets exactly 800. The label
// may pass the target for one tick, but the next panel starts from the right total.
void TutorialPage::TimerToIncreaseNetWorth(const TimerParameters& param) {
  const int panelNum = intParam(param);
  const RevealStep& reveal = kReveals[panelNum];
  if (_netWorthValue < reveal.target) {
    NetWorthValue(_netWorthValue + reveal.step);
    return;
  }
  NetWorthValue(reveal.target);
  MM::TimerManager().StopTimer(OnTimerHandler(this, &TutorialPage::TimerToIncreaseNetWorth));
  runAfterReveal(panelNum);
}

// Pending timers go first, or a waiting one would carry on the chain and later advance from the
// same panel again. What the chain would have shown is then switched on at once, without bills,
// and the net worth jumps to the target.
void TutorialPage::SkipItemTutor(int panelNum) {
  stopRevealTimers();
  TutorItemPanel& panel = _itemPanels[panelNum];
  panel.EnablePanel();
  panel.EnableLabel();
  if (engine::Text* netWorth = _textNetWorth.Get())
    panel.EnablScoreField(netWorth->gameObject(), kReveals[panelNum].dollars, false);
  NetWorthValue(kReveals[panelNum].target);
  runAfterReveal(panelNum);
}

// A finished count and a skip both end here, so the reveals follow in the same order either way.
// Panel 4 has no successor and offers the button to the inbox.
void TutorialPage::runAfterReveal(int panelNum) {
  switch (panelNum) {
    case 0: TutorPart7(); break;
    case 1: TutorPart8(); break;
    case 2: TutorPart9(); break;
    case 3: TutorPart10(); break;
    default:
      setActive(_buttonCheckMessages, true);
      setActive(_imageBackDark, true);
      break;
  }
}

// The handlers are built anew, so object and method must be enough to identify a running timer.
// All four are stopped because any of them may be the one pending.
void TutorialPage::stopRevealTimers() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemPanel));
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemLabel));
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToShowItemPanelScoreBoard));
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToIncreaseNetWorth));
}

void TutorialPage::stopAllTimers() {
  stopRevealTimers();
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToFillTextField));
  timers.StopTimer(OnTimerHandler(this, &TutorialPage::TimerToTutorPart6));
  // The bills have their own timer per panel, which a skip leaves running; it is stopped here.
  for (TutorItemPanel& panel : _itemPanels)
    timers.StopTimer(OnTimerHandler(&panel, &TutorItemPanel::TimerWaitBeforeSpawn));
}

// ---- Mock inbox and name ------------------------------------------------------------------------

void TutorialPage::OnClickCheckMessages() {
  click();
  _tutorState = 11;
  showPage(2);
}

void TutorialPage::OnClickButtonOpen() {
  click();
  _tutorState = 12;
  showPage(3);
}

// OK is switched off first, so each early return leaves it off. A barred or empty name changes no
// label, a reserved one shows the error, and a numeric one only clears it.
void TutorialPage::OnEndEditName(const std::string& name) {
  click();
  setOkClickable(false);
  const NameCheckResult check = CheckChosenName(name);
  switch (check.verdict) {
    case NameVerdict::Barred:
    case NameVerdict::Empty: return;
    case NameVerdict::Reserved: setActive(_textError, true); return;
    default: break;
  }
  setActive(_textError, false);
  if (check.verdict == NameVerdict::Numeric) return;
  const bool acceptable = check.verdict == NameVerdict::Acceptable;
  setActive(_textNameAvaliable, acceptable);
  engine::InputField* field = _nameField.Get();
  if (field != nullptr) field->SetTextWithoutNotify(check.trimmed);
  if (!acceptable) return;
  // With a server, OK stays off until On_Event_NameChecked brings the answer; without one the
  // local check decides.
  if (GameSettings::Current().isUseServer) {
    MM::NetworkManager().Request_CheckName(true, std::vector<std::string>{field != nullptr ? field->GetText() : ""});
  } else {
    setOkClickable(true);
  }
}

void TutorialPage::On_Event_NameChecked(const std::vector<std::any>& param) {
  // A check reply arriving while the name is being set is dropped; it could otherwise switch OK
  // back on during the request.
  if (_isSettingName) return;
  _isCanEnterName = true;
  const bool free = firstFlag(param);
  setOkClickable(free);
  if (engine::Button* ok = _buttonOk.Get(); ok != nullptr && free) ok->gameObject().SetActive(true);
  showNameLabels(!free, free);
}

void TutorialPage::OnClickOk() {
  click();
  if (!_isCanEnterName) return;
  setOkClickable(false);
  _isCanEnterName = false;
  const std::string name = _nameField.Get() != nullptr ? _nameField.Get()->GetText() : std::string();
  if (GameSettings::Current().isUseServer) {
    INetworkManager& network = MM::NetworkManager();
    _isSettingName = true;
    // The games-platform account goes with the name only when the player kept its user name.
    const engine::GamesPlatform& platform = engine::GamesPlatform::Current();
    const std::string platformId = platform.IsSignedIn() && platform.UserName() == name ? platform.UserId() : "";
    network.Request_SetName(true, std::vector<std::string>{name, "", platformId, "", network.Device(),
                                                           network.Location().value_or("")});
    return;
  }
  MM::PlayerManager().SetPlayerName(true, name);
  IDataManager& data = MM::DataManager();
  data.StorageData().isTutorComplete = true;
  data.NeedSaving(true);
  // No server answers on this path, so the success handler is called directly and ends the step
  // the same way.
  On_Event_NameSetted({true});
}

// On success OK stays off, as OnClickOk left it. After a refusal _isCanEnterName is true again,
// but OK stays off until another name passes the check.
void TutorialPage::On_Event_NameSetted(const std::vector<std::any>& param) {
  _isSettingName = false;
  if (firstFlag(param)) {
    MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_SAVE_DATA);
    return;
  }
  setOkClickable(false);
  _isCanEnterName = true;
  showNameLabels(true, false);
}

void TutorialPage::OnClickLogin() {
  click();
  MM::UIManager().ShowPopup(Enumerators::UIElementEnum::POPUP_RETRIEVE_DATA);
}

void TutorialPage::OnClickPrivacyPolicy() {
  if (Main* main = Main::Instance()) engine::LinkOpener::Current().Open(main->Settings().PrivacyPolicy);
}

void TutorialPage::OnClickTerms() {
  if (Main* main = Main::Instance()) engine::LinkOpener::Current().Open(main->Settings().TermsOfService);
}

// ---- Helpers ---------------------------------------------------------------------------------------

void TutorialPage::showPage(int page) {
  // Numbers 0 to 3 leave exactly one page on; any other would hide all four.
  for (int i = 0; i < 4; ++i) setActive(_pages[i], i == page);
}

void TutorialPage::setOkClickable(bool clickable) {
  if (engine::Button* ok = _buttonOk.Get()) ok->SetInteractable(clickable);
}

void TutorialPage::showNameLabels(bool error, bool available) {
  setActive(_textError, error);
  setActive(_textNameAvaliable, available);
}

}  // namespace tolvex
