/*
 * Reads the running scene into a Screen value and turns such values into text. Capture finds the
 * "Canvas" root and sends each shown child through readTree, which goes depth first, lets
 * readContent add the text lines and describeAction the action, and hands out action numbers on
 * the way. Render prints one Screen whole, while RenderChanges compares two and prints the
 * difference. Both share actionLine, so a change in its format alters the printed list and what
 * counts as a changed action alike. Numbers hold only for the capture that gave them.
 */
#include "ScreenPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ActionPath.h"
#include "CommandParsing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/UIInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/ui/Toggle.h"

namespace tolvex {

namespace {

using engine::GameObject;

// Writes three decimals, then cuts trailing zeros and a bare point: 0.25 goes "0.250" to "0.25",
// and 100 goes "100.000" to "100." to "100". The point stops the cut before it reaches the zeros
// of 100. A tiny negative such as -0.0001 ends up as "-0", which is shown as "0".
std::string number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

// Both the graphic's own alpha and the alpha its canvas groups leave it must be above zero; either
// one at zero hides it.
bool visible(const GameObject& object, float ownAlpha) {
  return ownAlpha > 0 && engine::CanvasGroup::EffectiveAlpha(object) > 0;
}

// A text's lines as shown: markup stripped, blank lines dropped.
std::vector<std::string> shownLines(const engine::Text& text) {
  std::vector<std::string> lines;
  const std::string plain = text.PlainText();
  std::size_t start = 0;
  while (start <= plain.size()) {
    // Without a further newline find gives npos, which min cuts to the text's length, so the last
    // line needs no newline at its end. The next start then lies past the size and ends the loop.
    const std::size_t end = std::min(plain.find('\n', start), plain.size());
    const std::string_view line = Trim(std::string_view(plain).substr(start, end - start));
    if (!line.empty()) lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// The first visible text on or under a control, on one line.
std::string labelOf(const GameObject& object) {
  for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>()) {
    if (!text->Enabled() || !visible(text->gameObject(), text->GetColor().a)) continue;
    std::string label;
    // Joins the lines with single spaces, so "Play" above "now" becomes the label "Play now". A
    // text with no lines left is passed over for the next one.
    for (const auto& line : shownLines(*text)) label += (label.empty() ? "" : " ") + line;
    if (!label.empty()) return "\"" + label + "\"";
  }
  return {};
}

// Adds one object's own lines in component order, without its children, which readTree visits
// itself. A disabled or invisible component is skipped alone; the others on the object still
// count.
void readContent(const GameObject& object, ScreenSection& section) {
  for (const auto& c : object.Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) {
      if (!visible(object, text->GetColor().a)) continue;
      for (auto& line : shownLines(*text)) section.lines.push_back(std::move(line));
    } else if (const auto* image = dynamic_cast<const engine::Image*>(c.get())) {
      if (image->ShownSprite().empty() || !visible(object, image->GetColor().a)) continue;
      std::string line = "[" + image->ShownSprite();
      // A fill of 0.4 gives " 40%". The test is on the unrounded fill, so 0.999 still gets a
      // figure, rounded to " 100%".
      if (image->FillAmount() < 1) line += " " + std::to_string(static_cast<int>(std::lround(image->FillAmount() * 100))) + "%";
      if (image->Material() == engine::ImageMaterial::Greyscale) line += " grey";
      section.lines.push_back(line + "]");
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(c.get())) {
      if (particles->IsPlaying()) section.lines.push_back("(particles " + object.Name() + ")");
    }
  }
}

// What a control without a visible text is called: its name less the kind in front ("Button_Close" as "Close"); a
// name that is only a kind ("Button") says nothing, so the nearest ancestor's that does stands in
// ("Panel_TolvexCash/Button" as "TolvexCash").
std::string nameOf(const GameObject& object) {
  // Stops before the topmost object, which has no parent, so the root's name never becomes a
  // label.
  for (const GameObject* o = &object; o != nullptr && o->Parent() != nullptr; o = o->Parent()) {
    const std::string& name = o->Name();
    const auto underscore = name.find('_');
    // Cuts at the first underscore only: "Button_Buy_Big" gives "Buy_Big". With nothing after the
    // underscore, as in "Button_", the name goes on to the test below and is returned whole.
    if (underscore != std::string::npos && underscore + 1 < name.size()) return name.substr(underscore + 1);
    static constexpr std::string_view kKinds[] = {"Button", "Image", "Panel", "Toggle", "Slider", "InputField",
                                                  "Text", "Label", "Background", "Content"};
    // An empty name counts as a mere kind, so the search moves on to the parent.
    bool kind = name.empty();
    for (const auto k : kKinds) kind = kind || name == k;
    if (!kind) return name;
  }
  return {};
}

// The one action an object offers, if any: kind, description and the control's own verdict.
bool describeAction(const GameObject& object, ScreenAction& action, bool& interactable) {
  std::string label = labelOf(object);
  if (label.empty()) label = nameOf(object);
  // Puts the state before the label and leaves out whichever is empty: "on" with the label "Music"
  // in quotes gives on "Music", and "on" without a label stays "on".
  auto withLabel = [&](std::string text) { return label.empty() ? text : (text.empty() ? label : text + " " + label); };
  // The order of these tests decides what an object with several controls is listed as: a button
  // that also has an event trigger is a button. A disabled control is passed over and the next
  // kind gets its turn.
  if (const auto* button = object.GetComponent<engine::Button>(); button != nullptr && button->Enabled()) {
    action.kind = "button";
    action.description = withLabel("");
    interactable = button->IsInteractable();
  } else if (const auto* toggle = object.GetComponent<engine::Toggle>(); toggle != nullptr && toggle->Enabled()) {
    action.kind = "toggle";
    action.description = withLabel(toggle->IsOn() ? "on" : "off");
    interactable = toggle->IsInteractable();
  } else if (const auto* slider = object.GetComponent<engine::Slider>(); slider != nullptr && slider->Enabled()) {
    action.kind = "slider";
    // The range takes the place of the label here: value 5 between 0 and 10 reads "5 (0..10)".
    action.description = number(slider->Value()) + " (" + number(slider->MinValue()) + ".." + number(slider->MaxValue()) + ")";
    interactable = slider->IsInteractable();
  } else if (const auto* field = object.GetComponent<engine::InputField>(); field != nullptr && field->Enabled()) {
    action.kind = "input";
    action.description = "\"" + field->DisplayText() + "\"";
    interactable = field->IsInteractable();
  } else {
    const auto* trigger = object.GetComponent<engine::EventTrigger>();
    if (trigger == nullptr || !trigger->Enabled()) return false;
    using engine::EventTriggerType;
    // A trigger counts as something to tap only when it handles a click, a press or a release; one
    // that handles other events alone is not listed.
    if (!trigger->Handles(EventTriggerType::PointerClick) && !trigger->Handles(EventTriggerType::PointerDown) &&
        !trigger->Handles(EventTriggerType::PointerUp))
      return false;
    action.kind = "tap";
    action.description = label;
    // A trigger is given no verdict of its own, so the reach check in readTree alone decides
    // whether it gets a number.
    interactable = true;
  }
  return true;
}

// Visits an object before its children, so lines and numbers follow the order of the tree. An
// inactive or destroyed object takes its whole subtree off the screen. The counter is passed by
// reference through all sections, which keeps a number from being given twice in one capture.
void readTree(const GameObject& object, ScreenSection& section, Screen& screen, int& next) {
  if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
  readContent(object, section);
  ScreenAction action;
  bool interactable = false;
  if (describeAction(object, action, interactable)) {
    // Asks with the same aim that a command's touch uses, so a numbered action is one a touch
    // would reach at this moment.
    const engine::UIInputResult reach = engine::UIInput::Check(object, engine::TouchAim::AsDrawn);
    // What lies under a popup cannot be pressed at all: a touch there lands on the popup.
    if (reach != engine::UIInputResult::Covered) {
      action.path = ActionPath(object);
      action.object = const_cast<GameObject*>(&object);
      // A number needs both: the touch arrives and the control accepts it. With input off the
      // action stays unnumbered without a reason, as the heading of the list already says so for
      // all of them.
      if (reach == engine::UIInputResult::Delivered && interactable)
        action.number = next++;
      else if (reach != engine::UIInputResult::InputOff)
        action.reason = "not interactable";
      screen.actions.push_back(std::move(action));
    }
  }
  for (const auto& child : object.Children()) readTree(*child, section, screen, next);
}

}  // namespace

Screen ScreenPrinter::Capture(const engine::Engine& eng) {
  Screen screen;
  screen.scene = eng.ActiveSceneName();
  screen.time = eng.Time().unscaledTime;
  screen.inputOff = engine::EventSystem::Current() == nullptr;
  if (const auto movie = engine::VideoPlayer::Current().CurrentFile()) screen.movie = *movie;
  const GameObject* canvas = nullptr;
  // The first active root of that name is taken; a second one would be ignored.
  for (const auto& root : eng.Roots())
    if (!root->IsDestroyed() && root->ActiveInHierarchy() && root->Name() == "Canvas") {
      canvas = root.get();
      break;
    }
  // Scene, time, input state and movie are filled in by now, so a screen without a canvas can
  // still be printed.
  if (canvas == nullptr) return screen;
  screen.hasCanvas = true;
  // Starts at 1 because 0 marks an action that cannot be used.
  int next = 1;
  for (const auto& child : canvas->Children()) {
    if (!child->ActiveInHierarchy() || child->IsDestroyed()) continue;
    ScreenSection section{child->Name(), {}};
    // Remembered to tell whether this child added actions. Unusable ones count too, so a root with
    // only a greyed-out button keeps its heading, whereas covered controls are never added.
    const std::size_t actionsBefore = screen.actions.size();
    readTree(*child, section, screen, next);
    // A root with nothing to read or tap (a sound holder, an empty layer) is left off the screen.
    if (section.lines.empty() && screen.actions.size() == actionsBefore) continue;
    screen.sections.push_back(std::move(section));
  }
  return screen;
}

namespace {

// An unusable action has "-" in place of its number. RenderChanges compares these strings, so
// whatever is written here also decides whether an action changed.
std::string actionLine(const ScreenAction& a) {
  std::string line = (a.number > 0 ? std::to_string(a.number) : std::string("-")) + "  " + a.kind;
  if (!a.description.empty()) line += " " + a.description;
  if (!a.reason.empty()) line += " (" + a.reason + ")";
  return line + "  " + a.path;
}

std::string header(const Screen& screen) {
  char text[256];
  std::snprintf(text, sizeof text, "=== %s  t=%.2fs ===\n", screen.scene.c_str(), screen.time);
  return text;
}

void renderHappened(const std::vector<std::string>& happened, std::string& out) {
  if (happened.empty()) return;
  out += "Happened\n";
  for (const auto& line : happened) out += "  " + line + "\n";
}

// Each shown text as "ROOT  text", in screen order.
std::vector<std::string> textLines(const Screen& screen) {
  // The root is part of each line, so the same text moving from one root to another shows as gone
  // and come. Sprites and particle lines are included, since they are section lines as well.
  std::vector<std::string> lines;
  for (const auto& section : screen.sections)
    for (const auto& line : section.lines) lines.push_back(section.root + "  " + line);
  return lines;
}

// The lines of `from` that `other` lacks, counting repeats: a text shown twice and then once went once.
std::vector<std::string> missingFrom(const std::vector<std::string>& from, std::vector<std::string> other) {
  // Each match is erased from the copy and can serve only once: {a, a, b} against {a} leaves {a,
  // b}. Order plays no part, so lines that merely swap places are not reported.
  std::vector<std::string> missing;
  for (const auto& line : from) {
    const auto at = std::find(other.begin(), other.end(), line);
    if (at == other.end()) missing.push_back(line);
    else other.erase(at);
  }
  return missing;
}

}  // namespace

std::string ScreenPrinter::Render(const Screen& screen, const std::vector<std::string>& happened) {
  std::string out = header(screen);
  if (!screen.hasCanvas) out += "(no canvas)\n";
  else if (screen.sections.empty()) out += "(nothing shown)\n";
  for (const auto& section : screen.sections) {
    out += section.root + "\n";
    for (const auto& line : section.lines) out += "  " + line + "\n";
  }
  out += screen.inputOff ? "Actions (UI input is off)\n" : "Actions\n";
  // Set by any numbered action; the hint for an empty-handed player appears only when none has a
  // number and no movie is playing.
  bool usable = false;
  for (const auto& a : screen.actions) {
    out += "  " + actionLine(a) + "\n";
    usable = usable || a.number > 0;
  }
  // A newcomer facing a screen with nothing to press learns what moves the game on.
  if (!screen.movie.empty())
    out += "  (a movie is playing: tap ends it, wait SECONDS lets it run)\n";
  else if (!usable)
    out += "  (nothing to press: wait SECONDS lets time pass, tap taps anywhere, help lists the commands)\n";
  renderHappened(happened, out);
  return out;
}

std::string ScreenPrinter::RenderChanges(const Screen& before, const Screen& after,
                                         const std::vector<std::string>& happened) {
  std::string out = header(after);
  const auto beforeTexts = textLines(before), afterTexts = textLines(after);
  std::string texts;
  // A text going from "Coins 5" to "Coins 6" gives one line here and one in the next loop.
  for (const auto& line : missingFrom(beforeTexts, afterTexts)) texts += "  - " + line + "\n";
  for (const auto& line : missingFrom(afterTexts, beforeTexts)) texts += "  + " + line + "\n";
  if (!texts.empty()) out += "Texts\n" + texts;

  // An action is the same while it is the same object; it changed when its number or what it says did.
  auto sameObject = [](const ScreenAction& a, const ScreenAction& b) {
    // Goes by the object while the first action's reference still yields one, and by path
    // otherwise.
    return a.object.Get() != nullptr ? a.object.Get() == b.object.Get() : a.path == b.path;
  };
  std::string actions;
  for (const auto& was : before.actions)
    if (std::none_of(after.actions.begin(), after.actions.end(), [&](const auto& a) { return sameObject(was, a); }))
      actions += "  went     " + actionLine(was) + "\n";
  // Numbers are part of the comparison: when action 1 of three goes, the old 2 and 3 are listed as
  // changed with their new numbers 1 and 2, which the player needs for the next command.
  for (const auto& now : after.actions) {
    const auto was = std::find_if(before.actions.begin(), before.actions.end(),
                                  [&](const auto& a) { return sameObject(now, a); });
    if (was == before.actions.end()) actions += "  new      " + actionLine(now) + "\n";
    else if (actionLine(*was) != actionLine(now)) actions += "  changed  " + actionLine(now) + "\n";
  }
  if (before.inputOff != after.inputOff) out += after.inputOff ? "(UI input is off)\n" : "(UI input is on again)\n";
  if (!actions.empty()) out += "Actions\n" + actions;
  if (texts.empty() && actions.empty()) out += "(nothing changed on the screen; screen prints it whole)\n";
  // The hint comes when a movie starts or another takes over, not again after each command during
  // the same one.
  if (!after.movie.empty() && after.movie != before.movie)
    out += "  (a movie is playing: tap ends it, wait SECONDS lets it run)\n";
  renderHappened(happened, out);
  return out;
}

std::vector<std::string> ScreenPrinter::Fold(const std::vector<std::string>& happened) {
  // A list of pairs, not a map, so the lines keep the order of their first appearance: {a, b, a}
  // becomes "a x2", "b".
  std::vector<std::pair<std::string, int>> counted;
  for (const auto& line : happened) {
    const auto at = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == line; });
    if (at == counted.end()) counted.emplace_back(line, 1);
    else ++at->second;
  }
  std::vector<std::string> folded;
  for (const auto& [line, count] : counted) folded.push_back(count > 1 ? line + " x" + std::to_string(count) : line);
  return folded;
}

}  // namespace tolvex
