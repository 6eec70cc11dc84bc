#pragma once

#include <string>

namespace tolvex {

// Reports a failure of the shared helpers (serializer, money texts) to the debug service's error
// log. Those helpers also run before the services exist (tools, isolated tests); then the line goes
// to the engine's log as an error instead, so it is never lost.
void ReportError(const std::string& line);

}  // namespace tolvex
