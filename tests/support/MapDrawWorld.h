#pragma once
// The character world with the map viewport, the session and its connection
// (queues only), the options, the battle module's watch fields and the
// message sender, and a recording draw sink installed for the test.
#include <memory>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "media/Tqo_Mem8bit.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "session/Tqo_GameSet.h"
#include "support/CharacterWorld.h"
#include "support/RecordingSink.h"
#include "testkit/PictureEncoders.h"
#include "world/map/Tqo_MapCtrl.h"

namespace character_test {

// A paletted sheet of that size, every pixel lit.
inline std::unique_ptr<Tqo_Mem8bit> SolidSheet(int width, int height) {
  const std::string bytes =
      testkit::EncodeMem8bit(width, height, 0, 0, std::vector<uint16_t>(static_cast<size_t>(width * height), 0x1234));
  auto sheet = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  sheet->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used);
  return sheet;
}

class MapDrawWorld : public CharacterWorld {
 protected:
  explicit MapDrawWorld(TSessionMaker makeSession = MakeSession) {
    makeSession();
    Session->OwnId = kOwnId;
    CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
    CreateGlobal(ProgramLifetime(), VH, "VH");
    CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
    CreateGlobal(StageLifetime(), Zil_Draw, "Zil_Draw");
    CreateGlobal(StageLifetime(), SceneHandle, "SceneHandle");
    CreateGlobal(StageLifetime(), MapCtrl, "MapCtrl");
    MapCtrl->SetMapSize(4800, 3600);
    Own().MapNo = 1001;
    Own().SetX(1000);
    Own().SetY(1000);
    MapCtrl->CenterOn(1000, 1000);
  }

  // A character on the own map at (x, y).
  Tqo_Man& Placed(int32_t id, int32_t x, int32_t y) {
    Tqo_Man& man = Man(id);
    man.MapNo = 1001;
    man.SetX(x);
    man.SetY(y);
    return man;
  }
  int32_t ViewLeft() const { return MapCtrl->ViewLeft; }
  int32_t ViewTop() const { return MapCtrl->ViewTop; }
  // The character's body pass at the current view.
  void DrawBody(Tqo_Man& man) { man.Draw(ViewLeft(), ViewTop()); }
  // Every queued request, as hex.
  std::vector<std::string> TakeQueued() {
    std::vector<std::string> out;
    for (const std::string& m : Commute->PriorityQueue) out.push_back(testing_support::ToHex(m));
    for (const std::string& m : Commute->NormalQueue) out.push_back(testing_support::ToHex(m));
    Commute->PriorityQueue.clear();
    Commute->NormalQueue.clear();
    return out;
  }

  RecordingSink sink;
  TScopedDrawSink installed{sink};
};

}  // namespace character_test
