#include "handlers/contests/PrizeHeroMessages.h"

#include <cstdint>
#include <vector>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/StringTables.h"
#include "ui/StageWindows.h"
#include "windows/contests/Tqo_PrizeForm.h"
#include "windows/contests/Trov_SelectNpcRole.h"

namespace prize_hero_messages {

constexpr uint8_t kLateStatus = 9, kNotPlacedStatus = 10;
constexpr size_t kRecordBytes = 5;
constexpr int kTakenColour = 2;
const char kLate[] = "选择奖品之时限已过";
const char kNotPlaced[] = "你不是前三名";
// The word for choosing in the client's own text (right in both sets).
const char kChoose[] = "选择";
const char kTakenTail[] = "失败,已有人使用";

struct TRoleRecord {
  int32_t Id = 0;
  int32_t Role = 0;
};

// The whole (id, role) records from `offset`, at most one per team slot.
std::vector<TRoleRecord> RoleRecords(const TPayloadReader& r, size_t offset) {
  std::vector<TRoleRecord> records;
  r.ForEachRecord(offset, kRecordBytes, [&records](const TPayloadReader& record) {
    if (records.size() < Tqo_SceneCtrl::kTeamSlotCount) records.push_back({record.Int32(0), record.Byte(4)});
  });
  return records;
}

// The team slots, or nullptr (logged) outside the game stage.
std::array<Tqo_SceneCtrl::TTeamSlot, Tqo_SceneCtrl::kTeamSlotCount>* TeamSlots(const char* what) {
  if (SceneCtrl) return &SceneCtrl->TeamSlots;
  WriteErrorLog(std::string("opcode 169/") + what + ": no scene for the team slots; dropped");
  return nullptr;
}

void FillSlots(std::array<Tqo_SceneCtrl::TTeamSlot, Tqo_SceneCtrl::kTeamSlotCount>& slots,
               const std::vector<TRoleRecord>& records) {
  for (size_t i = 0; i < records.size(); ++i) slots[i] = {records[i].Id, records[i].Role};
}

}  // namespace prize_hero_messages

void OnPrizeOrder(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t row = r.Byte(0);
  const uint8_t status = r.Byte(1);
  if (status == prize_hero_messages::kLateStatus) {
    Notice(prize_hero_messages::kLate);
    return;
  }
  if (status == prize_hero_messages::kNotPlacedStatus) {
    Notice(prize_hero_messages::kNotPlaced);
    return;
  }
  std::vector<uint16_t> items;
  r.ForEachRecord(2, 2, [&items](const TPayloadReader& item) {
    if (items.size() < Tqo_PrizeForm::kMostReceived) items.push_back(item.Word(0));
  });
  ShowPrizeOrder(row, items);
}

void OnHeroRolesOpened(const std::string& fields) {
  using namespace prize_hero_messages;
  auto* slots = TeamSlots("21");
  if (!slots) return;
  const TPayloadReader r(fields);
  const std::vector<TRoleRecord> records = RoleRecords(r, 0);
  FillSlots(*slots, records);
  if (Rov_SelectNpcRole) return;
  int32_t named = 0;
  for (const TRoleRecord& record : records) named += record.Id != 0 ? 1 : 0;
  CreateGlobalWindow(Rov_SelectNpcRole, "Rov_SelectNpcRole", false);
  Rov_SelectNpcRole->Show(named == 1 ? 1 : 0);
}

void OnHeroRolesUpdated(const std::string& fields) {
  using namespace prize_hero_messages;
  auto* slots = TeamSlots("22");
  if (!slots) return;
  const TPayloadReader r(fields);
  for (const TRoleRecord& record : RoleRecords(r, 0))
    for (Tqo_SceneCtrl::TTeamSlot& slot : *slots)
      if (slot.Id >= 0 && slot.Id == record.Id) {
        slot.Role = record.Role;
        break;
      }
}

void OnHeroRoleTaken(const std::string& fields) {
  using namespace prize_hero_messages;
  const TPayloadReader r(fields);
  const int32_t role = r.Byte(0);
  if (role < 1 || role > Trov_SelectNpcRole::kRoles) return;
  Notice(std::string(kChoose) + " " + Trov_SelectNpcRole::RoleName(role) + kTakenTail, kTakenColour);
}

void OnHeroRolesRewritten(const std::string& fields) {
  using namespace prize_hero_messages;
  auto* slots = TeamSlots("24");
  if (!slots) return;
  const TPayloadReader r(fields);
  r.Byte(0);  // skipped, but it must be there
  slots->fill({});
  FillSlots(*slots, RoleRecords(r, 1));
}
