/*
 * Reads content files whole and checks their shape before a table uses them. ReadYaml and
 * ReadLines both start from readWhole; the Require methods then pick entries out of the parsed
 * nodes. Problems end in Fail, which puts the file's path in the message, and YAML parse and
 * conversion exceptions are turned into the same error type.
 */
#include "content/ContentFiles.h"

#include <fstream>
#include <sstream>

#include "content/ContentError.h"

namespace tolvex {

namespace {

std::string readWhole(const std::filesystem::path& file) {
  // The error code form keeps a file system error from throwing its own exception; it counts as a
  // missing file, as does a folder.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) ContentFiles::Fail(file, "the file is missing");
  std::ifstream in(file, std::ios::binary);
  if (!in) ContentFiles::Fail(file, "the file cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) ContentFiles::Fail(file, "the file cannot be read");
  return text.str();
}

// A missing key, an empty value, a list and a nested map all fail here. The missing case is tested
// first, because asking an undefined node for its type can throw.
YAML::Node requireField(const YAML::Node& map, const char* key, const std::string& where,
                        const std::filesystem::path& file) {
  if (!map.IsMap()) ContentFiles::Fail(file, where + " is not a map");
  YAML::Node node = map[key];
  if (!node || !node.IsScalar()) ContentFiles::Fail(file, where + " has no text '" + key + "'");
  return node;
}

}  // namespace

void ContentFiles::Fail(const std::filesystem::path& file, const std::string& problem) {
  throw ContentError("content file " + file.string() + ": " + problem);
}

YAML::Node ContentFiles::ReadYaml(const std::filesystem::path& file) {
  const std::string text = readWhole(file);
  try {
    return YAML::Load(text);
  } catch (const YAML::Exception& e) {
    // Fail never returns, so no value is needed after the catch.
    Fail(file, std::string("not valid YAML: ") + e.what());
  }
}

// The text "a\r\n\r\nb" gives "a", an empty line and "b": blank lines inside the file are kept.
// The file is read in binary mode, so the carriage return is stripped here.
std::vector<std::string> ContentFiles::ReadLines(const std::filesystem::path& file) {
  const std::string text = readWhole(file);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

YAML::Node ContentFiles::RequireSequence(const YAML::Node& map, const char* key, size_t count,
                                         const std::filesystem::path& file) {
  // A root that is not a map becomes a null node and gets the same "no list" error as a missing
  // key.
  YAML::Node node = map.IsMap() ? map[key] : YAML::Node();
  if (!node || !node.IsSequence()) Fail(file, std::string("no list '") + key + "'");
  // The exact count lets callers index every entry up to `count` without checking again.
  if (node.size() != count)
    Fail(file, std::string("list '") + key + "' holds " + std::to_string(node.size()) + " entries, " +
                   std::to_string(count) + " expected");
  return node;
}

std::string ContentFiles::RequireText(const YAML::Node& map, const char* key, const std::string& where,
                                      const std::filesystem::path& file) {
  return requireField(map, key, where, file).Scalar();
}

int ContentFiles::RequireInt(const YAML::Node& map, const char* key, const std::string& where,
                             const std::filesystem::path& file) {
  YAML::Node node = requireField(map, key, where, file);
  try {
    // Text such as "abc" or "2.5" makes the conversion throw, which becomes a ContentError.
    return node.as<int>();
  } catch (const YAML::Exception&) {
    Fail(file, where + ": '" + key + "' is not a whole number");
  }
}

}  // namespace tolvex
