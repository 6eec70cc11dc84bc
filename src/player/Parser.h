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
#include "core/DecimalText.h"
#include "core/EnumNames.h"
#include "core/TextSeparators.h"
#include "player/ParserError.h"
#include "core/RecordFields.h"
#include "core/ValueKind.h"

namespace tolvex {

namespace detail {
// The index of the three-byte serializer separator E2 xx yy by its last byte yy, or -1 for none: no
// two of them end in the same byte.
using ParserSeparatorTable = std::array<signed char, 256>;
constexpr ParserSeparatorTable makeParserSeparatorTable() {
  ParserSeparatorTable table{};
  table.fill(-1);
  for (std::size_t index = 0; index + 1 < kParserSeparators.size(); ++index) {
    signed char& entry = table[static_cast<unsigned char>(kParserSeparators[index][2])];
    if (entry >= 0) throw "two serializer separators end in the same byte";
    entry = static_cast<signed char>(index);
  }
  return table;
}
inline constexpr ParserSeparatorTable kParserSeparatorIndex = makeParserSeparatorTable();

// Each serializer separator in three bytes (the two-byte one padded) and its width.
struct ParserSeparatorBytes {
  std::array<char, 3> bytes{};
  std::size_t width = 0;
};
constexpr std::array<ParserSeparatorBytes, kParserSeparators.size()> makeParserSeparatorBytes() {
  std::array<ParserSeparatorBytes, kParserSeparators.size()> table{};
  for (std::size_t index = 0; index < kParserSeparators.size(); ++index) {
    const std::string_view separator = kParserSeparators[index];
    for (std::size_t i = 0; i < separator.size(); ++i) table[index].bytes[i] = separator[i];
    table[index].width = separator.size();
  }
  return table;
}
inline constexpr auto kParserSeparatorBytes = makeParserSeparatorBytes();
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
  // At most 80 bytes of a text from outside, in whole characters and with control characters escaped, for error
  // messages and log lines.
  static std::string excerpt(std::string_view text);
  // While one lives on this thread, excerpt() quotes nothing: the text being read holds a secret (a gift-card
  // code), so an error line names the fault without the text.
  class SecretText {
   public:
    SecretText() { ++secretDepth(); }
    ~SecretText() { --secretDepth(); }
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
  };
  static constexpr std::string_view HiddenExcerpt = "(a secret, not shown)";
  static constexpr int TopLevel = -1;
  static constexpr std::array<std::string_view, 10> splitChars = kParserSeparators;

  // The text of `value` at `level`.
  template <class T>
  static std::string Parse(const T& value, int level = TopLevel) {
    requireLevel(level);
    // Written in a buffer the thread keeps, whose room needs no clearing, and copied out at its length.
    ScratchText scratch;
    Writer out(scratch.Text(), Writer::Reuse{});
    write(out, value, level);
    return std::string(scratch.Text().data(), out.Written());
  }
  // A parameter that is null and of no particular type: logged, and written "null".
  static std::string Parse(std::nullptr_t, int level = TopLevel);
  // The same text as Parse, written over `out`: a caller that keeps `out` writes again into its storage.
  template <class T>
  static void ParseInto(std::string& out, const T& value, int level = TopLevel) {
    requireLevel(level);
    out.clear();
    Writer writer(out);
    write(writer, value, level);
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
    Writer writer(out);
    writeRecord(writer, record, level, suffix);
  }

  template <class T>
  static void ParseList(std::string& out, const std::vector<T>* list, int level, std::string_view suffix = {}) {
    Writer writer(out);
    writeList(writer, list, level, suffix);
  }

  // Flat: key, value, key, value, ... in key order.
  template <class K, class V>
  static void ParseDictionary(std::string& out, const std::map<K, V>* dictionary, int level,
                              std::string_view suffix = {}) {
    Writer writer(out);
    writeDictionary(writer, dictionary, level, suffix);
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
    return read<std::optional<std::vector<T>>>(cursor, level);
  }

  template <class K, class V>
  static std::optional<std::map<K, V>> DeParseDictionary(std::string_view text, int level) {
    Cursor cursor(text, level);
    return read<std::optional<std::map<K, V>>>(cursor, level);
  }

  // None for "null"; the empty text is the default record.
  template <SerializableRecord R>
  static std::optional<R> DeParseClass(std::string_view text, int level) {
    Cursor cursor(text, level);
    return read<std::optional<R>>(cursor, level);
  }

 private:
  static constexpr std::string_view kNull = "null";
  static constexpr std::string_view kElemSuffix = "Elem";
  static constexpr std::string_view kNullElem = "nullElem";

  // An optional that can be absent (either null kind).
  template <class T>
  static constexpr bool isNullValue = IsNullable<T> || IsSharedRecord<T> || KindOf<T> == ValueKind::Optional;

  // Appends to a text through a raw position. Room is made in large steps, so each piece costs one
  // check for room and no terminator; the text is cut to what was written when the writer goes.
  class Writer {
   public:
    // The text keeps what it holds; what is written is appended.
    explicit Writer(std::string& text) : text_(text) {
      const std::size_t used = text_.size();
      text_.resize(text_.capacity());
      at_ = text_.data() + used;
      end_ = text_.data() + text_.size();
    }
    // Writes `storage` over from its start, all of it taken as room; it keeps its size when the writer
    // goes, so the next writer finds the room already made.
    struct Reuse {};
    Writer(std::string& storage, Reuse) : text_(storage), cut_(false) {
      constexpr std::size_t kFirstRoom = 1024;
      if (text_.size() < kFirstRoom) text_.resize(kFirstRoom);
      at_ = text_.data();
      end_ = text_.data() + text_.size();
    }
    ~Writer() {
      if (cut_) text_.resize(Written());
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The bytes written into the storage, those it held before included.
    std::size_t Written() const { return static_cast<std::size_t>(at_ - text_.data()); }

    void Put(char c) {
      room(1);
      *at_++ = c;
    }
    void Put(std::string_view bytes) {
      if (bytes.empty()) return;
      room(bytes.size());
      std::memcpy(at_, bytes.data(), bytes.size());
      at_ += bytes.size();
    }
    // The separator of `index`; throws when there is none (a composite at level 9 or beyond). All
    // three bytes are copied whatever its width: a copy of fixed length is a single move.
    [[gnu::always_inline]] void PutSeparator(int index) {
      if (index < 0 || index >= static_cast<int>(splitChars.size())) noSeparator(index);
      const detail::ParserSeparatorBytes& separator = detail::kParserSeparatorBytes[static_cast<std::size_t>(index)];
      room(separator.bytes.size());
      std::memcpy(at_, separator.bytes.data(), separator.bytes.size());
      at_ += separator.width;
    }
    template <class I>
    void PutInteger(I value) {
      if (static_cast<std::make_unsigned_t<I>>(value) < 10) return Put(static_cast<char>('0' + value));
      constexpr std::ptrdiff_t kLongest = 21;  // 20 digits and a sign
      if (end_ - at_ >= kLongest) {
        at_ = putInteger(at_, value);
        return;
      }
      // Near the end of the room: a text that a number still fits grows no further for it.
      char digits[kLongest];
      const char* const last = putInteger(digits, value);
      Put(std::string_view(digits, static_cast<std::size_t>(last - digits)));
    }
    void PutFloat(float value) {
      room(DecimalText::GeneralLongest);
      at_ = DecimalText::WriteGeneral(value, at_);
    }

   private:
    void room(std::size_t bytes) {
      if (static_cast<std::size_t>(end_ - at_) < bytes) grow(bytes);
    }
    // The digits of `value` at `out`, which has room for 21 bytes.
    template <class I>
    static char* putInteger(char* out, I value) {
      using U = std::make_unsigned_t<I>;
      U magnitude = static_cast<U>(value);
      if constexpr (std::is_signed_v<I>) {
        if (value < 0) {
          *out++ = '-';
          magnitude = static_cast<U>(0 - magnitude);
        }
      }
      return DecimalText::WriteUnsigned(magnitude, out);
    }
    void grow(std::size_t bytes) {
      const std::size_t used = static_cast<std::size_t>(at_ - text_.data());
      text_.resize(std::max(2 * text_.size(), used + bytes));
      at_ = text_.data() + used;
      end_ = text_.data() + text_.size();
    }

    std::string& text_;
    bool cut_ = true;
    char* at_ = nullptr;
    char* end_ = nullptr;
  };

  // The thread's buffer for Parse, lent to one writer at a time: a text written while another is
  // being written (a property getter that writes one of its own) gets a buffer of its own.
  class ScratchText {
   public:
    ScratchText() : lent_(!shared().inUse), text_(lent_ ? shared().text : own_) { shared().inUse |= lent_; }
    ~ScratchText() {
      if (!lent_) return;
      shared().inUse = false;
      constexpr std::size_t kKept = 256 * 1024;  // a rare large text does not hold its room for good
      if (text_.size() > kKept) std::string().swap(text_);
    }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;
    std::string& Text() { return text_; }

   private:
    struct Shared {
      std::string text;
      bool inUse = false;
    };
    static Shared& shared() {
      static thread_local Shared buffer;
      return buffer;
    }
    bool lent_;
    std::string own_;
    std::string& text_;
  };

  template <class T>
  static void write(Writer& out, const T& value, int level) {
    constexpr ValueKind kind = KindOf<T>;
    static_assert(kind != ValueKind::Unsupported, "this type has no serializer text");
    if constexpr (isNullValue<T>) {
      if (!value) return writeNull(out, {});
      write(out, *value, level);
    } else if constexpr (kind == ValueKind::Text) {
      out.Put(value);
    } else if constexpr (IsIntegerKind(kind)) {
      out.PutInteger(value);
    } else if constexpr (kind == ValueKind::Float) {
      writeFloat(out, value);
    } else if constexpr (kind == ValueKind::Bool) {
      out.Put(value ? '1' : '0');
    } else if constexpr (kind == ValueKind::DateTime) {
      out.PutInteger(value.Ticks());
    } else if constexpr (kind == ValueKind::TimeSpan) {
      writeTimeSpan(out, value);
    } else if constexpr (kind == ValueKind::Enumeration) {
      static_assert(NamedEnum<T>, "specialise tolvex::EnumNames for this enumeration");
      out.PutInteger(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (kind == ValueKind::Colour) {
      writeColor(out, value, level);
    } else if constexpr (kind == ValueKind::List) {
      writeList(out, &value, level, {});
    } else if constexpr (kind == ValueKind::Dictionary) {
      writeDictionary(out, &value, level, {});
    } else {
      writeRecord(out, &value, level, {});
    }
  }

  template <SerializableRecord R>
  static void writeRecord(Writer& out, const R* record, int level, std::string_view suffix) {
    if (record == nullptr) return writeNull(out, suffix);
    bool first = true;
    ForEachWrittenField<R>([&](const auto& field) {
      if (!first) out.PutSeparator(level + 1);
      first = false;
      write(out, field.Get(*record), level + 1);
    });
  }

  template <class T>
  static void writeList(Writer& out, const std::vector<T>* list, int level, std::string_view suffix) {
    if (list == nullptr) return writeNull(out, suffix);
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out.PutSeparator(level + 1);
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

  template <class K, class V>
  static void writeDictionary(Writer& out, const std::map<K, V>* dictionary, int level, std::string_view suffix) {
    if (dictionary == nullptr) return writeNull(out, suffix);
    bool first = true;
    for (const auto& [key, value] : *dictionary) {
      if (!first) out.PutSeparator(level + 1);
      first = false;
      writeKey(out, key);
      out.PutSeparator(level + 1);
      write(out, value, level + 1);
    }
  }

  static void writeColor(Writer& out, const engine::Color& color, int level);
  static void writeFloat(Writer& out, float value);
  static void writeTimeSpan(Writer& out, engine::TimeSpan value);

  static void writeNull(Writer& out, std::string_view suffix) {
    out.Put(kNull);
    out.Put(suffix);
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
    [[gnu::always_inline]] bool TakeSeparator(int index) {
      if (static_cast<unsigned>(index) < static_cast<unsigned>(kThreeByteCount)) {  // its three bytes, compared at once
        const std::array<char, 3>& bytes = detail::kParserSeparatorBytes[static_cast<std::size_t>(index)].bytes;
        if (end_ - at_ < 3 || at_[0] != bytes[0] || at_[1] != bytes[1] || at_[2] != bytes[2]) return false;
        at_ += 3;
        return true;
      }
      if (separatorAt(at_) != index) return false;
      at_ += splitChars[static_cast<std::size_t>(index)].size();
      return true;
    }
    // True, and past it, when the value at `level` that starts here is a plain decimal number: an
    // optional "-" and up to 19 digits, which cannot overflow. A number is read as it is found, with
    // no search for its end first; any other text leaves the cursor where it was.
    [[gnu::always_inline]] bool TakeDecimal(int level, bool& negative, uint64_t& magnitude) {
      constexpr std::ptrdiff_t kSafeDigits = 19;
      // A single digit, the most common number of all, first.
      if (at_ < end_ && isDigit(*at_) && endsAt(at_ + 1, level)) {
        negative = false;
        magnitude = static_cast<unsigned char>(*at_) - static_cast<unsigned>('0');
        ++at_;
        return true;
      }
      const char* p = at_;
      negative = p < end_ && *p == '-';
      if (negative) ++p;
      const char* const digits = p;
      uint64_t value = 0;
      // Eight digits at a time while eight bytes are left: a date's 18 digits take two words and two
      // bytes. Most numbers are short, which the eighth byte tells at once.
      for (int words = 0; words < 2 && end_ - p >= 8 && isDigit(p[7]) && DecimalText::IsEightDigits(p);
           ++words, p += 8)
        value = value * 100'000'000 + DecimalText::ReadEightDigits(p);
      const char* const last = p + std::min(end_ - p, kSafeDigits - (p - digits));
      for (; p < last; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit > 9) break;
        value = value * 10 + digit;
      }
      if (p == digits || !endsAt(p, level)) return false;
      magnitude = value;
      at_ = p;
      return true;
    }
    const char* Position() const { return at_; }
    static bool isDigit(char c) { return static_cast<unsigned char>(c) - static_cast<unsigned>('0') <= 9; }

    // A cursor for the parts of the composite at `level` that starts here. At the level just below
    // the top, the composite ends only at its own separator, found in one search: the new cursor
    // covers the composite alone, with it as its top, so each part again ends at a single separator,
    // and `parts` (when asked) is their number. Elsewhere it is this cursor as it is. Leave takes
    // this cursor to where the other ended, the end of the composite.
    Cursor Enter(int level, std::size_t* parts = nullptr) const {
      if (level != top_ + 1 || level + 1 >= kThreeByteCount) return *this;
      const char* const end = endOf(level);
      if (parts != nullptr) *parts = 1 + count(splitChars[static_cast<std::size_t>(level) + 1], at_, end);
      return Cursor(at_, end, level);
    }
    void Leave(const Cursor& inner) { at_ = inner.at_; }

   private:
    Cursor(const char* at, const char* end, int top) : at_(at), end_(end), top_(top) {}

    // The occurrences of a three-byte separator from `from` to `to`, found by its last byte.
    static std::size_t count(std::string_view separator, const char* from, const char* to) {
      std::size_t found = 0;
      for (const char* p = from + 2; p < to; ++p) {
        p = static_cast<const char*>(std::memchr(p, separator[2], static_cast<std::size_t>(to - p)));
        if (p == nullptr) break;
        if (p[-2] == separator[0] && p[-1] == separator[1]) ++found;
      }
      return found;
    }

    // Every separator but the last is three bytes, E2 xx yy, whose last byte picks it; the last is
    // DF B7. Bytes are compared one by one: a call to compare three costs more.
    static constexpr unsigned char kLead = 0xE2;
    static constexpr int kThreeByteCount = static_cast<int>(splitChars.size()) - 1;

    // The index of the separator that starts at `p`, or -1.
    [[gnu::always_inline]] int separatorAt(const char* p) const {
      const std::ptrdiff_t left = end_ - p;
      if (left < 2) return -1;
      const auto first = static_cast<unsigned char>(p[0]);
      if (first == kLead) {
        if (left < 3) return -1;
        const int index = detail::kParserSeparatorIndex[static_cast<unsigned char>(p[2])];
        return index >= 0 && p[1] == detail::kParserSeparatorBytes[static_cast<std::size_t>(index)].bytes[1] ? index
                                                                                                              : -1;
      }
      const std::string_view last = splitChars.back();
      return first == static_cast<unsigned char>(last[0]) && p[1] == last[1] ? kThreeByteCount : -1;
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
      // Most values are short: their first bytes are looked at one by one, and memchr, whose call
      // costs more than a few bytes, only goes over the rest of a longer one.
      constexpr std::ptrdiff_t kShort = 16;
      const char* const near = at_ + std::min(end_ - at_, kShort);
      if (level == top_ + 1) {
        // One separator ends the value: past the first bytes, its last byte, which no other
        // separator ends in, is looked for, so the deeper separators inside a long text member are
        // passed over at memchr's pace.
        const std::string_view separator = splitChars[static_cast<std::size_t>(level)];
        constexpr std::size_t width = 3;
        for (const char* p = at_; p < near; ++p)
          if (*p == separator[0] && end_ - p >= 3 && p[1] == separator[1] && p[2] == separator[2]) return p;
        if (static_cast<std::size_t>(end_ - near) < width) return end_;
        for (const char* p = near + width - 1; p < end_; ++p) {
          p = static_cast<const char*>(std::memchr(p, separator[width - 1], static_cast<std::size_t>(end_ - p)));
          if (p == nullptr) return end_;
          if (p[-2] == separator[0] && p[-1] == separator[1]) return p + 1 - width;
        }
        return end_;
      }
      for (const char* p = at_; p < near; ++p)
        if (static_cast<unsigned char>(*p) == kLead && endsAt(p, level)) return p;
      for (const char* p = near; p < end_; ++p) {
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

  // The value of type T at `level` that starts at the cursor.
  template <class T>
  static T read(Cursor& cursor, int level) {
    T value{};
    readInto(cursor, level, value);
    return value;
  }

  // Reads the value at `level` that starts at the cursor into `target`, which then holds what
  // `read` gives. Texts, lists and records are filled in the target's own storage rather than built
  // apart and moved in; a record keeps the members that the text does not hold.
  template <class T>
  static void readInto(Cursor& cursor, int level, T& target) {
    constexpr ValueKind kind = KindOf<T>;
    static_assert(kind != ValueKind::Unsupported, "this type has no serializer text");
    if constexpr (IsSharedRecord<T>) {
      readRecord<typename T::element_type>(cursor, level, target);
    } else if constexpr (IsNullable<T>) {
      if constexpr (kind == ValueKind::Text) {
        readText(cursor.Take(level), target);
      } else if constexpr (kind == ValueKind::Record) {
        readRecord<typename T::value_type>(cursor, level, target);
      } else {
        if (!target) target.emplace();
        if (!readParts(cursor, level, *target)) target.reset();
      }
    } else if constexpr (kind == ValueKind::Optional) {
      using V = typename T::value_type;
      constexpr ValueKind inner = KindOf<V>;
      const std::string_view text = cursor.Take(level);
      if (text == kNull) {
        target.reset();
      } else if constexpr (IsIntegerKind(inner) || inner == ValueKind::Float) {
        target = readLeaf<V>(text);
      } else {
        logEngineError("ADD NEW TYPE");
        target.reset();
      }
    } else if constexpr (kind == ValueKind::Colour) {
      target = readColor(cursor, level);
    } else if constexpr (kind == ValueKind::List || kind == ValueKind::Dictionary) {
      if (!readParts(cursor, level, target)) target.clear();
    } else if constexpr (kind == ValueKind::Record) {
      readRecord<T>(cursor, level, target);
    } else if constexpr (kind == ValueKind::Text) {
      readText(cursor.Take(level), target);
    } else if constexpr (kind == ValueKind::TimeSpan) {
      target = readLeaf<T>(cursor.Take(level));
    } else {
      target = readNumber<T>(cursor, level);
    }
  }

  static void readText(std::string_view text, std::string& target) {
    if (text == kNull)
      target.clear();
    else
      target.assign(text);
  }
  static void readText(std::string_view text, std::optional<std::string>& target) {
    if (text == kNull)
      target.reset();
    else if (target)
      target->assign(text);
    else
      target.emplace(text);
  }

  // A number, date, flag or enumeration. A plain decimal number is read as it is found; any other
  // text, and a number out of range, as readLeaf reads it.
  template <class T>
  static T readNumber(Cursor& cursor, int level) {
    const char* const start = cursor.Position();
    bool negative = false;
    uint64_t magnitude = 0;
    if (cursor.TakeDecimal(level, negative, magnitude))
      if (const std::optional<T> value = fromDecimal<T>(negative, magnitude)) return *value;
    return readOtherNumber<T>(cursor, level, start);
  }
  // The rest of readNumber, apart so that the plain number's way stays short: the cursor is still at
  // `start` when the text is no plain decimal number, and past the number when it is out of range.
  template <class T>
  [[gnu::noinline]] static T readOtherNumber(Cursor& cursor, int level, const char* start) {
    if (cursor.Position() == start) return readLeaf<T>(cursor.Take(level));
    return readLeaf<T>({start, static_cast<std::size_t>(cursor.Position() - start)});
  }

  // The value of a sign and a magnitude as readLeaf reads their text, or none where it would fail
  // or the value needs the general reading.
  template <class T>
  static std::optional<T> fromDecimal(bool negative, uint64_t magnitude) {
    constexpr ValueKind kind = KindOf<T>;
    if constexpr (kind == ValueKind::Float) {
      if (magnitude > 9'999'999) return std::nullopt;  // seven digits are exact in a float
      const float value = static_cast<float>(static_cast<uint32_t>(magnitude));
      return negative ? -value : value;
    } else if constexpr (kind == ValueKind::Bool) {
      const std::optional<int32_t> value = integerIn<int32_t>(negative, magnitude);
      if (!value) return std::nullopt;
      return *value != 0;
    } else if constexpr (kind == ValueKind::DateTime) {
      if (negative ? magnitude != 0 : magnitude > static_cast<uint64_t>(engine::DateTime::MaxTicks))
        return std::nullopt;
      return engine::DateTime(static_cast<int64_t>(magnitude));
    } else if constexpr (kind == ValueKind::Enumeration) {
      const auto value = integerIn<std::underlying_type_t<T>>(negative, magnitude);
      if (!value) return std::nullopt;
      return static_cast<T>(*value);
    } else {
      static_assert(IsIntegerKind(kind), "a number kind");
      return integerIn<T>(negative, magnitude);
    }
  }

  // The integer of type I, or none outside its range; "-0" is zero for every type.
  template <class I>
  static std::optional<I> integerIn(bool negative, uint64_t magnitude) {
    using Limits = std::numeric_limits<I>;
    if (!negative) {
      if (magnitude > static_cast<uint64_t>(Limits::max())) return std::nullopt;
      return static_cast<I>(magnitude);
    }
    if constexpr (std::is_unsigned_v<I>) {
      if (magnitude != 0) return std::nullopt;
      return I{0};
    } else {
      if (magnitude > 0 - static_cast<uint64_t>(static_cast<int64_t>(Limits::min()))) return std::nullopt;
      return static_cast<I>(static_cast<int64_t>(0 - magnitude));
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

  // The parts of a list into `list`, which loses what it held; false, with the list untouched, for "null".
  template <class T>
  static bool readParts(Cursor& cursor, int level, std::vector<T>& list) {
    requireCompositeLevel(level);
    if (cursor.TakeIf(kNull, level)) return false;
    list.clear();
    if (cursor.Empty(level)) return true;
    if (cursor.TakeIf(kNullElem, level)) {
      Cursor null(kNull, level + 1);
      list.push_back(read<T>(null, level + 1));
      return true;
    }
    std::size_t parts = 0;
    Cursor elements = cursor.Enter(level, &parts);
    list.reserve(parts);
    do {
      if constexpr (std::is_same_v<T, bool>)  // no reference to an element of this one
        list.push_back(read<T>(elements, level + 1));
      else
        readInto(elements, level + 1, list.emplace_back());
    } while (elements.TakeSeparator(level + 1));
    cursor.Leave(elements);
    return true;
  }

  // The same for a dictionary.
  template <class K, class V>
  static bool readParts(Cursor& cursor, int level, std::map<K, V>& dictionary) {
    requireCompositeLevel(level);
    if (cursor.TakeIf(kNull, level)) return false;
    dictionary.clear();
    if (cursor.Empty(level)) return true;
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
    return true;
  }

  // Into a record, an optional record or a shared record. "null" is the default record for the
  // first and none for the others; the empty text is the default record.
  template <SerializableRecord R, class Target>
  static void readRecord(Cursor& cursor, int level, Target& target) {
    try {
      requireCompositeLevel(level);
      if (cursor.TakeIf(kNull, level)) {
        target = Target{};
        return;
      }
      R& record = recordIn(target);
      if (cursor.Empty(level)) {
        record = R{};
        return;
      }
      constexpr std::size_t count = WrittenFieldCount<R>();
      std::size_t found = 0;
      ForEachWrittenField<R>([&](const auto& field) {
        if (found > 0 && !cursor.TakeSeparator(level + 1))
          throw ParserError("a record of " + std::to_string(count) + " members cannot be read from " +
                            std::to_string(found) + " part(s)");
        ++found;
        readField(cursor, level + 1, field, record);
      });
      cursor.Take(level);  // parts past the last member are ignored
    } catch (const std::exception& e) {
      logEngineError(std::string("ERROR: ") + e.what());
      throw;
    }
  }

  template <SerializableRecord R>
  static R& recordIn(R& record) {
    return record;
  }
  template <SerializableRecord R>
  static R& recordIn(std::optional<R>& record) {
    return record ? *record : record.emplace();
  }
  // Always a new record: the one held may be shared with others, who must not see it change.
  template <SerializableRecord R>
  static R& recordIn(std::shared_ptr<R>& record) {
    record = std::make_shared<R>();
    return *record;
  }

  // A data member is read in place; a property through its setter.
  template <class Field, class R>
  static void readField(Cursor& cursor, int level, const Field& field, R& record) {
    if constexpr (requires { field.Member(record); })
      readInto(cursor, level, field.Member(record));
    else
      field.Set(record, read<typename Field::Type>(cursor, level));
  }

  static engine::Color readColor(Cursor& cursor, int level);

  template <class K>
  static constexpr bool isKeyKind = KindOf<K> == ValueKind::Text || KindOf<K> == ValueKind::Enumeration ||
                                    IsIntegerKind(KindOf<K>);

  // Dictionary keys are plain: numbers in decimal, texts unchanged, enumerations by name.
  template <class K>
  static void writeKey(Writer& out, const K& key) {
    constexpr ValueKind kind = KindOf<K>;
    static_assert(isKeyKind<K>, "dictionary keys are texts, integers or enumerations");
    if constexpr (kind == ValueKind::Enumeration) {
      static_assert(NamedEnum<K>, "specialise tolvex::EnumNames for this enumeration");
      if (auto name = EnumName(key))
        out.Put(*name);
      else
        out.PutInteger(static_cast<std::underlying_type_t<K>>(key));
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

  [[noreturn]] static void noSeparator(int index);

  static void requireLevel(int level);
  static void requireCompositeLevel(int level);

  static std::string_view trim(std::string_view text);
  static bool startsLikeNumber(std::string_view trimmed);
  static int64_t parseSigned(std::string_view text, int64_t min, int64_t max, std::string_view kindName);
  static uint64_t parseUnsigned(std::string_view text, uint64_t max, std::string_view kindName);

  // How many SecretText live on this thread.
  static int& secretDepth();
  // The engine's log, where the record readers' failures go.
  static void logEngineError(std::string_view line);
  // The debug service's error log; before the services run, the engine's log.
  static void logDebugError(std::string_view line);
};

}  // namespace tolvex
