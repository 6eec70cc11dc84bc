/*
 * Keeps the last text set for the engine and journals each change; the stored text itself stays
 * unescaped.
 */
#include "engine/platform/Clipboard.h"

#include "engine/EngineScoped.h"
#include "engine/PlatformJournal.h"
#include "engine/platform/PrintableText.h"

namespace engine {

Clipboard& Clipboard::Current() { return EngineScoped<Clipboard>::Get(); }

void Clipboard::SetText(std::string text) {
  text_ = std::move(text);
  PlatformJournal::Add("clipboard: " + PrintableText(text_));
}

}  // namespace engine
