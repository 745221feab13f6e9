#pragma once
// The world of the fighter-count and battle-end tests: the character world
// with the message sender, the battle controller, the bottom bar's state,
// an NPC table of a few kinds and a battle entered on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/model/BattleAiServices.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "media/TsoundForm.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TControlBarState.h"
#include "support/CharacterWorld.h"
#include "testkit/WorldTableWriters.h"
#include "world/npcs/NpcTable.h"

namespace battle_end_test {

class BattleEndWorld : public character_test::CharacterWorld {
 protected:
  BattleEndWorld() {
    character_test::MakeSession();
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm", std::vector<std::string>{});
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
    std::string file = testkit::NpcFileHeader();
    for (uint16_t kind : {uint16_t{700}, uint16_t{701}, uint16_t{50003}, uint16_t{60236}})
      file += testkit::NpcFileRecord(kind, "npc" + std::to_string(kind));
    dir.Write("Dat\\Npc3.Dat", file);
    dir.Write("Dat\\Npc4.Dat", testkit::NpcFileHeader());
    LoadNpcTable(0);
    BuildNpcIdIndex();
    AiServiceCalls().clear();
  }
  ~BattleEndWorld() override { AiServiceCalls().clear(); }

  // The NPC row of `kind`: its hit points, maximum and size byte.
  static void SetNpcValues(uint16_t kind, int32_t hp, int32_t maxHp, uint8_t sizeByte) {
    const uint16_t row = NpcIndexOf(kind);
    ASSERT_NE(row, 0) << kind;
    uint8_t* b = NpcTable[row].Bytes;
    for (int i = 0; i < 4; ++i) {
      b[29 + i] = static_cast<uint8_t>(hp >> (8 * i));
      b[37 + i] = static_cast<uint8_t>(maxHp >> (8 * i));
    }
    b[54] = sizeByte;
  }
  TVH_Fight& Enter(uint8_t warKind, int32_t map = 0) {
    VH->warKind = warKind;
    VH->battleMapId = map;
    VH->EnterBattle();
    return *VH_Fight;
  }
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
    out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }
};

}  // namespace battle_end_test
