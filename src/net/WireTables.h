#pragma once
// The constants the client shares with the game server for framing its
// requests, and the per-connection values derived from the server's session
// seed. WireTables.cpp is generated (tools/scripts/gen_wire_tables.py); the
// format is described in docs/formats.md.
#include <cstdint>
#include <string_view>

constexpr int kMarkerRows = 10;
constexpr int kMarkerColumns = 110;

// One frame marker: 2 to 6 bytes.
struct TFrameMarker {
  uint8_t length;
  uint8_t bytes[6];
  std::string_view View() const { return {reinterpret_cast<const char*>(bytes), length}; }
};

// Request opcode byte c (1..255) goes on the wire as OpcodeMap[c]; the
// values are a permutation of 1..255. Entry 0 is unused (0 is sent as is).
extern const uint8_t OpcodeMap[256];
// Markers of short and long request frames; the two entries of one cell have
// the same length and differ from each other.
extern const TFrameMarker ShortMarkers[kMarkerRows][kMarkerColumns];
extern const TFrameMarker LongMarkers[kMarkerRows][kMarkerColumns];
// The frame scrambler's two key bytes (K1, K2).
extern const uint8_t kFrameKey1;
extern const uint8_t kFrameKey2;
// Range R of the masking draw of handshake frames.
extern const uint32_t kMaskRange;

// The opcode that a handshake long frame's mask value stands for: one linear
// congruential step from the value, scaled to kMaskRange, low byte.
uint8_t MaskDraw(uint16_t maskValue);

// The per-connection values one seed gives.
struct TSessionValues {
  int32_t markerRow = 0;     // 0..9
  int32_t markerColumn = 0;  // 0..109
  uint8_t checkByte = 0;     // the check byte some requests carry
};
TSessionValues SessionValuesFromSeed(const uint8_t seed[4]);

// Current per-connection values: 0 at program start, set only by
// DeriveSessionValues (a reconnect keeps them).
extern int32_t MarkerRow;
extern int32_t MarkerColumn;
extern uint8_t SessionCheckByte;

// Sets MarkerRow, MarkerColumn and SessionCheckByte from the 4-byte seed.
void DeriveSessionValues(const uint8_t seed[4]);
