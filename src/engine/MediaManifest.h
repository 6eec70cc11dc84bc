#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A manifest of media files by name with their length in seconds (assets/manifest/audio.yaml,
// assets/manifest/video.yaml). The file is a YAML list of entries `{name: NAME, length: SECONDS}`;
// no media data is needed. Names are unique and lengths are finite and not negative.
class MediaManifest {
 public:
  struct Entry {
    std::string name;
    double length = 0;
  };

  MediaManifest() = default;
  // Reads a manifest file. A missing file gives an empty manifest and a logged warning (a game
  // without that kind of media); bad data throws std::runtime_error naming the file.
  static MediaManifest Load(const std::string& path);
  // Parses manifest text; `where` names the source in error messages.
  static MediaManifest Parse(std::string_view yaml, const std::string& where);

  // Adds an entry (tools and tests); throws std::invalid_argument for a bad or duplicate entry.
  void Add(std::string name, double length);
  std::optional<double> LengthOf(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
