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

namespace detail {
// The index of the serializer separator E2 xx yy as [xx - 0x98][yy - 0x80], or -1 for none.
using ParserSeparatorTable = std::array<std::array<signed char, 64>, 8>;
constexpr ParserSeparatorTable makeParserSeparatorTable() {
  ParserSeparatorTable table{};
  for (auto& row : table) row.fill(-1);
  for (std::size_t index = 0; index + 1 < kParserSeparators.size(); ++index) {
    const std::string_view separator = kParserSeparators[index];
    table[static_cast<unsigned char>(separator[1]) - 0x98u][static_cast<unsigned char>(separator[2]) - 0x80u] =
        static_cast<signed char>(index);
  }
  return table;
}
inline constexpr ParserSeparatorTable kParserSeparatorIndex = makeParserSeparatorTable();
}  // namespace detail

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
  // The same text as Parse, written over `out`: a caller that keeps `out` writes again into its storage.
  template <class T>
  static void ParseInto(std::string& out, const T& value, int level = TopLevel) {
    requireLevel(level);
    out.clear();
    write(out, value, level);
  }

  // The value of type T read from `text` at `level`.
  template <class T>
  static T DeParse(std::string_view text, int level = TopLevel) {
    requireLevel(level);
    Cursor cursor(text, level);
    return read<T>(cursor, level);
  }

  // Writers by kind; each appends to `out`. A null composite is written "null" and `suffix`.
  template <SerializableRecord R>
  static void ParseClass(std::string& out, const R* record, int level, std::string_view suffix = {}) {
    if (record == nullptr) return writeNull(out, suffix);
    bool first = true;
    ForEachWrittenField<R>([&](const auto& field) {
      if (!first) appendShort(out, separator(level + 1));
      first = false;
      write(out, field.Get(*record), level + 1);
    });
  }

  template <class T>
  static void ParseList(std::string& out, const std::vector<T>* list, int level, std::string_view suffix = {}) {
    if (list == nullptr) return writeNull(out, suffix);
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) appendShort(out, separator(level + 1));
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
      if (!first) appendShort(out, separator(level + 1));
      first = false;
      writeKey(out, key);
      appendShort(out, separator(level + 1));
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
    Cursor cursor(text, level);
    return readList<T>(cursor, level);
  }

  template <class K, class V>
  static std::optional<std::map<K, V>> DeParseDictionary(std::string_view text, int level) {
    Cursor cursor(text, level);
    return readDictionary<K, V>(cursor, level);
  }

  // None for "null"; the empty text is the default record.
  template <SerializableRecord R>
  static std::optional<R> DeParseClass(std::string_view text, int level) {
    Cursor cursor(text, level);
    return readRecord<R>(cursor, level);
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

  // A reading position in a text read from level `top`. The value at level L that starts here ends
  // where the text ends or where a separator of an index from top + 1 to L starts: a composite at
  // level n holds only separators above n, and the separators up to `top` are not looked for at all.
  // So each value is found by walking forward once, and a composite's parts are read as they come,
  // with no search for the end of the composite first.
  class Cursor {
   public:
    Cursor(std::string_view text, int top) : at_(text.data()), end_(text.data() + text.size()), top_(top) {}

    // The text of the value at `level` that starts here; the cursor moves to its end.
    std::string_view Take(int level) {
      const char* const start = at_;
      at_ = endOf(level);
      return {start, static_cast<std::size_t>(at_ - start)};
    }
    // True, and past it, when the value at `level` that starts here is `literal`.
    bool TakeIf(std::string_view literal, int level) {
      if (static_cast<std::size_t>(end_ - at_) < literal.size()) return false;
      for (std::size_t i = 0; i < literal.size(); ++i)
        if (at_[i] != literal[i]) return false;
      if (!endsAt(at_ + literal.size(), level)) return false;
      at_ += literal.size();
      return true;
    }
    // Whether the value at `level` that starts here is empty.
    bool Empty(int level) const { return endsAt(at_, level); }
    // True, and past it, when the separator of `index` starts here.
    bool TakeSeparator(int index) {
      if (separatorAt(at_) != index) return false;
      at_ += splitChars[static_cast<std::size_t>(index)].size();
      return true;
    }
    const char* Position() const { return at_; }

   private:
    // Every separator but the last is three bytes, E2 98 xx to E2 9D xx, whose last two bytes pick
    // it; the last is DF B7. Bytes are compared one by one: a call to compare three costs more.
    static constexpr unsigned char kLead = 0xE2;
    static constexpr unsigned char kFirstSecond = 0x98;
    static constexpr int kThreeByteCount = static_cast<int>(splitChars.size()) - 1;
    static constexpr const auto& kIndex = detail::kParserSeparatorIndex;

    // The index of the separator that starts at `p`, or -1.
    [[gnu::always_inline]] int separatorAt(const char* p) const {
      const std::ptrdiff_t left = end_ - p;
      if (left < 2) return -1;
      const auto first = static_cast<unsigned char>(p[0]);
      const auto second = static_cast<unsigned char>(p[1]);
      if (first == kLead) {
        if (left < 3) return -1;
        const auto third = static_cast<unsigned char>(p[2]);
        const unsigned row = second - kFirstSecond;
        const unsigned column = third - 0x80u;
        return row < kIndex.size() && column < 64 ? kIndex[row][column] : -1;
      }
      const std::string_view last = splitChars.back();
      return first == static_cast<unsigned char>(last[0]) && second == static_cast<unsigned char>(last[1])
                 ? kThreeByteCount
                 : -1;
    }
    [[gnu::always_inline]] bool endsAt(const char* p, int level) const {
      if (p == end_) return true;
      const int index = separatorAt(p);
      return index > top_ && index <= level;
    }
    const char* endOf(int level) const {
      if (level <= top_) return end_;
      if (level >= kThreeByteCount) {  // the two-byte separator counts too: look at every byte
        for (const char* p = at_; p < end_; ++p)
          if (static_cast<unsigned char>(*p) >= 0xDF && endsAt(p, level)) return p;
        return end_;
      }
      if (level == top_ + 1) {
        // One separator ends the value: its last byte, which no other separator ends in, is looked
        // for, so the deeper separators inside a long text member are passed over at memchr's pace.
        const std::string_view separator = splitChars[static_cast<std::size_t>(level)];
        const std::size_t width = separator.size();
        if (static_cast<std::size_t>(end_ - at_) < width) return end_;
        for (const char* p = at_ + width - 1; p < end_; ++p) {
          p = static_cast<const char*>(std::memchr(p, separator[width - 1], static_cast<std::size_t>(end_ - p)));
          if (p == nullptr) return end_;
          if (p[1 - static_cast<std::ptrdiff_t>(width)] == separator[0] && (width == 2 || p[-1] == separator[1]))
            return p + 1 - width;
        }
        return end_;
      }
      for (const char* p = at_; p < end_; ++p) {
        p = static_cast<const char*>(std::memchr(p, kLead, static_cast<std::size_t>(end_ - p)));
        if (p == nullptr) return end_;
        if (endsAt(p, level)) return p;
      }
      return end_;
    }

    const char* at_;
    const char* end_;
    int top_;
  };

  template <class T>
  static T read(Cursor& cursor, int level) {
    constexpr ValueKind kind = KindOf<T>;
    static_assert(kind != ValueKind::Unsupported, "this type has no serializer text");
    if constexpr (IsSharedRecord<T>) {
      using V = typename T::element_type;
      std::optional<V> record = readRecord<V>(cursor, level);
      return record ? std::make_shared<V>(std::move(*record)) : nullptr;
    } else if constexpr (IsNullable<T>) {
      using V = typename T::value_type;
      if constexpr (kind == ValueKind::Text)
        return DeParseString(cursor.Take(level));
      else if constexpr (kind == ValueKind::List)
        return readList<typename V::value_type>(cursor, level);
      else if constexpr (kind == ValueKind::Dictionary)
        return readDictionary<typename V::key_type, typename V::mapped_type>(cursor, level);
      else
        return readRecord<V>(cursor, level);
    } else if constexpr (kind == ValueKind::Optional) {
      using V = typename T::value_type;
      constexpr ValueKind inner = KindOf<V>;
      const std::string_view text = cursor.Take(level);
      if (text == kNull) return std::nullopt;
      if constexpr (IsIntegerKind(inner) || inner == ValueKind::Float) {
        return readLeaf<V>(text);
      } else {
        logEngineError("ADD NEW TYPE");
        return std::nullopt;
      }
    } else if constexpr (kind == ValueKind::Colour) {
      return readColor(cursor, level);
    } else if constexpr (kind == ValueKind::List) {
      return readList<typename T::value_type>(cursor, level).value_or(T{});
    } else if constexpr (kind == ValueKind::Dictionary) {
      return readDictionary<typename T::key_type, typename T::mapped_type>(cursor, level).value_or(T{});
    } else if constexpr (kind == ValueKind::Record) {
      return readRecord<T>(cursor, level).value_or(T{});
    } else {
      return readLeaf<T>(cursor.Take(level));
    }
  }

  // A value of no parts from its whole text.
  template <class T>
  static T readLeaf(std::string_view text) {
    constexpr ValueKind kind = KindOf<T>;
    if constexpr (kind == ValueKind::Text) {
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
    } else {
      static_assert(kind == ValueKind::Enumeration, "a composite is read part by part");
      return DeParseEnum<T>(text);
    }
  }

  template <class T>
  static std::optional<std::vector<T>> readList(Cursor& cursor, int level) {
    requireCompositeLevel(level);
    if (cursor.TakeIf(kNull, level)) return std::nullopt;
    std::vector<T> list;
    if (cursor.Empty(level)) return list;
    if (cursor.TakeIf(kNullElem, level)) {
      Cursor null(kNull, level + 1);
      list.push_back(read<T>(null, level + 1));
      return list;
    }
    do list.push_back(read<T>(cursor, level + 1));
    while (cursor.TakeSeparator(level + 1));
    return list;
  }

  template <class K, class V>
  static std::optional<std::map<K, V>> readDictionary(Cursor& cursor, int level) {
    requireCompositeLevel(level);
    if (cursor.TakeIf(kNull, level)) return std::nullopt;
    std::map<K, V> dictionary;
    if (cursor.Empty(level)) return dictionary;
    std::size_t parts = 0;
    do {
      const std::string_view key = cursor.Take(level + 1);
      ++parts;
      if (!cursor.TakeSeparator(level + 1))
        throw ParserError("a dictionary text has an odd number of parts (" + std::to_string(parts) + ")");
      ++parts;
      K keyValue = readKey<K>(key);
      if (!dictionary.emplace(std::move(keyValue), read<V>(cursor, level + 1)).second)
        throw ParserError("the dictionary key \"" + excerpt(key) + "\" appears twice");
    } while (cursor.TakeSeparator(level + 1));
    return dictionary;
  }

  template <SerializableRecord R>
  static std::optional<R> readRecord(Cursor& cursor, int level) {
    try {
      requireCompositeLevel(level);
      if (cursor.TakeIf(kNull, level)) return std::nullopt;
      R record{};
      if (cursor.Empty(level)) return record;
      constexpr std::size_t count = WrittenFieldCount<R>();
      std::size_t found = 0;
      ForEachWrittenField<R>([&](const auto& field) {
        using M = typename std::remove_cvref_t<decltype(field)>::Type;
        if (found > 0 && !cursor.TakeSeparator(level + 1))
          throw ParserError("a record of " + std::to_string(count) + " members cannot be read from " +
                            std::to_string(found) + " part(s)");
        ++found;
        field.Set(record, read<M>(cursor, level + 1));
      });
      cursor.Take(level);  // parts past the last member are ignored
      return record;
    } catch (const std::exception& e) {
      logEngineError(std::string("ERROR: ") + e.what());
      throw;
    }
  }

  static engine::Color readColor(Cursor& cursor, int level);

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
  static K readKey(std::string_view text) {
    static_assert(isKeyKind<K>, "dictionary keys are texts, integers or enumerations");
    if constexpr (KindOf<K> == ValueKind::Text) {
      if (text == kNull) throw ParserError("a dictionary key cannot be null");
    }
    return readLeaf<K>(text);
  }

  template <class I>
  static void appendInteger(std::string& out, I value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
  }

  // A separator, byte by byte: cheaper than a call to copy three bytes.
  static void appendShort(std::string& out, std::string_view bytes) {
    for (const char c : bytes) out.push_back(c);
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
