#include "testkit/ListWindowDemo.h"

#include "session/ContactFiles.h"
#include "testkit/PetErrandScript.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace list_window_demo {

struct TDemoFriend {
  const char* Name;
  int32_t Id;
};

std::vector<TDemoFriend> Friends() {
  return {{PetErrandScript::kFriendName, static_cast<int32_t>(PetErrandScript::kFriendId)},
          {"李逍遥", 10002},
          {"赵灵儿", 10003},
          {kDemoOfflineFriend, kDemoOfflineFriendId}};
}

}  // namespace list_window_demo

std::string ListDemoFriendFile() {
  std::vector<TFriendRecord> records;
  for (const list_window_demo::TDemoFriend& f : list_window_demo::Friends()) {
    TFriendRecord r;
    r.Tag = "__";
    r.Name = f.Name;
    r.NameLength = static_cast<uint8_t>(r.Name.size());
    r.Id = f.Id;
    records.push_back(r);
  }
  return EncodeFriendFile(records);
}

std::vector<std::string> ListDemoFriendNames() {
  std::vector<std::string> names;
  for (const list_window_demo::TDemoFriend& f : list_window_demo::Friends()) names.emplace_back(f.Name);
  return names;
}

std::string ListDemoItemFile() { return ItemFileRecord(kDemoTownTeleport, "回城符", 20, 100, 0, 0, 1); }

std::vector<RoleItem> ListDemoBagItems() { return {{kDemoTownTeleport, 1, 200}}; }

}  // namespace testkit
