/*
 * Bases initialise before members, so the message copies the path before it is moved away.
 */
#include "core/UIObjectMissing.h"

namespace tolvex {

UIObjectMissing::UIObjectMissing(std::string path)
    : std::runtime_error("no scene object " + path), _path(std::move(path)) {}

}  // namespace tolvex
