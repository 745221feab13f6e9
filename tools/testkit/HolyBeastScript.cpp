#include "testkit/HolyBeastScript.h"

#include "net/TPayloadReader.h"
#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

const char* const HolyBeastScript::kFeedUnitText = "每单位喂养金额:";

namespace {
constexpr size_t kHolyBeastQueryBytes = 2, kHolyBeastAmountBytes = 6, kHolyBeastItemFeedBytes = 6;
constexpr uint8_t kHolyBeastHeldSites = 1;
}  // namespace

void HolyBeastScript::Send(TestGameServer& server, uint8_t opcode, const std::string& payload) {
  Sent.emplace_back(opcode, payload);
  server.SendFrame(opcode, payload);
}

void HolyBeastScript::SendFeedResult(TestGameServer& server, uint8_t subCode, int32_t contribution) {
  Send(server, kContest, Byte(subCode) + Le32(static_cast<uint32_t>(contribution)) + Le32(static_cast<uint32_t>(FeedTotal)));
}

void HolyBeastScript::Start(TestGameServer& server) {
  Send(server, kRoleFlags, Byte(kSiteHolders) + Byte(kHolyBeastHeldSites) + Le16(kScriptedGuildId));
  Send(server, kContest, Byte(kStages) + Byte(kBeast) + Byte(kLine) + Byte(kLevel));
}

bool HolyBeastScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (request.Opcode() != kFamily || r.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(r[1]);
  const TPayloadReader reader(r);
  const auto fault = [&server, &r](const char* what) {
    server.Faults.push_back(std::string(what) + " of " + std::to_string(r.size()) + " bytes");
    return true;
  };
  switch (sub) {
    case kQuery:
      if (r.size() != kHolyBeastQueryBytes) return fault("holy-beast query");
      ++Queries;
      SendFeedResult(server, kFed, 0);
      return true;
    case kItemFeed: {
      if (r.size() != kHolyBeastItemFeedBytes) return fault("holy-beast item feeding");
      const uint16_t item = reader.Word(2), count = reader.Word(4);
      ItemFeedings.emplace_back(item, count);
      const int32_t contribution = count * kFeedPerItem;
      FeedTotal += contribution;
      SendFeedResult(server, kFedNoticed, contribution);
      return true;
    }
    case kFeedUnit: {
      if (r.size() != kHolyBeastAmountBytes) return fault("feeding unit");
      const int32_t amount = reader.Int32(2);
      FeedUnits.push_back(amount);
      server.SendTextNotice(kFeedUnitText + std::to_string(amount));
      SendFeedResult(server, kFed, 0);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace testkit
