/*
 * Passes a button's click on to the sound manager as a key-press sound.
 */
#include "core/PlayButtonSound.h"

#include "core/MM.h"
#include "core/ISoundManager.h"

namespace tolvex {

void PlayButtonSound::OnclickButton() { MM::SoundManager().PlaySound(Enumerators::SFXCode::UI_keyboard_press); }

}  // namespace tolvex
