#include "scene/EventRecords.h"

void TZil_War::Clear() {
  WarKind = 0;
  FightId = 0;
  WarByte12 = 0;
  HasWarValue = 0;
  WarValue = 0;
  WarOptions.clear();
  WarSettings.clear();
  Enemies.clear();
  SuccessEvent = FailureEvent = -1;
}

// Field by field, so that a reused record keeps its lists' storage.
void TZil_Effect::Clear() {
  List0.clear();
  EffType = 0;
  List2.clear();
  Byte1 = Byte2 = 0;
  War.Clear();
  EventArg = CodeArg = 0;
  List1.clear();
  DestMap = -1;
  DestX = DestY = 0;
  DestFlag = 0;
  NumA = NumB = -1;
  FlagC = 1;
  IntListA.clear();
  IntListB.clear();
  PairList.clear();
}

void TZil_Effect::Assign(const TZil_Effect& source, int32_t event) {
  *this = source;
  SourceEvent = event;
}

void TZil_Event::Clear() {
  ConditionIds.clear();
  EffectIds.clear();
  Label.fill(0);
  Status = 1;
}

void TZil_Condition::Clear() {
  CondByte = CondType = 0;
  ClockFrom.fill(255);
  ClockTo.fill(255);
  RoleMarks.fill(0);
  Param1 = Param3 = Param5 = -1;
  Param2 = Param4 = Param6 = 0;
  ItemReqs.clear();
  AttrReqs.clear();
  SkillReqs.clear();
}

int32_t TZil_EventTable::FirstEffectMap(int32_t event, const TZil_EffectTable& effects) const {
  if (!ValidId(event)) return 0;
  const TZil_Event& e = Items[static_cast<size_t>(event)];
  if (e.EffectIds.empty() || !TZil_EffectTable::ValidId(e.EffectIds[0])) return 0;
  const TZil_Effect& first = effects.Items[static_cast<size_t>(e.EffectIds[0])];
  return first.EffType == 3 ? first.DestMap : 0;
}
