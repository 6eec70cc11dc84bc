/*
 * Loads the scene's clips into two lists that pair clip and code, and gives each play its own
 * audio source. PlaySound and PlayMusic look the clip up at once and hand it to a timer;
 * PlaySoundsDelayed unpacks it for PlaySoundByClip, which builds the source and records it in
 * _playedSounds, and Update thins that list as sources end. While a background source is live, a
 * music request runs through two fade handlers instead, TimerChangeMusic and then
 * TimerContinueMusic. Init has to come first, because PlaySoundByClip does nothing without the
 * container it makes.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/MM.h"
#include "core/SoundHolderComponent.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/platform/PlatformRandom.h"
#include "core/IDataManager.h"
#include "core/ITimerManager.h"
#include "core/ErrorReport.h"

namespace tolvex {

using Enumerators::MusicCode;
using Enumerators::SFXCode;
using Enumerators::SoundsType;
using Clip = std::shared_ptr<const engine::AudioClip>;

namespace {

constexpr const char* HolderPath = "Canvas/SoundHolder";

// The code a clip's name gives, letter for letter. None is never a clip's code: it marks the
// entries that are not of that kind.
template <class Code>
std::optional<Code> codeOfClip(const Clip& clip) {
  // A null clip, an unknown name and a name that maps to None all give nullopt, so loadClips
  // treats them alike.
  if (!clip) return std::nullopt;
  const std::optional<Code> code = EnumFromName<Code>(clip->Name());
  if (!code || *code == Code::None) return std::nullopt;
  return code;
}

// Appends an entry for every clip that names a code of its kind, in the clips' order; a clip that
// names none cannot be played and is reported.
template <class Entry, class Code>
void loadClips(std::vector<Entry>& loaded, Code Entry::*codeField, const std::vector<Clip>& clips, const char* what,
               const char* kind) {
  for (const Clip& clip : clips) {
    const std::optional<Code> code = codeOfClip<Code>(clip);
    if (!code) {
      ReportWarning(std::string("The ") + what + " '" + (clip ? clip->Name() : std::string()) + "' names no " +
                           kind + "; it is skipped.");
      continue;
    }
    Entry entry{};
    entry.clip = clip;
    // codeField points at the entry's own code member, sfxCode or musicCode, which lets one
    // template fill both lists.
    entry.*codeField = *code;
    loaded.push_back(entry);
  }
}

// The source while it and its objects are alive and not about to be destroyed at the end of the
// frame: a source on its way out counts as gone at once.
engine::AudioSource* live(const engine::Ref<engine::AudioSource>& ref) {
  engine::AudioSource* source = ref.Get();
  if (source == nullptr || source->IsDestroyPending()) return nullptr;
  // dropEntry destroys the object, not the source, so the pending mark can sit on the object, or
  // on a parent when the whole container goes.
  for (const engine::GameObject* object = &source->gameObject(); object != nullptr; object = object->Parent())
    if (object->IsDestroyPending()) return nullptr;
  return source;
}

// Scans in loading order, so of two clips with the same code the first wins. A code without a clip
// gives nullptr, which PlaySound and PlayMusic take as nothing to play.
template <class Entry, class Code>
Clip firstClipOf(const std::vector<Entry>& loaded, Code Entry::*codeField, Code code) {
  for (const Entry& entry : loaded)
    if (entry.*codeField == code) return entry.clip;
  return nullptr;
}

// Compares pointers, not names, so it knows only the clip objects that loading stored. For another
// clip the play is recorded under None, and the removals by code or kind pass it by.
template <class Entry, class Code>
Code firstCodeOf(const std::vector<Entry>& loaded, Code Entry::*codeField, const Clip& clip) {
  for (const Entry& entry : loaded)
    if (entry.clip == clip) return entry.*codeField;
  return Code::None;
}

// Whether the first played entry of the code is playing. None marks the entries of the other
// kind, so it never counts as played.
template <class Entry, class Code>
bool firstEntryPlaying(const std::vector<Entry>& played, Code Entry::*codeField, Code code) {
  if (code == Code::None) return false;
  for (const Entry& entry : played) {
    // The earliest entry with the code settles the answer; later plays of the same code are not
    // looked at.
    if (entry.*codeField != code) continue;
    const engine::AudioSource* source = live(entry.source);
    return source != nullptr && source->IsPlaying();
  }
  return false;
}

}  // namespace

// ---- start-up and loading ----------------------------------------------------------------------

void SoundManager::Init() {
  SFx.clear();
  Music.clear();
  _playedSounds.clear();

  engine::GameObject* main = engine::GameObject::Find("Main");
  engine::GameObject* container = engine::GameObject::Create("SoundContainer", main);
  if (main == nullptr) {
    // Without the app entry object the sounds still have to outlive scene loads.
    ReportWarning("There is no object 'Main' for the sound container; it stands on its own.");
    engine::GameObject::DontDestroyOnLoad(container);
  }
  _container = container;

  // LoadSounds marks its loading part through MM::DataManager(), so the data service has to be in
  // place before Init runs.
  LoadMusic();
  LoadSounds();

  _clientsSounds.clear();
  for (int clientNum = 0; clientNum < 5; ++clientNum) _clientsSounds.emplace_back(clientNum);
  _newsPaperSounds = NewsPaperSounds();
  _largeNetGainSounds = LargeNetGainSounds();
  _largeNetLossSounds = LargeNetLossSounds();
  _medNetGainSounds = MedNetGainSounds();
  _medNetLossSounds = MedNetLossSounds();
}

// The holder is looked up afresh for each load and its pointer is not kept. The loaded lists share
// ownership of the clips, so they do not depend on the holder staying alive.
const SoundHolderComponent* SoundManager::holder() const {
  const engine::GameObject* object = engine::GameObject::Find(HolderPath);
  const SoundHolderComponent* found = object ? object->GetComponent<SoundHolderComponent>() : nullptr;
  if (found == nullptr)
    ReportWarning(std::string("There is no sound holder at '") + HolderPath + "'; no sounds are loaded.");
  return found;
}

void SoundManager::StartLoadSounds() {
  LoadMusic();
  LoadSounds();
}

void SoundManager::LoadMusic() {
  // Cleared before the lookup, so a scene without a holder leaves no tracks, while
  // _audioMixerGroup keeps its last value.
  Music.clear();
  if (const SoundHolderComponent* found = holder()) {
    loadClips(Music, &MusicAudioClipObject::musicCode, found->_music, "music clip", "track");
    _audioMixerGroup = found->audioMixerGroup;
  }
}

void SoundManager::LoadSounds() {
  SFx.clear();
  if (const SoundHolderComponent* found = holder()) {
    loadClips(SFx, &SFxAudioClipObject::sfxCode, found->_SFxSound, "effect clip", "effect");
    _audioMixerGroup = found->audioMixerGroup;
  }
  // Start-up waits for this part, so it is marked even when the scene has no sounds to load.
  _soundsLoadedEvent.Raise();
  MM::DataManager().LoadingParts()[LoadingPart::SoundsLoaded] = true;
}

// ---- lookups -----------------------------------------------------------------------------------

Clip SoundManager::GetSound(MusicCode soundCode) const {
  return firstClipOf(Music, &MusicAudioClipObject::musicCode, soundCode);
}

Clip SoundManager::GetSound(SFXCode soundCode) const {
  return firstClipOf(SFx, &SFxAudioClipObject::sfxCode, soundCode);
}

SFXCode SoundManager::GetSFxCodeByClip(const Clip& clip) const {
  return firstCodeOf(SFx, &SFxAudioClipObject::sfxCode, clip);
}

MusicCode SoundManager::GetMusicCodeByClip(const Clip& clip) const {
  return firstCodeOf(Music, &MusicAudioClipObject::musicCode, clip);
}

engine::AudioSource* SoundManager::BackgroundMusic() const { return live(_BGMusic); }

Clip SoundManager::CurrentMusicClip() const {
  const engine::AudioSource* background = live(_BGMusic);
  return background ? background->Clip() : nullptr;
}

bool SoundManager::CheckIsSFxPlaying(SFXCode code) const {
  return firstEntryPlaying(_playedSounds, &SoundObject::SFxCode, code);
}

bool SoundManager::CheckIsMusicPlaying(MusicCode code) const {
  return firstEntryPlaying(_playedSounds, &SoundObject::soundCode, code);
}

Clip SoundManager::SelectAudioClip(const std::vector<Clip>& clips, const std::string& lastPlayedClipName) {
  const auto another = [&](const Clip& clip) { return clip && clip->Name() != lastPlayedClipName; };
  // Drawing until another clip comes up would never end when there is none.
  if (std::none_of(clips.begin(), clips.end(), another)) return nullptr;
  for (;;) {
    // The draw indexes the list directly, so it has to stay below clips.size(). With clips a, b, c
    // and a played last, index 0 is thrown back and the loop draws again until it gets 1 or 2.
    const Clip& clip =
        clips[static_cast<std::size_t>(engine::PlatformRandom::Current().Int(0, static_cast<int>(clips.size())))];
    if (another(clip)) return clip;
  }
}

// ---- playing -----------------------------------------------------------------------------------

void SoundManager::PlaySound(SFXCode _soundCode, bool isLoop, engine::GameObject* position, float delay, bool mixer) {
  const Clip clip = GetSound(_soundCode);
  if (!clip) return;
  // The position is read now, not when the timer fires, so the object may move or disappear during
  // the delay without affecting the sound.
  const engine::Vector3 where = position ? position->transform().Position() : engine::Vector3();
  MM::TimerManager().AddTimer(delayedPlayHandler(), {clip, isLoop, SoundsType::SFX, where, mixer}, delay, false, false,
                              static_cast<int>(_soundCode));
}

void SoundManager::PlayLoadingSound() {
  if (_loadSound) PlaySoundByClip(_loadSound, false, SoundsType::SFX, engine::Vector3(), false);
}

void SoundManager::PlaySoundsDelayed(const TimerParameters& param) {
  // any_cast needs the exact stored type and throws std::bad_any_cast otherwise. The lists built
  // in PlaySound and PlayMusic must keep this order and these types.
  PlaySoundByClip(std::any_cast<Clip>(param.at(0)), std::any_cast<bool>(param.at(1)),
                  std::any_cast<SoundsType>(param.at(2)), std::any_cast<engine::Vector3>(param.at(3)),
                  std::any_cast<bool>(param.at(4)));
}

void SoundManager::PlaySoundByClip(const Clip& clip, bool isLoop, SoundsType type, engine::Vector3 soundPosition,
                                   bool mixer) {
  engine::GameObject* container = _container.Get();
  if (!clip || container == nullptr) return;  // nothing to play, or the app is shutting down

  engine::GameObject* object = engine::GameObject::Create(clip->Name(), container);
  object->transform().SetPosition(soundPosition);
  auto* source = object->AddComponent<engine::AudioSource>();
  // The mixer group is applied only when the caller asks for it and the holder named one.
  if (mixer && _audioMixerGroup) source->SetOutputGroup(*_audioMixerGroup);
  source->SetClip(clip);
  source->SetLoop(isLoop);
  source->SetVolume(GetVolume(type == SoundsType::Music));

  SoundObject played;
  played.source = source;
  if (type == SoundsType::SFX) {
    played.SFxCode = GetSFxCodeByClip(clip);
    // The pitch is set once, at the start: a later SetCurrentPitch reaches effects started after
    // it, not those already playing. Music sources are not given it.
    source->SetPitch(currentPitch);
  } else {
    played.soundCode = GetMusicCodeByClip(clip);
  }
  // Decided before _BGMusic is assigned below. A music source becomes the background only when no
  // live one exists; with a music volume of 0.8 it then starts at 0.8 * 0.45 = 0.36.
  const bool becomesBackground = type == SoundsType::Music && live(_BGMusic) == nullptr;
  if (becomesBackground) source->SetVolume(source->Volume() * BackgroundShare);
  _playedSounds.push_back(played);
  source->Play();
  if (becomesBackground) _BGMusic = source;
}

// ---- music -------------------------------------------------------------------------------------

void SoundManager::PlayMusic(MusicCode _soundCode, bool isLoop, float delay) {
  const Clip clip = GetSound(_soundCode);
  if (!clip) return;
  ITimerManager& timers = MM::TimerManager();
  if (engine::AudioSource* background = live(_BGMusic)) {
    if (background->Clip() == clip) return;
    // A change under way gives way to this one and hands on its target.
    const float target = _changeTarget.value_or(background->Volume());
    endTrackChange();
    _changeTarget = target;
    // The source goes in as a Ref because TimerChangeMusic casts to that type, and because it may
    // be destroyed between two steps.
    timers.AddTimer(changeMusicHandler(), {clip, engine::Ref<engine::AudioSource>(background), target, isLoop},
                    FadeStepPeriod, true);
    return;
  }
  // Only the latest request may start: two starts would give two music sources, one of them
  // outside the music volume.
  timers.StopTimer(delayedPlayHandler(), MusicStartTimerId);
  timers.AddTimer(delayedPlayHandler(), {clip, isLoop, SoundsType::Music, engine::Vector3(), false}, delay, false,
                  false, MusicStartTimerId);
}

void SoundManager::TimerChangeMusic(const TimerParameters& param) {
  // The parameters are copied out first, so nothing below relies on param once this timer has been
  // stopped.
  const auto clip = std::any_cast<Clip>(param.at(0));
  const auto sourceRef = std::any_cast<engine::Ref<engine::AudioSource>>(param.at(1));
  const float target = std::any_cast<float>(param.at(2));
  const bool isLoop = std::any_cast<bool>(param.at(3));

  engine::AudioSource* source = live(sourceRef);
  if (source == nullptr) {
    endTrackChange();
    return;
  }
  // One step down. With pitch 1 and a frame time of 0.02 s it takes off 5 * 0.02 = 0.1, so 0.45
  // goes to 0.35, 0.25, 0.15 and 0.05, and the fifth step falls through to the track swap. A pitch
  // of 0 holds the fade.
  const float volume = source->Volume() - FadeRate * engine::Time::DeltaTime() * currentPitch;
  if (volume > 0) {
    source->SetVolume(volume);
    return;
  }
  // The swap happens at zero volume so that the new track starts unheard. Play belongs to the same
  // step, since Update drops an entry whose source is not playing.
  source->SetVolume(0);
  source->SetClip(clip);
  source->SetLoop(isLoop);
  source->Play();
  ITimerManager& timers = MM::TimerManager();
  // The fade-in takes over from here. _changeTarget stays set, so a request that arrives during
  // the fade-in still finds the full target.
  timers.AddTimer(continueMusicHandler(), {sourceRef, target}, FadeStepPeriod, true);
  timers.StopTimer(changeMusicHandler());
}

void SoundManager::TimerContinueMusic(const TimerParameters& param) {
  const auto sourceRef = std::any_cast<engine::Ref<engine::AudioSource>>(param.at(0));
  const float target = std::any_cast<float>(param.at(1));

  engine::AudioSource* source = live(sourceRef);
  if (source == nullptr) {
    endTrackChange();
    Init();
    return;
  }
  const float volume = source->Volume() + FadeRate * engine::Time::DeltaTime() * currentPitch;
  // The last step is cut to the target: from 0.4 a step of 0.1 would give 0.5, and 0.45 is set
  // instead. A target of 0 ends the change at the first step.
  if (volume >= target) {
    source->SetVolume(target);
    endTrackChange();
    return;
  }
  source->SetVolume(volume);
}

// Either fade may be the one running, so both timers are stopped. PlayMusic calls this before it
// starts a change, which keeps two fades from working on the same source.
void SoundManager::endTrackChange() {
  ITimerManager& timers = MM::TimerManager();
  timers.StopTimer(continueMusicHandler());
  timers.StopTimer(changeMusicHandler());
  _changeTarget.reset();
}

void SoundManager::StopBGMusic() {
  // Only stops the source. The next Update finds it not playing and destroys its object, after
  // which a music request starts a new background source instead of fading.
  if (engine::AudioSource* background = live(_BGMusic)) background->Stop();
}

// ---- volumes -----------------------------------------------------------------------------------

float SoundManager::GetVolume(bool isMusic) {
  const std::string key = isMusic ? "musicVolume" : "sfxVolume";
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // The first read of a volume stores the default of 1, so the key exists in the settings from
  // then on.
  if (!store.HasKey(key)) store.SetFloat(key, 1.0f);
  return store.GetFloat(key, 1.0f);
}

void SoundManager::VolumeMusic(float value) {
  engine::SettingsStore::Instance().SetFloat("musicVolume", value);
  // The setting keeps the plain value while the source gets its share of it: 0.5 is stored as 0.5
  // and played at 0.225.
  if (engine::AudioSource* background = live(_BGMusic)) background->SetVolume(value * BackgroundShare);
}

void SoundManager::VolumeSounds(float value) {
  engine::SettingsStore::Instance().SetFloat("sfxVolume", value);
  // Entries are told apart by source, not by code: whatever is not the background source follows
  // the effects volume.
  const engine::AudioSource* background = live(_BGMusic);
  for (const SoundObject& entry : _playedSounds)
    if (engine::AudioSource* source = live(entry.source); source != nullptr && source != background)
      source->SetVolume(value);
}

void SoundManager::StopAllMusicAndSound() {
  // Mutes without stopping. The sources go on playing, so Update keeps their entries and PlayAll
  // can bring them back at the stored volumes.
  for (std::size_t i = _playedSounds.size(); i-- > 0;)
    if (engine::AudioSource* source = live(_playedSounds[i].source)) source->SetVolume(0);
}

void SoundManager::PlayAll() {
  const engine::AudioSource* background = live(_BGMusic);
  const float effects = GetVolume(false);
  for (const SoundObject& entry : _playedSounds)
    if (engine::AudioSource* source = live(entry.source); source != nullptr && source != background)
      source->SetVolume(effects);
  if (engine::AudioSource* source = live(_BGMusic)) source->SetVolume(GetVolume(true) * BackgroundShare);
}

// ---- stopping and dropping ---------------------------------------------------------------------

void SoundManager::Update() {
  // Walks from the end because dropEntry erases from the list; the indexes still to be visited
  // stay valid. The removal loops below do the same. An entry whose source is already gone has
  // nothing left to destroy.
  for (std::size_t i = _playedSounds.size(); i-- > 0;) {
    const engine::AudioSource* source = _playedSounds[i].source.Get();
    if (source != nullptr && source->IsPlaying()) continue;
    dropEntry(i, source != nullptr);
  }
}

void SoundManager::dropEntry(std::size_t index, bool destroy) {
  if (engine::AudioSource* source = _playedSounds[index].source.Get(); destroy && source != nullptr) {
    // Destruction waits for the end of the frame, so Stop is what silences the sound now.
    source->Stop();
    engine::Object::Destroy(&source->gameObject());
  }
  _playedSounds.erase(_playedSounds.begin() + static_cast<std::ptrdiff_t>(index));
}

void SoundManager::removeEffect(SFXCode code) {
  // None marks the entries that are no effect (music among them), so it stops nothing.
  if (code == SFXCode::None) return;
  // PlaySound uses the code's number as its timer id, so this also cancels plays of the effect
  // that are still waiting for their delay.
  MM::TimerManager().StopTimer(delayedPlayHandler(), static_cast<int>(code));
  for (std::size_t i = _playedSounds.size(); i-- > 0;)
    if (_playedSounds[i].SFxCode == code) dropEntry(i, true);
}

void SoundManager::StopCertainSound(SFXCode code) { removeEffect(code); }

void SoundManager::RemoveTargerSfx(SFXCode targetSfx) { removeEffect(targetSfx); }

void SoundManager::RemoveAllSFx() {
  for (std::size_t i = _playedSounds.size(); i-- > 0;)
    if (_playedSounds[i].SFxCode != SFXCode::None) dropEntry(i, true);
}

void SoundManager::RemoveAllMusic() {
  for (std::size_t i = _playedSounds.size(); i-- > 0;)
    if (_playedSounds[i].soundCode != MusicCode::None) dropEntry(i, true);
  // This takes the effects' objects too. Their entries stay in the list until Update finds the
  // source gone or no longer playing.
  if (engine::GameObject* container = _container.Get())
    for (const auto& child : container->Children()) engine::Object::Destroy(child.get());
}

void SoundManager::ReinitSounds() {
  // Only the effects are loaded again; the track list stays as it is. LoadSounds raises the loaded
  // event again as well.
  StopBGMusic();
  RemoveAllSFx();
  LoadSounds();
}

}  // namespace tolvex
