#include "TextFrontEnd.h"

#include <istream>
#include <ostream>

#include "FrameTime.h"
#include "ScreenPrinter.h"
#include "engine/Engine.h"
#include "engine/PlatformJournal.h"

namespace tolvex {

TextFrontEnd::TextFrontEnd(engine::Engine& engine, FrontEndOptions options)
    : engine_(engine),
      options_(std::move(options)),
      runner_(engine, CommandRunner::Settings{options_.settleSeconds, options_.onTap}) {}

std::string TextFrontEnd::screenText() {
  return ScreenPrinter::Render(ScreenPrinter::Capture(engine_), engine::PlatformJournal::Drain()) + "\n";
}

int TextFrontEnd::Run(std::istream& in, std::ostream& out, std::ostream& err) {
  Begin(out);
  std::string line;
  while (!engine_.HasQuit()) {
    if (options_.interactive) out << "> " << std::flush;
    if (!std::getline(in, line) || !Line(line, out, err)) break;
  }
  return End(out);
}

void TextFrontEnd::Begin(std::ostream& out) {
  if (options_.settleSeconds > 0) PassTime(engine_, options_.settleSeconds);
  if (!options_.quiet) out << screenText() << std::flush;
}

bool TextFrontEnd::Line(const std::string& line, std::ostream& out, std::ostream& err) {
  if (engine_.HasQuit()) return false;
  ++lineNumber_;
  CatchUp(engine_);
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
      if (!options_.quiet) out << screenText() << std::flush;
      return true;
    case CommandOutcome::Kind::Quit: return false;
  }
  return false;
}

int TextFrontEnd::End(std::ostream& out) {
  if (ended_) return status_;
  ended_ = true;
  if (options_.quiet && status_ == 0 && !engine_.HasQuit()) out << screenText();
  out << std::flush;
  engine_.Quit();
  return status_;
}

}  // namespace tolvex
