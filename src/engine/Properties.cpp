/*
 * Parses YAML into a tree of null, scalar, list and map nodes and reads typed settings from it.
 * The parser sends events to TreeBuilder, which keeps a stack of unfinished lists and maps and
 * puts each finished node into the one that encloses it. Scalars stay text until AsNumber or
 * AsBool converts them, so a badly written value is reported when it is read, not when the file is
 * parsed.
 */
#include "engine/Properties.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Builds the tree straight from the parser's events, in one pass over the text: no document tree of
// the parser's own is built and walked, and aliases are refused where they appear.
class TreeBuilder : public YAML::EventHandler {
 public:
  // Keeps a view, so the text must outlive the builder.
  explicit TreeBuilder(std::string_view text) : text_(text) {}

  Properties Take() {
    if (!badKey_.empty()) throw std::runtime_error(badKey_);
    return std::move(root_);
  }

  // Every use of an alias would be copied out whole, and a few lines of aliases of aliases grow to
  // gigabytes; no file of ours needs them.
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    std::string name;
    // The mark is checked before it is used as an offset; outside the text, the message simply
    // goes without the alias name.
    if (mark.pos >= 0 && static_cast<std::size_t>(mark.pos) < text_.size()) {
      const std::string_view rest = text_.substr(static_cast<std::size_t>(mark.pos));
      name = std::string(rest.substr(0, rest.find_first_of(" \t\r\n,]}")));
    }
    throw std::runtime_error("line " + std::to_string(mark.line + 1) + ", column " + std::to_string(mark.column + 1) +
                             ": aliases" + (name.starts_with("*") ? " (" + name + ")" : "") + " are not accepted");
  }
  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { add(Properties(), mark); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& value) override {
    add(Properties::Scalar(value), mark);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({false, mark, {}, {}, {}, false});
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({true, mark, {}, {}, {}, false});
  }
  void OnMapEnd() override { close(); }

 private:
  // A list or map whose end has not been seen yet. `items` fills for a list, `fields` for a map;
  // `key` waits for its value while `hasKey` is set.
  struct Open {
    bool map;
    YAML::Mark mark;
    std::vector<Properties> items;
    std::vector<std::pair<std::string, Properties>> fields;
    std::string key;
    bool hasKey;
  };

  void close() {
    // Taken off the stack first, so that add() sees the enclosing container as the parent. The
    // mark goes along because this node may itself stand as a key, and the error then needs its
    // position.
    Open done = std::move(open_.back());
    open_.pop_back();
    add(done.map ? Properties::Map(std::move(done.fields)) : Properties::List(std::move(done.items)), done.mark);
  }

  // Inside a map, nodes arrive in turn as key and value. For "a: [1, 2]" the scalar "a" becomes
  // the pending key, 1 and 2 go into the open list, and closing that list adds it to the map as
  // the value of "a". A node with no open container is the root.
  void add(Properties node, const YAML::Mark& mark) {
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    Open& parent = open_.back();
    if (!parent.map) {
      parent.items.push_back(std::move(node));
    } else if (parent.hasKey) {
      parent.fields.emplace_back(std::move(parent.key), std::move(node));
      parent.hasKey = false;
    } else {
      parent.key = keyText(node, mark);
      parent.hasKey = true;
    }
  }

  // A key reads as its text and an empty key as "null"; a list or map as a key is refused once the
  // whole text has been read, so a syntax error further on is still the one reported.
  std::string keyText(const Properties& key, const YAML::Mark& mark) {
    if (key.IsScalar()) return key.AsString();
    if (key.IsNull()) return "null";
    if (badKey_.empty()) badKey_ = YAML::TypedBadConversion<std::string>(mark).what();
    // The empty key is a filler that lets parsing go on; Take() throws before the tree can be
    // used.
    return {};
  }

  std::string_view text_;
  std::vector<Open> open_;
  Properties root_;
  std::string badKey_;
};

// One shared null node, so a lookup can return a reference even when the key is missing.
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
    std::istringstream in{std::string(text)};
    YAML::Parser parser(in);
    TreeBuilder builder(text);
    // Reads the first document of the text and no further. Text without a document sends no events
    // and leaves the root null.
    parser.HandleNextDocument(builder);
    return builder.Take();
  } catch (const std::runtime_error& e) {  // the parser's exceptions too
    throw std::runtime_error(std::string("bad YAML: ") + e.what());
  }
}

bool Properties::Has(std::string_view key) const {
  for (const auto& [k, v] : fields_)
    if (k == key) return true;
  return false;
}

// The first match wins when the text repeats a key, as the parser's fields are appended without a
// check for duplicates. A missing key gives a null node, so lookups can be chained.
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
  // std::from_chars does not take a leading plus sign, so it is skipped here.
  if (!s.empty() && *begin == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, s.data() + s.size(), value);
  // The whole text must be used up: "1.5" reads as 1.5, while "12px" stops at "p" and throws.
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

// The fallback covers a key that is missing or not a scalar. A scalar that is not a number throws,
// so a typing error is not hidden behind the default.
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
  // One item that is not a scalar makes the whole call throw.
  for (const auto& item : (*this)[key].Items()) out.push_back(item.AsString());
  return out;
}

std::vector<float> Properties::Floats(std::string_view key) const {
  std::vector<float> out;
  for (const auto& item : (*this)[key].Items()) out.push_back(static_cast<float>(item.AsNumber()));
  return out;
}

void Properties::Set(std::string key, Properties value) {
  // A null node turns into a map on its first Set, so a tree can be built up from a default node.
  if (kind_ == Kind::Null) kind_ = Kind::Map;
  if (kind_ != Kind::Map) throw std::runtime_error("setting is not a map");
  for (auto& [k, v] : fields_) {
    if (k == key) {
      // Replacing in place keeps the field's position in the order.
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
