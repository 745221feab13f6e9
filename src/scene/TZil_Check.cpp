#include "scene/TZil_Check.h"

#include "scene/EventRecords.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

bool ZilCheckCompare(int32_t code, int64_t value, int64_t bound) {
  switch (code) {
    case 1: return value >= bound;
    case 2: return value < bound;
    case 3: return value == bound;
    case 4: return value != bound;
    default: return false;
  }
}

bool TestAttribute(const TKeyValue& a, uint8_t mode) {
  return a.Key <= 255 && Role->TestAttribute(static_cast<uint8_t>(a.Key), mode, a.Value);
}

// Every list entry passes (types 1-4).
bool AllPass(const TZil_Condition& c, uint8_t mode) {
  for (const TKeyValue& a : c.AttrReqs)
    if (!TestAttribute(a, mode)) return false;
  for (const TKeyValue2& s : c.SkillReqs)
    if (!Role->TestSkill(s.Key, mode, s.Value)) return false;
  for (const TKeyValue& i : c.ItemReqs)
    if (!Role->CheckItemCount(i.Key, mode, i.Value)) return false;
  return true;
}

// Some list entry passes (types 11-14).
bool AnyPasses(const TZil_Condition& c, uint8_t mode) {
  for (const TKeyValue& a : c.AttrReqs)
    if (TestAttribute(a, mode)) return true;
  for (const TKeyValue2& s : c.SkillReqs)
    if (Role->TestSkill(s.Key, mode, s.Value)) return true;
  for (const TKeyValue& i : c.ItemReqs)
    if (Role->CheckItemCount(i.Key, mode, i.Value)) return true;
  return false;
}

bool ZilCheckInWindow(int32_t value, uint8_t from, uint8_t to, int32_t shift) {
  if (from != 255 && value < from - shift) return false;
  if (to != 255 && value > to - shift) return false;
  return true;
}

bool ClockWindow(const TZil_Condition& c) {
  if (!SceneCtrl) return false;
  return ZilCheckInWindow(SceneCtrl->Year, c.ClockFrom[0], c.ClockTo[0], 1) &&
         ZilCheckInWindow(SceneCtrl->Month, c.ClockFrom[1], c.ClockTo[1], 1) &&
         ZilCheckInWindow(SceneCtrl->Day, c.ClockFrom[2], c.ClockTo[2], 1) &&
         ZilCheckInWindow(SceneCtrl->Shichen, c.ClockFrom[3], c.ClockTo[3], 0) &&
         ZilCheckInWindow(SceneCtrl->Ke, c.ClockFrom[4], c.ClockTo[4], 0);
}

// The state record each of the nine marks of type 5 is compared with.
constexpr int32_t kMarkRecords[9] = {0, 5, 4, 2, 3, 8, 1, 7, 6};

// Every mark that is not 0 matches its state record: a mark of 1 asks for
// the value 0 (the mark itself becomes 0 first), any other mark for itself.
bool MarksMatch(TZil_Condition& c) {
  for (size_t i = 0; i < c.RoleMarks.size(); ++i) {
    int16_t& mark = c.RoleMarks[i];
    if (mark == 0) continue;
    if (mark == 1) mark = 0;
    const auto value = static_cast<uint16_t>(Role->StateRecordFirst(kMarkRecords[i]));
    if (value != static_cast<uint16_t>(mark)) return false;
  }
  return true;
}

// The number of pets out (state byte 1), of any kind (code 1) or of one.
bool PetsOut(const TZil_Condition& c) {
  const int32_t n = c.Param2 == 1 ? Role->PetsOutCount() : Role->PetsOutOfKind(c.Param2);
  return ZilCheckCompare(c.Param1, n, c.Param4);
}

// Every attribute entry passes the current pet's test in `mode` (1-4).
bool PetAttributes(const TZil_Condition& c, int32_t mode) {
  for (const TKeyValue& a : c.AttrReqs)
    if (!Role->PetTest(a.Key, mode, a.Value)) return false;
  return true;
}

bool OwnShipFlag() {
  const Tqo_Man* own = OwnMan();
  return own && own->ShipFlag != 0;
}

bool InSkillRanges(uint16_t id) {
  return (id >= 5500 && id <= 5505) || (id >= 5507 && id <= 5510) || (id >= 5521 && id <= 5529);
}

// Whether the own character holds a post of the sect `sect`: its leader or
// one of its officers. The post number does not select (every post
// number asks the same).
bool HoldsSectPost(uint16_t sect, int32_t id) {
  if (!FactionManager) return false;
  if (FactionManager->HasLeader(sect, id)) return true;
  for (int32_t pair = 1; pair <= 4; ++pair)
    if (FactionManager->IsOfficer(sect, id, pair)) return true;
  return false;
}

bool Type31(const TZil_Condition& c) {
  switch (c.Param2) {
    case 2: {
      int32_t skills = 0;
      for (const TArt& a : Role->Arts) skills += a.SkillId != 0;
      return skills == Tqo_Role::kArts;
    }
    case 13:
      for (const TArt& a : Role->Arts)
        if (InSkillRanges(a.SkillId) && a.Level >= 300) return true;
      return false;
    case 14: {
      const Tqo_Player* own = OwnPlayer();
      return own && FactionManager && FactionManager->HasLeader(own->SectId, Role->RoleId);
    }
    case 15:
      if (!ControlBarState) return false;
      for (int flag = 0; flag < 18; ++flag)
        if (ControlBarState->SwitchFlags[static_cast<size_t>(flag)] == 0) return false;
      return true;
    case 16: return OwnIsMerchant();
    default: return true;
  }
}

bool Type32(const TZil_Condition& c) {
  if (c.Param2 == 1) {
    const uint16_t profession = Role->Profession();
    if (c.Param3 >= 1 && c.Param3 <= 4 && !ZilCheckCompare(c.Param3, profession, c.Param4)) return false;
    if (profession == 0 || c.Param6 < 1 || c.Param6 > 7) return false;
    const bool holds = HoldsSectPost(profession, Role->RoleId);
    switch (c.Param5) {
      case 1: case 2: case 3: return holds;
      case 4: return !holds;
      default: return true;
    }
  }
  if (c.Param2 == 4) {
    if (c.Param4 < 20000) return false;
    const int32_t hundreds = c.Param4 / 100;
    const uint8_t group = hundreds == 210 ? 1 : hundreds == 220 ? 2 : hundreds == 230 ? 3 : 0;
    const int32_t index = c.Param4 % 100;
    if (index < 0 || index > 10) return false;
    return ZilCheckCompare(c.Param5, Role->PracticeValue(group, static_cast<uint8_t>(index + 1)), c.Param6);
  }
  return true;
}

}  // namespace

bool TZil_Check::Evaluate(TZil_Condition& c) const {
  if (!Role) return false;
  switch (c.CondType) {
    case 1: case 2: case 3: case 4: return AllPass(c, static_cast<uint8_t>(c.CondType - 1));
    case 5: return MarksMatch(c);
    case 6: return ClockWindow(c);
    case 11: case 12: case 13: case 14: return AnyPasses(c, static_cast<uint8_t>(c.CondType - 11));
    case 20: return c.Param2 == 1 ? Role->PetKind() != 0 : Role->PetKind() == c.Param2;
    case 21:
      if (c.Param4 < 1 || c.Param4 > 20) return false;
      return c.Param6 == 0 ? Role->Condition(c.Param4) == 0 : Role->Condition(c.Param4) != 0;
    case 22: return PetsOut(c);
    case 23: case 24: case 25: case 26: return PetAttributes(c, c.CondType - 22);
    case 29: return OwnShipFlag();
    case 30: return !OwnShipFlag();
    case 31: return Type31(c);
    case 32: return Type32(c);
    default: return true;
  }
}
