/*
 * Keeps a playing flag that OnEnable raises when playOnAwake_ is set and Play raises on request.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/WidgetSettings.h"

namespace engine {

void ParticleSystem::Configure(const Properties& settings) {
  CheckSettingKeys(settings, "ParticleSystem", {"playOnAwake"});
  // Only stores the choice; it takes effect at the next OnEnable.
  playOnAwake_ = settings.Bool("playOnAwake", true);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) playing_ = true;
}

void ParticleSystem::Play() {
  if (Owner() != nullptr && gameObject().ActiveInHierarchy()) playing_ = true;
}

}  // namespace engine
