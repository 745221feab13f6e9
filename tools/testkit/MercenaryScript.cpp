#include "testkit/MercenaryScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace testkit {

std::string MercenaryScript::Record(const Mercenary& m) {
  return Byte(m.KindNumber) + Byte(static_cast<int>(m.Name.size())) + m.Name + Byte(m.Level) +
         Le32(static_cast<uint32_t>(m.Exp)) + Le32(static_cast<uint32_t>(m.Hp)) + Le32(static_cast<uint32_t>(m.MaxHp)) +
         Byte(m.Mode);
}

bool MercenaryScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (r.size() < 2) return false;
  const uint8_t family = static_cast<uint8_t>(r[0]), sub = static_cast<uint8_t>(r[1]);
  if (family == kHouseFamily) {
    if (sub != kHousePurchase) return false;
    HousePurchases.push_back(r);
    return true;
  }
  if (family != kFamily) return false;
  switch (sub) {
    case kCollectList: {
      ++CollectLists;
      std::string list = Byte(kListShown) + Byte(static_cast<int>(LeftMercenaries.size()));
      for (const Mercenary& m : LeftMercenaries) list += Record(m);
      server.SendFrame(kMercenaryMessage, list);
      return true;
    }
    case kFollowing:
      ++FollowingRequests;
      server.SendFrame(kMercenaryMessage, Byte(kListShown) + Byte(1) + Record(Following));
      return true;
    case kHire: Hires.push_back(r); return true;
    case kCollect: Collects.push_back(r); return true;
    case kDismiss: Dismissals.push_back(r); return true;
    case kMode: Modes.push_back(r); return true;
    default: return false;
  }
}

}  // namespace testkit
