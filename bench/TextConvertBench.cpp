// Code-point conversion speed: the font renderer converts one pair per glyph
// drawn; whole chat lines go through the same scan.
#include <benchmark/benchmark.h>

#include <string>

#include "text/GbBig5Order.h"
#include "text/TGBBIG5Convert.h"

namespace {

std::string ChatLine() {
  std::string line;
  for (int i = 0; i < 8; ++i) line += "国家这后发只台 abc，";
  return line;
}

void BM_GbToBig5Pair(benchmark::State& state) {
  const std::string pair = "国";
  for (auto _ : state) benchmark::DoNotOptimize(GbToBig5Text(pair, true));
}
BENCHMARK(BM_GbToBig5Pair);

void BM_GbToBig5Line(benchmark::State& state) {
  const std::string line = ChatLine();
  for (auto _ : state) benchmark::DoNotOptimize(GbToBig5Text(line, true));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_GbToBig5Line);

void BM_Big5ToGbLine(benchmark::State& state) {
  const std::string line = GbToBig5Text(ChatLine(), true);
  for (auto _ : state) benchmark::DoNotOptimize(Big5ToGbText(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_Big5ToGbLine);

void BM_SystemTextToBig5(benchmark::State& state) {
  const std::string line = ChatLine();
  for (auto _ : state) benchmark::DoNotOptimize(TGBBIG5Convert::GbToBig5(line));
}
BENCHMARK(BM_SystemTextToBig5);

}  // namespace
