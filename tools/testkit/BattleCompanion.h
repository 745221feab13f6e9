#pragma once
// The stand-in of "#battle auto": the demo battle in which switching
// automatic mode on brings the own fighter a companion. When the client's
// standing command 222 carries the automatic code (11) under the own id,
// the server sends the arrival [233] of the stand-in 分身 (kind 38179,
// side-B slot 3, the own camp, on the own fighter's cell, owned by the own
// fighter); the client then hides its own fighter, shows the stand-in in
// its place and decides for it. While the own fighter's confusion (status
// 10) is clear, a stand-in that belongs to the local player rests in its
// owner's place (222, code 9, under the own id); "#confusion 1" sends the
// status record [225] (own id, status 10, value 1 + 30000) that makes it
// fight by itself, "#confusion 0" clears it again. The client's nudges 226
// (the opcode alone: sent while the stand-in stands idle and automatic mode
// is off) are counted and not answered once the stand-in was sent.
#include <cstdint>
#include <string>

namespace testkit {

class TestGameServer;

class BattleCompanion {
 public:
  static constexpr uint8_t kNpcArrives = 233, kNudge = 226, kStatusValues = 225;
  static constexpr uint8_t kConfusion = 10;
  static constexpr int32_t kStatusValueBias = 30000;
  static constexpr uint8_t kAutomaticCode = 11;
  static constexpr int32_t kKind = 38179, kSlot = 3;
  static constexpr uint8_t kOwnCamp = 1;
  static constexpr int32_t kHitPoints = 280;  // the stand-in row's
  static int32_t Id();

  // A battle begins: with `armed` the automatic mode brings the stand-in.
  void Start(bool armed);
  // The checked standing code `code` of fighter `id`: the own fighter's
  // automatic code sends the arrival once (true then). `row` and `column`
  // are the own fighter's cell.
  bool Standing(TestGameServer& server, int32_t id, uint8_t code, int32_t ownId, uint8_t row, uint8_t column);
  // Counts a nudge 226 once the stand-in was sent in this battle (true);
  // false for any other request, and for a nudge before.
  bool Take(const std::string& request);
  // "#confusion 0" and "#confusion 1" for the own fighter `ownId`; false
  // for any other text.
  bool Command(TestGameServer& server, const std::string& text, int32_t ownId);

  bool Armed() const { return armed_; }
  bool Sent() const { return sent_; }
  int Arrivals = 0;
  int Nudges = 0;
  // The last arrival's payload.
  std::string LastArrival;

 private:
  bool armed_ = false;
  bool sent_ = false;
};

}  // namespace testkit
