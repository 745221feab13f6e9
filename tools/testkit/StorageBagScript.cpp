#include "testkit/StorageBagScript.h"

#include <algorithm>

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace storage_bag_script {
constexpr size_t kHeadBytes = 2, kRecordBytes = 5;
constexpr uint8_t kTokenKind = 34, kCarriedKind = 20;

bool Fault(TestGameServer& server, const char* what, size_t size) {
  server.Faults.push_back(std::string(what) + " of " + std::to_string(size) + " bytes");
  return true;
}

std::string Record(const RoleItem& item) { return Le16(item.id) + Le16(item.extra) + Byte(item.key); }

bool Same(const RoleItem& a, const RoleItem& b) { return a.id == b.id && a.extra == b.extra && a.key == b.key; }

// The records after the request's two head bytes; false when not whole.
bool Records(const std::string& r, std::vector<RoleItem>& out) {
  if (r.size() < kHeadBytes || (r.size() - kHeadBytes) % kRecordBytes != 0) return false;
  const TPayloadReader reader(r);
  reader.ForEachRecord(kHeadBytes, kRecordBytes, [&out](const TPayloadReader& rec) {
    out.push_back({rec.Word(0), rec.Word(2), rec.Byte(4)});
  });
  return true;
}
}  // namespace storage_bag_script

std::vector<RoleItem> StorageBagDemoBagItems() {
  return {{kStorageBagDemoBag, 1, 200}, {kStorageBagDemoCharm, kStorageBagDemoCharmExtra, kStorageBagDemoCharmKey}};
}

std::string StorageBagDemoItemFile() {
  using storage_bag_script::kCarriedKind;
  using storage_bag_script::kTokenKind;
  // The bag itself is a carried item of the third bag; its use opens the
  // store or take-out choice.
  return ItemFileRecord(kStorageBagDemoBag, "百纳袋", kCarriedKind, 0, 0, 5, 1) +
         ItemFileRecord(kStorageBagDemoJade, "寄存玉佩", kTokenKind, 10, 0, 5, 1) +
         ItemFileRecord(kStorageBagDemoCharm, "护身符", kTokenKind, 10, 0, 5, 1);
}

bool StorageBagScript::Handle(TestGameServer& server, const ClientRequest& request) {
  using namespace storage_bag_script;
  const std::string& r = request.request;
  if (r.size() < kHeadBytes || static_cast<uint8_t>(r[0]) != kFamily) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  if (sub == kQuery) {
    if (r.size() != kHeadBytes) return Fault(server, "storage bag query", r.size());
    ++Queries;
    std::string contents(1, static_cast<char>(kContents));
    for (const RoleItem& item : Stored) contents += Record(item);
    server.SendFrame(kReplies, contents);
    return true;
  }
  if (sub != kStore && sub != kTake) return false;
  std::vector<RoleItem> records;
  if (!Records(r, records)) return Fault(server, sub == kStore ? "storage bag store" : "storage bag take-out", r.size());
  std::string reply(1, static_cast<char>(sub == kStore ? kStoredReply : kTakenReply));
  if (sub == kStore) {
    Stores.push_back(records);
    for (const RoleItem& item : records) {
      Stored.push_back(item);
      reply += Record(item);
    }
  } else {
    Takes.push_back(records);
    for (const RoleItem& item : records) {
      const auto held = std::find_if(Stored.begin(), Stored.end(), [&item](const RoleItem& s) { return Same(s, item); });
      if (held == Stored.end()) continue;
      Stored.erase(held);
      reply += Record(item);
    }
  }
  server.SendFrame(kReplies, reply);
  return true;
}

}  // namespace testkit
