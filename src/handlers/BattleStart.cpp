// The battle start (message 209): the own character stops, the battle
// controller keeps the battle's scene number and war kind and enters the
// battle (a fresh battle model, the rider dismounts), the scene fills the
// battle header (from a war effect of the event pack when the message names
// one) and switches into battle mode.
//
// Least version: the activities a battle interrupts, the per-battle role block and booty, the tool mark, the event counters of war kind 14, the war-mode panel, the battle weather, the sea-battle steps, the windows closed for a battle, the self-made-art wizard, the role's battle grid and the fog layer are not handled yet
#include <cstdint>
#include <string>

#include "battle/TVH.h"
#include "core/Lifetime.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/MapDecorations.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

namespace {

// The 24 bytes of the message.
struct TBattleStart {
  uint16_t SceneNumber = 0;
  int32_t BattleId = 0;
  uint8_t Flag = 0;
  uint8_t Byte1 = 0, Byte2 = 0;
  uint8_t WarKind = 0;
  uint8_t Byte3 = 0, Byte4 = 0;
  int32_t BattleNumber = 0;
  int32_t Value = 0;
  uint16_t Event = 0;
  uint16_t Word = 0;
};

TBattleStart Decode(const std::string& payload) {
  TPayloadReader r(payload);
  TBattleStart m;
  m.SceneNumber = r.Word(0);
  m.BattleId = r.Int32(2);
  m.Flag = r.Byte(6);
  m.Byte1 = r.Byte(7);
  m.Byte2 = r.Byte(8);
  m.WarKind = r.Byte(9);
  m.Byte3 = r.Byte(10);
  m.Byte4 = r.Byte(11);
  m.BattleNumber = r.Int32(12);
  m.Value = r.Int32(16);
  m.Event = r.Word(20);
  m.Word = r.Word(22);
  return m;
}

bool RestrictedBattle(const TBattleStart& m) {
  if (m.WarKind == 3) return m.BattleNumber >= 5609 && m.BattleNumber <= 5708;
  return m.WarKind == 5 || m.WarKind == 15 || m.WarKind == 19;
}

}  // namespace

void OnBattleStart(const std::string& payload) {
  // A member that follows its walking group keeps walking with it, and so
  // does everybody on the maps whose battles start on the move.
  if (Tqo_Man* own = OwnMan()) {
    const bool follows = own->Group && !own->GroupLeader;
    const uint16_t map = SceneCtrl ? SceneCtrl->MapNumber : own->MapNo;
    if (!follows && map != 64 && map != 1744 && map != 1755) own->StopWalking();
  }
  // A short message is a protocol error: nothing below has happened then.
  const TBattleStart m = Decode(payload);
  if (VH) {
    VH->battleNumber = m.SceneNumber;
    VH->battleMapId = m.BattleNumber;
    VH->warKind = m.WarKind;
  }
  if (Role) Role->BattleFlag = RestrictedBattle(m) ? 1 : 0;
  if (VH) VH->EnterBattle();
  if (!SceneCtrl) return;
  if (m.Event == 0)
    SceneCtrl->PrepareServerBattle(m.BattleId, m.Flag != 0, m.Byte1, m.Byte2, m.WarKind, m.Byte3, m.Byte4,
                                   m.BattleNumber, m.Value, m.Word);
  else
    SceneCtrl->PrepareWarBattle(m.BattleId, m.Event, m.Value, m.Byte1, m.Flag, m.BattleNumber, m.WarKind, m.Byte3,
                                m.Byte4, m.Byte2);
  SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  SceneCtrl->BattleKind = m.WarKind;
  // The misty battle of war kind 14 gets its fog once; a second start while
  // the fog still drifts leaves the mark cleared.
  if (VH) VH->FogMark = 0;
  if (m.WarKind == 14 && m.BattleNumber == 645600 && !mek_MovingPic) {
    if (VH) VH->FogMark = 1;
    CreateGlobal(StageLifetime(), mek_MovingPic, "mek_MovingPic");
  }
}
