#include "engine/Properties.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

Properties fromYaml(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Scalar: return Properties::Scalar(node.Scalar());
    case YAML::NodeType::Sequence: {
      std::vector<Properties> items;
      for (const auto& item : node) items.push_back(fromYaml(item));
      return Properties::List(std::move(items));
    }
    case YAML::NodeType::Map: {
      std::vector<std::pair<std::string, Properties>> fields;
      for (const auto& kv : node) fields.emplace_back(kv.first.as<std::string>(), fromYaml(kv.second));
      return Properties::Map(std::move(fields));
    }
    default: return Properties();
  }
}

const Properties& emptyNode() {
  static const Properties empty;
  return empty;
}

}  // namespace

Properties Properties::Scalar(std::string text) {
  Properties p;
  p.kind_ = Kind::Scalar;
  p.scalar_ = std::move(text);
  return p;
}

Properties Properties::List(std::vector<Properties> items) {
  Properties p;
  p.kind_ = Kind::List;
  p.items_ = std::move(items);
  return p;
}

Properties Properties::Map(std::vector<std::pair<std::string, Properties>> fields) {
  Properties p;
  p.kind_ = Kind::Map;
  p.fields_ = std::move(fields);
  return p;
}

Properties Properties::ParseYaml(std::string_view text) {
  try {
    return fromYaml(YAML::Load(std::string(text)));
  } catch (const YAML::Exception& e) {
    throw std::runtime_error(std::string("bad YAML: ") + e.what());
  }
}

bool Properties::Has(std::string_view key) const {
  for (const auto& [k, v] : fields_)
    if (k == key) return true;
  return false;
}

const Properties& Properties::operator[](std::string_view key) const {
  for (const auto& [k, v] : fields_)
    if (k == key) return v;
  return emptyNode();
}

const std::string& Properties::AsString() const {
  if (kind_ != Kind::Scalar) throw std::runtime_error("setting is not a text");
  return scalar_;
}

double Properties::AsNumber() const {
  const std::string& s = AsString();
  double value = 0;
  const char* begin = s.data();
  if (!s.empty() && *begin == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) throw std::runtime_error("setting is not a number: " + s);
  return value;
}

bool Properties::AsBool() const {
  const std::string& s = AsString();
  if (s == "true" || s == "True" || s == "1" || s == "yes") return true;
  if (s == "false" || s == "False" || s == "0" || s == "no") return false;
  throw std::runtime_error("setting is not a truth value: " + s);
}

std::string Properties::String(std::string_view key, std::string fallback) const {
  const Properties& p = (*this)[key];
  return p.IsScalar() ? p.scalar_ : fallback;
}

double Properties::Number(std::string_view key, double fallback) const {
  const Properties& p = (*this)[key];
  return p.IsScalar() ? p.AsNumber() : fallback;
}

bool Properties::Bool(std::string_view key, bool fallback) const {
  const Properties& p = (*this)[key];
  return p.IsScalar() ? p.AsBool() : fallback;
}

std::vector<std::string> Properties::Strings(std::string_view key) const {
  std::vector<std::string> out;
  for (const auto& item : (*this)[key].Items()) out.push_back(item.AsString());
  return out;
}

std::vector<float> Properties::Floats(std::string_view key) const {
  std::vector<float> out;
  for (const auto& item : (*this)[key].Items()) out.push_back(static_cast<float>(item.AsNumber()));
  return out;
}

void Properties::Set(std::string key, Properties value) {
  if (kind_ == Kind::Null) kind_ = Kind::Map;
  if (kind_ != Kind::Map) throw std::runtime_error("setting is not a map");
  for (auto& [k, v] : fields_) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  fields_.emplace_back(std::move(key), std::move(value));
}

Properties Properties::Without(std::string_view key) const {
  Properties copy = *this;
  if (kind_ == Kind::Map)
    std::erase_if(copy.fields_, [key](const auto& field) { return field.first == key; });
  return copy;
}

}  // namespace engine
