#pragma once

#include <string>
#include <typeinfo>

namespace tolvex {

// The full name of a type as the service errors show it: namespaces and the type name joined by
// points, as in "tolvex.TimerManager".
std::string FullTypeName(const std::type_info& type);

}  // namespace tolvex
