#pragma once
// The map's event pack and object slots kept for the whole run of a fuzz
// target, and put back as they were made before each input. Making them
// opens the archives and reads the text tables, and the first load into
// the slots makes thousands of records (2 MB of fresh pages a time under
// the sanitizers), while putting every slot back costs a pass over memory
// already mapped.
//
// The reset puts back every record the loader wrote since (the tables
// keep that bound, Reset), assigns a fresh record to every object slot and
// directory entry that differs from one, and its fresh value to each other
// field a message, a parse or an event run can change; the archives and the two text tables are left,
// since only the constructor loads them. So each input starts from the
// state a new pack would have. A field added to either class changes its
// size, and the checks below then ask for it to be reset here too.
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "core/Lifetime.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"

// A slot table fills fresh what was handed out for writing since its last
// fill. Other records that can be compared are put back only where they
// differ from a fresh one (an input changes a few, and a fresh effect
// allocates).
template <class Records>
void RenewFuzzRecords(Records& records) {
  if constexpr (requires { records.FillFresh(); }) {
    records.FillFresh();
  } else {
    using Record = std::remove_cvref_t<decltype(records[0])>;
    static const Record fresh{};
    for (size_t i = 0; i < records.size(); ++i) {
      if constexpr (std::equality_comparable<Record>) {
        if (records[i] == fresh) continue;
      }
      records[i] = fresh;
    }
  }
}

// Makes Zil_Event and Zil_objArray on the first call (program objects);
// afterwards puts them back to how they were made.
inline void FreshFuzzEvents() {
  static_assert(sizeof(TZil_EventPack) == 1400, "a new field of the event pack: reset it here too");
  static_assert(sizeof(TZil_objArray) == 224, "a new field of the object slots: reset it here too");
  if (!Zil_Event) CreateGlobal(ProgramLifetime(), Zil_Event, "Zil_Event");
  if (!Zil_objArray) CreateGlobal(ProgramLifetime(), Zil_objArray, "Zil_objArray");
  TZil_objArray& objects = *Zil_objArray;
  RenewFuzzRecords(objects.Items);
  objects.ObjCount = 0;
  objects.Placed = TZil_Object{};
  objects.LoadedMap = 0;
  objects.Loads = 0;
  TZil_EventPack& pack = *Zil_Event;
  pack.IsSceneMap = 0;
  pack.SourceNpcId = 0;
  pack.NpcCount = pack.MonsterCount = 0;
  RenewFuzzRecords(pack.NpcDirectory);
  RenewFuzzRecords(pack.MonsterDirectory);
  pack.ScratchCondition = TZil_Condition{};
  pack.ScratchEffect = pack.SpareEffect = TZil_Effect{};
  pack.EventTable.Reset();
  pack.ConditionTable.Reset();
  pack.EffectTable.Reset();
  pack.HappenWatch = nullptr;
  pack.SourceObject = TEffectSource{};
  pack.PendingObjEvents.clear();
  pack.PendingObjIndex = 0;
  pack.DialogueOpen = 0;
  pack.PendingConditions.clear();
  pack.PendingEffects.clear();
  pack.WaitDecision = 0;
  pack.PendingSuccessEvent = pack.PendingFailureEvent = -1;
  pack.NeedDecision = 0;
  pack.EventStop = 0;
  pack.FWaitResult = 0;
  pack.FWaitRandom = 0;
  pack.EventStartLock = 0;
  pack.EventStartTime = 0;
  pack.FromMonster = 0;
  pack.CloseFight = 0;
  pack.RunningEventResets = 0;
}
