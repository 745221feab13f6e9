#pragma once
// The game server's side of the wire: building the packets a server sends
// and reading the packets a client sends. Used by the loopback test server,
// tests and benchmarks.
#include <cstdint>
#include <string>

namespace testkit {

enum class ServerForm { Short, Long, LongMasked };

// One server packet: the uint16 length, then the scrambled frame. Short
// frames hold at most 251 payload bytes; longer payloads need a long form.
std::string EncodeServerPacket(uint8_t opcode, const std::string& payload, ServerForm form);
// The same frame, unscrambled and without the packet length (for tests that
// split a frame across packets themselves).
std::string ServerFrame(uint8_t opcode, const std::string& payload, ServerForm form);
// A packet holding `frameBytes` as its body, scrambled.
std::string WrapPacket(const std::string& frameBytes);

// A mask value whose draw gives `opcode` (the smallest such value).
uint16_t MaskValueFor(uint8_t opcode);

// Request opcodes the loopback server and its account script answer; the
// login's opcode is also that of the server's login answer.
constexpr uint8_t kLoginOpcode = 0x01;
constexpr uint8_t kEnterGameOpcode = 0x19;

// One request as the server reads it.
struct ClientRequest {
  bool ok = false;
  std::string error;    // why the packet was refused, when !ok
  bool longForm = false;
  std::string marker;   // the marker bytes found
  std::string request;  // opcode (mapped back) and the rest of the request
  uint8_t Opcode() const { return request.empty() ? 0 : static_cast<uint8_t>(request[0]); }
};

// A well-formed request of these bytes (opcode first), as the server reads
// it: for driving a script without a client.
ClientRequest ReadRequestOf(const std::string& bytes);

// Reads one packet body (without the uint16 length) of a client: descrambles
// it, checks the marker at (row, column), the length field and maps the
// opcode back.
ClientRequest DecodeClientPacket(std::string body, int row, int column);

}  // namespace testkit
