#include "handlers/world/FighterSwitchMessages.h"

#include <vector>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "world/battle/FighterSwitches.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr size_t kFighterSwitchRecordBytes = 6;
constexpr uint8_t kModeMark = 3, kFirstStatusMark = 4, kLastStatusMark = 10;
constexpr uint8_t kStatusMarkToSwitchWord = 17;

struct TFighterSwitchRecord {
  int32_t id = 0;
  uint8_t mark = 0;
  uint8_t value = 0;
};

void ApplyFighterSwitchRecord(const TFighterSwitchRecord& rec) {
  Tqo_Man* man = ManOfId(rec.id);
  if (!man || rec.mark < 1 || rec.mark > kLastStatusMark) return;
  const uint8_t on = rec.value == 1 ? 1 : 0;
  const bool own = man->IsOwn();
  if (rec.mark < kModeMark) {
    man->MarkFlags[rec.mark - 1u] = on;
  } else if (rec.mark == kModeMark) {
    if (!own) man->MarkFlags[kModeMark - 1u] = on;
    SetFighterModeById(rec.id, rec.value);
  } else {
    man->BattleStatusBytes[static_cast<size_t>(rec.mark - kFirstStatusMark)] = on;
    if (!own) SetFighterSwitchById(rec.id, rec.value, static_cast<uint8_t>(rec.mark + kStatusMarkToSwitchWord));
  }
}

}  // namespace

void OnFighterSwitches(const std::string& body) {
  const TPayloadReader r(body);
  std::vector<TFighterSwitchRecord> records;
  records.reserve(r.RecordCount(0, kFighterSwitchRecordBytes));
  r.ForEachRecord(0, kFighterSwitchRecordBytes, [&records](const TPayloadReader& rec) {
    records.push_back({rec.Int32(0), rec.Byte(4), rec.Byte(5)});
  });
  if (body.size() % kFighterSwitchRecordBytes != 0)
    WriteErrorLog("opcode 185/29: a cut record of " + std::to_string(body.size() % kFighterSwitchRecordBytes) +
                  " bytes left unread");
  for (const TFighterSwitchRecord& rec : records) ApplyFighterSwitchRecord(rec);
}
