#include "battle/protocol/ActionMessages.h"

#include <cstdint>

#include "battle/model/ActionCommand.h"
#include "battle/model/BattleFighters.h"
#include "battle/model/TVH_Fight.h"
#include "battle/protocol/BattleMessageTable.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"

namespace action_messages {

constexpr uint8_t kAction = 215, kGaugeRefill = 223;
constexpr size_t kActionBytes = 16;
constexpr uint8_t kSweep = 16, kStrike = 3;
constexpr uint8_t kFullGauge = 35;
constexpr uint8_t kSideA = 1;

struct TAction {
  int32_t id = 0;
  uint8_t state = 0, phase = 0;
  int32_t moveCode = 0;
  uint8_t level = 0;
  uint8_t targetY = 0, targetX = 0, target2Y = 0, target2X = 0;
  uint8_t facing = 0;
};

// The whole action, or TProtocolError before anything changed.
TAction Decode(const std::string& payload) {
  const TPayloadReader p(payload);
  if (!p.Has(0, kActionBytes))
    throw TProtocolError("action: " + std::to_string(payload.size()) + " bytes, an action needs 16");
  TAction a;
  a.id = p.Int32(0);
  a.state = p.Byte(4);
  a.phase = p.Byte(5);
  a.moveCode = p.Int32(6);
  a.level = p.Byte(10);
  a.targetY = p.Byte(11);
  a.targetX = p.Byte(12);
  a.target2Y = p.Byte(13);
  a.target2X = p.Byte(14);
  a.facing = p.Byte(15);
  return a;
}

void Apply(Human& h, const TAction& a, uint8_t state) {
  h.actionState = state;
  h.actionPhase = a.phase;
  h.moveCode = a.moveCode;
  h.actionLevel = a.level;
  h.targetY = a.targetY;
  h.targetX = a.targetX;
  h.target2Y = a.target2Y;
  h.target2X = a.target2X;
  h.facing = a.facing;
}

}  // namespace action_messages

void RegisterActionMessages(TBattleMessageTable& table) {
  namespace m = action_messages;
  table.Add(m::kAction, OnAction, "Action");
  table.Add(m::kGaugeRefill, OnGaugeRefill, "GaugeRefill");
}

void OnAction(TVH_Fight& fight, const std::string& payload) {
  namespace m = action_messages;
  const m::TAction a = m::Decode(payload);
  const TFighterRef ref = FindFighterById(fight, a.id, TSideAScan::FighterLimit);
  if (ref.slotOutside) throw TProtocolError("action: the id names a side-B slot above 249");
  if (!ref.fighter) return;
  Human& h = *ref.fighter;
  if (ref.side == m::kSideA) {
    if (CountsFighterActions(fight)) ++h.actionCount;
    if (h.warByte1 != 0) h.warByte2 = 1;
    if (ref.slot != 0) h.actionSubState = 0;
    m::Apply(h, a, a.state == m::kSweep ? m::kStrike : a.state);
    return;
  }
  h.actionSubState = 0;
  m::Apply(h, a, a.state);
  h.actionGauge = 0;
}

void OnGaugeRefill(TVH_Fight& fight, const std::string& /*payload*/) {
  fight.sideA[0].actionGauge = action_messages::kFullGauge;
}
