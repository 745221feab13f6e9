#include "handlers/housing/HolyBeastMessages.h"

#include <vector>

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/HolyBeastRecords.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "windows/headquarters/Trov_NewHoly.h"

namespace holy_beast_messages {

constexpr size_t kStageRecordBytes = 3;
constexpr size_t kFeedingBytes = 8;
constexpr uint8_t kFeedingWithNotices = 54;
constexpr int kNoticeColour = 2;

// The first byte after the beast is its line (0 while not upgraded), the
// second its level within the line.
struct TStageRecord {
  uint8_t Beast = 0;
  uint8_t Line = 0;
  uint8_t Level = 0;
};

}  // namespace holy_beast_messages

void OnHolyBeastStages(const std::string& records) {
  using namespace holy_beast_messages;
  if (records.size() % kStageRecordBytes != 0) throw TProtocolError("holy-beast stage record cut short");
  std::vector<TStageRecord> decoded;
  TPayloadReader r(records);
  r.ForEachRecord(0, kStageRecordBytes, [&decoded](const TPayloadReader& record) {
    decoded.push_back({record.Byte(0), record.Byte(1), record.Byte(2)});
  });
  if (!Session) return;
  for (const TStageRecord& record : decoded) {
    if (record.Beast < 1 || record.Beast > kHeadquartersCount) {
      WriteErrorLog("holy-beast stage record of beast " + std::to_string(record.Beast) + " skipped");
      continue;
    }
    TGameSession::THeadquartersRecord& entry = Session->HeadquartersRecords[record.Beast];
    entry.BeastLine = record.Line;
    entry.Level = record.Level;
    HolyBeastLook(record.Beast);
  }
}

void OnHolyBeastFeeding(uint8_t subCode, const std::string& fields) {
  using namespace holy_beast_messages;
  TPayloadReader r(fields);
  if (!r.Has(0, kFeedingBytes)) throw TProtocolError("holy-beast feeding result cut short");
  const int32_t contribution = r.Int32(0), total = r.Int32(4);
  if (Session) Session->LastFeedContribution = contribution;
  if (const int32_t beast = OwnHeadquartersIndex(); beast != 0) {
    if (Session) {
      Session->HeadquartersRecords[static_cast<size_t>(beast)].FeedValue = total;
      HolyBeastLook(beast);
    }
    if (rov_NewHoly) rov_NewHoly->FeedValue = total;
  }
  if (subCode != kFeedingWithNotices) return;
  Notice("此次贡献喂养值:" + std::to_string(contribution), kNoticeColour);
  Notice("圣兽累计喂养值:" + std::to_string(total), kNoticeColour);
}
