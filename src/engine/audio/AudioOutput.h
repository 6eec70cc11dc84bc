#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioSource;

// The null sound output: nothing is heard, every play is recorded (for tests) and announced to the
// front-end as the journal line "sound: CLIP".
class AudioOutput {
 public:
  struct Record {
    std::string clip;
    std::string objectPath;   // the source's object
    std::string outputGroup;  // empty when the source is not routed to a group
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double gameTime = 0;      // when it started
  };

  // The output of the running engine.
  static AudioOutput& Current();

  void Started(const AudioSource& source);
  const std::vector<Record>& Plays() const { return plays_; }
  void Clear() { plays_.clear(); }

 private:
  std::vector<Record> plays_;
};

}  // namespace engine
