#include "handlers/services/StrongBoxMessages.h"

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/storage/Tmek_ApplyStrongBox.h"
#include "windows/storage/Tmek_SaveStuffForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace strong_box_messages {

constexpr uint8_t kApply = 34, kStored = 35, kList = 36, kFee = 37, kWithdrawn = 38, kRentDue = 39, kDeposit = 40;
constexpr uint32_t kLeastApplyMoney = 3000000;
constexpr size_t kRecordBytes = 7;  // item 16, extra 16, key, count 16
constexpr size_t kNameBytes = 20;

struct TItemRecordOfMessage {
  uint16_t ItemId = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint16_t Count = 0;
};

std::vector<TItemRecordOfMessage> Records(const TPayloadReader& r, size_t offset, uint8_t sub) {
  std::vector<TItemRecordOfMessage> records;
  r.ForEachRecord(offset, kRecordBytes, [&](const TPayloadReader& e) {
    records.push_back({e.Word(0), e.Word(2), e.Byte(4), e.Word(5)});
  });
  const size_t used = offset + records.size() * kRecordBytes;
  if (r.Size() > used)
    WriteErrorLog("opcode 185/" + std::to_string(sub) + ": " + std::to_string(r.Size() - used) +
                  " bytes after the last whole record dropped");
  return records;
}

void Apply() {
  if (Role && Role->Money >= kLeastApplyMoney) {
    GlobalWindowOnce(ApplyStrongBox, "ApplyStrongBox").Show(Tmek_ApplyStrongBox::kRent);
    return;
  }
  Notice("你的金钱不足 申请保险箱需要300万");
}

void Stored(const TPayloadReader& r) {
  const uint32_t money = static_cast<uint32_t>(r.Int32(0));
  if (Role) Role->Money = money;
  for (const TItemRecordOfMessage& e : Records(r, 4, kStored))
    if (Role) Role->ClearMatchingSlots(e.ItemId, static_cast<int16_t>(e.Extra), e.Count, Tqo_Role::kNormal, e.Key);
}

void List(const TPayloadReader& r) {
  auto& records = StageStorage.BankRecords;
  records.clear();
  for (const TItemRecordOfMessage& e : Records(r, 0, kList)) {
    if (records.size() >= TStageStorage::kBankRecords) break;
    records.push_back({e.ItemId, e.Extra, e.Key, e.Count, CutTextAt(ItemNameOf(e.ItemId), kNameBytes)});
  }
  ShowBankWithdrawalList();
}

void Fee(const TPayloadReader& r) {
  const uint16_t item = r.Word(0);
  const auto fee = static_cast<uint32_t>(r.Int32(2));
  if (!SaveStuffForm) {
    WriteErrorLog("opcode 185/37: a storing fee without the deposit window dropped");
    return;
  }
  SaveStuffForm->FeeReply(item, fee);
}

// The list's line of a record (Tags2 holds the record shown by each line).
void RewriteLine(int32_t record, const TBankRecord& entry) {
  if (!Dru_Form) return;
  for (size_t line = 0; line < Dru_Form->Tags2.size() && line < Dru_Form->Lines.size(); ++line)
    if (Dru_Form->Tags2[line] == record)
      Dru_Form->Lines[line] = BankListLine(entry.Name, entry.Count);
}

void Withdrawn(const TPayloadReader& r) {
  const std::vector<TItemRecordOfMessage> records = Records(r, 0, kWithdrawn);
  for (const TItemRecordOfMessage& e : records)
    for (int32_t i = 0; i < e.Count && Role; ++i)
      if (!Role->AddItem(e.ItemId, static_cast<int16_t>(e.Extra), Tqo_Role::kNormal, e.Key)) break;
  const int32_t chosen = StageStorage.ChosenEntry;
  auto& bank = StageStorage.BankRecords;
  if (!records.empty() && chosen >= 1 && static_cast<size_t>(chosen) <= bank.size()) {
    TBankRecord& entry = bank[static_cast<size_t>(chosen) - 1];
    const uint16_t taken = records.back().Count;
    entry.Count = entry.Count > taken ? static_cast<uint16_t>(entry.Count - taken) : 0;
    if (entry.Count != 0) RewriteLine(chosen - 1, entry);
    else entry = TBankRecord{};
  }
  if (Dru_Form && Dru_Form->Shown && Dru_Form->Title == "请选择欲提领物品") Dru_Form->Close();
}

void RentDue(const TPayloadReader& r) {
  const int32_t rent = r.Int32(0);
  if (OKCancelForm)
    OKCancelForm->AskYesNo(rent, "保险箱的月租费将到期 你是否要续缴月租费" + std::to_string(rent) + "元",
                           OnRentRenewAnswered, nullptr);
}

void Deposit() { GlobalWindowOnce(SaveStuffForm, "SaveStuffForm").Show(0); }

}  // namespace strong_box_messages

void OnStrongBoxMessage(uint8_t sub, const std::string& body) {
  using namespace strong_box_messages;
  const TPayloadReader r(body);
  switch (sub) {
    case kApply: return Apply();
    case kStored: return Stored(r);
    case kList: return List(r);
    case kFee: return Fee(r);
    case kWithdrawn: return Withdrawn(r);
    case kRentDue: return RentDue(r);
    case kDeposit: return Deposit();
    default: return;
  }
}

void OnRentRenewAnswered(bool ok, int32_t rent) {
  if (!ok) return;
  // A rent the server sends above 2^31 reads negative: no money check holds
  // it back. The renewal carries its one confirmation byte.
  if (rent < 0 || (Role && Role->Money >= static_cast<uint32_t>(rent))) {
    if (MsgSender) MsgSender->SendStrongBoxRenew(std::string(1, '\x01'));
    return;
  }
  Notice("你的金钱不足 缴月租费失败");
}
