/*
 * Gives an object a path that names it among its siblings, and finds the object again from such a
 * path. Both directions count live siblings of one name in child order, and must keep counting
 * alike, or a printed path would lead to a different object. Nothing is stored between calls, so a
 * place holds only as long as the earlier siblings stay.
 */
#include "ActionPath.h"

#include <charconv>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectPath.h"

namespace tolvex {

namespace {

// A path segment: the name and the place among the siblings of that name (1 for the first).
struct Segment {
  std::string_view name;
  int place = 1;
};

// "Card[2]" gives Card and 2. "Card[1]" and "Card[x]" stay whole as names with place 1.
Segment parseSegment(std::string_view part) {
  Segment segment{part, 1};
  if (part.size() < 4 || part.back() != ']') return segment;
  const auto open = part.rfind('[');
  if (open == std::string_view::npos || open == 0) return segment;
  const std::string_view digits = part.substr(open + 1, part.size() - open - 2);
  int place = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
  // The end check refuses "[2x]", where from_chars stops early without an error.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || place < 2) return segment;
  return {part.substr(0, open), place};
}

engine::GameObject* childAt(const engine::GameObject& parent, const Segment& segment) {
  int seen = 0;
  // The count goes up only after the name matches, so the order of these tests matters.
  for (const auto& child : parent.Children())
    if (!child->IsDestroyed() && child->Name() == segment.name && ++seen == segment.place) return child.get();
  return nullptr;
}

}  // namespace

std::string ActionPath(const engine::GameObject& object) {
  std::vector<const engine::GameObject*> chain;
  for (const engine::GameObject* o = &object; o != nullptr; o = o->Parent()) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const engine::GameObject& o = **it;
    if (!path.empty()) path += '/';
    path += o.Name();
    if (o.Parent() == nullptr) continue;
    // With two live siblings of the same name before it, the object gets place 3.
    int place = 1;
    for (const auto& sibling : o.Parent()->Children()) {
      if (sibling.get() == &o) break;
      if (!sibling->IsDestroyed() && sibling->Name() == o.Name()) ++place;
    }
    if (place > 1) path += "[" + std::to_string(place) + "]";
  }
  return path;
}

engine::GameObject* FindByActionPath(std::string_view path) {
  if (path.find(']') == std::string_view::npos) return engine::FindObjectByPath(path);
  // The root, then one child after the other.
  const auto slash = path.find('/');
  engine::GameObject* current = engine::FindObjectByPath(path.substr(0, slash));
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  while (current != nullptr && !rest.empty()) {
    const auto next = rest.find('/');
    const std::string_view part = rest.substr(0, next);
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    // A doubled or trailing slash leaves an empty part, which is skipped.
    if (part.empty()) continue;
    current = childAt(*current, parseSegment(part));
  }
  return current != nullptr && !current->IsDestroyed() ? current : nullptr;
}

}  // namespace tolvex
