/*
 * Pulls prices, changes, symbols and trading hours out of web quote pages and feeds by plain text
 * search, without an HTML or JSON parser. Each reader splits its text at one character, finds the
 * piece that holds a marker, and takes the value from a fixed number of pieces further on. Those
 * look-ahead steps go through one bounds-checked helper, so a changed page layout ends in an
 * exception, not a read past the end. The readers share no state and can be called in any order.
 */
#include <stdexcept>
#include <vector>

#include "core/Main.h"
#include "core/AsciiText.h"

namespace tolvex {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view piece(const std::vector<std::string_view>& pieces, std::size_t index) {
  if (index >= pieces.size()) throw std::out_of_range("the quote page lacks a piece it needs");
  return pieces[index];
}

// Without `end` in the text, find gives npos and substr then returns the whole text.
std::string_view upTo(std::string_view text, char end) { return text.substr(0, text.find(end)); }

// Drops everything from the first '%' on, so its callers see only markers that stand before it.
std::string_view beforePercent(std::string_view text) { return upTo(text, '%'); }

std::string withoutCommasAndColons(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ',' && c != ':') out += c;
  return out;
}

}  // namespace

Main::PriceAndChange Main::GetSellfinancialcontent(std::string_view text) {
  const auto pieces = SplitKeepingEmpty(text, '&');
  std::optional<std::string> price, change;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!contains(pieces[i], "id=\"quotenav1_field_price")) continue;
    // For `id="quotenav1_field_price">12.34</span>` the split at '>' leaves `12.34</span` right
    // after the marker's part, and cutting at '<' gives 12.34.
    const auto parts = SplitKeepingEmpty(pieces[i], '>');
    for (std::size_t j = 0; j < parts.size(); ++j) {
      if (!contains(parts[j], "quotenav1_field_price")) continue;
      price = std::string(upTo(piece(parts, j + 1), '<'));
      break;
    }
    // The change is looked for in the next '&' piece: `quotenav1_field_change">+0.10 (0.8%)` gives
    // 0.8%, the text between the parentheses. The outer loop runs on, so a later matching piece
    // overwrites both values.
    const auto changeParts = SplitKeepingEmpty(piece(pieces, i + 1), '(');
    for (std::size_t k = 0; k < changeParts.size(); ++k) {
      if (!contains(changeParts[k], "quotenav1_field_change")) continue;
      change = contains(changeParts[k], "unchanged") ? std::string("0")
                                                      : std::string(upTo(piece(changeParts, k + 1), ')'));
      break;
    }
  }
  if (price && change) return std::make_pair(*price, *change);
  return std::nullopt;
}

Main::PriceAndChange Main::GetSellmarketwatch(std::string_view text) {
  std::optional<std::string> price, change;
  for (std::string_view tag : SplitKeepingEmpty(beforePercent(text), '<')) {
    // Splitting `meta name="price" content="12.34"` at the quotes gives `meta name=`, `price`, `
    // content=`, `12.34`, so the value is piece 3. This holds only while name comes first and
    // content second.
    if (!price && contains(tag, "name=\"price\"")) price = std::string(piece(SplitKeepingEmpty(tag, '"'), 3));
    if (!change && contains(tag, "name=\"priceChangePercent\"")) change = std::string(piece(SplitKeepingEmpty(tag, '"'), 3));
    if (price && change) return std::make_pair(*price, *change);
  }
  return std::nullopt;
}

std::optional<std::string> Main::GetTime(std::string_view text) {
  for (std::string_view tag : SplitKeepingEmpty(beforePercent(text), '<'))
    if (contains(tag, "data-prop=\"hours\"")) return std::string(piece(SplitKeepingEmpty(tag, '>'), 1));
  return std::nullopt;
}

std::string Main::GetSellbigchartsmarketwatch(std::string_view text) {
  const auto pieces = SplitKeepingEmpty(text, '>');
  // `Last:</span><div>12.5</div>` splits into `Last:</span`, `<div` and `12.5</div`, which puts
  // the price two pieces after the label.
  for (std::size_t i = 0; i < pieces.size(); ++i)
    if (contains(pieces[i], "Last:</span")) return std::string(upTo(piece(pieces, i + 2), '<'));
  return "NULL";
}

Main::QuoteTable Main::GetSellworldtradingdata(std::string_view text) {
  QuoteTable table{};
  // Only the text between the first and the second '[' is read, one record up to each '}'.
  const auto records = SplitKeepingEmpty(piece(SplitKeepingEmpty(text, '['), 1), '}');
  for (std::size_t r = 0; r < table.size(); ++r) {
    const auto parts = SplitKeepingEmpty(piece(records, r), '"');
    bool priceFound = false, changeFound = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // The symbol is taken only until the price is found, so it must stand before the price in
      // its record. In `"symbol":"ABC"` the quotes separate key, colon and value, hence i + 2.
      if (!priceFound) {
        if (contains(parts[i], "symbol")) table[r][2] = AsciiLowerCase(piece(parts, i + 2));
        if (contains(parts[i], "price")) {
          table[r][0] = std::string(piece(parts, i + 2));
          priceFound = true;
        }
      }
      if (!changeFound && contains(parts[i], "day_change")) {
        table[r][1] = std::string(piece(parts, i + 2));
        changeFound = true;
      }
    }
    // The first record without a price or a change ends the reading. After the last record of a
    // short list the remaining `]` is such a piece, so the rows read so far are returned.
    if (!priceFound || !changeFound) return table;
  }
  return table;
}

Main::QuoteTable Main::GetSellIEXCloud(std::string_view text) {
  QuoteTable table{};
  const auto records = SplitKeepingEmpty(text, '{');
  for (std::size_t r = 0; r < table.size(); ++r) {
    // Piece 0 is what precedes the first '{', so row r is piece r + 1.
    const auto parts = SplitKeepingEmpty(piece(records, r + 1), '"');
    bool priceFound = false, changeFound = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (!priceFound) {
        if (contains(parts[i], "symbol")) table[r][2] = AsciiLowerCase(piece(parts, i + 2));
        if (contains(parts[i], "latestPrice")) {
          // Numbers are unquoted here: `"latestPrice":150.25,"` leaves `:150.25,` directly after
          // the key, hence i + 1 and the removal of the colon and comma.
          table[r][0] = withoutCommasAndColons(piece(parts, i + 1));
          priceFound = true;
        }
      }
      // Compared whole, because a longer key such as changePercent also contains "change".
      if (!changeFound && parts[i] == "change") {
        table[r][1] = withoutCommasAndColons(piece(parts, i + 1));
        changeFound = true;
      }
    }
    if (!priceFound || !changeFound) return table;
  }
  return table;
}

}  // namespace tolvex
