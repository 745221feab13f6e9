#pragma once
// The test game server's storage bag ("百纳袋", item 58276): the role
// carries the bag and a charm to store (StorageBagDemoBagItems; item
// records in StorageBagDemoItemFile); the bag holds three pieces of the
// stored jade at the start.
//
// - The contents query [98 AF] is answered with [184] 177 and the bag's
//   records (5 bytes each: item id, extra, key).
// - A store [98 AD] + records adds the records to the bag (Stored) and is
//   answered with [184] 178 and the records.
// - A take-out [98 AE] + records removes each record the bag holds and is
//   answered with [184] 179 and the records it held.
// A request of these sub-codes whose records are not whole is a fault of
// the run.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

constexpr uint16_t kStorageBagDemoBag = 58276, kStorageBagDemoJade = 45991, kStorageBagDemoCharm = 45992;
constexpr uint16_t kStorageBagDemoCharmExtra = 3;
constexpr uint8_t kStorageBagDemoCharmKey = 150;

std::vector<RoleItem> StorageBagDemoBagItems();
// The jade and the charm (the bag's record is in the inventory demo's file).
std::string StorageBagDemoItemFile();

class StorageBagScript {
 public:
  static constexpr uint8_t kFamily = 0x98, kQuery = 0xAF, kStore = 0xAD, kTake = 0xAE;
  static constexpr uint8_t kReplies = 184, kContents = 177, kStoredReply = 178, kTakenReply = 179;

  // The bag's records and the requests; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);

  // What the bag holds, in order.
  std::vector<RoleItem> Stored = {{kStorageBagDemoJade, 1, 1}, {kStorageBagDemoJade, 1, 2}, {kStorageBagDemoJade, 2, 3}};
  int Queries = 0;
  std::vector<std::vector<RoleItem>> Stores, Takes;
};

}  // namespace testkit
