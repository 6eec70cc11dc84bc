#pragma once

#include <string>
#include <utility>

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
};

}  // namespace tolvex
