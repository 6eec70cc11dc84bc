/*
 * Times the number formatter on whole and float amounts and the cipher's round trip on 1 KB of
 * text, handing each result to DoNotOptimize so that the work is not removed as unused.
 */
#include <benchmark/benchmark.h>

#include "core/Utilites.h"

using tolvex::Utilites;

namespace {

void BM_FormatLargeNumbers(benchmark::State& state) {
  const uint64_t amounts[] = {0, 999, 12'345, 1'050'000, 12'345'678, 2'500'000'000, 3'000'000'000'000};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utilites::FormatLargeNumbers(amounts[i], i % 2 == 0, 2));
    i = (i + 1) % std::size(amounts);
  }
}
BENCHMARK(BM_FormatLargeNumbers);

void BM_FormatLargeNumbersFloat(benchmark::State& state) {
  float value = 1'234'567.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utilites::FormatLargeNumbers(value));
    // A new value each pass, until the sum stops near 1.7e10: floats lie 2048 apart there, so
    // adding 1000 rounds back.
    value += 1'000.0f;
  }
}
BENCHMARK(BM_FormatLargeNumbersFloat);

// One save or message round trip: a 1 KB text enciphered and deciphered under the same key text.
void BM_EncryptDecrypt1KB(benchmark::State& state) {
  const std::string key = "q7Rw2Lx9Vb4Nt6Hz1Mk8Pj3Ys5Dg0Fc2";
  std::string text;
  while (text.size() < 1024) text += "Bob┼1500000┬True▲";
  // 45 pieces of 23 bytes make 1035, so the last piece is cut to reach the 1024 that the byte rate
  // counts.
  text.resize(1024);
  for (auto _ : state) {
    const std::string cipher = Utilites::Encrypt(text, key);
    benchmark::DoNotOptimize(Utilites::Decrypt(cipher, key));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024);
}
BENCHMARK(BM_EncryptDecrypt1KB);

}  // namespace
