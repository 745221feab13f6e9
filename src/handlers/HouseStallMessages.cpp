#include "handlers/HouseStallMessages.h"

#include "core/FileLog.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "windows/housing/Tmek_RegraterForm.h"
#include "world/Tmek_homeHandle.h"
#include "world/Tqo_Role.h"

namespace {

constexpr size_t kOfferRecordBytes = 9;
constexpr uint8_t kSlots = 12;

void SetMoney(int32_t money) {
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

bool SlotInRange(uint8_t slot) { return slot >= 1 && slot <= kSlots; }

}  // namespace

void OnPurchaseOrders(const std::string& fields) {
  if (fields.size() % kOfferRecordBytes != 0) throw TProtocolError("opcode 188/17: a purchase record is cut");
  if (!mek_RegraterForm) CreateGlobalWindow(mek_RegraterForm, "mek_RegraterForm", false);
  Tmek_RegraterForm& stall = *mek_RegraterForm;
  TPayloadReader r(fields);
  size_t dropped = 0;
  bool show = true;
  for (size_t at = 0; at < fields.size(); at += kOfferRecordBytes) {
    const int32_t sum = r.Int32(at + 5);
    if (sum < 0) {
      WriteErrorLog("opcode 188/17: a negative sum ends the purchase list");
      show = false;
      break;
    }
    if (!stall.AppendOffer(r.Byte(at), r.Word(at + 1), r.Word(at + 3), sum)) ++dropped;
  }
  if (dropped > 0) WriteErrorLog("opcode 188/17: " + std::to_string(dropped) + " purchase records past twelve dropped");
  if (show) stall.Show();
}

void OnPurchaseOrderResult(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 10)) throw TProtocolError("opcode 188/18: the offer answer is cut");
  const uint8_t ok = r.Byte(0), slot = r.Byte(1);
  if (!SlotInRange(slot)) throw TProtocolError("opcode 188/18: a slot outside 1-12");
  const int32_t money = r.Int32(6);
  const int64_t before = Role ? static_cast<int64_t>(Role->Money) : 0;
  if (mek_RegraterForm) {
    if (ok == 1) {
      mek_RegraterForm->AcceptOffer(slot, r.Word(2), r.Word(4), before, money);
    } else {
      mek_RegraterForm->FreeSlot(slot);
    }
  } else {
    WriteErrorLog("opcode 188/18: no purchase stall open, only the money taken");
  }
  SetMoney(money);
}

void OnPurchaseOrderRemoved(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 5)) throw TProtocolError("opcode 188/19: the withdrawal is cut");
  const uint8_t slot = r.Byte(0);
  if (!SlotInRange(slot)) throw TProtocolError("opcode 188/19: a slot outside 1-12");
  if (mek_RegraterForm) {
    const uint16_t chosen = mek_homeHandle ? static_cast<uint16_t>(mek_homeHandle->WantedItemId) : 0;
    mek_RegraterForm->WithdrawOffer(slot, chosen);
  } else {
    WriteErrorLog("opcode 188/19: no purchase stall open, only the money taken");
  }
  SetMoney(r.Int32(1));
}

void OnGameBoardAnswer(const std::string& fields) {
  TPayloadReader r(fields);
  if (!r.Has(0, 5)) throw TProtocolError("opcode 188/43: the game board answer is cut");
  const uint8_t result = r.Byte(0);
  SetMoney(r.Int32(1));
  if (result == 1) {
    OpenGameBoard();
  } else if (result == 2) {
    Notice("钱不够,不能使用");
  }
}
