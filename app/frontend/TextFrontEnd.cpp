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
  if (options_.settleSeconds > 0) PassTime(engine_, options_.settleSeconds);
  if (!options_.quiet) out << screenText() << std::flush;
  std::ostream& notes = options_.quiet ? err : out;
  int status = 0;
  int lineNumber = 0;
  std::string line;
  while (!engine_.HasQuit()) {
    if (options_.interactive) out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    ++lineNumber;
    const CommandOutcome outcome = runner_.Run(line);
    if (outcome.kind != CommandOutcome::Kind::Nothing && !options_.interactive && !options_.quiet)
      out << "> " << line << "\n";
    switch (outcome.kind) {
      case CommandOutcome::Kind::Nothing: continue;
      case CommandOutcome::Kind::Invalid:
        if (options_.interactive) {
          out << outcome.message << "\n";
          continue;
        }
        err << "line " << lineNumber << ": " << outcome.message << "\n";
        status = 2;
        break;
      case CommandOutcome::Kind::Refused: notes << outcome.message << "\n" << std::flush; continue;
      case CommandOutcome::Kind::Done:
        if (!outcome.message.empty()) notes << outcome.message << "\n";
        if (engine_.HasQuit()) {
          notes << "the game has quit\n";
          break;
        }
        if (!options_.quiet) out << screenText() << std::flush;
        continue;
      case CommandOutcome::Kind::Quit: break;
    }
    break;
  }
  if (options_.quiet && status == 0 && !engine_.HasQuit()) out << screenText();
  out << std::flush;
  engine_.Quit();
  return status;
}

}  // namespace tolvex
