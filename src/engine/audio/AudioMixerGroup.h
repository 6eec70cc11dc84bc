#pragma once

#include <string>
#include <utility>

namespace engine {

// An output group of the mixer, known only by its name: sources routed to it are recorded with it.
class AudioMixerGroup {
 public:
  explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool operator==(const AudioMixerGroup&) const = default;

 private:
  std::string name_;
};

}  // namespace engine
