#include "testkit/ServerWire.h"

#include <array>

#include "core/NetCommon.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"

namespace testkit {

namespace {

const std::array<uint8_t, 256>& InverseOpcodeMap() {
  static const std::array<uint8_t, 256> inverse = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 1; c < 256; ++c) t[OpcodeMap[c]] = static_cast<uint8_t>(c);
    return t;
  }();
  return inverse;
}

std::string Marker(const uint8_t (&m)[2]) { return {static_cast<char>(m[0]), static_cast<char>(m[1])}; }

}  // namespace

uint16_t MaskValueFor(uint8_t opcode) {
  static const std::array<uint16_t, 256> values = [] {
    std::array<uint16_t, 256> t{};
    std::array<bool, 256> found{};
    for (uint32_t v = 0; v < 65536; ++v) {
      uint8_t op = MaskDraw(static_cast<uint16_t>(v));
      if (!found[op]) {
        found[op] = true;
        t[op] = static_cast<uint16_t>(v);
      }
    }
    return t;
  }();
  return values[opcode];
}

std::string ServerFrame(uint8_t opcode, const std::string& payload, ServerForm form) {
  std::string f;
  switch (form) {
    case ServerForm::Short:
      f = Marker(Tqo_Commute::kShortServerMarker);
      f.push_back(static_cast<char>(4 + payload.size()));
      f.push_back(static_cast<char>(opcode));
      break;
    case ServerForm::Long:
      f = Marker(Tqo_Commute::kLongServerMarker) + Int16ToBytes(static_cast<uint32_t>(5 + payload.size()));
      f.push_back(static_cast<char>(opcode));
      break;
    case ServerForm::LongMasked:
      f = Marker(Tqo_Commute::kLongServerMarker) + Int16ToBytes(static_cast<uint32_t>(6 + payload.size())) +
          Int16ToBytes(MaskValueFor(opcode));
      break;
  }
  return f + payload;
}

std::string WrapPacket(const std::string& frameBytes) {
  std::string body = frameBytes;
  Tqo_Commute::ScrambleAndPrefix(body);
  return body;
}

std::string EncodeServerPacket(uint8_t opcode, const std::string& payload, ServerForm form) {
  return WrapPacket(ServerFrame(opcode, payload, form));
}

ClientRequest DecodeClientPacket(std::string body, int row, int column) {
  ClientRequest r;
  Tqo_Commute::Descramble(body);
  if (row < 0 || row >= kMarkerRows || column < 0 || column >= kMarkerColumns) {
    r.error = "marker position out of range";
    return r;
  }
  std::string_view shortMarker = ShortMarkers[row][column].View();
  std::string_view longMarker = LongMarkers[row][column].View();
  size_t m = shortMarker.size();
  size_t total;
  size_t header;
  if (body.compare(0, m, shortMarker) == 0 && body.size() > m) {
    total = static_cast<uint8_t>(body[m]);
    header = m + 1;
  } else if (body.compare(0, m, longMarker) == 0 && body.size() > m + 1) {
    r.longForm = true;
    total = static_cast<uint8_t>(body[m]) | static_cast<size_t>(static_cast<uint8_t>(body[m + 1])) << 8;
    header = m + 2;
  } else {
    r.error = "no marker of row " + std::to_string(row) + " column " + std::to_string(column);
    return r;
  }
  if (total != body.size() || body.size() <= header) {
    r.error = "length field " + std::to_string(total) + " for a frame of " + std::to_string(body.size()) + " bytes";
    return r;
  }
  r.marker = body.substr(0, m);
  r.request = body.substr(header);
  uint8_t mapped = static_cast<uint8_t>(r.request[0]);
  if (mapped != 0) r.request[0] = static_cast<char>(InverseOpcodeMap()[mapped]);
  r.ok = true;
  return r;
}

ClientRequest ReadRequestOf(const std::string& bytes) {
  ClientRequest r;
  r.ok = true;
  r.request = bytes;
  return r;
}

}  // namespace testkit
