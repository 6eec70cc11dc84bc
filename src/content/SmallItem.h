/*
 * Holds three strings and lists them by name in Fields(), so code handling records can reach them
 * without naming each member.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "core/RecordFields.h"

namespace tolvex {

// The texts of one vanity item.
class SmallItem {
 public:
  SmallItem() = default;
  SmallItem(std::string brand, std::string model, std::string description)
      : brand(std::move(brand)), model(std::move(model)), description(std::move(description)) {}

  std::string brand;
  std::string model;
  std::string description;

  // Pairs each name with a member pointer; a text added to the class needs an entry here too.
  static constexpr auto Fields() {
    return std::tuple{
        Field("brand", &SmallItem::brand),
        Field("model", &SmallItem::model),
        Field("description", &SmallItem::description),
    };
  }
};

}  // namespace tolvex
