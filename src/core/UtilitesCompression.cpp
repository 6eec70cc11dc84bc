/*
 * Turns text into a printable form of its gzip bytes, decimal numbers joined by bars, and back
 * again. Compressing runs the text through Deflater and prints each byte; decompressing parses
 * each piece with ParseByte, hands the bytes to Inflater and passes the plain text through
 * Utf8Text::Decode. Both wrappers own a zlib stream from constructor to destructor and move output
 * through a 64 KiB buffer. Empty text maps to empty text in both directions, and malformed input
 * ends in an exception.
 */
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "core/Utf8Text.h"
#include "core/Utilites.h"

namespace tolvex {

namespace {

constexpr int kGzipWindow = 15 + 16;  // deflate window of 2^15 with a gzip wrapper
constexpr size_t kChunk = 1 << 16;

// Use one object for one Compress call: the stream is not reset after it has finished. Copying is
// deleted because two owners would both end the same zlib stream.
class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("cannot start compressing");
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<uint8_t> Compress(std::string_view text) {
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(kChunk);
    size_t pos = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      const size_t n = std::min<size_t>(text.size() - pos, UINT_MAX);
      stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + pos));
      stream_.avail_in = static_cast<uInt>(n);
      const int flush = pos + n == text.size() ? Z_FINISH : Z_NO_FLUSH;
      // A completely filled buffer may mean that more output is waiting, so deflate runs again
      // until it leaves room; by then it has taken all of this input piece.
      do {
        stream_.next_out = buffer.data();
        stream_.avail_out = kChunk;
        status = deflate(&stream_, flush);
        if (status == Z_STREAM_ERROR) throw std::runtime_error("compression failed");
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(kChunk - stream_.avail_out));
      } while (stream_.avail_out == 0);
      pos += n - stream_.avail_in;
    }
    return out;
  }

 private:
  z_stream stream_{};
};

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&stream_, kGzipWindow) != Z_OK) throw std::runtime_error("cannot start decompressing");
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Reads one or more gzip members that must fill `bytes` exactly.
  std::string Decompress(const std::vector<uint8_t>& bytes) {
    std::string out;
    std::vector<char> buffer(kChunk);
    size_t pos = 0;
    while (pos < bytes.size()) {
      // Input and output are set afresh on each pass, and pos moves by what inflate really took,
      // so bytes after a member's end start the next member.
      for (;;) {
        const size_t n = std::min<size_t>(bytes.size() - pos, UINT_MAX);
        stream_.next_in = const_cast<Bytef*>(bytes.data() + pos);
        stream_.avail_in = static_cast<uInt>(n);
        stream_.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream_.avail_out = kChunk;
        const int status = inflate(&stream_, Z_NO_FLUSH);
        out.append(buffer.data(), kChunk - stream_.avail_out);
        pos += n - stream_.avail_in;
        if (status == Z_STREAM_END) break;
        // No progress with all input taken: the stream was cut short.
        if (status == Z_BUF_ERROR) throw std::runtime_error("the gzip stream ends too early");
        if (status != Z_OK) throw std::runtime_error("not a valid gzip stream");
      }
      if (inflateReset(&stream_) != Z_OK) throw std::runtime_error("decompression failed");
    }
    return out;
  }

 private:
  z_stream stream_{};
};

bool IsPieceSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Accepts decimal digits with optional blanks around them: " 31 " gives 31, while "", "-1", "4x"
// and "256" throw.
uint8_t ParseByte(std::string_view piece) {
  while (!piece.empty() && IsPieceSpace(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && IsPieceSpace(piece.back())) piece.remove_suffix(1);
  unsigned value = 0;
  const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  if (piece.empty() || result.ec != std::errc() || result.ptr != piece.data() + piece.size() || value > 255)
    throw std::invalid_argument("not a byte value: \"" + std::string(piece) + "\"");
  return static_cast<uint8_t>(value);
}

}  // namespace

std::string Utilites::CompressString(std::string_view str) {
  if (str.empty()) return "";
  const std::vector<uint8_t> gzip = Deflater().Compress(str);
  std::string out;
  // Three digits and a bar are the most a byte needs.
  out.reserve(gzip.size() * 4);
  for (size_t i = 0; i < gzip.size(); ++i) {
    if (i > 0) out.push_back('|');
    out += std::to_string(gzip[i]);
  }
  return out;
}

std::string Utilites::DecompressString(std::string_view str) {
  if (str.empty()) return "";
  std::vector<uint8_t> bytes;
  for (size_t pos = 0;;) {
    const size_t bar = str.find('|', pos);
    // An empty piece is not skipped, so "31||8" or a bar at the end makes ParseByte throw.
    bytes.push_back(ParseByte(str.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos)));
    if (bar == std::string_view::npos) break;
    pos = bar + 1;
  }
  const std::string plain = Inflater().Decompress(bytes);
  return Utf8Text::Decode(plain);
}

}  // namespace tolvex
