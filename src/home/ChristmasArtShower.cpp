/*
 * Shows or hides an image by comparing the engine's local time with season dates of the current
 * year.
 */
#include "home/ChristmasArtShower.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tolvex {

namespace {

engine::DateTime seasonStart(int year) { return engine::DateTime(year, 11, 10); }
engine::DateTime seasonEnd(int year) { return engine::DateTime(year, 12, 31); }

}  // namespace

void ChristmasArtShower::Awake() {
  _imageHat = gameObject().GetComponent<engine::Image>();
  // Decided here only, so the image does not follow a season that starts later. Without an image
  // nothing happens.
  if (engine::Image* image = _imageHat.Get()) image->SetEnabled(IsSeason(engine::Engine::Current().LocalNow()));
}

engine::DateTime ChristmasArtShower::StartChrismasArtShowingDate() {
  return seasonStart(engine::Engine::Current().LocalNow().Year());
}

engine::DateTime ChristmasArtShower::EndChrismasArtShowingDate() {
  return seasonEnd(engine::Engine::Current().LocalNow().Year());
}

// Both bounds use the year of now, so a season cannot run across New Year.
bool ChristmasArtShower::IsSeason(engine::DateTime now) {
  return now >= seasonStart(now.Year()) && now <= seasonEnd(now.Year());
}

}  // namespace tolvex
