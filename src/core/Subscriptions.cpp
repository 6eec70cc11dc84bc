/*
 * Releases and counts handlers through the closures stored with each subscription.
 */
#include "core/Subscriptions.h"

namespace tolvex {

void Subscriptions::Clear() {
  std::vector<Entry> entries;
  // The list is emptied first, so a Clear made during the removals finds nothing to repeat.
  entries.swap(_entries);
  for (const Entry& entry : entries) entry.remove();
}

std::size_t Subscriptions::Count() const {
  std::size_t listed = 0;
  for (const Entry& entry : _entries)
    if (entry.listed()) ++listed;
  return listed;
}

}  // namespace tolvex
