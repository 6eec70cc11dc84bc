/*
 * Pins the text format of Parser by writing many kinds of value and reading them back at different
 * nesting levels. Parse and DeParse both take a level: a composite at level n joins its parts with
 * separator n + 1 and handles each part one level deeper. The small types in test_types supply the
 * member tables for this, and Row hides a value's type behind closures so that one table can cover
 * them. Later tests deal with refused and tolerated texts, float digits, member defaults, logging
 * and the kind deduced for a C++ type.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "player/Parser.h"

namespace test_types {

// Numbered 0, 1, 2 by position; the names array in the EnumNames specialisation below has to keep
// the same order.
enum class Mood { CALM, ANGRY, HAPPY };

// The defaulted == lets a table row compare the value read back with the expected one. The
// optional text can tell null from empty, which a plain string cannot.
struct Pair {
  int32_t n = 0;
  std::optional<std::string> s;
  static constexpr auto Fields() { return std::tuple{tolvex::Field("n", &Pair::n), tolvex::Field("s", &Pair::s)}; }
  bool operator==(const Pair&) const = default;
};

// Three members that take one part each: true, HAPPY and a date become 1☀2☀ followed by the ticks.
struct Sample {
  bool flag = false;
  Mood mood = Mood::CALM;
  engine::DateTime date;
  static constexpr auto Fields() {
    return std::tuple{tolvex::Field("flag", &Sample::flag), tolvex::Field("mood", &Sample::mood),
                      tolvex::Field("date", &Sample::date)};
  }
  bool operator==(const Sample&) const = default;
};

// Without members the text is empty, and reading that empty text must still succeed.
struct Empty {
  static constexpr auto Fields() { return std::tuple{}; }
  bool operator==(const Empty&) const = default;
};

// A data field, then a get/set property, then a marked property that never travels.
class Account {
 public:
  uint64_t cash = 0;
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The default is not zero, so a test can see after a read that the constructor's value was left
  // alone.
  int cooldown = 42;

  // The marked entry keeps its place in the tuple, so std::get<2> still reaches it, but it takes
  // no part in the text when writing or reading. The private name_ is reached through the getter
  // and setter given to Property.
  static constexpr auto Fields() {
    return std::tuple{
        tolvex::Field("cash", &Account::cash),
        tolvex::Property<Account>("name", &Account::Name, &Account::SetName),
        tolvex::Property<Account>(
            "cooldown", [](const Account& a) { return a.cooldown; }, [](Account& a, int v) { a.cooldown = v; },
            tolvex::ParserIgnoreAttribute{}),
    };
  }

 private:
  std::string name_;
};

// With a single member it needs no separator of its own, so it can be written even at level 9.
struct Inner {
  int32_t value = 0;
  static constexpr auto Fields() { return std::tuple{tolvex::Field("value", &Inner::value)}; }
};

// Gives two nesting steps: the list stands one level below the record and its elements two levels
// below.
struct Outer {
  Inner inner;
  std::vector<Inner> more;
  static constexpr auto Fields() {
    return std::tuple{tolvex::Field("inner", &Outer::inner), tolvex::Field("more", &Outer::more)};
  }
};

// A record whose constructor fills every member with something the texts below do not hold.
struct Filled {
  std::vector<int32_t> list{7, 8, 9};
  std::optional<std::string> note = "kept";
  std::string name = "old";
  std::map<std::string, int32_t> counts{{"a", 1}};
  std::optional<std::vector<int32_t>> maybe = std::vector<int32_t>{5};
  // Differs from Inner's own default of 0, so a read shows which of the two an empty part gives.
  Inner inner{3};
  std::vector<Pair> pairs{{1, "one"}};
  static constexpr auto Fields() {
    return std::tuple{tolvex::Field("list", &Filled::list),   tolvex::Field("note", &Filled::note),
                      tolvex::Field("name", &Filled::name),   tolvex::Field("counts", &Filled::counts),
                      tolvex::Field("maybe", &Filled::maybe), tolvex::Field("inner", &Filled::inner),
                      tolvex::Field("pairs", &Filled::pairs)};
  }
};

}  // namespace test_types

template <>
struct tolvex::EnumNames<test_types::Mood> {
  // The position is the enumeration's number, so HAPPY must stand at index 2. Names are accepted
  // when reading and used when writing dictionary keys; a plain enumeration value is written as
  // its number.
  static constexpr std::string_view names[] = {"CALM", "ANGRY", "HAPPY"};
};

namespace {

using engine::Color;
using engine::DateTime;
using engine::TimeSpan;
using tolvex::Parser;
using tolvex::ParserError;
using namespace test_types;

// Returns a string because a separator takes more than one byte, so it cannot be a single char.
std::string sep(int index) { return std::string(Parser::splitChars[static_cast<std::size_t>(index)]); }

// One value written at a level: the text it must give, and whether that text reads back as the
// expected value.
struct Row {
  std::string label;
  int level;
  std::string text;
  // The two closures hide the value's C++ type, so rows for integers, records and dictionaries fit
  // in one vector.
  std::function<std::string(int)> write;
  std::function<bool(const std::string&, int)> readsBack;
};

// The value and the expected result are captured by copy, since the row outlives this call. They
// are separate arguments for values that do not survive the trip: a list of one empty text is
// written as an empty text, which reads back as an empty list.
template <class T>
Row Written(std::string label, T value, int level, std::string text, T readsAs) {
  return {std::move(label), level, std::move(text), [value](int l) { return Parser::Parse(value, l); },
          [readsAs](const std::string& t, int l) { return Parser::DeParse<T>(t, l) == readsAs; }};
}

// For values that come back unchanged, so the same value serves as input and as expected result.
template <class T>
Row RoundTrip(std::string label, T value, int level, std::string text) {
  return Written(std::move(label), value, level, std::move(text), value);
}

using Texts = std::vector<std::optional<std::string>>;
using Ints = std::vector<int32_t>;

// Level -1 is the top: its parts are joined with separator 0, ☀, and a list nested in it with
// separator 1, ☭. So {{1, 2}, {3}} gives 1☭2☀3, and the same lists written at level 5 give 1♫2♞3.
TEST(Parser, WritesAndReadsBackEveryKind) {
  // This is 0.2, a channel value that a colour writes as exactly 51.
  const float third = 51.0f / 255.0f;
  // A list whose only entry is null is written nullElem, because a bare null already means that
  // the list itself is null; with a second entry no such mark is needed, as in null☀x. Enumeration
  // keys of a dictionary are written by name, while enumeration values are numbers. The shortest
  // span lies one tick further from zero than the longest, so it cannot be read as a positive span
  // and then negated.
  const std::vector<Row> rows = {
      // The worked examples.
      RoundTrip("list of integers", Ints{3, 5, 8}, -1, "3☀5☀8"),
      RoundTrip("list of records", std::vector<Pair>{{7, "ab"}, {8, std::nullopt}}, -1, "7☭ab☀8☭null"),
      RoundTrip("list of records as a text twin", std::vector<Pair>{{7, "ab"}, {8, std::nullopt}}, 0, "7☢ab☭8☢null"),
      RoundTrip("list of lists", std::vector<Ints>{{1, 2}, {3}}, -1, "1☭2☀3"),
      RoundTrip("list of lists, first empty", std::vector<Ints>{{}, {4}}, -1, "☀4"),
      RoundTrip("record of flag, enumeration, date", Sample{true, Mood::HAPPY, DateTime(637000000000000000)}, -1,
                "1☀2☀637000000000000000"),
      RoundTrip("one text", Texts{"x"}, -1, "x"),
      RoundTrip("one null text", Texts{std::nullopt}, -1, "nullElem"),
      RoundTrip("null and a text", Texts{std::nullopt, "x"}, -1, "null☀x"),
      // Lists, arrays and their nulls.
      RoundTrip("empty list", Ints{}, -1, ""),
      RoundTrip("null list", std::optional<Ints>(), -1, "null"),
      RoundTrip("list of one null number", std::vector<std::optional<int>>{std::nullopt}, -1, "nullElem"),
      RoundTrip("list of lists at level 5", std::vector<Ints>{{1, 2}, {3}}, 5, "1♫2♞3"),
      Written("list of one empty text", std::vector<std::string>{""}, -1, "", std::vector<std::string>{}),
      // Texts.
      RoundTrip("text", std::string("Tolvex cash"), -1, "Tolvex cash"),
      RoundTrip("null text", std::optional<std::string>(), -1, "null"),
      RoundTrip("empty text", std::optional<std::string>(""), -1, ""),
      Written("plain text from null", std::string(), -1, "", std::string()),
      RoundTrip("text holding a deeper text", Pair{1, "a☭b☢c"}, -1, "1☀a☭b☢c"),
      // Numbers, flags, dates.
      RoundTrip("int32 min", std::numeric_limits<int32_t>::min(), -1, "-2147483648"),
      RoundTrip("uint32 max", std::numeric_limits<uint32_t>::max(), -1, "4294967295"),
      RoundTrip("int64 min", std::numeric_limits<int64_t>::min(), -1, "-9223372036854775808"),
      RoundTrip("uint64 max", std::numeric_limits<uint64_t>::max(), 3, "18446744073709551615"),
      RoundTrip("float", 1234.5f, -1, "1234.5"),
      RoundTrip("small float", 0.00001f, -1, "1E-05"),
      RoundTrip("negative float", -0.25f, -1, "-0.25"),
      RoundTrip("zero float", 0.0f, -1, "0"),
      RoundTrip("true", true, -1, "1"),
      RoundTrip("false", false, 9, "0"),
      RoundTrip("first date", DateTime(), -1, "0"),
      RoundTrip("last date", DateTime::MaxValue(), -1, "3155378975999999999"),
      // Time spans.
      RoundTrip("one hour", TimeSpan(1, 0, 0), -1, "01:00:00"),
      RoundTrip("seven days", TimeSpan(7, 0, 0, 0), -1, "7.00:00:00"),
      RoundTrip("one and a half seconds", TimeSpan::FromSeconds(1.5), -1, "00:00:01.5000000"),
      RoundTrip("one tick", TimeSpan(1), -1, "00:00:00.0000001"),
      RoundTrip("negative span", -TimeSpan(1, 12, 0, 0), -1, "-1.12:00:00"),
      RoundTrip("shortest span", TimeSpan(std::numeric_limits<int64_t>::min()), -1, "-10675199.02:48:05.4775808"),
      RoundTrip("longest span", TimeSpan(std::numeric_limits<int64_t>::max()), -1, "10675199.02:48:05.4775807"),
      // Enumerations and optionals.
      RoundTrip("enumeration", Mood::ANGRY, -1, "1"),
      RoundTrip("enumeration number without a name", static_cast<Mood>(99), -1, "99"),
      RoundTrip("optional number", std::optional<int64_t>(-5), -1, "-5"),
      RoundTrip("absent number", std::optional<uint32_t>(), -1, "null"),
      RoundTrip("optional float", std::optional<float>(1.5f), -1, "1.5"),
      // Colours.
      RoundTrip("colour", Color(1, 0, third, 1), -1, "255☀0☀51☀255"),
      RoundTrip("colour at level 3", Color(0, third, 0, 0), 3, "0☂51☂0☂0"),
      // Dictionaries.
      RoundTrip("dictionary", std::map<std::string, int>{{"a", 1}, {"b", 2}}, -1, "a☀1☀b☀2"),
      RoundTrip("dictionary of enumeration keys and null values",
                std::map<Mood, std::optional<std::string>>{{Mood::CALM, "x"}, {Mood::HAPPY, std::nullopt}}, -1,
                "CALM☀x☀HAPPY☀null"),
      RoundTrip("dictionary of lists", std::map<int, Ints>{{1, {2, 3}}}, 0, "1☭2☢3"),
      RoundTrip("empty dictionary", std::map<int, int>{}, -1, ""),
      RoundTrip("null dictionary", std::optional<std::map<int, int>>(), -1, "null"),
      // Records.
      RoundTrip("null record", std::optional<Pair>(), -1, "null"),
      RoundTrip("record without members", Empty{}, -1, ""),
      RoundTrip("record at level 8", Pair{7, "ab"}, 8, "7߷ab"),
      RoundTrip("list of null and records", std::vector<std::optional<Pair>>{std::nullopt, Pair{1, "z"}}, -1,
                "null☀1☭z"),
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_EQ(row.write(row.level), row.text);
    // Reads from the expected text and not from what was just written, so a failure in writing
    // does not cause a second one here.
    EXPECT_TRUE(row.readsBack(row.text, row.level));
  }
}

TEST(Parser, EachLevelJoinsWithItsOwnSeparator) {
  // The same record at every level from -1 to 6 uses only the separators above its level.
  const Outer outer{Inner{1}, {Inner{2}, Inner{3}}};
  for (int level = -1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    const std::string text = Parser::Parse(outer, level);
    // Traced at level -1 this is 1☀2☭3: the record joins its two members with separator 0, and the
    // list one level down joins its elements with separator 1.
    EXPECT_EQ(text, "1" + sep(level + 1) + "2" + sep(level + 2) + "3");
    const Outer back = Parser::DeParse<Outer>(text, level);
    EXPECT_EQ(back.inner.value, 1);
    // Stops the test on a wrong size, so that more[1] is not read past the end.
    ASSERT_EQ(back.more.size(), 2u);
    EXPECT_EQ(back.more[1].value, 3);
  }
  // One level further out the list's records stand at level 9: written, but not readable.
  EXPECT_EQ(Parser::Parse(outer, 7), "1☎2߷3");
  // The list at level 8 can still be split with the last separator, but its elements are records
  // at level 9, where no composite can be read.
  EXPECT_THROW(Parser::DeParse<Outer>("1☎2߷3", 7), ParserError);
  // Level 8 is the deepest at which a list of several entries works in both directions, as it uses
  // separator 9.
  EXPECT_EQ(Parser::Parse(Ints{1, 2}, 8), "1߷2");
  EXPECT_EQ(Parser::DeParse<Ints>("1߷2", 8), (Ints{1, 2}));
  EXPECT_EQ(Parser::splitChars[9].size(), 2u);  // U+07F7 takes two bytes
}

// Writing looks for a separator only between two parts, so a composite of one part or none still
// works at level 9. Reading is stricter and refuses a composite there whatever its text, even an
// empty one or null.
TEST(Parser, CompositesAtLevelNine) {
  // Writing fails only once two parts need a separator.
  EXPECT_THROW(Parser::Parse(Ints{1, 2}, 9), ParserError);
  EXPECT_THROW(Parser::Parse(Pair{1, "a"}, 9), ParserError);
  EXPECT_THROW(Parser::Parse(std::map<int, int>{{1, 2}}, 9), ParserError);
  // A colour has four channels, so even a default one needs separators.
  EXPECT_THROW(Parser::Parse(Color(), 9), ParserError);
  EXPECT_THROW(Parser::Parse(std::vector<Ints>{{1, 2}}, 8), ParserError);  // the inner list stands at 9
  EXPECT_EQ(Parser::Parse(Ints{5}, 9), "5");
  EXPECT_EQ(Parser::Parse(Inner{5}, 9), "5");
  EXPECT_EQ(Parser::Parse(Ints{}, 9), "");
  // Reading any composite there fails.
  EXPECT_THROW(Parser::DeParse<Ints>("5", 9), ParserError);
  EXPECT_THROW(Parser::DeParse<Ints>("", 9), ParserError);
  EXPECT_THROW(Parser::DeParse<std::optional<Ints>>("null", 9), ParserError);
  EXPECT_THROW(Parser::DeParse<Inner>("5", 9), ParserError);
  EXPECT_THROW(Parser::DeParse<Color>("5", 9), ParserError);
  // A plain number has no parts to split, so it can still be read at this level.
  EXPECT_EQ(Parser::DeParse<int>("5", 9), 5);
}

// Each refusal has to arrive as a ParserError, whatever went wrong inside, so that callers need to
// catch only one type.
TEST(Parser, FailingTexts) {
  struct Failing {
    std::string label;
    // Runs one read and drops its result; only the exception counts.
    std::function<void()> read;
  };
  // Several rows lie one step outside a limit: 2147483648 is one above the int32 maximum,
  // 3155378976000000000 is one tick past the last date, and 10675199.02:48:05.4775808 is in range
  // only with a minus sign. An empty part fails among integers, although an empty text on its own
  // is an empty list. The short record has two parts where Sample needs three.
  const std::vector<Failing> rows = {
      {"int: letters", [] { Parser::DeParse<int32_t>("abc"); }},
      {"int: empty", [] { Parser::DeParse<int32_t>(""); }},
      {"int: above range", [] { Parser::DeParse<int32_t>("2147483648"); }},
      {"int: below range", [] { Parser::DeParse<int32_t>("-2147483649"); }},
      {"int: fraction", [] { Parser::DeParse<int32_t>("1.5"); }},
      {"int: two numbers", [] { Parser::DeParse<int32_t>("1 2"); }},
      {"int: double sign", [] { Parser::DeParse<int32_t>("--1"); }},
      {"int: sign alone", [] { Parser::DeParse<int32_t>("+"); }},
      {"int: null", [] { Parser::DeParse<int32_t>("null"); }},
      {"uint: negative", [] { Parser::DeParse<uint32_t>("-1"); }},
      {"uint: above range", [] { Parser::DeParse<uint32_t>("4294967296"); }},
      {"long: above range", [] { Parser::DeParse<int64_t>("9223372036854775808"); }},
      {"ulong: above range", [] { Parser::DeParse<uint64_t>("18446744073709551616"); }},
      {"bool: True", [] { Parser::DeParse<bool>("True"); }},
      {"bool: False", [] { Parser::DeParse<bool>("False"); }},
      {"bool: empty", [] { Parser::DeParse<bool>(""); }},
      {"date: negative ticks", [] { Parser::DeParse<DateTime>("-1"); }},
      {"date: past the last tick", [] { Parser::DeParse<DateTime>("3155378976000000000"); }},
      {"span: no seconds", [] { Parser::DeParse<TimeSpan>("01:00"); }},
      {"span: hour 24", [] { Parser::DeParse<TimeSpan>("24:00:00"); }},
      {"span: minute 60", [] { Parser::DeParse<TimeSpan>("00:60:00"); }},
      {"span: eight fraction digits", [] { Parser::DeParse<TimeSpan>("00:00:01.12345678"); }},
      {"span: empty fraction", [] { Parser::DeParse<TimeSpan>("00:00:01."); }},
      {"span: days beyond range", [] { Parser::DeParse<TimeSpan>("10675199.02:48:05.4775808"); }},
      {"span: words", [] { Parser::DeParse<TimeSpan>("one hour"); }},
      {"enumeration: unknown name", [] { Parser::DeParse<Mood>("SAD"); }},
      {"enumeration: wrong case", [] { Parser::DeParse<Mood>("angry"); }},
      {"enumeration: empty", [] { Parser::DeParse<Mood>(""); }},
      {"optional number: letters", [] { Parser::DeParse<std::optional<int>>("abc"); }},
      {"float: letters", [] { Parser::DeParse<float>("abc"); }},
      {"float: empty", [] { Parser::DeParse<float>(""); }},
      {"float: out of range", [] { Parser::DeParse<float>("1E+39"); }},
      {"list: nullElem of integers", [] { Parser::DeParse<Ints>("nullElem"); }},
      {"list: empty part among integers", [] { Parser::DeParse<Ints>("1☀☀2"); }},
      {"record: one part short", [] { Parser::DeParse<Sample>("1☀2"); }},
      {"record: bad member", [] { Parser::DeParse<Sample>("1☀SAD☀0"); }},
      {"dictionary: odd parts", [] { Parser::DeParse<std::map<std::string, int>>("a☀1☀b"); }},
      {"dictionary: key twice", [] { Parser::DeParse<std::map<std::string, int>>("a☀1☀a☀2"); }},
      {"dictionary: null key", [] { Parser::DeParse<std::map<std::string, int>>("null☀1"); }},
      {"colour: three channels", [] { Parser::DeParse<Color>("1☀2☀3"); }},
      {"colour: channel above 255", [] { Parser::DeParse<Color>("256☀0☀0☀0"); }},
      {"level below the top", [] { Parser::DeParse<int>("1", -2); }},
  };
  for (const Failing& row : rows) {
    SCOPED_TRACE(row.label);
    EXPECT_THROW(row.read(), ParserError);
  }
  // The lower bound on levels holds for writing too; the last row above covers reading.
  EXPECT_THROW(Parser::Parse(1, -2), ParserError);
}

TEST(Parser, LenientReadings) {
  // Blanks around the number and a leading plus are accepted on reading.
  EXPECT_EQ(Parser::DeParse<int32_t>(" +42\t"), 42);
  // Minus zero is still in range for an unsigned number, while -1 is refused in the test above.
  EXPECT_EQ(Parser::DeParse<uint32_t>("-0"), 0u);
  // Flags are read as numbers, so 2 and -1 count as true, while the words True and False are
  // refused.
  EXPECT_TRUE(Parser::DeParse<bool>("2"));
  EXPECT_TRUE(Parser::DeParse<bool>("-1"));
  EXPECT_FALSE(Parser::DeParse<bool>("0"));
  EXPECT_EQ(Parser::DeParse<Mood>("HAPPY"), Mood::HAPPY);
  EXPECT_EQ(Parser::DeParse<Mood>("2"), Mood::HAPPY);
  // A number without a name is kept as it is, whereas an unknown name fails.
  EXPECT_EQ(Parser::DeParse<Mood>("99"), static_cast<Mood>(99));
  // Keys are written by name, yet a number is accepted when reading: 1 becomes ANGRY.
  EXPECT_EQ((Parser::DeParse<std::map<Mood, int>>("1☀5")), (std::map<Mood, int>{{Mood::ANGRY, 5}}));
  // A colour reads its first four parts.
  EXPECT_EQ(Parser::DeParse<Color>("0☀0☀0☀255☀7"), Color(0, 0, 0, 1));
  // A plain text, list or record takes "null" as its empty value.
  EXPECT_EQ(Parser::DeParse<std::string>("null"), "");
  EXPECT_TRUE(Parser::DeParse<Ints>("null").empty());
  EXPECT_EQ(Parser::DeParse<Pair>("null"), Pair{});
  // A plain string has no null, so the null entry turns into an empty text. The list keeps its one
  // entry, where the text null gives an empty list.
  EXPECT_EQ(Parser::DeParse<std::vector<std::string>>("nullElem"), std::vector<std::string>{""});
}

TEST(Parser, FloatsReadTheSameFromEitherDecimalPoint) {
  struct FloatRow {
    std::string comma, point;
    float value;
  };
  // Both columns hold the same number with a different decimal mark, and both must round to
  // exactly the float in the third.
  const std::vector<FloatRow> rows = {
      {"1,5", "1.5", 1.5f},
      {"-0,25", "-0.25", -0.25f},
      {"1234,5", "1234.5", 1234.5f},  // never twelve thousand three hundred and forty-five
      {"0,0001", "0.0001", 0.0001f},
      {"1,234568E+07", "1.234568E+07", 12345680.0f},
      {"1E-05", "1E-05", 0.00001f},
      {" +3,75 ", " +3.75 ", 3.75f},
      {"0", "0", 0.0f},
  };
  for (const FloatRow& row : rows) {
    SCOPED_TRACE(row.point);
    EXPECT_EQ(Parser::DeParse<float>(row.comma), row.value);
    EXPECT_EQ(Parser::DeParse<float>(row.point), row.value);
    // Writing uses the point, so no comma may appear whichever mark was read.
    EXPECT_EQ(Parser::Parse(row.value).find(','), std::string::npos);
  }
  // No group separators: a text that mixes both marks is no number.
  for (const char* text : {"1,234.5", "1.234,5", "1,234,567", "1 000", "1..5"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Parser::DeParse<float>(text), ParserError);
  }
  // NaN is unequal to itself, so EXPECT_EQ would fail here even on a right result.
  EXPECT_TRUE(std::isnan(Parser::DeParse<float>("NaN")));
  EXPECT_EQ(Parser::DeParse<float>("-Infinity"), -std::numeric_limits<float>::infinity());
}

// Numbers are read eight digits at a time and plain decimals by one division; both must give what the
// general reading gives, also where those ways stop applying.
TEST(Parser, NumbersReadAsTheGeneralReadingGivesThem) {
  // The lengths fall on and around multiples of eight digits: 1, 8, 9, 16, 17, 18, 19 and 20,
  // ending with the largest uint64.
  const std::vector<uint64_t> values = {0, 9, 12345678, 123456789, 1234567812345678, 12345678123456789,
                                        639090808130000000, 9999999999999999999u, UINT64_MAX};
  EXPECT_EQ(Parser::DeParse<std::vector<uint64_t>>(Parser::Parse(values)), values);
  // The sign must not upset the groups of eight, and the separator after the sixteenth digit must
  // end the number.
  EXPECT_EQ(Parser::DeParse<std::vector<int64_t>>("-1234567812345678☀7"),
            (std::vector<int64_t>{-1234567812345678, 7}));
  // The stray letter sits in the first group of eight in one text and in the second group in the
  // next. The other two are too large: one above the int64 maximum, and ten times the uint64
  // maximum, which no 64-bit sum of the digits can hold.
  for (const char* text : {"1234567x9", "12345678123456x8", "9223372036854775808", "184467440737095516150"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Parser::DeParse<std::vector<int64_t>>(text), ParserError);
  }
  // The reference for the reads below. std::from_chars takes no leading plus, so the start is
  // moved past one.
  const auto general = [](const std::string& text) {
    float value = 0;
    std::from_chars(text.data() + (text[0] == '+'), text.data() + text.size(), value);
    return value;
  };
  // These sit around the limits of exact float arithmetic. Integers are exact up to 2^24 =
  // 16777216, so 16777217 has to be rounded, and 10^10 is the largest power of ten a float holds
  // exactly, so ten and eleven decimals are both tried.
  for (const std::string text : {"0.0115", "-0.02226852", "16777216", "16777217", "1.6777217", "16777.217",
                                 "0.0000000001", "0.00000000001", "-0.0", "5.", "007.50", "0.3333333"}) {
    SCOPED_TRACE(text);
    // Comparing bits also catches a lost sign on -0.0, which would compare equal to 0.
    EXPECT_EQ(std::bit_cast<uint32_t>(Parser::DeParse<float>(text)), std::bit_cast<uint32_t>(general(text)));
  }
  // Walks the positive finite floats by bit pattern, from the smallest up to just below infinity
  // at 0x7F800000, in about 53,000 steps. The text keeps only seven digits and may not give back
  // the starting float, so the reference is what general makes of the same text.
  for (uint64_t bits = 1; bits < 0x7F800000u; bits += 40'009) {
    const std::string text = Parser::Parse(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    // ASSERT stops at the first difference instead of reporting thousands of them.
    ASSERT_EQ(Parser::DeParse<float>(text), general(text)) << text;
  }
}

// Apart from zero, plain digits serve from 0.0001 up to below 10000000 and an exponent outside
// that range: 0.0001234568 but 9.999E-05, 9999999 but 1E+07. Rounding happens at the seventh
// digit, so 1234567.8 gives 1234568. Minus zero is written as 0, so its sign is lost in writing
// although reading -0.0 keeps it.
TEST(Parser, FloatsWriteSevenSignificantDigits) {
  const std::vector<std::pair<float, std::string>> rows = {
      {12345678.0f, "1.234568E+07"},
      {9999999.0f, "9999999"},
      {10000000.0f, "1E+07"},
      {0.1f, "0.1"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {100.0f, "100"},
      {-1234.5f, "-1234.5"},
      {1234567.8f, "1234568"},
      {0.00012345678f, "0.0001234568"},
      {0.00009999f, "9.999E-05"},
      {std::numeric_limits<float>::max(), "3.402823E+38"},
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const auto& [value, text] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Parser::Parse(value), text);
  }
}

TEST(Parser, RecordsSkipMarkedMembersAndIgnoreExtraParts) {
  Account account;
  account.cash = 500;
  account.SetName("Dana");
  account.cooldown = 7;
  // The 7 in cooldown leaves no trace: there are two parts for three table entries.
  EXPECT_EQ(Parser::Parse(account), "500☀Dana");

  const Account back = Parser::DeParse<Account>("600☀Kit☀extra");
  EXPECT_EQ(back.cash, 600u);
  EXPECT_EQ(back.Name(), "Kit");
  EXPECT_EQ(back.cooldown, 42);  // the constructor's value
  // An empty text gives a default record instead of failing for its missing parts, unlike the
  // single part on the next line.
  EXPECT_EQ(Parser::DeParse<Account>("").cash, 0u);
  EXPECT_THROW(Parser::DeParse<Account>("600"), ParserError);
}

TEST(Parser, MembersHoldOnlyWhatTheTextSaysOverTheirDefaults) {
  // In member order the parts are 4, null, empty, null, null, empty, null. The empty part for
  // inner gives 0, Inner's own default, and not the 3 that Filled had set.
  const Filled nulls = Parser::DeParse<Filled>("4☀null☀☀null☀null☀☀null");
  EXPECT_EQ(nulls.list, Ints{4});
  EXPECT_EQ(nulls.note, std::nullopt);
  EXPECT_EQ(nulls.name, "");
  EXPECT_TRUE(nulls.counts.empty());
  EXPECT_EQ(nulls.maybe, std::nullopt);
  EXPECT_EQ(nulls.inner.value, 0);
  EXPECT_TRUE(nulls.pairs.empty());

  // The leading separator makes the first part empty, which clears list. The map b☭2 and the list
  // 6☭7 stand at level 0; the pair 2☢y stands at level 1 as the only entry of its list, so no ☭
  // appears in that part.
  const Filled values = Parser::DeParse<Filled>("☀new☀x☀b☭2☀6☭7☀1☀2☢y");
  EXPECT_TRUE(values.list.empty());
  EXPECT_EQ(values.note, "new");
  EXPECT_EQ(values.name, "x");
  EXPECT_EQ(values.counts, (std::map<std::string, int32_t>{{"b", 2}}));
  EXPECT_EQ(values.maybe, Ints({6, 7}));
  EXPECT_EQ(values.inner.value, 1);
  EXPECT_EQ(values.pairs, (std::vector<Pair>{{2, "y"}}));
}

TEST(Parser, RecordFailuresAreLoggedOncePerRecordLevel) {
  engine::LogCapture log;
  // The bad number sits in an Inner inside the list inside an Outer: two record levels.
  try {
    // The x is the second entry of more. Its Inner logs the failure and passes it on, then Outer
    // logs the same message; the list between them adds no line.
    Parser::DeParse<Outer>("1☀2☭x");
    // Without this a read that succeeds would skip the checks in the handler and let the test
    // pass.
    FAIL() << "expected a failure";
  } catch (const ParserError& e) {
    const std::string expected = std::string("ERROR: ") + e.what();
    const std::vector<std::string> lines = log.Lines(engine::LogLevel::Error);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], expected);
    EXPECT_EQ(lines[1], expected);
  }
  // Drops the two lines above, so the last check sees only what the list read logs.
  log.Clear();
  EXPECT_THROW(Parser::DeParse<Ints>("1☀x"), ParserError);  // no record crossed
  EXPECT_TRUE(log.Lines().empty());
}

TEST(Parser, OptionalsOfOtherKindsReadAsAbsent) {
  engine::LogCapture log;
  EXPECT_EQ(Parser::Parse(std::optional<bool>(true)), "1");
  EXPECT_EQ(Parser::DeParse<std::optional<bool>>("null"), std::nullopt);
  // Checked before the next reads, because null is an ordinary absent value and logs nothing,
  // while those reads do log.
  EXPECT_TRUE(log.Lines().empty());
  // A flag or a date in an optional reads as absent even when the text holds a value, with one
  // error line per read and no exception. Optional numbers, floats and texts do read back, as the
  // first table shows.
  EXPECT_EQ(Parser::DeParse<std::optional<bool>>("1"), std::nullopt);
  EXPECT_EQ(Parser::DeParse<std::optional<DateTime>>("5"), std::nullopt);
  EXPECT_EQ(log.Lines(engine::LogLevel::Error), (std::vector<std::string>{"ADD NEW TYPE", "ADD NEW TYPE"}));
}

TEST(Parser, NullOfNoTypeIsLoggedAndWrittenNull) {
  engine::LogCapture log;
  // The null optionals in the tests above still have a value type; a bare nullptr has none, yet
  // the written text is the same.
  EXPECT_EQ(Parser::Parse(nullptr), "null");
  EXPECT_TRUE(log.Contains("| NNNNNNNNNNNNN OBJECT NULL NEED : TYPE PARSER!!!"));
}

TEST(Parser, MemberTableDeducesKinds) {
  using tolvex::ValueKind;
  // Being constexpr, the member table has to be buildable at compile time, accessors and lambdas
  // included.
  constexpr auto fields = Account::Fields();
  EXPECT_EQ(std::get<0>(fields).kind, ValueKind::UInt64);
  // The property counts as text although its getter returns a reference to a const string.
  EXPECT_EQ(std::get<1>(fields).kind, ValueKind::Text);
  EXPECT_TRUE(std::get<2>(fields).ignored);
  // The marked property stands in the tuple but is not counted, so a text for Account needs two
  // parts.
  EXPECT_EQ(tolvex::WrittenFieldCount<Account>(), 2u);
  // An optional list counts as a list, while the optional enumeration on the next line stays an
  // optional. These checks fail at compile time, not when the test runs.
  static_assert(tolvex::KindOf<std::optional<std::vector<Pair>>> == ValueKind::List);
  static_assert(tolvex::KindOf<std::optional<Mood>> == ValueKind::Optional);
  static_assert(tolvex::KindOf<std::map<Mood, Outer>> == ValueKind::Dictionary);
  static_assert(tolvex::KindOf<Outer> == ValueKind::Record);
  // A double member has no supported kind, although float does.
  static_assert(tolvex::KindOf<double> == ValueKind::Unsupported);
}

}  // namespace
