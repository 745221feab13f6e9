#include "handlers/HouseStallMessages.h"

#include <cstdint>
#include <string>

#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "world/ItemTable.h"
#include "world/Tqo_PlayerManager.h"
#include "world/Tqo_Role.h"

namespace {

std::string StallPlayerName(int32_t id) {
  const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(id) : nullptr;
  return p ? PlayerName(*p) : std::string();
}

void StallBusy(const std::string& fields) {
  TPayloadReader r(fields);
  Notice(StallPlayerName(r.Int32(0)) + "正在使用此摊位, 其他人不能使用");
}

}  // namespace

void OnPurchaseStallBusy(const std::string& fields) { StallBusy(fields); }
void OnVendingStallBusy(const std::string& fields) { StallBusy(fields); }

void OnSoldToStall(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t money = r.Int32(0);
  if (Role) Role->Money = money;
  Notice("被收购成功 收购总额已付款给你");
}

void OnSellToStallRefused(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t reason = r.Byte(0);
  if (reason == 1) Notice("你的物品数量不足 交易失败");
  else if (reason == 2) Notice("主人身上物品超过负重 交易失败");
}

void OnStallBought(const std::string& fields) {
  TPayloadReader r(fields);
  const int32_t seller = r.Int32(0);
  const uint16_t item = r.Word(4);
  const uint16_t quantity = r.Word(6);
  const int32_t amount = r.Int32(8);
  Notice("你要收购数量" + std::to_string(quantity) + "金额" + std::to_string(amount) + "两的" + ItemNameOf(item) +
         "已成功向" + StallPlayerName(seller) + "收购");
}

void OnVendingSold(const std::string& fields) {
  constexpr size_t kRecordBytes = 5, kMaxRecords = 12;
  TPayloadReader r(fields);
  const int32_t buyer = r.Int32(0);
  const int32_t money = r.Int32(4);
  if (r.RecordCount(8, kRecordBytes) > kMaxRecords) throw TProtocolError("opcode 188/30: a 13th record");
  std::string list;
  r.ForEachRecord(8, kRecordBytes, [&list](const TPayloadReader& rec) { list += ItemNameOf(rec.Word(0)) + " "; });
  Notice(StallPlayerName(buyer) + "已成功向你买入" + list);
  if (Role) Role->Money = money;
}
