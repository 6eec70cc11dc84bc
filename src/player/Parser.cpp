#include "player/Parser.h"

#include "core/DecimalText.h"
#include "core/ErrorReport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/PrintableText.h"

namespace tolvex {

namespace {

using engine::TimeSpan;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to `maxDigits` decimal digits at `pos`; false when there is none.
bool readDigits(std::string_view text, std::size_t& pos, std::size_t maxDigits, uint64_t& value,
                std::size_t* count = nullptr) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && pos - start < maxDigits && isDigit(text[pos])) value = value * 10 + (text[pos++] - '0');
  if (count) *count = pos - start;
  return pos > start;
}

// Decimal digits with an optional sign, as a sign and a magnitude; false for anything else,
// a magnitude beyond 64 bits too.
bool parseDecimal(std::string_view t, bool& negative, uint64_t& magnitude) {
  negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
  if (t.empty()) return false;
  uint64_t value = 0;
  for (const char c : t) {
    const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
    if (digit > 9 || __builtin_mul_overflow(value, 10u, &value) || __builtin_add_overflow(value, digit, &value))
      return false;
  }
  magnitude = value;
  return true;
}

// The float of a plain decimal text ("-12.5", digits with an optional sign and fraction) whose digits,
// the point left out, make a whole number that a float holds exactly and that has at most ten fraction
// digits: the one division by an exact power of ten rounds as the general reading does. None for any
// other text.
std::optional<float> plainDecimal(std::string_view t) {
  constexpr uint32_t kExact = uint32_t{1} << 24;
  static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) t.remove_prefix(1);
  std::size_t pos = 0;
  uint32_t value = 0;
  const auto digits = [&] {
    const std::size_t start = pos;
    for (; pos < t.size() && isDigit(t[pos]); ++pos) {
      value = value * 10 + static_cast<uint32_t>(t[pos] - '0');
      if (value > kExact) return false;
    }
    return pos > start;
  };
  if (!digits()) return std::nullopt;
  std::size_t fractionDigits = 0;
  if (pos < t.size() && t[pos] == '.') {
    const std::size_t point = ++pos;
    if (!digits()) return std::nullopt;
    fractionDigits = pos - point;
    if (fractionDigits >= std::size(kPowersOfTen)) return std::nullopt;
  }
  if (pos != t.size()) return std::nullopt;
  const float magnitude = static_cast<float>(value) / kPowersOfTen[fractionDigits];
  return negative ? -magnitude : magnitude;
}

uint8_t channelByte(float channel) {
  if (!(channel > 0)) return 0;  // NaN too
  return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace

std::string Parser::Parse(std::nullptr_t, int level) {
  requireLevel(level);
  logDebugError("| NNNNNNNNNNNNN OBJECT NULL NEED : TYPE PARSER!!!");
  return std::string(kNull);
}

void Parser::ParseColor(std::string& out, const engine::Color& color, int level) {
  Writer writer(out);
  writeColor(writer, color, level);
}

void Parser::writeColor(Writer& out, const engine::Color& color, int level) {
  const float channels[] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) out.PutSeparator(level + 1);
    out.PutInteger(static_cast<int>(channelByte(channels[i])));
  }
}

std::optional<std::string> Parser::DeParseString(std::string_view text) {
  if (text == kNull) return std::nullopt;
  return std::string(text);
}

int32_t Parser::DeParseInt(std::string_view text) {
  return static_cast<int32_t>(
      parseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "32-bit integer"));
}

uint32_t Parser::DeParseUInt(std::string_view text) {
  return static_cast<uint32_t>(parseUnsigned(text, std::numeric_limits<uint32_t>::max(), "unsigned 32-bit integer"));
}

int64_t Parser::DeParseLong(std::string_view text) {
  return parseSigned(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), "64-bit integer");
}

uint64_t Parser::DeParseULong(std::string_view text) {
  return parseUnsigned(text, std::numeric_limits<uint64_t>::max(), "unsigned 64-bit integer");
}

// Floats are always written with "." (see appendFloat). Texts from devices that wrote "," as the
// decimal point still read, but nothing is ever taken as a group separator: "1,5" is one and a half,
// never fifteen, and "1,234.5" fails rather than becoming some other amount of money.
float Parser::DeParseFloat(std::string_view text) {
  const std::string_view trimmed = trim(text);
  if (const std::optional<float> plain = plainDecimal(trimmed)) return *plain;
  // A number text is short; a longer one is copied to the heap only to be refused or read the same way.
  char local[64];
  std::string longer;
  char* number = local;
  if (trimmed.size() > sizeof local) {
    longer.assign(trimmed);
    number = longer.data();
  } else {
    std::memcpy(local, trimmed.data(), trimmed.size());
  }
  std::replace(number, number + trimmed.size(), ',', '.');
  const char* first = number;
  const char* last = first + trimmed.size();
  if (first != last && *first == '+' && last - first > 1 && first[1] != '-') ++first;
  float value = 0;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (trimmed.empty() || result.ec != std::errc() || result.ptr != last)
    throw ParserError("\"" + excerpt(text) + "\" is not a float");
  return value;
}

bool Parser::DeParseBool(std::string_view text) {
  return parseSigned(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                     "truth value (an integer)") != 0;
}

engine::DateTime Parser::DeParseDateTime(std::string_view text) {
  return engine::DateTime(parseSigned(text, 0, engine::DateTime::MaxTicks, "date-time tick count"));
}

// [-][d.]hh:mm:ss[.fffffff]
engine::TimeSpan Parser::DeParseTimeSpan(std::string_view text) {
  const std::string_view t = trim(text);
  auto fail = [&]() -> engine::TimeSpan { throw ParserError("\"" + excerpt(text) + "\" is not a time span"); };
  std::size_t pos = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) ++pos;
  uint64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (!readDigits(t, pos, 8, first)) return fail();
  if (pos < t.size() && t[pos] == '.') {
    days = first;
    ++pos;
    if (!readDigits(t, pos, 2, hours)) return fail();
  } else {
    if (pos - (negative ? 1 : 0) > 2) return fail();
    hours = first;
  }
  if (pos >= t.size() || t[pos++] != ':' || !readDigits(t, pos, 2, minutes)) return fail();
  if (pos >= t.size() || t[pos++] != ':' || !readDigits(t, pos, 2, seconds)) return fail();
  if (pos < t.size() && t[pos] == '.') {
    ++pos;
    std::size_t digits = 0;
    if (!readDigits(t, pos, 7, fraction, &digits)) return fail();
    for (; digits < 7; ++digits) fraction *= 10;
  }
  if (pos != t.size() || hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) return fail();
  const uint64_t magnitude = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                             minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return fail();
  return engine::TimeSpan(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}

engine::Color Parser::DeParseColor(std::string_view text, int level) {
  Cursor cursor(text, level);
  return readColor(cursor, level);
}

// The first four parts are the channels, any further ones are ignored. The parts are all found
// before any is read, so a colour of too few parts says so whatever those parts hold.
engine::Color Parser::readColor(Cursor& cursor, int level) {
  requireCompositeLevel(level);
  const char* const start = cursor.Position();
  std::string_view parts[4];
  std::size_t count = 0;
  do {
    const std::string_view part = cursor.Take(level + 1);
    if (count < 4) parts[count] = part;
    ++count;
  } while (cursor.TakeSeparator(level + 1));
  if (count < 4) {
    const std::string_view text(start, static_cast<std::size_t>(cursor.Position() - start));
    throw ParserError("\"" + excerpt(text) + "\" is not a colour of four channels");
  }
  float channels[4];
  for (std::size_t i = 0; i < 4; ++i)
    channels[i] = static_cast<float>(parseUnsigned(parts[i], 255, "colour channel (0 to 255)")) / 255.0f;
  return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

void Parser::writeFloat(Writer& out, float value) {
  // A whole number below ten million has at most seven digits: its general form is those digits.
  if (value > -1e7f && value < 1e7f && value == static_cast<float>(static_cast<int32_t>(value))) {
    out.PutInteger(static_cast<int32_t>(value));
    return;
  }
  out.PutFloat(value);
}

void Parser::writeTimeSpan(Writer& out, engine::TimeSpan value) {
  const int64_t ticks = value.Ticks();
  if (ticks < 0) out.Put('-');
  uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const uint64_t days = magnitude / TimeSpan::TicksPerDay;
  magnitude %= TimeSpan::TicksPerDay;
  if (days > 0) {
    out.PutInteger(days);
    out.Put('.');
  }
  const auto putTwoDigits = [&out](uint64_t twoDigits) {
    out.Put(static_cast<char>('0' + twoDigits / 10));
    out.Put(static_cast<char>('0' + twoDigits % 10));
  };
  putTwoDigits(magnitude / TimeSpan::TicksPerHour);
  out.Put(':');
  putTwoDigits(magnitude / TimeSpan::TicksPerMinute % 60);
  out.Put(':');
  putTwoDigits(magnitude / TimeSpan::TicksPerSecond % 60);
  const uint64_t fraction = magnitude % TimeSpan::TicksPerSecond;
  if (fraction > 0) {
    char digits[8];
    std::to_chars(digits, digits + sizeof digits, fraction + 10'000'000);  // "1" and seven digits
    out.Put('.');
    out.Put(std::string_view(digits + 1, 7));
  }
}

void Parser::noSeparator(int index) {
  throw ParserError("nesting level " + std::to_string(index - 1) + " has no separator for a composite value");
}

void Parser::requireLevel(int level) {
  if (level < TopLevel) throw ParserError("nesting level " + std::to_string(level) + " is below the top level -1");
}

void Parser::requireCompositeLevel(int level) {
  if (level + 1 >= static_cast<int>(splitChars.size()))
    throw ParserError("a composite value cannot be read at nesting level " + std::to_string(level));
}

std::string_view Parser::trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool Parser::startsLikeNumber(std::string_view trimmed) {
  return !trimmed.empty() && (isDigit(trimmed[0]) || trimmed[0] == '-' || trimmed[0] == '+');
}

int64_t Parser::parseSigned(std::string_view text, int64_t min, int64_t max, std::string_view kindName) {
  bool negative = false;
  uint64_t magnitude = 0;
  if (!parseDecimal(trim(text), negative, magnitude) ||
      magnitude > (negative ? 0 - static_cast<uint64_t>(min) : static_cast<uint64_t>(max)))
    throw ParserError("\"" + excerpt(text) + "\" is not a " + std::string(kindName));
  return negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

uint64_t Parser::parseUnsigned(std::string_view text, uint64_t max, std::string_view kindName) {
  bool negative = false;
  uint64_t magnitude = 0;
  // "-0" is zero; any other negative number is out of range.
  if (!parseDecimal(trim(text), negative, magnitude) || magnitude > max || (negative && magnitude != 0))
    throw ParserError("\"" + excerpt(text) + "\" is not a " + std::string(kindName));
  return magnitude;
}

int& Parser::secretDepth() {
  thread_local int depth = 0;
  return depth;
}

std::string Parser::excerpt(std::string_view text) {
  if (secretDepth() > 0) return std::string(HiddenExcerpt);
  constexpr std::size_t limit = 80;
  // The excerpt is outside text on its way to a log line: control characters are written as escapes.
  if (text.size() <= limit) return engine::PrintableText(text);
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // keep whole characters
  return engine::PrintableText(text.substr(0, end)) + "...";
}

void Parser::logEngineError(std::string_view line) { ReportError(std::string(line)); }

void Parser::logDebugError(std::string_view line) { ReportError(std::string(line)); }

}  // namespace tolvex
