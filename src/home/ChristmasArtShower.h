#pragma once

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tolvex {

// A seasonal decoration: the image on its own object is on, from the moment the component is
// created, exactly when the device's local time lies within the season (10 November 00:00 to
// 31 December 00:00 of the current year, both ends included), and off otherwise.
class ChristmasArtShower : public engine::Component {
 public:
  void Awake() override;

  // The season's first and last moment in the device's current year, local time.
  static engine::DateTime StartChrismasArtShowingDate();
  static engine::DateTime EndChrismasArtShowingDate();
  // Whether `now` lies within the season of its own year.
  static bool IsSeason(engine::DateTime now);

 private:
  engine::Ref<engine::Image> _imageHat;
};

}  // namespace tolvex
