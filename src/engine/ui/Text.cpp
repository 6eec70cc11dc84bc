#include "engine/ui/Text.h"

#include "engine/Properties.h"

namespace engine {

void Text::Configure(const Properties& settings) {
  text_ = settings.String("text");
  if (settings.Has("color")) {
    const auto c = settings.Floats("color");
    if (c.size() >= 3) color_ = Color(c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f);
  }
  SetEnabled(settings.Bool("enabled", true));
}

}  // namespace engine
