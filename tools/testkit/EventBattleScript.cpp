#include "testkit/EventBattleScript.h"

#include "testkit/BattleScript.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

bool EventBattleScript::Command(TestGameServer& server, const std::string& text, BattleScript& battles) {
  if (text == "#memory") {
    if (!battles.Command(server, "#battle 14 " + std::to_string(kMemoryMap))) return false;
    // The viewing time empties the verse's list, so its two cells come
    // after it and show with the countdown.
    server.SendFrame(kContest, Byte(kMemoryPhase) + Byte(1));
    server.SendFrame(kContest, Byte(kViewingStarts));
    server.SendFrame(kContest, Byte(kVerseCell) + Byte(4) + Byte(5));
    server.SendFrame(kContest, Byte(kVerseCell) + Byte(6) + Byte(5));
    return true;
  }
  if (text == "#boss") {
    server.SendFrame(kContest, Byte(kBossBanner));
    server.SendFrame(kContest, Byte(kBossCells) + Byte(3) + Byte(3) + Byte(4) + Byte(4) + Byte(5) + Byte(5));
    server.SendFrame(kContest, Byte(kBossCellsExpire));
    return true;
  }
  if (text == "#wargod") {
    if (!battles.Command(server, "#battle " + std::to_string(kWarGodWarKind) + " " +
                                     std::to_string(BattleScript::kBattleMap)))
      return false;
    const std::string own = Le32(static_cast<uint32_t>(server.CharacterId));
    server.SendFrame(kContest, Byte(kWarGod) + Byte(kWarGodTeam) + own + Le16(kTeamValue));
    server.SendFrame(kContest, Byte(kWarGod) + Byte(kWarGodEffect) + Byte(kInvincible));
    server.SendFrame(kContest, Byte(kWarGod) + Byte(kWarGodMarked) + own);
    return true;
  }
  return false;
}

}  // namespace testkit
