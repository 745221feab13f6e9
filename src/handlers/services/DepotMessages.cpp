#include "handlers/services/DepotMessages.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_JewelBox.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

namespace depot_messages {

using TEntry = Tmek_HighLevelSkill::TLogisticsEntry;
constexpr size_t kRecordBytes = 6;
constexpr size_t kDepotRecords = Tmek_HighLevelSkill::kForeignDepotEntries;
constexpr size_t kGrantorBytes = 17, kGrantorNameBytes = 16;

// The 16-bit count at `offset` and that many records after it; a count
// beyond `capacity` or a cut record drops the message.
std::vector<TEntry> RecordsAt(const TPayloadReader& r, size_t offset, size_t capacity, const char* what) {
  const size_t count = r.Word(offset);
  if (count > capacity) throw TProtocolError(std::string(what) + ": more records than the list holds");
  if (!r.Has(offset + 2, count * kRecordBytes)) throw TProtocolError(std::string(what) + ": a record is cut");
  std::vector<TEntry> out;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = offset + 2 + i * kRecordBytes;
    TEntry e;
    e.ItemId = r.Word(at);
    e.Key = static_cast<uint32_t>(e.ItemId) | static_cast<uint32_t>(r.Word(at + 2)) << 16;
    e.Count = r.Word(at + 4);
    e.Name = ItemNameOf(e.ItemId);
    out.push_back(std::move(e));
  }
  return out;
}

void ShowEntries(TLogisticsList list, const std::vector<TEntry>& entries) {
  std::vector<TLogisticsLine> lines;
  for (const TEntry& e : entries) lines.push_back({e.ItemId, e.Count, e.Name});
  ShowLogisticsItems(list, lines);
}

// Result 1 of a transfer: the picked line's count goes down by the pending
// quantity (16-bit, as the server counts) and the open dialog's line shows it.
void TransferDone(std::vector<TEntry>& list) {
  const int32_t line = StageStorage.ChosenEntry;
  if (line < 1 || static_cast<size_t>(line) > list.size() || !mek_HighLevelSkill) return;
  TEntry& e = list[static_cast<size_t>(line) - 1];
  e.Count = static_cast<uint16_t>(static_cast<uint16_t>(e.Count) - mek_HighLevelSkill->PendingCount);
  if (Dru_Form) Dru_Form->SetLineText(line - 1, BankListLine(e.Name, e.Count));
}

void TransferResult(const std::string& fields, const char* done, const char* failed,
                    std::vector<TEntry> Tmek_HighLevelSkill::*list) {
  const uint8_t result = TPayloadReader(fields).Byte(0);
  if (result != 1) {
    Notice(failed);
    return;
  }
  Notice(done);
  if (mek_HighLevelSkill) TransferDone(mek_HighLevelSkill->*list);
}

void JewelNotice(const std::string& fields, const char* lead) {
  const TPayloadReader r(fields);
  const uint16_t item = r.Word(0);
  const uint8_t count = r.Byte(2);
  Notice(std::string(lead) + std::to_string(count) + "颗" + ItemNameOf(item));
  if (MenuHandler) MenuHandler->SetModal(false, nullptr);
  if (mek_JewelBox) {
    WithdrawWindow(mek_JewelBox);
    FreeGlobal(&mek_JewelBox);
  }
}

}  // namespace depot_messages

void OnDepotItems(const std::string& fields) {
  using namespace depot_messages;
  const TPayloadReader r(fields);
  const std::vector<TEntry> entries = RecordsAt(r, 0, kDepotRecords, "opcode 188/46");
  if (entries.empty()) return Notice("物流中心没有任何物品");
  ShowEntries(TLogisticsList::kDepotItems, entries);
}

void OnBankItemsToStore(const std::string& fields) {
  using namespace depot_messages;
  if (mek_HighLevelSkill) mek_HighLevelSkill->DepositCandidates.clear();
  const TPayloadReader r(fields);
  std::vector<TEntry> entries = RecordsAt(r, 0, Tmek_HighLevelSkill::kLogisticsEntries, "opcode 188/48");
  if (entries.empty()) return Notice("钱庄没有任何物品");
  ShowEntries(TLogisticsList::kBankItemsToStore, entries);
  if (mek_HighLevelSkill) mek_HighLevelSkill->DepositCandidates = std::move(entries);
}

void OnForeignDepotItems(const std::string& fields) {
  using namespace depot_messages;
  const TPayloadReader r(fields);
  const int32_t owner = r.Int32(0);
  if (owner < 0) throw TProtocolError("opcode 188/51: a negative owner");
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->OtherLogistics.clear();
    mek_HighLevelSkill->WithdrawalOwner = owner;
  }
  const size_t nameLength = r.Byte(4);
  std::vector<TEntry> entries = RecordsAt(r, 5 + nameLength, kDepotRecords, "opcode 188/51");
  if (entries.empty()) return Notice("此人的物流中心没有任何物品");
  ShowEntries(TLogisticsList::kForeignDepotItems, entries);
  if (mek_HighLevelSkill) mek_HighLevelSkill->OtherLogistics = std::move(entries);
}

void OnDepotStored(const std::string& fields) {
  depot_messages::TransferResult(fields, "已成功把指定的物品放入物流中心", "把指定的物品放入物流中心失败",
                                 &Tmek_HighLevelSkill::DepositCandidates);
}

void OnDepotWithdrawn(const std::string& fields) {
  depot_messages::TransferResult(fields, "已成功把物品放入钱庄", "把指定的物品放入钱庄失败",
                                 &Tmek_HighLevelSkill::OtherLogistics);
}

void OnDepotPermitResult(const std::string& fields) {
  const uint8_t result = TPayloadReader(fields).Byte(0);
  if (result != 1) Notice("设定失败");
  else if (StageStorage.DepotPermitMode == 1) Notice("已成功授权物流中心使用人员");
  else Notice("已成功取消授权物流中心使用人员");
}

void OnDepotGrantors(const std::string& fields) {
  using namespace depot_messages;
  const TPayloadReader r(fields);
  if (mek_HighLevelSkill) mek_HighLevelSkill->Authorisers.clear();
  const size_t count = r.Word(0);
  if (count == 0) return Notice("没有任何人授权给你");
  if (count > Tmek_HighLevelSkill::kAuthorisers) throw TProtocolError("opcode 188/50: more than 20 names");
  if (!r.Has(2, count * kGrantorBytes)) throw TProtocolError("opcode 188/50: a name is cut");
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = 2 + i * kGrantorBytes;
    const size_t length = std::min<size_t>(r.Byte(at), kGrantorNameBytes);
    names.push_back(r.Rest(at + 1).substr(0, length));
  }
  if (mek_HighLevelSkill) mek_HighLevelSkill->Authorisers = names;
  ShowDepotGrantors(names);
}

void OnJewelStored(const std::string& fields) { depot_messages::JewelNotice(fields, "已成功放置"); }

void OnJewelTaken(const std::string& fields) { depot_messages::JewelNotice(fields, "已成功提领"); }
