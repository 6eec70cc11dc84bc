/*
 * Produces readable, dotted type names for messages, either by demangling a type_info or by
 * cutting the name out of a function signature. Both routes end in the same conversion.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tolvex {

namespace {

std::string dotted(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // "tolvex::TimerManager" becomes "tolvex.TimerManager"; a single colon is copied as it stands.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free; on failure the raw name is
  // used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return dotted((status == 0 && demangled) ? std::string_view(demangled.get()) : std::string_view(type.name()));
}

// The signature reads "... TolvexTypeSignature() [with T = tolvex::IPlayerManager; ...]" with g++
// and "... TolvexTypeSignature() [T = tolvex::IPlayerManager]" with clang.
std::string FullTypeNameFromSignature(std::string_view signature) {
  const std::size_t start = signature.find("T = ");
  if (start == std::string_view::npos) return dotted(signature);
  std::string_view name = signature.substr(start + 4);
  // Without a closing mark the rest is kept.
  name = name.substr(0, name.find_first_of(";]"));
  return dotted(name);
}

}  // namespace tolvex
