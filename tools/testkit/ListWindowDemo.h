#pragma once
// The sample data of the shared list window's demo: the friend list of the
// test server's character (the friend who comes online, two scripted
// players on the map and one friend who stays offline), the town teleport
// item the demo role carries (its use asks for the place with the place
// categories) and its item record.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

// The town teleport item (used from the bag it asks for the place).
constexpr uint16_t kDemoTownTeleport = 48022;
// The friend who never comes online in the demo.
constexpr const char* kDemoOfflineFriend = "旧友丙";
constexpr int32_t kDemoOfflineFriendId = 10077;

// The friend file ("prlfile\qv" + id + ".frd"): 好友甲 first (the pet's
// errand looks for him), then 李逍遥, 赵灵儿 and the offline friend.
std::string ListDemoFriendFile();
// The friend names of that file, in its order.
std::vector<std::string> ListDemoFriendNames();
// The teleport item's record, for "Dat\Item4.Dat".
std::string ListDemoItemFile();
// What the demo role carries of it (bag 3).
std::vector<RoleItem> ListDemoBagItems();

}  // namespace testkit
