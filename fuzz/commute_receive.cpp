// Feeds arbitrary bytes to the connection's receive path. The input is read
// as a small script so the fuzzer reaches deep states quickly: besides raw
// bytes it can wrap bytes it chooses in a correctly scrambled packet (so it
// controls the descrambled frames directly) and choose where read events
// end. The first byte chooses whether the handshake is pending.
//
// Inputs may be a few hundred kilobytes long (LLVMFuzzerInitialize raises
// libFuzzer's limit), enough for several packets of the largest size, which
// it takes to fill the frame buffer during the handshake (seed
// handshake_flood: three packets of refused-login frames).
//
// Each input gets a new connection; only the target's own buffers for the
// bytes it gathers are kept between inputs, emptied before use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Deliver(Tqo_Commute& c, std::string& read) {
  c.ReceiveData(read.data(), read.size());
  read.clear();
  // Bounds the receive side promises whatever arrives.
  Check(c.RawReceiveBuffer.size() <= 65536);
  Check(c.FrameBuffer.size() <= Tqo_Commute::kMaxFrameBuffer);
  Check(c.ReceivedOpcodes.size() == c.ReceivedPayloads.size());
  Check(MarkerRow >= 0 && MarkerRow < kMarkerRows && MarkerColumn >= 0 && MarkerColumn < kMarkerColumns);
}

}  // namespace

// The longest input: 384 KiB, unless the command line names a limit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args;
  static char maxLength[] = "-max_len=393216";
  for (int i = 0; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
  args.assign(*argv, *argv + *argc);
  args.push_back(maxLength);
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MarkerRow = MarkerColumn = 0;
  if (size == 0) return 0;
  Tqo_Commute c;
  c.HandshakePending = data[0] & 1;
  // The bytes of the read event being gathered and the packet being built,
  // kept for the run with their room (emptied here): an input of a few
  // hundred kilobytes would otherwise grow them afresh, copy by copy, each
  // time in newly mapped memory.
  static std::string read;
  static std::string body;
  read.clear();
  size_t pos = 1;
  auto take = [&](std::string& to, size_t n) {
    n = std::min(n, size - pos);
    to.append(reinterpret_cast<const char*>(data + pos), n);
    pos += n;
  };
  while (pos < size) {
    uint8_t op = data[pos++];
    switch (op & 3) {
      case 0: {  // raw bytes
        size_t n = pos < size ? data[pos++] : 0;
        take(read, n);
        break;
      }
      case 1: {  // one packet holding the chosen (plain) frame bytes
        size_t n = pos < size ? data[pos++] : 0;
        if (op & 4) n = n * 256 + (pos < size ? data[pos++] : 0);
        body.clear();
        take(body, n);
        Tqo_Commute::ScrambleAndPrefix(body);
        read += body;
        break;
      }
      case 2:  // the end of a read event
        Deliver(c, read);
        break;
      case 3: {  // the tick drains the received messages
        uint8_t opcode;
        std::string payload;
        while (c.TakeReceived(opcode, payload)) {
        }
        break;
      }
    }
  }
  Deliver(c, read);
  MarkerRow = MarkerColumn = 0;
  return 0;
}
