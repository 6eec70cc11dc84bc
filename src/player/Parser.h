#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "engine/TimeSpan.h"
#include "core/EnumNames.h"
#include "core/TextSeparators.h"
#include "player/ParserError.h"
#include "core/RecordFields.h"
#include "core/ValueKind.h"

namespace tolvex {

// The one text form of the game's structured data: change action parameters, the server's data, the
// save file and the text twins inside the player record. A text holds values only, no names or type
// tags: the reader is told the C++ type to produce, and a record's members are found by position
// (RecordFields.h).
//
// Every value is written and read at a nesting level from -1 (a whole value) upwards. A composite
// value (record, list, dictionary, colour) at level n joins its parts with splitChars[n + 1] and
// handles each part at level n + 1, so a text written at level n holds only separators above index
// n and can be stored as a text member one level further out. A composite at level 9 has no
// separator: reading one fails, and writing one fails once it needs to join two parts.
//
// Null: std::optional<T> of a text, list, dictionary or record is that value or "null". A plain
// std::string, std::vector, std::map or record reads "null" as its empty value, so use the optional
// form wherever a null has to survive a round trip. A std::optional of any other kind is "null"
// when absent; on reading, only the five numeric kinds come back (others are logged and absent).
//
// Failures throw ParserError. A record reader logs "ERROR: " and the error's text before passing
// the error on, so a failure deep inside nested records is logged once per record it crosses.
class Parser {
 public:
  static constexpr int TopLevel = -1;
  static constexpr std::array<std::string_view, 10> splitChars = kParserSeparators;

  // The text of `value` at `level`.
  template <class T>
  static std::string Parse(const T& value, int level = TopLevel) {
    requireLevel(level);
    // Texts of one type are much alike in length: start at the longest one written so far.
    static thread_local std::size_t longest = 0;
    std::string out;
    out.reserve(longest);
    write(out, value, level);
    if (out.size() > longest) longest = out.size();
    return out;
  }
  // A parameter that is null and of no particular type: logged, and written "null".
  static std::string Parse(std::nullptr_t, int level = TopLevel);

  // The value of type T read from `text` at `level`.
  template <class T>
  static T DeParse(std::string_view text, int level = TopLevel) {
    requireLevel(level);
    return read<T>(text, level);
  }

  // Writers by kind; each appends to `out`. A null composite is written "null" and `suffix`.
  template <SerializableRecord R>
  static void ParseClass(std::string& out, const R* record, int level, std::string_view suffix = {}) {
    if (record == nullptr) return writeNull(out, suffix);
    bool first = true;
    ForEachWrittenField<R>([&](const auto& field) {
      if (!first) out += separator(level + 1);
      first = false;
      write(out, field.Get(*record), level + 1);
    });
  }

  template <class T>
  static void ParseList(std::string& out, const std::vector<T>* list, int level, std::string_view suffix = {}) {
    if (list == nullptr) return writeNull(out, suffix);
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out += separator(level + 1);
      const T& element = (*list)[i];
      if constexpr (isNullValue<T>) {
        // A list of one null element must differ from a null list.
        if (!element) {
          writeNull(out, list->size() == 1 ? kElemSuffix : std::string_view{});
          continue;
        }
      }
      write(out, element, level + 1);
    }
  }

  // Flat: key, value, key, value, ... in key order.
  template <class K, class V>
  static void ParseDictionary(std::string& out, const std::map<K, V>* dictionary, int level,
                              std::string_view suffix = {}) {
    if (dictionary == nullptr) return writeNull(out, suffix);
    bool first = true;
    for (const auto& [key, value] : *dictionary) {
      if (!first) out += separator(level + 1);
      first = false;
      writeKey(out, key);
      out += separator(level + 1);
      write(out, value, level + 1);
    }
  }

  // Red, green, blue and alpha as 0 to 255.
  static void ParseColor(std::string& out, const engine::Color& color, int level);

  // Readers by kind.
  static std::optional<std::string> DeParseString(std::string_view text);  // "null" is none
  static int32_t DeParseInt(std::string_view text);
  static uint32_t DeParseUInt(std::string_view text);
  static int64_t DeParseLong(std::string_view text);
  static uint64_t DeParseULong(std::string_view text);
  static float DeParseFloat(std::string_view text);
  static bool DeParseBool(std::string_view text);
  static engine::DateTime DeParseDateTime(std::string_view text);
  static engine::TimeSpan DeParseTimeSpan(std::string_view text);
  static engine::Color DeParseColor(std::string_view text, int level);

  // By exact name or by number; a number that names no value is kept as that number.
  template <class E>
  static E DeParseEnum(std::string_view text) {
    static_assert(NamedEnum<E>, "specialise tolvex::EnumNames for this enumeration");
    using U = std::underlying_type_t<E>;
    const std::string_view trimmed = trim(text);
    if (startsLikeNumber(trimmed)) {
      if constexpr (std::is_signed_v<U>)
        return static_cast<E>(
            parseSigned(text, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(), "number"));
      else
        return static_cast<E>(parseUnsigned(text, std::numeric_limits<U>::max(), "number"));
    }
    if (auto value = EnumFromName<E>(trimmed)) return *value;
    throw ParserError("\"" + excerpt(text) + "\" is not a value of the enumeration");
  }

  // None for "null".
  template <class T>
  static std::optional<std::vector<T>> DeParseList(std::string_view text, int level) {
    requireCompositeLevel(level);
    if (text == kNull) return std::nullopt;
    std::vector<T> list;
    if (text.empty()) return list;
    if (text == kNullElem) {
      list.push_back(read<T>(kNull, level + 1));
      return list;
    }
    Parts parts(text, level);
    list.reserve(parts.CountAtMost());
    for (std::string_view part; parts.Next(part);) list.push_back(read<T>(part, level + 1));
    return list;
  }

  template <class K, class V>
  static std::optional<std::map<K, V>> DeParseDictionary(std::string_view text, int level) {
    requireCompositeLevel(level);
    if (text == kNull) return std::nullopt;
    std::map<K, V> dictionary;
    if (text.empty()) return dictionary;
    Parts parts(text, level);
    if (const std::size_t count = parts.Count(); count % 2 != 0)
      throw ParserError("a dictionary text has an odd number of parts (" + std::to_string(count) + ")");
    for (std::string_view key, value; parts.Next(key) && parts.Next(value);) {
      if (!dictionary.emplace(readKey<K>(key, level + 1), read<V>(value, level + 1)).second)
        throw ParserError("the dictionary key \"" + excerpt(key) + "\" appears twice");
    }
    return dictionary;
  }

  // None for "null"; the empty text is the default record.
  template <SerializableRecord R>
  static std::optional<R> DeParseClass(std::string_view text, int level) {
    try {
      requireCompositeLevel(level);
      if (text == kNull) return std::nullopt;
      R record{};
      if (text.empty()) return record;
      Parts parts(text, level);
      constexpr std::size_t count = WrittenFieldCount<R>();
      std::size_t found = 0;
      ForEachWrittenField<R>([&](const auto& field) {
        using M = typename std::remove_cvref_t<decltype(field)>::Type;
        std::string_view part;
        if (!parts.Next(part))
          throw ParserError("a record of " + std::to_string(count) + " members cannot be read from " +
                            std::to_string(found) + " part(s)");
        ++found;
        field.Set(record, read<M>(part, level + 1));
      });
      return record;
    } catch (const std::exception& e) {
      logEngineError(std::string("ERROR: ") + e.what());
      throw;
    }
  }

 private:
  static constexpr std::string_view kNull = "null";
  static constexpr std::string_view kElemSuffix = "Elem";
  static constexpr std::string_view kNullElem = "nullElem";

  // An optional that can be absent (either null kind).
  template <class T>
  static constexpr bool isNullValue = IsNullable<T> || IsSharedRecord<T> || KindOf<T> == ValueKind::Optional;

  template <class T>
  static void write(std::string& out, const T& value, int level) {
    constexpr ValueKind kind = KindOf<T>;
    static_assert(kind != ValueKind::Unsupported, "this type has no serializer text");
    if constexpr (isNullValue<T>) {
      if (!value) return writeNull(out, {});
      write(out, *value, level);
    } else if constexpr (kind == ValueKind::Text) {
      out += value;
    } else if constexpr (IsIntegerKind(kind)) {
      appendInteger(out, value);
    } else if constexpr (kind == ValueKind::Float) {
      appendFloat(out, value);
    } else if constexpr (kind == ValueKind::Bool) {
      out += value ? '1' : '0';
    } else if constexpr (kind == ValueKind::DateTime) {
      appendInteger(out, value.Ticks());
    } else if constexpr (kind == ValueKind::TimeSpan) {
      appendTimeSpan(out, value);
    } else if constexpr (kind == ValueKind::Enumeration) {
      static_assert(NamedEnum<T>, "specialise tolvex::EnumNames for this enumeration");
      appendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (kind == ValueKind::Colour) {
      ParseColor(out, value, level);
    } else if constexpr (kind == ValueKind::List) {
      ParseList(out, &value, level);
    } else if constexpr (kind == ValueKind::Dictionary) {
      ParseDictionary(out, &value, level);
    } else {
      ParseClass(out, &value, level);
    }
  }

  template <class T>
  static T read(std::string_view text, int level) {
    constexpr ValueKind kind = KindOf<T>;
    static_assert(kind != ValueKind::Unsupported, "this type has no serializer text");
    if constexpr (IsSharedRecord<T>) {
      using V = typename T::element_type;
      std::optional<V> record = DeParseClass<V>(text, level);
      return record ? std::make_shared<V>(std::move(*record)) : nullptr;
    } else if constexpr (IsNullable<T>) {
      using V = typename T::value_type;
      if constexpr (kind == ValueKind::Text)
        return DeParseString(text);
      else if constexpr (kind == ValueKind::List)
        return DeParseList<typename V::value_type>(text, level);
      else if constexpr (kind == ValueKind::Dictionary)
        return DeParseDictionary<typename V::key_type, typename V::mapped_type>(text, level);
      else
        return DeParseClass<V>(text, level);
    } else if constexpr (kind == ValueKind::Optional) {
      using V = typename T::value_type;
      constexpr ValueKind inner = KindOf<V>;
      if (text == kNull) return std::nullopt;
      if constexpr (IsIntegerKind(inner) || inner == ValueKind::Float) {
        return read<V>(text, level);
      } else {
        logEngineError("ADD NEW TYPE");
        return std::nullopt;
      }
    } else if constexpr (kind == ValueKind::Text) {
      return DeParseString(text).value_or(std::string());
    } else if constexpr (kind == ValueKind::Int32) {
      return static_cast<T>(DeParseInt(text));
    } else if constexpr (kind == ValueKind::UInt32) {
      return static_cast<T>(DeParseUInt(text));
    } else if constexpr (kind == ValueKind::Int64) {
      return static_cast<T>(DeParseLong(text));
    } else if constexpr (kind == ValueKind::UInt64) {
      return static_cast<T>(DeParseULong(text));
    } else if constexpr (kind == ValueKind::Float) {
      return DeParseFloat(text);
    } else if constexpr (kind == ValueKind::Bool) {
      return DeParseBool(text);
    } else if constexpr (kind == ValueKind::DateTime) {
      return DeParseDateTime(text);
    } else if constexpr (kind == ValueKind::TimeSpan) {
      return DeParseTimeSpan(text);
    } else if constexpr (kind == ValueKind::Enumeration) {
      return DeParseEnum<T>(text);
    } else if constexpr (kind == ValueKind::Colour) {
      return DeParseColor(text, level);
    } else if constexpr (kind == ValueKind::List) {
      return DeParseList<typename T::value_type>(text, level).value_or(T{});
    } else if constexpr (kind == ValueKind::Dictionary) {
      return DeParseDictionary<typename T::key_type, typename T::mapped_type>(text, level).value_or(T{});
    } else {
      return DeParseClass<T>(text, level).value_or(T{});
    }
  }

  template <class K>
  static constexpr bool isKeyKind = KindOf<K> == ValueKind::Text || KindOf<K> == ValueKind::Enumeration ||
                                    IsIntegerKind(KindOf<K>);

  // Dictionary keys are plain: numbers in decimal, texts unchanged, enumerations by name.
  template <class K>
  static void writeKey(std::string& out, const K& key) {
    constexpr ValueKind kind = KindOf<K>;
    static_assert(isKeyKind<K>, "dictionary keys are texts, integers or enumerations");
    if constexpr (kind == ValueKind::Enumeration) {
      static_assert(NamedEnum<K>, "specialise tolvex::EnumNames for this enumeration");
      if (auto name = EnumName(key))
        out += *name;
      else
        appendInteger(out, static_cast<std::underlying_type_t<K>>(key));
    } else {
      write(out, key, 0);
    }
  }

  template <class K>
  static K readKey(std::string_view text, int level) {
    static_assert(isKeyKind<K>, "dictionary keys are texts, integers or enumerations");
    if constexpr (KindOf<K> == ValueKind::Text) {
      if (text == kNull) throw ParserError("a dictionary key cannot be null");
    }
    return read<K>(text, level);
  }

  template <class I>
  static void appendInteger(std::string& out, I value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }

  static void writeNull(std::string& out, std::string_view suffix) {
    out += kNull;
    out += suffix;
  }

  static void appendFloat(std::string& out, float value);
  static void appendTimeSpan(std::string& out, engine::TimeSpan value);

  // The separator of index `index`; throws when there is none (a composite at level 9 or beyond).
  static std::string_view separator(int index) {
    if (index < 0 || index >= static_cast<int>(splitChars.size())) noSeparator(index);
    return splitChars[static_cast<std::size_t>(index)];
  }
  [[noreturn]] static void noSeparator(int index);

  // The parts of a composite text at `level`, split at every separator of index level + 1 and
  // handed out one at a time, so reading needs no list of them. The separators' last bytes differ
  // from one another, so the search looks for that byte and then checks the whole separator.
  class Parts {
   public:
    Parts(std::string_view text, int level) : text_(text), separator_(separator(level + 1)) {}
    // The next part; false once all have been handed out.
    bool Next(std::string_view& part) {
      if (done_) return false;
      const std::size_t at = find(position_);
      if (at == std::string_view::npos) {
        part = text_.substr(position_);
        done_ = true;
      } else {
        part = text_.substr(position_, at - position_);
        position_ = at + separator_.size();
      }
      return true;
    }
    // At least as many as the parts of the whole text, for reserving room: each separator's last byte counted,
    // which is quick, and more only where that byte also stands inside some other character.
    std::size_t CountAtMost() const {
      const char last = separator_.back();
      std::size_t count = 1;
      for (const char c : text_) count += c == last ? 1 : 0;
      return count;
    }
    // How many parts the whole text has (at least one).
    std::size_t Count() const {
      std::size_t count = 1;
      for (std::size_t at = find(0); at != std::string_view::npos; at = find(at + separator_.size())) ++count;
      return count;
    }

   private:
    // Most parts are a few bytes long: the first bytes are looked at one by one, the rest with memchr.
    static const char* findByte(const char* at, const char* end, char byte) {
      return at < end ? static_cast<const char*>(std::memchr(at, byte, static_cast<std::size_t>(end - at))) : nullptr;
    }
    std::size_t find(std::size_t from) const {
      const std::size_t width = separator_.size();
      const char* const begin = text_.data();
      const char* const end = begin + text_.size();
      for (const char* at = begin + from + width - 1; at < end; ++at) {
        at = findByte(at, end, separator_[width - 1]);
        if (at == nullptr) break;
        const char* const start = at + 1 - width;
        std::size_t i = 0;
        while (i + 1 < width && start[i] == separator_[i]) ++i;
        if (i + 1 == width) return static_cast<std::size_t>(start - begin);
      }
      return std::string_view::npos;
    }

    std::string_view text_;
    std::string_view separator_;
    std::size_t position_ = 0;
    bool done_ = false;
  };
  static void requireLevel(int level);
  static void requireCompositeLevel(int level);

  static std::string_view trim(std::string_view text);
  static bool startsLikeNumber(std::string_view trimmed);
  static int64_t parseSigned(std::string_view text, int64_t min, int64_t max, std::string_view kindName);
  static uint64_t parseUnsigned(std::string_view text, uint64_t max, std::string_view kindName);
  // The start of a failed text, for error messages.
  static std::string excerpt(std::string_view text);

  // The engine's log, where the record readers' failures go.
  static void logEngineError(std::string_view line);
  // The debug service's error log; before the services run, the engine's log.
  static void logDebugError(std::string_view line);
};

}  // namespace tolvex
