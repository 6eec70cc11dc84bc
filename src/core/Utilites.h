#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/HttpClient.h"
#include "engine/Vector.h"
#include "engine/TimeSpan.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace tolvex {

// Shared text, number and cipher helpers of the game. Everything is static; apart from the
// few settings at the end nothing keeps state between calls.
class Utilites {
 public:
  Utilites() = delete;

  // ---- Money amount texts ---------------------------------------------------------------

  // Units of the scaled money texts. Comparisons and divisions with them happen in single
  // precision on purpose: it decides where an amount turns from millions into billions.
  static constexpr float Thousand = 1'000.0f;
  static constexpr float Million = 1'000'000.0f;
  static constexpr float Billion = 1'000'000'000.0f;
  static constexpr float Trillion = 1'000'000'000'000.0f;  // held as 999,999,995,904

  static std::string FormatLargeNumbers(int32_t value, bool isFullName = false, int numsCount = 1,
                                        int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbers(int64_t value, bool isFullName = false, int numsCount = 1,
                                        int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbers(uint64_t value, bool isFullName = false, int numsCount = 1,
                                        int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbers(float value, bool isFullName = false, int numsCount = 1,
                                        int ifZeroNumsCount = 0);
  // For a value whose type is known only at run time (int32, uint32, int64, uint64 or float);
  // any other type is logged as an error and written as zero.
  static std::string FormatLargeNumbers(const std::any& value, bool isFullName = false, int numsCount = 1,
                                        int ifZeroNumsCount = 0);

  // The same texts with "," between the digit groups below a million.
  static std::string FormatLargeNumbersWithoutSpace(int32_t value, bool isFullName = false, int numsCount = 1,
                                                    int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbersWithoutSpace(uint64_t value, bool isFullName = false, int numsCount = 1,
                                                    int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbersWithoutSpace(float value, bool isFullName = false, int numsCount = 1,
                                                    int ifZeroNumsCount = 0);
  static std::string FormatLargeNumbersWithoutSpace(const std::any& value, bool isFullName = false,
                                                    int numsCount = 1, int ifZeroNumsCount = 0);

  // Digit groups joined by ", " (or ","): 12345 gives "12, 345"; values below 1,000 are plain.
  static std::string GetComaFormat(int32_t value);
  static std::string GetComaFormatWithoutSpaces(int32_t value);

  // A whole number with "," between groups of three; a fractional value is rounded first.
  template <typename T>
    requires std::is_arithmetic_v<T>
  static std::string IntFormat(T obj) {
    if constexpr (std::is_floating_point_v<T>) {
      return GroupedWholeNumber(static_cast<double>(obj));
    } else if constexpr (std::is_signed_v<T>) {
      return GroupedWholeNumber(static_cast<int64_t>(obj));
    } else {
      return GroupedWholeNumber(static_cast<uint64_t>(obj));
    }
  }

  // Older number forms, kept for completeness.
  static std::string RemoveComa(std::string_view str);
  static std::string FormatNumber(int32_t num);
  static std::string FormatNumber(int64_t num);
  static std::string FormatNumber(uint64_t num);
  static std::string FormatToComma(int32_t num);
  static std::string FormatIntKNumber(int32_t num);
  static std::string FormatlongKNumber(int64_t num);
  static std::string FormatlongKNumber(uint64_t num);
  static std::string ShortenNumber(float value);
  static std::string FormatKNumber(float value, int numsCount = 2);

  // ---- Countdown texts (rich-text markup for the UI's text elements) ---------------------

  static std::string GetTimersFormat(engine::TimeSpan time, int size, std::string_view mainColorCode,
                                     std::string_view secondaryColorCode, bool isUseBold = false, bool hours = false,
                                     bool seconds = false);
  // Keeps two colour literals from being taken for the bold and hours flags of the plain form.
  static std::string GetTimersFormat(engine::TimeSpan time, int size, const char* mainColorCode,
                                     const char* secondaryColorCode, bool isUseBold = false, bool hours = false,
                                     bool seconds = false) {
    return GetTimersFormat(time, size, std::string_view(mainColorCode), std::string_view(secondaryColorCode),
                           isUseBold, hours, seconds);
  }
  static std::string GetTimersFormatWithoutSpaces(engine::TimeSpan time, int size, std::string_view mainColorCode,
                                                  std::string_view secondaryColorCode, bool isUseBold = false,
                                                  bool hours = false);
  static std::string GetTimersFormat(engine::TimeSpan time, int size, bool isUseBold = true, bool hours = false);
  static std::string GetTimersFormatBottomScroll(engine::TimeSpan time, int size, bool isUseBold = false,
                                                 bool hours = false);

  // ---- Text cipher and compression ---------------------------------------------------------

  // Base64 (one line) of the AES-128-CBC cipher bytes of the UTF-8 text under the key text.
  static std::string Encrypt(std::string_view value, std::string_view key);
  static std::vector<uint8_t> Encrypt(std::span<const uint8_t> value, std::string_view key);
  // nullopt when the cipher layer refuses the data (no bytes, not whole blocks, bad padding).
  // Text that is not Base64 throws std::invalid_argument.
  static std::optional<std::string> Decrypt(std::string_view value, std::string_view key);
  // The plain bytes, or nullopt when the cipher layer refuses the data.
  static std::optional<std::vector<uint8_t>> InternalDecrypt(std::span<const uint8_t> value, std::string_view key);

  // gzip of the UTF-8 text, written as decimal byte values joined by "|".
  static std::string CompressString(std::string_view str);
  // The reverse; a malformed byte list or gzip stream throws.
  static std::string DecompressString(std::string_view str);

  // ---- Text checks ---------------------------------------------------------------------------

  // Strips white space (any Unicode white-space character) from both ends, in place.
  static void RemoveFirstLastWhiteSpases(std::string& someString);
  // True when every character is "0" to "9"; true for the empty text.
  static bool IsDigitsOnly(std::string_view str);
  static bool IsValidEmail(std::string_view email);

  // ---- Web and mail --------------------------------------------------------------------------

  // One GET, waited for by polling the client. Status 200 to 298: the first 80 characters of the
  // page, filled up to 80 with U+0000; any other answer or failure: "". Only an address that is
  // not http(s) throws (std::invalid_argument).
  static std::string GetHtmlFromUri(engine::HttpClient& client, std::string_view resource);
  // GetHtmlFromUri of the probe address; throws std::runtime_error when none is set.
  static bool IsInternetAvatiable(engine::HttpClient& client);
  // Sends one plain mail over SMTP with TLS through the configured mail host. The attachment is
  // the data directory's path followed directly by `attachmentFile`, and must stay inside it.
  // Throws when nothing can be sent (no mail host, bad arguments) and when sending fails.
  static void SendEmail(const std::string& from, const std::string& to, const std::string& mailTitle,
                        const std::string& gMailPass, const std::string& subject, const std::string& body, int port,
                        const std::string& attachmentFile);

  // ---- Scene objects and resources -------------------------------------------------------

  // The root of a page or popup: the child of the UI canvas "Canvas" (of the world canvas
  // "CanvasGlobe" when asked) whose name is `name` in lower case, hidden or shown. The UI registry
  // lower-cases the canvas's children before the pages look themselves up; the developer page is
  // also found under its scene name, since the debug service looks it up before that. Throws
  // UIObjectMissing when the canvas or the child is missing.
  static engine::GameObject* Find(std::string_view name, bool isWorldCanvas = false);

  // A copy of the template; under `parent` when one is given (keeping the copy's world rotation
  // and scale), then placed at `pos` relative to its parent.
  static engine::GameObject* CreateObject(const engine::GameObject& obj, engine::Vector3 pos);
  static engine::GameObject* CreateObject(const engine::GameObject& obj, engine::GameObject* parent,
                                          engine::Vector3 pos);
  // True when the screen's diagonal, from its size in pixels and its density, exceeds 6 inches;
  // the diagonal goes to the debug log.
  static bool isTablet();
  // The clips of a folder of the built-in resources: the manifest's clips named "folder/...".
  static void GetAllSoundsInFolder(std::string_view folderName,
                                   std::vector<std::shared_ptr<const engine::AudioClip>>& list);

  // Settings of the web and mail helpers (main thread only). Empty means "not set".
  static void SetProbeAddress(std::string address);
  static void SetMailHost(std::string host);
  static void SetDataDirectory(std::filesystem::path directory);

 private:
  static std::string GroupedWholeNumber(int64_t value);
  static std::string GroupedWholeNumber(uint64_t value);
  static std::string GroupedWholeNumber(double value);
};

}  // namespace tolvex
