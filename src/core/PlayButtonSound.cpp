#include "core/PlayButtonSound.h"

#include "core/MM.h"

namespace tolvex {

void PlayButtonSound::OnclickButton() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace tolvex
