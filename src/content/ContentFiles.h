#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tolvex {

// Reading of the content data files. Every failure is a ContentError that names the file.
class ContentFiles {
 public:
  static YAML::Node ReadYaml(const std::filesystem::path& file);
  // The file's lines without their line ends; a final line end adds no empty line.
  static std::vector<std::string> ReadLines(const std::filesystem::path& file);

  // The sequence under `key` of a YAML map, which must hold exactly `count` entries.
  static YAML::Node RequireSequence(const YAML::Node& map, const char* key, size_t count,
                                    const std::filesystem::path& file);
  // The scalar text under `key` of a YAML map; `where` names the entry in the error.
  static std::string RequireText(const YAML::Node& map, const char* key, const std::string& where,
                                 const std::filesystem::path& file);
  static int RequireInt(const YAML::Node& map, const char* key, const std::string& where,
                        const std::filesystem::path& file);

  [[noreturn]] static void Fail(const std::filesystem::path& file, const std::string& problem);
};

}  // namespace tolvex
