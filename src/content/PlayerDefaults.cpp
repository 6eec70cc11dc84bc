#include "content/PlayerDefaults.h"

#include <cctype>

#include "content/ContentFiles.h"

namespace tolvex {

namespace {

bool blankAtAnEnd(const std::string& name) {
  return std::isspace(static_cast<unsigned char>(name.front())) || std::isspace(static_cast<unsigned char>(name.back()));
}

}  // namespace

PlayerDefaults PlayerDefaults::Load(const std::filesystem::path& assetsDir) {
  const auto file = assetsDir / "content" / "bot_names.txt";
  PlayerDefaults defaults;
  defaults.botNames = ContentFiles::ReadLines(file);
  if (defaults.botNames.empty()) ContentFiles::Fail(file, "no names");
  // The name check trims the candidate, so an empty or padded entry could never match: the file is broken.
  for (size_t i = 0; i < defaults.botNames.size(); ++i)
    if (defaults.botNames[i].empty() || blankAtAnEnd(defaults.botNames[i]))
      ContentFiles::Fail(file, "line " + std::to_string(i + 1) + " is empty or padded with blanks");
  return defaults;
}

}  // namespace tolvex
