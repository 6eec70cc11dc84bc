/*
 * Drives the game from lines of text: waits for a line while frames go on, runs it through
 * CommandRunner and prints the resulting screen. Run is Begin, then NextLine and Line in turn,
 * then End; a caller may make the same calls itself. Each captured screen goes to the runner and
 * is kept for the next comparison, so action numbers and printed changes refer to the same screen.
 */
#include "TextFrontEnd.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "CommandParsing.h"
#include "FrameTime.h"
#include "ScreenPrinter.h"
#include "engine/Engine.h"
#include "engine/PlatformJournal.h"

namespace tolvex {

// The runner's settings are read from options_, not from the parameter, which has been moved from
// by then. This relies on options_ being declared before runner_.
TextFrontEnd::TextFrontEnd(engine::Engine& engine, FrontEndOptions options)
    : engine_(engine),
      options_(std::move(options)),
      runner_(engine, CommandRunner::Settings{options_.settleSeconds, options_.onTap}) {}

void TextFrontEnd::show(std::ostream& out, bool whole) {
  Screen screen = ScreenPrinter::Capture(engine_);
  // Quiet, the journal is kept for the last screen, which shows the whole run's.
  if (!options_.quiet) {
    const auto happened = engine::PlatformJournal::Drain();
    // Changes make sense only within one scene, so a new scene is printed whole.
    if (whole || !options_.changesOnly || lastShown_.scene != screen.scene)
      out << ScreenPrinter::Render(screen, options_.changesOnly ? ScreenPrinter::Fold(happened) : happened);
    else
      out << ScreenPrinter::RenderChanges(lastShown_, screen, ScreenPrinter::Fold(happened));
    out << "\n" << std::flush;
  }
  // Done in quiet mode too, or the numbers in later commands would refer to an older screen.
  runner_.Shown(screen);
  lastShown_ = std::move(screen);
}

bool TextFrontEnd::NextLine(CommandInput& in, std::string& line) {
  const double frame = 1.0 / std::max(1, engine_.Time().targetFrameRate);
  while (!engine_.HasQuit()) {
    // Waits only for what is left of the current frame: at 50 frames a second, 0.005 s after the
    // last one, that is 0.015 s. A late frame gives zero, not a negative wait.
    const double untilFrame = std::max(0.0, frame - (in.Now() - engine_.Time().unscaledTime));
    const CommandInput::Got got = in.Next(untilFrame, line);
    if (got == CommandInput::Got::End) return false;
    // Runs due frames before the line is handed back, so the command meets the game as it is now.
    // Those frames may quit the game, hence the second check below.
    RunFramesUntil(engine_, in.Now());
    if (got == CommandInput::Got::Line) return !engine_.HasQuit();
  }
  return false;
}

int TextFrontEnd::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  StreamInput input(in, engine_.GetClock());
  return Run(input, out, err);
}

int TextFrontEnd::Run(CommandInput& in, std::ostream& out, std::ostream& err) {
  Begin(out);
  std::string line;
  while (!engine_.HasQuit()) {
    if (options_.interactive) out << "> " << std::flush;
    if (!NextLine(in, line) || !Line(line, out, err)) break;
  }
  return End(out);
}

void TextFrontEnd::Begin(std::ostream& out) {
  if (options_.settleSeconds > 0) PassTime(engine_, options_.settleSeconds);
  show(out, true);
}

bool TextFrontEnd::Line(const std::string& typed, std::ostream& out, std::ostream& err) {
  if (engine_.HasQuit()) return false;
  ++lineNumber_;
  // Must come before the command, so that time spent typing has passed in the game when the touch
  // lands.
  CatchUp(engine_);
  // Nothing a person typed reaches the terminal with its control characters.
  const std::string line = WithoutControlCharacters(typed);
  const CommandOutcome outcome = runner_.Run(line);
  std::ostream& notes = options_.quiet ? err : out;
  if (outcome.kind != CommandOutcome::Kind::Nothing && !options_.interactive && !options_.quiet)
    out << "> " << (runner_.Echo().empty() ? line : runner_.Echo()) << "\n";
  switch (outcome.kind) {
    case CommandOutcome::Kind::Nothing: return true;
    case CommandOutcome::Kind::Invalid:
      if (options_.interactive) {
        out << outcome.message << "\n";
        return true;
      }
      err << "line " << lineNumber_ << ": " << outcome.message << "\n";
      // Kept for End, which returns it and then leaves out the quiet mode's last screen.
      status_ = 2;
      return false;
    case CommandOutcome::Kind::Refused: notes << outcome.message << "\n" << std::flush; return true;
    case CommandOutcome::Kind::Note: notes << outcome.message << std::flush; return true;
    case CommandOutcome::Kind::Done:
      if (!outcome.message.empty()) notes << outcome.message << "\n";
      if (engine_.HasQuit()) {
        notes << "the game has quit\n";
        return false;
      }
      show(out, outcome.wholeScreen);
      return true;
    case CommandOutcome::Kind::Quit: return false;
  }
  return false;
}

int TextFrontEnd::End(std::ostream& out) {
  // A repeated call returns the same status without printing or quitting again.
  if (ended_) return status_;
  ended_ = true;
  if (options_.quiet && status_ == 0 && !engine_.HasQuit())
    out << ScreenPrinter::Render(ScreenPrinter::Capture(engine_), engine::PlatformJournal::Drain()) << "\n";
  out << std::flush;
  engine_.Quit();
  return status_;
}

}  // namespace tolvex
