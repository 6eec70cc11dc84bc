#pragma once

#include <string>
#include <utility>

namespace engine {

// A named sound clip with its length in seconds. There is no sample data: the null output only
// needs to know how long a clip plays. Clips are shared and compared by identity.
class AudioClip {
 public:
  AudioClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

  const std::string& Name() const { return name_; }
  double Length() const { return length_; }

 private:
  std::string name_;
  double length_;
};

}  // namespace engine
