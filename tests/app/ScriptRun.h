#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "TextFrontEnd.h"
#include "engine/Engine.h"

namespace apptest {

// Plays the script on the running game through the text front-end and gives what it printed; `onTap` runs at every
// touch and may take it, as a full-screen movie does.
inline std::string PlayScript(engine::Engine& eng, const std::string& script, double settleSeconds,
                              std::function<bool()> onTap = {}) {
  std::istringstream in(script);
  std::ostringstream out, err;
  tolvex::FrontEndOptions options;
  options.settleSeconds = settleSeconds;
  options.onTap = std::move(onTap);
  tolvex::TextFrontEnd frontEnd(eng, options);
  EXPECT_EQ(frontEnd.Run(in, out, err), 0) << err.str();
  return out.str();
}

// The screen printed after `command`, up to the next command.
inline std::string ScreenAfter(const std::string& out, const std::string& command) {
  const std::size_t at = out.find("> " + command + "\n");
  if (at == std::string::npos) return "";
  const std::size_t next = out.find("\n> ", at + 1);
  return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

}  // namespace apptest
