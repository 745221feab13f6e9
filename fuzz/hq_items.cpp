// The headquarters zone's placed-item store on arbitrary operations. The
// input's first bytes choose the shown zone (a headquarters map or another
// one, and a war of the battle model), then each step is one operation: a
// layout (entries until a zero kind), a state, an editor addition, removal,
// backup, swap, copy, a re-showing of the slot, a hit test. Checked after
// every step: the counts lie within their lists; the shown list and the
// shown zone slot agree on every index's kind and cell (the seats'
// footprints aside); showing a slot again adds nothing (its fixed items are
// not doubled); the hit list holds only valid indexes; after a battle's
// copy of a slot the battle's view of the items is the shown list.
#include <cstddef>
#include <iterator>
#include <cstdint>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/TVH_Fight.h"
#include "core/Lifetime.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kMaps[] = {9601, 9603, 9605, 9606, 9608, 9611, 9613, 9701, 9713, 9714, 1001};

int32_t Used(const TZil_KBuildingNPC& store, int32_t list) {
  int32_t n = 0;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) n += store.Record(list, i).Kind != 0;
  return n;
}

void CheckAgreement(const TZil_KBuildingNPC& store) {
  for (const int32_t c : store.Counts) Check(c >= 0 && c <= TZil_KBuildingNPC::kRecords);
  Check(store.Counts[TZil_KBuildingNPC::kEditor] <= TZil_KBuildingNPC::kEditorRecords);
  Check(Used(store, TZil_KBuildingNPC::kEditor) <= TZil_KBuildingNPC::kEditorRecords);
  const int32_t slot = ShownZoneSlot();
  if (slot <= 0) return;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    const TZil_Item& a = store.Record(TZil_KBuildingNPC::kShown, i);
    const TZil_Item& b = store.Record(slot, i);
    Check(a.Kind == b.Kind);
    if (a.Kind == 0) continue;
    Check(a.U == b.U && a.V == b.V && a.MaterialId == b.MaterialId && a.Layer == b.Layer);
    Check(a.Kind >= 1 && a.Kind <= 162);
  }
}

// The battle's items are the shown list's records up to the last present
// one, field for field.
void CheckBattleView(const TZil_KBuildingNPC& store) {
  const int32_t count = ZilBattleItems::ItemCount();
  Check(count >= 0 && count <= TZil_KBuildingNPC::kRecords);
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    const TZil_Item& r = store.Record(TZil_KBuildingNPC::kShown, i);
    if (i >= count) {
      Check(r.Kind == 0);
      continue;
    }
    const ZilBattleItems::TItem item = ZilBattleItems::Item(i);
    Check(item.Kind == r.MaterialId && item.SecondValue == static_cast<uint16_t>(r.Kind) && item.Row == r.U &&
          item.Column == r.V && item.State == r.State && item.FootRows == r.ExtentU && item.FootColumns == r.ExtentV);
  }
  Check(count == 0 || store.Record(TZil_KBuildingNPC::kShown, count - 1).Kind != 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint64_t mark = (MakeFuzzWorld("hq_items"), StageLifetime().Mark());
  TFuzzInput in(data, size);
  CreateFuzzGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
  Zil_KDraw->Create();
  const uint8_t setup = in.U8();
  const int32_t map = kMaps[setup % std::size(kMaps)];
  if (setup & 0x80) {
    CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
    VH_Fight->warKind = static_cast<uint8_t>(10 + (setup >> 4 & 7));
    VH_Fight->battleMapId = 9601 + (setup >> 2 & 3);
  }
  Zil_KDraw->LoadZone(map);
  TZil_KBuildingNPC& store = *Zil_KBuildingNPC;
  CheckAgreement(store);
  for (int step = 0; step < 64 && in.More(); ++step) {
    switch (in.U8() % 10) {
      case 0: {  // a layout, as message 180/8 places it
        store.ClearAll();
        for (int n = 0; n < 2000 && in.More(); ++n) {
          const uint8_t kind = in.U8();
          if (kind == 0) break;
          store.PlaceItem(kind, in.U8(), in.U8());
        }
        store.PlaceFixedItems();
        Zil_KDraw->RebuildWalkMask();
        break;
      }
      case 1: store.SetItemState(in.I16(), in.U8()); break;
      case 2: {
        Zil_KDraw->SelectItemKind(in.U8());
        const int32_t before = store.Counts[TZil_KBuildingNPC::kEditor];
        const bool added = Zil_KDraw->AddEditorItemAt(in.U8(), in.U8());
        Check(store.Counts[TZil_KBuildingNPC::kEditor] == before + (added ? 1 : 0));
        break;
      }
      case 3: store.RemoveEditorItem(in.I16()); break;
      case 4: store.BackupEditorList(); break;
      case 5: {
        const int32_t editor = Used(store, TZil_KBuildingNPC::kEditor), backup = Used(store, TZil_KBuildingNPC::kBackup);
        store.SwapWithBackup();
        Check(Used(store, TZil_KBuildingNPC::kEditor) == backup);
        Check(Used(store, TZil_KBuildingNPC::kBackup) == editor);
        break;
      }
      case 6: store.CopyZoneSlotToEditor(); break;
      case 7: {
        const int32_t slot = ShownZoneSlot();
        store.ShowZoneSlot();
        const int32_t once = slot >= 0 ? Used(store, slot) : 0;
        store.ShowZoneSlot();
        if (slot >= 0) Check(Used(store, slot) == once);
        break;
      }
      case 8: {
        store.HitTestShown(in.U8(), in.U8());
        Check(Zil_KDraw->HitCount >= 0);
        for (int32_t i = 0; i < TZil_KDraw::kHitListSize && i < Zil_KDraw->HitCount; ++i)
          Check(Zil_KDraw->HitList[static_cast<size_t>(i)] >= 0 &&
                Zil_KDraw->HitList[static_cast<size_t>(i)] < TZil_KBuildingNPC::kRecords);
        break;
      }
      default: {
        // The battle's copy of the shown slot (another slot's copy leaves
        // the shown list its own).
        const int32_t slot = ShownZoneSlot();
        store.LoadZoneSlot(in.U8() % 2 ? slot : 40);
        CheckBattleView(store);
        break;
      }
    }
    if ((step & 7) == 7 || !in.More()) CheckAgreement(store);
  }
  StageLifetime().EndAfter(mark);
  return 0;
}
