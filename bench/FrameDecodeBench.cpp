// Receive-path throughput: a stream of server packets of typical sizes,
// handed over in socket-sized reads, descrambled, parsed and drained as
// (opcode, payload) pairs; beside a plain memcpy of the same bytes in the
// same reads (counter x_memcpy, measured in the same run).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "net/Tqo_Commute.h"
#include "testkit/ServerWire.h"

namespace {

constexpr size_t kReadSize = 65536;  // what one socket read delivers at most

// About 4 MB of frames: mostly small (movement, chat), some larger (lists,
// maps), a few long ones.
const std::string& Stream() {
  static const std::string stream = [] {
    std::string s;
    uint32_t state = 12345;
    while (s.size() < (4u << 20)) {
      state = state * 1664525u + 1013904223u;
      uint32_t pick = state >> 24;
      size_t n = pick < 160 ? 8 + pick % 40 : pick < 240 ? 60 + pick * 3 % 190 : 400 + pick * 37 % 3000;
      std::string payload(n, static_cast<char>(state));
      auto form = n <= 251 ? testkit::ServerForm::Short : testkit::ServerForm::Long;
      s += testkit::EncodeServerPacket(static_cast<uint8_t>(state >> 8), payload, form);
    }
    return s;
  }();
  return stream;
}

// The memcpy of the same bytes in the same reads.
class SameReadsCopy {
 public:
  void operator()() {
    const std::string& stream = Stream();
    for (size_t pos = 0; pos < stream.size(); pos += kReadSize) {
      std::memcpy(buffer_.data(), stream.data() + pos, std::min(kReadSize, stream.size() - pos));
      benchmark::ClobberMemory();
    }
  }

 private:
  std::vector<char> buffer_ = std::vector<char>(kReadSize);
};

void BM_FrameDecode(benchmark::State& state) {
  const std::string& stream = Stream();
  Tqo_Commute commute;
  commute.HandshakePending = false;
  uint8_t opcode;
  std::string payload;
  size_t messages = 0;
  RunWithRatio(
      state, "x_memcpy",
      [&] {
        for (size_t pos = 0; pos < stream.size(); pos += kReadSize) {
          commute.ReceiveData(stream.data() + pos, std::min(kReadSize, stream.size() - pos));
          while (commute.TakeReceived(opcode, payload)) {
            benchmark::DoNotOptimize(payload.data());
            ++messages;
          }
        }
      },
      SameReadsCopy());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  state.counters["messages"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameDecode);

void BM_MemcpySameBytes(benchmark::State& state) {
  const std::string& stream = Stream();
  std::vector<char> buffer(kReadSize);
  for (auto _ : state) {
    for (size_t pos = 0; pos < stream.size(); pos += kReadSize) {
      std::memcpy(buffer.data(), stream.data() + pos, std::min(kReadSize, stream.size() - pos));
      benchmark::ClobberMemory();
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_MemcpySameBytes);

// The descrambling alone, in packets of 256 bytes.
void BM_DescrambleOnly(benchmark::State& state) {
  std::string bytes = Stream();
  auto* data = reinterpret_cast<uint8_t*>(bytes.data());
  for (auto _ : state) {
    for (size_t pos = 0; pos < bytes.size(); pos += 256)
      Tqo_Commute::XorChainDecode(data + pos, std::min<size_t>(256, bytes.size() - pos));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DescrambleOnly);

}  // namespace
