/*
 * Turns the start of a play into a stored record and a journal line, copying the source's settings
 * so that later changes to the source leave the record as it was.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/EngineScoped.h"
#include "engine/GameObject.h"
#include "engine/PlatformJournal.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioOutput& AudioOutput::Current() { return EngineScoped<AudioOutput>::Get(); }

void AudioOutput::Started(const AudioSource& source) {
  Record record;
  // The source must have a clip here; AudioSource::Play() checks that before calling.
  record.clip = source.Clip()->Name();
  record.objectPath = source.gameObject().Path();
  if (source.OutputGroup()) record.outputGroup = source.OutputGroup()->Name();
  record.volume = source.Volume();
  record.pitch = source.Pitch();
  record.loop = source.Loop();
  record.gameTime = Time::GameTime();
  PlatformJournal::Add("sound: " + record.clip);
  plays_.push_back(std::move(record));
}

}  // namespace engine
