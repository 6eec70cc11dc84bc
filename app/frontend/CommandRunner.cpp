/*
 * Carries out one typed command and reports how it went. Run cleans the line, splits off the
 * command word and checks the arguments; resolve then finds the object, and touch delivers the
 * input and lets the game settle. A malformed line is Invalid, while a well-formed one whose
 * target is missing or of the wrong kind is Refused. Both return before any input is sent or game
 * time passes.
 */
#include "CommandRunner.h"

#include "ActionPath.h"
#include "CommandParsing.h"
#include "FrameTime.h"
#include "ScreenPrinter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ObjectPath.h"
#include "engine/input/Input.h"
#include "engine/input/UIInput.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace tolvex {

namespace {

using engine::UIInput;
using engine::UIInputResult;

// The player's touches land where the device would put them: on whatever is drawn over the control they aim at.
constexpr engine::TouchAim kAsDrawn = engine::TouchAim::AsDrawn;

// Run's branches, this list and the help text below name the same commands, so a new command has
// to go into all three.
constexpr const char* kCommands = "tap, type, slide, toggle, back, wait, screen, help, quit";

constexpr const char* kHelp =
    "commands (N is a number from the screen's Actions, PATH an object's full path):\n"
    "  tap N, tap PATH     tap that button, toggle or tap area\n"
    "  tap                 tap anywhere: moves a narration on, ends a movie\n"
    "  type N|PATH TEXT    type TEXT into that input field (\"\" for nothing)\n"
    "  slide N|PATH VALUE  move that slider to VALUE\n"
    "  toggle N|PATH       switch that toggle\n"
    "  back                the device's back key\n"
    "  wait SECONDS        let that much game time pass\n"
    "  screen              print the whole screen\n"
    "  help                this list\n"
    "  quit                end the game\n";

CommandOutcome invalid(std::string message) { return {CommandOutcome::Kind::Invalid, std::move(message)}; }

}  // namespace

// The object a command aims at, not null once resolve has succeeded, and the path used for it in
// messages. The pointer is good for the one command only, since the game may destroy the object as
// it runs.
struct CommandRunner::Target {
  engine::GameObject* object = nullptr;
  std::string path;
};

CommandRunner::CommandRunner(engine::Engine& engine, Settings settings) : engine_(engine), settings_(std::move(settings)) {}

void CommandRunner::settle() {
  // With a settle time of 0, a touch lets no game time pass.
  if (settings_.settleSeconds > 0) PassTime(engine_, settings_.settleSeconds);
}

// Finds the target by action number or by path. On failure it fills `outcome` and returns false,
// and the caller returns that outcome as it is.
bool CommandRunner::resolve(std::string_view spec, Target& target, CommandOutcome& outcome) const {
  // Text written as a number is never tried as a path, so "-3" or "0" is answered with "no
  // action".
  if (LooksLikeActionNumber(spec)) {
    // The number the player read, not the one the screen has come to since: on the wall clock it moves on.
    const auto n = ParseActionNumber(spec);
    const ScreenAction* action = n ? shown_.Action(*n) : nullptr;
    if (action == nullptr) {
      outcome = {CommandOutcome::Kind::Refused, "no action " + std::string(spec)};
      return false;
    }
    // The list is the one the player saw, so its object may have been destroyed or hidden since,
    // and is tested again before use.
    const engine::GameObject* object = action->object.Get();
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) {
      outcome = {CommandOutcome::Kind::Refused, "action " + std::string(spec) + " is no longer shown: " + action->path};
      return false;
    }
    target = {action->object.Get(), action->path};
    return true;
  }
  // Quotes are allowed around the path, as it may hold spaces.
  target.path = std::string(Unquote(spec));
  target.object = FindByActionPath(target.path);
  if (target.object == nullptr) {
    outcome = {CommandOutcome::Kind::Refused, "no such object: " + target.path};
    return false;
  }
  return true;
}

// The shared path of commands that act on a control. `deliver` sends the input and returns its
// UIInputResult as an int, which is turned back below.
CommandOutcome CommandRunner::touch(const Target& target, const std::function<int(engine::GameObject&)>& deliver) {
  CommandOutcome outcome{CommandOutcome::Kind::Done, {}};
  // When onTap reports that it used the touch, as when a movie is skipped, the tap goes to empty
  // space and the target gets nothing. The outcome is still Done, with no message.
  if (settings_.onTap && settings_.onTap()) {
    UIInput::TapEmpty();
  } else {
    // Named before the touch, which may close what covers the object.
    const engine::GameObject* cover = UIInput::CoverOf(*target.object);
    const std::string coverPath = cover != nullptr ? ActionPath(*cover) : std::string();
    const auto result = static_cast<UIInputResult>(deliver(*target.object));
    // A touch that does not get through stays Done and only gains a message: it was made, and game
    // time passes for it as for any other.
    if (result == UIInputResult::Covered)
      outcome.message = target.path + ": covered by " + coverPath;
    else if (result != UIInputResult::Delivered)
      outcome.message = target.path + ": " + std::string(UIInput::Describe(result));
  }
  settle();
  return outcome;
}

CommandOutcome CommandRunner::Run(std::string_view typed) {
  // Cleared first, so that the masked text of an earlier password command does not stand for this
  // one.
  echo_.clear();
  // `line`, `rest` and the words split off below are views into this string, so it must live until
  // the command is done.
  const std::string clean = WithoutControlCharacters(typed);
  std::string_view line = Trim(clean);
  if (line.empty() || line.front() == '#') return {};
  std::string_view rest;
  const std::string command(FirstWord(line, rest));
  CommandOutcome outcome;
  Target target;

  if (command == "tap") {
    if (rest.empty()) {
      // The answer does not matter here: with or without a movie, the tap goes to empty space.
      if (settings_.onTap) settings_.onTap();
      UIInput::TapEmpty();
      settle();
      return {CommandOutcome::Kind::Done, {}};
    }
    if (!resolve(rest, target, outcome)) return outcome;
    return touch(target, [](engine::GameObject& o) { return static_cast<int>(UIInput::Tap(o, kAsDrawn)); });
  }
  if (command == "toggle") {
    if (rest.empty()) return invalid("toggle needs an action number or a path");
    if (!resolve(rest, target, outcome)) return outcome;
    // Tested before the touch, as a tap would also work on a control that is no toggle.
    if (target.object->GetComponent<engine::Toggle>() == nullptr)
      return {CommandOutcome::Kind::Refused, target.path + ": no toggle"};
    return touch(target, [](engine::GameObject& o) { return static_cast<int>(UIInput::Tap(o, kAsDrawn)); });
  }
  if (command == "slide") {
    // Split at the last blank, so a path with spaces needs no quotes: "Content/My Slider 0.5"
    // gives the path "Content/My Slider" and the value 0.5.
    const auto space = rest.find_last_of(" \t");
    if (rest.empty() || space == std::string_view::npos) return invalid("slide needs an action number or a path, and a value");
    // The value is read before the target is looked up, so a bad number is Invalid even when the
    // object does not exist.
    const auto value = ParseNumber(rest.substr(space + 1));
    if (!value) return invalid("slide needs a number, not '" + std::string(rest.substr(space + 1)) + "'");
    if (!resolve(Trim(rest.substr(0, space)), target, outcome)) return outcome;
    if (target.object->GetComponent<engine::Slider>() == nullptr)
      return {CommandOutcome::Kind::Refused, target.path + ": no slider"};
    const auto v = static_cast<float>(*value);
    return touch(target,
                 [v](engine::GameObject& o) { return static_cast<int>(UIInput::SetSliderValue(o, v, kAsDrawn)); });
  }
  if (command == "type") {
    std::string_view text;
    // Here the target comes first and the text may hold blanks, so a path with spaces must be
    // quoted.
    const std::string_view spec = FirstWord(rest, text);
    if (spec.empty()) return invalid("type needs an action number or a path, and a text");
    if (!resolve(spec, target, outcome)) return outcome;
    if (target.object->GetComponent<engine::InputField>() == nullptr)
      return {CommandOutcome::Kind::Refused, target.path + ": no input field"};
    // With no text after the target this is empty, the same as typing "", and the field is given
    // an empty text.
    const std::string typed(Unquote(text));
    // A transcript is kept and shared; a password typed into it must not stand there in the clear.
    const bool secret =
        target.object->GetComponent<engine::InputField>()->ContentType() == engine::InputContentType::Password;
    CommandOutcome typing =
        touch(target,
              [&typed](engine::GameObject& o) { return static_cast<int>(UIInput::EnterText(o, typed, kAsDrawn)); });
    // The content type was read before the touch, because the field may be gone after it. There is
    // one star for each byte, so "type 4 abc" is echoed as "type 4 ***".
    if (secret) echo_ = "type " + std::string(spec) + " " + std::string(typed.size(), '*');
    return typing;
  }
  if (command == "back") {
    if (!rest.empty()) return invalid("back takes nothing after it");
    engine::Input::PressBack();
    settle();
    return {CommandOutcome::Kind::Done, {}};
  }
  if (command == "wait") {
    // ParseSeconds refuses empty text, so a bare "wait" ends up here as well.
    const auto seconds = ParseSeconds(rest, kMaxWaitSeconds);
    if (!seconds) return invalid("wait needs seconds from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)));
    // Passes exactly the time asked for, with no settle added.
    PassTime(engine_, *seconds);
    return {CommandOutcome::Kind::Done, {}};
  }
  if (command == "screen") {
    if (!rest.empty()) return invalid("screen takes nothing after it");
    return {CommandOutcome::Kind::Done, {}, true};
  }
  if (command == "help") {
    if (!rest.empty()) return invalid("help takes nothing after it");
    return {CommandOutcome::Kind::Note, kHelp};
  }
  if (command == "quit") {
    if (!rest.empty()) return invalid("quit takes nothing after it");
    return {CommandOutcome::Kind::Quit, {}};
  }
  // Command words are matched exactly, so "Tap" is unknown too.
  return invalid("unknown command '" + command + "' (commands: " + kCommands + ")");
}

}  // namespace tolvex
