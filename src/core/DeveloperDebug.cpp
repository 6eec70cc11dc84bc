/*
 * Sets the object's active state from the debug setting in Awake.
 */
#include "core/DeveloperDebug.h"

#include "core/Main.h"
#include "engine/GameObject.h"

namespace tolvex {

void DeveloperDebug::Awake() { gameObject().SetActive(Main::UseDebug()); }

}  // namespace tolvex
