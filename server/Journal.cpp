/*
 * Appends lines to a text file opened anew for each write, and holds in memory the last line for
 * each kind and key, so after a restart a repeat is written once more.
 */
#include "Journal.h"

#include "engine/platform/PrintableText.h"

#include <fstream>
#include <stdexcept>

namespace tolvex::server {

Journal::Journal(std::filesystem::path file) : _file(std::move(file)) {}

std::string Journal::Escape(const std::string& text) {
  if (text.size() <= MaxFieldLength) return engine::PrintableText(text);
  // Cut before escaping, so no escape is split.
  return engine::PrintableText(std::string_view(text).substr(0, MaxFieldLength)) + "\\...";
}

void Journal::Record(engine::DateTime now, const std::string& kind, const std::string& key,
                     const std::vector<std::string>& fields) {
  std::string line = Escape(kind);
  for (const auto& field : fields) line += '\t' + Escape(field);
  std::string& last = _last[kind + '\t' + key];
  if (last == line) return;
  std::ofstream out(_file, std::ios::app);
  out << now.ToString() << '\t' << line << '\n';
  if (!out.flush()) throw std::runtime_error("the journal could not be written to " + _file.string());
  // Remembered only after the flush, so a line whose write threw is tried again when it repeats.
  last = std::move(line);
}

}  // namespace tolvex::server
