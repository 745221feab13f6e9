// The stage controller's small routines that other features share: the
// look-piece hook, the server.ini check and the confession answer.
#include <cstdint>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/SmallRequests.h"
#include "session/TGameSession.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace stage_shared_routines {

constexpr int16_t kSlowingItem = 27173;
constexpr uint8_t kPieceSet = 0, kPieceCleared = 1;
constexpr uint8_t kAnswerYes = 1, kAnswerNo = 2;

struct TItemRange {
  int16_t first, last;
};
// The pieces that carry their own battle commands.
constexpr TItemRange kCommandPieces[] = {{11180, 11184}, {12181, 12185}, {13105, 13109}, {14095, 14099},
                                         {15119, 15123}, {15901, 15906}, {18120, 18124}};

bool IsCommandPiece(int16_t item) {
  for (const TItemRange& r : kCommandPieces)
    if (item >= r.first && item <= r.last) return true;
  return false;
}

}  // namespace stage_shared_routines

void Tqo_StageCtrl::OnLookPieceChanged(const Tqo_Man& man, int16_t itemId, uint8_t mode) {
  using namespace stage_shared_routines;
  // Another player's pieces never slow the own fighter.
  if (&man != OwnMan() || !Session) return;
  if (mode == kPieceSet) {
    // A second set while slowed would save the halved range as the whole.
    if (itemId == kSlowingItem && Session->SlowEffectOn == 0) {
      Session->SlowEffectOn = 1;
      if (VH_Fight) {
        Human& own = VH_Fight->sideA[0];
        Session->UnhalvedMoveRange = own.moveRange;
        if (own.moveRange > 1) own.moveRange = static_cast<uint8_t>(own.moveRange / 2);
      }
    }
    if (VH_Fight && IsCommandPiece(itemId)) VH_Fight->InitCommandButtons();
    return;
  }
  if (mode != kPieceCleared || itemId != kSlowingItem) return;
  Session->SlowEffectOn = 0;
  if (VH_Fight) VH_Fight->sideA[0].moveRange = Session->UnhalvedMoveRange;
  Session->UnhalvedMoveRange = 0;
}

void Tqo_StageCtrl::CheckServerIni() {
  // The file is only opened and closed: a missing one must not keep the
  // player out of the game.
  constexpr int64_t kMostBytes = 1 << 20;
  std::string path;
  if (!platform::FindFile(ProgramPath("server.ini"), path)) {
    WriteErrorLog("server.ini is missing: " + path);
    return;
  }
  std::string bytes, fault;
  if (!platform::ReadBoundedFile(path, kMostBytes, bytes, fault)) WriteErrorLog("server.ini " + fault + ": " + path);
}

void Tqo_StageCtrl::OnConfessionAnswered(bool ok, int32_t playerId) {
  using namespace stage_shared_routines;
  if (playerId == -1) return;
  SendConfessionAnswer(ok ? kAnswerYes : kAnswerNo, playerId);
}
