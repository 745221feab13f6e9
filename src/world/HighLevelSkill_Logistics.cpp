// The advanced-skill object's answers to the logistics centre's quantity
// questions.
#include <string>

#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "world/StandardDialogHooks.h"
#include "world/Tmek_HighLevelSkill.h"

namespace {

// The entry the list dialog chose in `list`, nullptr when none.
const Tmek_HighLevelSkill::TLogisticsEntry* ChosenEntry(const std::vector<Tmek_HighLevelSkill::TLogisticsEntry>& list) {
  const int32_t entry = StageStorage.ChosenEntry;
  if (entry < 1 || static_cast<size_t>(entry) > list.size()) return nullptr;
  return &list[static_cast<size_t>(entry) - 1];
}

void Answer(Tmek_HighLevelSkill& skill, const std::vector<Tmek_HighLevelSkill::TLogisticsEntry>& list, const char* kind,
            bool ok, int32_t number) {
  const Tmek_HighLevelSkill::TLogisticsEntry* e = ChosenEntry(list);
  if (!ok || number < 1 || !e) {
    StandardDialogHooks.ReturnToStorageList();
    return;
  }
  if (number > e->Count) {
    if (NoteLog) NoteLog->AddSystemMessage("您没有那么多 " + e->Name + " 请重新输入", 0);
    StandardDialogHooks.ReturnToStorageList();
    return;
  }
  const std::string store = std::string(kind) + " " + std::to_string(StageStorage.ChosenEntry) + " " + std::to_string(number);
  StandardDialogHooks.AskYesNo(number, e->Name + " " + "请问您愿意储存吗",
                               [&skill, store](bool yes, int32_t) {
                                 if (yes) skill.LogisticsStores.push_back(store);
                                 StandardDialogHooks.ReturnToStorageList();
                               },
                               &skill);
}

}  // namespace

void Tmek_HighLevelSkill::DepositQuantityAnswer(bool ok, int32_t number) {
  Answer(*this, DepositCandidates, "deposit", ok, number);
}

void Tmek_HighLevelSkill::OtherQuantityAnswer(bool ok, int32_t number) {
  Answer(*this, OtherLogistics, "other", ok, number);
}
