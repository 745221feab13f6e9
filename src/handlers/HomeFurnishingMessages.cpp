#include "handlers/HomeFurnishingMessages.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/HousingMessages.h"
#include "net/TPayloadReader.h"
#include "scene/MapRules.h"
#include "scene/TROV_KBuildingNPC.h"
#include "scene/TROV_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "windows/housing/Tmek_PermitFriListForm.h"
#include "world/HousingWindowHooks.h"
#include "world/Tmek_homeHandle.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"

namespace {

using TTriple = std::array<uint8_t, 3>;

bool OwnMap(uint16_t map) { return SceneCtrl && SceneCtrl->MapNumber == map; }

std::vector<TTriple> TriplesFrom(const TPayloadReader& r, size_t offset) {
  std::vector<TTriple> out;
  r.ForEachRecord(offset, 3, [&](const TPayloadReader& t) { out.push_back({t.Byte(0), t.Byte(1), t.Byte(2)}); });
  return out;
}

void StartOfEditing(const TPayloadReader& r) {
  if (!r.Has(4, 1)) throw TProtocolError("opcode 187/1: no pair count");
  const size_t pairs = r.Byte(4);
  if (!r.Has(5, pairs * 3)) throw TProtocolError("opcode 187/1: a stock pair is cut");
  std::vector<std::pair<int32_t, int32_t>> stock;
  for (size_t n = 0; n < pairs; ++n) stock.emplace_back(r.Byte(5 + 3 * n), r.Word(6 + 3 * n));
  const std::vector<TTriple> holding = TriplesFrom(r, 5 + pairs * 3);
  if (ROV_KDraw) ROV_KDraw->StartEditing(stock, holding);
}

void OnArrangeAnswer(const TPayloadReader& r) {
  if (!r.Has(1, 3)) throw TProtocolError("opcode 187/1: no map or answer");
  if (!OwnMap(r.Word(1))) return;
  switch (r.Byte(3)) {
    case 1:
      StartOfEditing(r);
      break;
    case 2: {
      if (!r.Has(4, 4)) throw TProtocolError("opcode 187/1: no player id");
      if (const Tqo_Man* man = ManOfId(r.Int32(4))) Notice(man->PlayerName() + "正在布置家");
      if (SceneCtrl) SceneCtrl->SceneMode = kHomeViewMode;
      break;
    }
    case 3:
      Notice("您并非屋主及租主,无权布置");
      break;
    default:
      break;
  }
}

void OnLayoutResult(const TPayloadReader& r) {
  if (!r.Has(1, 1)) throw TProtocolError("opcode 187/2: no result");
  if (r.Byte(1) == 1) {
    Notice("布置玩家的家成功");
    if (ROV_KBuildingNPC) ROV_KBuildingNPC->AcceptLayout();
  } else if (r.Byte(1) == 2) {
    Notice("布置玩家的家失败");
  }
}

void OnHomeLayout(const TPayloadReader& r) {
  if (!r.Has(1, 2)) throw TProtocolError("opcode 187/3: no style or instalments");
  if (mek_homeHandle) mek_homeHandle->InstalmentsLeft = r.Byte(2);
  if (ROV_KBuildingNPC) ROV_KBuildingNPC->ApplyLayout(r.Byte(1), TriplesFrom(r, 3));
}

void OnStorageContents(const TPayloadReader& r) {
  if (!r.Has(1, 2)) throw TProtocolError("opcode 187/4: no map");
  if (!OwnMap(r.Word(1))) return;
  std::vector<std::pair<uint16_t, uint16_t>> rows;
  r.ForEachRecord(3, 3, [&](const TPayloadReader& p) { rows.emplace_back(p.Byte(0), p.Word(1)); });
  HousingWindowHooks.ShowStorage(rows);
}

void OnFurnishingPermits(const std::string& payload, const TPayloadReader& r) {
  if (!r.Has(1, 2)) throw TProtocolError("opcode 187/9: no furnishing or flag");
  // Decoded whole before the window changes: a cut list shows nothing.
  const std::vector<std::string> names = DecodePermitNames(payload, 3);
  const size_t number = r.Byte(1);
  int32_t kind = 0;
  if (ROV_KBuildingNPC && number >= 1 && number <= TROV_KBuildingNPC::kRecords)
    kind = ROV_KBuildingNPC->Current()[number - 1].Kind;
  FillPermitList(r.Byte(2), names, kind >= 1 && kind <= 24);
}

}  // namespace

void OnHomeFurnishing(const std::string& payload) {
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  switch (r.SubCode()) {
    case 1: OnArrangeAnswer(r); break;
    case 2: OnLayoutResult(r); break;
    case 3: OnHomeLayout(r); break;
    case 4: OnStorageContents(r); break;
    case 9: OnFurnishingPermits(payload, r); break;
    default: break;
  }
}
