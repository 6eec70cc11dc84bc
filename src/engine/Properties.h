#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A tree of settings read from scene data: a scalar text, a list or an ordered map.
// Lookups of absent keys give an empty node, so readers can take defaults.
class Properties {
 public:
  enum class Kind { Null, Scalar, List, Map };

  Properties() = default;
  static Properties Scalar(std::string text);
  static Properties List(std::vector<Properties> items);
  static Properties Map(std::vector<std::pair<std::string, Properties>> fields);
  // Parses YAML text; throws std::runtime_error with the parser's reason on bad input. Aliases
  // (*name) are refused.
  static Properties ParseYaml(std::string_view text);

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  bool Has(std::string_view key) const;
  const Properties& operator[](std::string_view key) const;
  const std::vector<Properties>& Items() const { return items_; }
  const std::vector<std::pair<std::string, Properties>>& Fields() const { return fields_; }
  std::size_t Size() const { return kind_ == Kind::Map ? fields_.size() : items_.size(); }

  // Scalar conversions; they throw std::runtime_error when the text is not of that kind.
  const std::string& AsString() const;
  double AsNumber() const;
  bool AsBool() const;

  std::string String(std::string_view key, std::string fallback = {}) const;
  double Number(std::string_view key, double fallback) const;
  float Float(std::string_view key, float fallback) const { return static_cast<float>(Number(key, fallback)); }
  int Int(std::string_view key, int fallback) const { return static_cast<int>(Number(key, fallback)); }
  bool Bool(std::string_view key, bool fallback) const;
  std::vector<std::string> Strings(std::string_view key) const;
  std::vector<float> Floats(std::string_view key) const;

  void Set(std::string key, Properties value);
  // A copy of a map without the field `key` (anything else is copied as it is).
  Properties Without(std::string_view key) const;

 private:
  Kind kind_ = Kind::Null;
  std::string scalar_;
  std::vector<Properties> items_;
  std::vector<std::pair<std::string, Properties>> fields_;
};

}  // namespace engine
