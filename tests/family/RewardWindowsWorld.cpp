#include "RewardWindowsWorld.h"

#include "core/Lifetime.h"
#include "world/rewards/DailyLogin.h"
#include "world/items/ItemTable.h"
#include "world/rewards/TDayLoginItemTBManager.h"
#include "world/role/Tqo_Role.h"

namespace reward_windows_test {

RewardWindowsWorld::RewardWindowsWorld() {
  Role->ArmStrength = 20;
  Role->Constitution = 0;
}

void RewardWindowsWorld::LoadItems(const std::vector<TestItem>& items) {
  std::string file = testkit::ItemFileHeader();
  for (const TestItem& item : items)
    file += testkit::ItemFileRecord(item.id, item.name, item.kind, 0, 0, 0, item.weight);
  data_.Write("Dat\\Item3.dat", file);
  LoadItemTable(0);
  BuildItemIdIndex();
}

void RewardWindowsWorld::LoadSchedule(const std::vector<testkit::DayLoginEntry>& records) {
  data_.Write("DayLoginItem.dat", testkit::DayLoginItemFile(records));
  if (!DayLoginItemTBManager) CreateGlobal(StageLifetime(), DayLoginItemTBManager, "DayLoginItemTBManager");
  DayLoginItemTBManager->Load(data_.File("DayLoginItem.dat"));
}

int32_t RewardWindowsWorld::Today() { return DailyLoginToday(); }

}  // namespace reward_windows_test
