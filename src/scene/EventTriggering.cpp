// Event triggering: the hit tests of the map's objects, the trigger with
// its refusals and random encounters, running an object's events, running
// one event (queued at once, decided by the server, or reported while an
// event's fight awaits its result), and the server's decision.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_Draw.h"
#include "scene/TZil_EventPack.h"
#include "scene/TZil_objArray.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/npcs/Tqo_NPCManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int32_t kEventTriggeringEventState = 5;
constexpr uint32_t kEncounterGap = 800;
constexpr uint32_t kShortEncounterGap = 50;

std::string AccountName() { return Session ? Session->Account : std::string(); }

template <class... Args>
std::string Line(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

bool EventTriggeringInRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// The second player status byte of the own map character (merchant bodies).
uint8_t OwnPlayerByte() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerLook() : 0;
}

// The first value of the own character's state record `n` is 23045 or
// 23046, or the own map character has a special form: no object is hit.
bool UntouchableForm() {
  const int32_t first = Role ? Role->StateRecordFirst(7) : 0;
  const Tqo_Man* own = OwnMan();
  return first == 23045 || first == 23046 || (own && own->Transformed);
}

bool InNoGroup() {
  const Tqo_Man* own = OwnMan();
  return !own || own->GroupId == 0;
}

bool LowMemory() { return VH && VH->LowMemory(0); }

bool IsGameMasterCharacter() {
  const Tqo_Man* own = OwnMan();
  return Role && Role->GmFlag && own && IsGameMasterId(own->Id);
}

void AvoidEncounter() {
  if (Role && Role->EncounterState == 0) Role->EncounterState = 1;
}

bool IsFightEffect(const TZil_EventPack& pack, int32_t id) {
  return TZil_EffectTable::ValidId(id) && pack.EffectTable.Items[static_cast<size_t>(id)].EffType == 2;
}

}  // namespace

bool IsTownMap() {
  const Tqo_Man* own = OwnMan();
  const int32_t m = own ? own->MapNo : (SceneCtrl ? SceneCtrl->MapNumber : 0);
  return m == 1000 || EventTriggeringInRange(m, 1800, 1868) || m == 2000 || EventTriggeringInRange(m, 2600, 2655) || m == 3000 ||
         EventTriggeringInRange(m, 3600, 3647) || m == 4000 || EventTriggeringInRange(m, 4700, 4750) || m == 5000 || m == 6000 || m == 7000 ||
         m == 8000 || EventTriggeringInRange(m, 9000, 9099) || m == 9301 || m == 9302;
}

bool IsWorkItem(int32_t item) {
  return EventTriggeringInRange(item, 16121, 16125) || EventTriggeringInRange(item, 44201, 44205) || EventTriggeringInRange(item, 44218, 44222) ||
         EventTriggeringInRange(item, 44226, 44229) || EventTriggeringInRange(item, 55001, 55003) || EventTriggeringInRange(item, 55028, 55048) ||
         EventTriggeringInRange(item, 59601, 59630) || EventTriggeringInRange(item, 59634, 59663) || EventTriggeringInRange(item, 59667, 59696) || item == 44211 ||
         item == 44231;
}

bool IsStaffCharacter(int32_t id) { return id >= kFirstStaffCharacter && id <= kLastStaffCharacter; }

// --- Hit tests ------------------------------------------------------------------------------

bool TZil_EventPack::HitTest(const TZil_Object& o, int32_t x, int32_t y) const {
  return HitTestOf(o, x, y, UntouchableForm());
}

// `untouchable`: the own form touches no object but touch objects (taken
// once per scan).
bool TZil_EventPack::HitTestOf(const TZil_Object& o, int32_t x, int32_t y, bool untouchable, bool byMouse) const {
  if (o.CellX == -1) return false;
  const int32_t s = IsSceneMap ? LBW_SceneHandle::kSceneCell : TZil_Draw::kTile;
  const int64_t dx = int64_t{x} - int64_t{o.CellX} * s;
  const int64_t dy = int64_t{y} - int64_t{o.CellY} * s;
  if (o.objType == 0) {
    if (!(dx >= 0 && dx < o.Width && dy >= 0 && dy < o.Height)) return false;
    // A home door on a home plot leads only into a house the own side may
    // enter.
    const Tqo_Man* own = OwnMan();
    if (IsSceneMap && own && (own->MapNo / 1000 == 21 || own->MapNo / 1000 == 22) && !o.EventIds.empty()) {
      const int32_t m = EventTable.FirstEffectMap(o.EventIds.front(), EffectTable);
      if (byMouse && mek_homeHandle && EventTriggeringInRange(m, 23000, 24999)) {
        mek_homeHandle->DoorHovered = 1;
        mek_homeHandle->HoveredHouseMap = static_cast<int16_t>(m);
      }
      if (m % 100 != 0 && EventTriggeringInRange(m, 23000, 24999) && !(mek_homeHandle && mek_homeHandle->IsHouseMap(m)))
        return false;
    }
    return true;
  }
  if (untouchable) return false;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  return adx < o.Width / 2 && ady < o.Height / 2;
}

int32_t TZil_EventPack::ObjectsAt(int32_t ownX, int32_t ownY, int32_t mouseX, int32_t mouseY,
                                  std::vector<int32_t>& slots) const {
  int32_t result = -1;
  slots.clear();
  if (!Zil_objArray) return result;
  bool scanMouse = false;
  if (!IsSceneMap) {
    const Tqo_SceneCtrl* scene = SceneCtrl;
    if (scene && scene->MapNumber / 100 == 98 && Role && Role->BoatRide != 0 && Zil_Draw &&
        !Zil_Draw->IsShipBlockedAt(mouseX, mouseY))
      scanMouse = true;
    else if (Zil_Draw)
      scanMouse = !Zil_Draw->IsCellBlocked(mouseX / TZil_Draw::kWalkCell, mouseY / TZil_Draw::kWalkCell);
  } else if (SceneHandle) {
    scanMouse = !SceneHandle->IsBlocked(mouseY / LBW_SceneHandle::kSceneCell, mouseX / LBW_SceneHandle::kSceneCell);
  }
  const bool untouchable = UntouchableForm();
  const auto& items = Zil_objArray->Items;
  for (size_t i = 0; i < items.size(); ++i) {
    const TZil_Object& o = items[i];
    if (o.PicId == -1) continue;
    if (scanMouse && o.objType == 0 && HitTestOf(o, mouseX, mouseY, untouchable, true)) result = 1;
    if (HitTestOf(o, ownX, ownY, untouchable)) slots.push_back(static_cast<int32_t>(i));
  }
  return result;
}

// --- The trigger ------------------------------------------------------------------------------

bool TZil_EventPack::Happen(int32_t slot, const TEffectSource& source) {
  if (HappenWatch) HappenWatch(slot, source);
  EventStop = 0;
  const std::string account = AccountName();
  if (WaitDecision) return false;
  if (FWaitResult) {
    WriteLog(Line("TZil_EventPack.Happen(FWaitResult, ObjID=%d)! account=%s", slot, account.c_str()));
    return false;
  }
  if (CloseFight) {
    WriteLog(Line("TZil_EventPack.Happen(CloseFight, ObjID=%d)! account=%s", slot, account.c_str()));
    return false;
  }
  if (SceneCtrl && (SceneCtrl->SceneChanging || SceneCtrl->ChangeRequestPending)) {
    WriteLog(Line("TZil_EventPack.Happen(ObjID=%d, SceChanging=%d, SendChangeScene=%d)! account=%s", slot,
                  SceneCtrl->SceneChanging, SceneCtrl->ChangeRequestPending, account.c_str()));
    return false;
  }
  const int32_t queued = SceneCtrl ? SceneCtrl->EffectCount : 0;
  // An NPC record source has no kind of its own: an NPC click is not
  // refused for a waiting queue, as its map object (kind 2) is not.
  if (queued > 0) {
    if (const TZil_Object* so = source.MapObject(); so && (so->objType == 0 || so->objType == 3)) {
      WriteLog(Line("TZil_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=%d)! account=%s", slot, queued,
                    so->objType, account.c_str()));
      return false;
    }
  }
  if (!Zil_objArray || slot < 0 || slot >= TZil_objArray::kSlots) return false;
  const TZil_Object& o = Zil_objArray->Items[static_cast<size_t>(slot)];
  const Tqo_Man* own = OwnMan();
  bool ran = false;
  switch (o.objType) {
    case 0:
      WriteLog(Line("TZil_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", o.objType, slot, account.c_str()));
      ran = RunEvents(o, source);
      break;
    case 1:
      ran = HappenEncounter(slot, o, source);
      break;
    case 2:
      WriteLog(Line("TZil_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", o.objType, slot, account.c_str()));
      if (own && EventTriggeringInRange(own->MapNo, 17011, 17090)) {
        WriteLog(Line("TZil_EventPack.Happen(objType(1) = %d, ObjID=%d, qo_Mans.MyRole.NowMap=%d)! account=%s",
                      o.objType, slot, own->MapNo, account.c_str()));
      } else if (Role && Role->AllBagsItemCount() > 385 && Role->FourBagsItemCount() > 285) {
        NoticeOnce("身上物品已满");
        return false;
      } else {
        WriteLog(Line("TZil_EventPack.Happen(objType(2) = %d, ObjID=%d)! account=%s", o.objType, slot,
                      account.c_str()));
      }
      ran = RunEvents(o, source);
      break;
    case 3:
      WriteLog(Line("TZil_EventPack.Happen(objType = %d, ObjID=%d)! account=%s", o.objType, slot, account.c_str()));
      if (OwnIsMerchant()) {
        WriteLog(Line("TZil_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", slot, o.objType,
                      OwnPlayerByte(), account.c_str()));
        return false;
      }
      ran = RunEvents(o, TEffectSource::OfSlot(slot));
      break;
    default:
      return false;
  }
  if (ran) FromMonster = o.objType == 3 ? 1 : 0;
  return ran;
}

bool TZil_EventPack::HappenEncounter(int32_t slot, const TZil_Object& o, const TEffectSource& source) {
  const std::string account = AccountName();
  const Tqo_Man* own = OwnMan();
  if (OwnIsMerchant()) {
    WriteLog(Line("TZil_EventPack.Happen(items[%d].objType=%d, FBody=%d)! account=%s", slot, o.objType,
                  OwnPlayerByte(), account.c_str()));
    return false;
  }
  if (own && IsStaffCharacter(own->Id)) {
    WriteLog(Line("TZil_EventPack.Happen(ID=%d)! account=%s", own->Id, account.c_str()));
    return false;
  }
  if (!Role) return false;
  // The distance gate: a walk (or a voyage) since the last encounter.
  if (Role->EncounterState == 0 || Role->EncounterState == 1) {
    const bool first = Role->EncounterState == 0;
    if (first && mek_HighLevelSkill && mek_HighLevelSkill->AutoOn && ProgramRandom(100) > 98)
      return RunEvents(o, source);
    const TDru_BoatManager* ships = Dru_BoatManager;
    if (ships && ships->HasOwnShip() && ships->Sailing && own && ships->OwnShipId == own->Id) {
      if (Dru_BoatManager->SailedDistance < kEncounterGap || ships->VoyageKind() == 7) return false;
      Dru_BoatManager->SailedDistance = 0;
    } else {
      const float gap = first ? kEncounterGap : kShortEncounterGap;
      if (Role->EncounterDistance < gap) return false;
      Role->EncounterDistance = 0;
    }
  }
  if (own && own->Horse && Role->EncounterMode == 1) {
    AvoidEncounter();
    return false;
  }
  const uint8_t shichen = SceneCtrl ? SceneCtrl->Shichen : 0;
  if (Role->StateRecordFirst(2) == 27068 && IsTownMap() && shichen <= 2 && InNoGroup()) {
    AvoidEncounter();
    return false;
  }
  if (Role->TownEncounterFlag && IsTownMap() && InNoGroup()) {
    if (ProgramRandom(1000) <= 5) return RunEvents(o, source);
    AvoidEncounter();
    return false;
  }
  if (ProgramRandom(100) > o.EncounterRate) {
    AvoidEncounter();
    return false;
  }
  if (Role->EncounterMode == 2 && ProgramRandom(100) > 50) return false;
  if (Role->EncounterMode == 3 && ProgramRandom(100) > 70) return false;
  const int32_t v = Role->EncounterItem != 0 ? ItemRecord(Role->EncounterItem).EffectValue(1) : 0;
  int32_t t = 0;
  if (v == 0) t = 50;
  else if (EventTriggeringInRange(v, 1, 1000)) t = 40;
  else if (EventTriggeringInRange(v, 1001, 2000)) t = 30;
  else if (EventTriggeringInRange(v, 2001, 3000)) t = 20;
  else if (EventTriggeringInRange(v, 3001, 4000)) t = 10;
  if (t > ProgramRandom(100)) {
    AvoidEncounter();
    return false;
  }
  return RunEvents(o, source);
}

bool TZil_EventPack::RunEvents(const TZil_Object& object, const TEffectSource& source) {
  PendingObjEvents = object.EventIds;
  for (size_t j = 0; j < PendingObjEvents.size(); ++j) {
    PendingObjIndex = static_cast<int32_t>(j);
    if (Happen1(PendingObjEvents[j], source) || EventStop) return true;
  }
  return false;
}

// --- One event ----------------------------------------------------------------------------------

int32_t TZil_EventPack::DecisionCheckValue(int32_t event) const {
  // An FNV-1a hash over the event's effect ids and their types and codes,
  // kept non-negative.
  if (!TZil_EventTable::ValidId(event)) return 0;
  uint32_t h = 2166136261u;
  auto mix = [&h](uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      h ^= (v >> (8 * i)) & 0xFF;
      h *= 16777619u;
    }
  };
  for (int32_t id : EventTable.Items[static_cast<size_t>(event)].EffectIds) {
    mix(static_cast<uint32_t>(id));
    if (!TZil_EffectTable::ValidId(id)) continue;
    const TZil_Effect& e = EffectTable.Items[static_cast<size_t>(id)];
    mix(e.EffType);
    mix(static_cast<uint32_t>(e.CodeArg));
    mix(static_cast<uint32_t>(e.EventArg));
  }
  return static_cast<int32_t>(h & 0x7FFFFFFF);
}

bool TZil_EventPack::RunEventWays(int32_t event, const TEffectSource& source, bool logged, bool fromRunEvent) {
  const std::string account = AccountName();
  const std::vector<int32_t>& effects = EventTable.Items[static_cast<size_t>(event)].EffectIds;
  PendingEffects.clear();
  SetNpc(source);
  if (NeedDecision) {
    PendingEffects = effects;
    WaitDecision = 1;
    EventStartLock = 1;
    EventStartTime = GameClockMs();
    if (MsgSender) MsgSender->SendStateSet(kEventTriggeringEventState);
    for (int32_t id : PendingEffects) {
      if (IsFightEffect(*this, id) && LowMemory()) {
        WaitDecision = 0;
        EventStartLock = 0;
        EventStartTime = GameClockMs();
        if (MsgSender) MsgSender->SendStateClear(kEventTriggeringEventState);
        return false;
      }
    }
    if (MsgSender)
      MsgSender->SendEventHappened(OwnMapNo(), event, PendingConditions, DecisionCheckValue(event), PendingEffects);
    if (!fromRunEvent) EventStop = 1;
    return true;
  }
  if (FWaitResult) {
    PendingEffects = effects;
    for (int32_t id : PendingEffects) {
      if (IsFightEffect(*this, id) && LowMemory()) {
        if (logged)
          WriteLog(Line("TZil_EventPack.Happen1(FWaitResult: VH.MemoryNotEnough())!　account=%s", account.c_str()));
        return false;
      }
      if (MsgSender) MsgSender->SendEventEffect(OwnMapNo(), event, id);
    }
    if (!fromRunEvent) EventStop = 1;
    return true;
  }
  ScratchEffect.Clear();
  for (int32_t id : effects) {
    if (!TZil_EffectTable::ValidId(id)) {
      WriteErrorLog(Line("event %d: effect %d lies outside the effect table; skipped", event, id));
      continue;
    }
    const TZil_Effect& e = EffectTable.Items[static_cast<size_t>(id)];
    if (e.EffType == 2 && LowMemory()) {
      if (logged) WriteLog(Line("TZil_EventPack.Happen1(VH.MemoryNotEnough())!　account=%s", account.c_str()));
      return false;
    }
    if (fromRunEvent && e.EffType == 27 && e.CodeArg == 35 && !OwnIsMerchant()) {
      if (NoteLog) NoteLog->AddSystemMessage("你不是商人", 0);
      return false;
    }
    if (SceneCtrl) SceneCtrl->AddEffect(source)->Assign(e, event);
  }
  if (!fromRunEvent) EventStop = 1;
  return true;
}

bool TZil_EventPack::Happen1(int32_t event, const TEffectSource& source) {
  const std::string account = AccountName();
  if (event == -1 || !TZil_EventTable::ValidId(event)) {
    WriteLog(Line("TZil_EventPack.Happen1(EventID=%d)! account=%s", event, account.c_str()));
    return false;
  }
  if (EventTable.Items[static_cast<size_t>(event)].Status == 0) {
    WriteLog(Line("TZil_EventPack.Happen1(Zil_Event.EventTable.Items[%d].Status=关)! account=%s", event,
                  account.c_str()));
    return false;
  }
  NeedDecision = 0;
  if (!CheckEventConditions(event)) return false;
  return RunEventWays(event, source, true, false);
}

bool TZil_EventPack::RunEvent(int32_t event, const TEffectSource& source) {
  if (!TZil_EventTable::ValidId(event)) return false;
  NeedDecision = 0;
  if (!CheckEventConditions(event)) return false;
  return RunEventWays(event, source, false, true);
}

void TZil_EventPack::RunMiniGameResultEvent(int32_t result, const TZil_Effect& effect) {
  int32_t event = -1;
  if (result == 1) event = effect.War.SuccessEvent;
  else if (result == 0) event = effect.War.FailureEvent;
  if (event == -1) return;
  const TEffectSource source = SourceObject;
  RunEvent(event, source);
}

void TZil_EventPack::SetNpc(const TEffectSource& source) {
  if (source.IsNil()) return;
  SourceObject = source;
  // A map-object source has no NPC number; its slot stands for it, so a
  // return from a fight finds the NPC standing for that slot.
  if (const Tqo_NPC* npc = source.Npc()) SourceNpcId = static_cast<int16_t>(npc->Number);
  else if (source.Slot() >= 0) SourceNpcId = static_cast<int16_t>(source.Slot());
}

bool TZil_EventPack::MeetsRequirements(const TZil_Object& o) const {
  const Tqo_Man* own = OwnMan();
  if (own && IsStaffCharacter(own->Id)) return false;
  if (UntouchableForm()) return false;
  if (!Role) return false;
  if (o.Req1Code != 0 && !Role->TestAttribute(o.Req1Code, o.Req1Mode, o.Req1Value)) return false;
  if (o.Req2Code == 0) return true;
  return Role->TestAttribute(o.Req2Code, o.Req2Mode, o.Req2Value);
}

bool TZil_EventPack::MeetsRequirementsOf(int32_t slot) const {
  if (!Zil_objArray || slot < 0 || slot >= TZil_objArray::kSlots) return false;
  return MeetsRequirements(Zil_objArray->Items[static_cast<size_t>(slot)]);
}

void TZil_EventPack::SetPendingEffects(int32_t count, const std::string& data) {
  PendingEffects.clear();
  for (size_t at = 0; count > 0 && at + 2 <= data.size(); at += 2, --count) PendingEffects.push_back(ReadWord(data, at));
}

void TZil_EventPack::OnDecisionReply(uint32_t event, const std::string& ids) {
  if (event > 0xFFFF) {
    WaitDecision = 0;
    return;
  }
  const int32_t count = static_cast<int32_t>(ids.size() / 2);
  EventStartLock = 0;
  if (count == 0) {
    // Refused: the object's next events are tried, until one runs or is sent.
    WaitDecision = 0;
    if (MsgSender) MsgSender->SendStateClear(kEventTriggeringEventState);
    const TEffectSource source = SourceObject;
    for (size_t i = static_cast<size_t>(PendingObjIndex) + 1; i < PendingObjEvents.size(); ++i) {
      PendingObjIndex = static_cast<int32_t>(i);
      EventStop = 0;
      Happen1(PendingObjEvents[i], source);
      if (EventStop) return;
    }
    return;
  }
  SetPendingEffects(count, ids);
  if (SceneCtrl) SceneCtrl->QueueEventEffects(static_cast<int32_t>(event));
  WaitDecision = 0;
  if (MsgSender) MsgSender->SendStateClear(kEventTriggeringEventState);
}

void TZil_EventPack::ResetWait() {
  FWaitResult = 0;
  PendingEffects.clear();
  WaitDecision = 0;
}

void TZil_EventPack::RunTestEvent(bool ok, const std::string& text) {
  if (!ok || !IsGameMasterCharacter()) return;
  // Not a number (or a negative one): nothing runs. The event's conditions
  // are tested first, so the server decides an event with conditions as it
  // would for the player.
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != '\0' || n < 0 || !TZil_EventTable::ValidId(static_cast<int32_t>(n))) return;
  Tqo_NPC* first = NPCManager ? NPCManager->NpcAt(0) : nullptr;
  const TEffectSource source = first ? TEffectSource::OfNpc(first) : TEffectSource();
  NeedDecision = 0;
  CheckEventConditions(static_cast<int32_t>(n));
  const uint8_t stop = EventStop;
  RunEventWays(static_cast<int32_t>(n), source, false, true);
  EventStop = stop;
}
