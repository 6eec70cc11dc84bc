#pragma once

#include "core/Enumerators.h"
#include "core/ISoundManager.h"
#include "core/MM.h"

namespace tolvex {

inline void PlaySfx(Enumerators::SFXCode code) { MM::SoundManager().PlaySound(code); }
// The sound every button of the client widgets and small popups makes first.
inline void KeyPress() { PlaySfx(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace tolvex
