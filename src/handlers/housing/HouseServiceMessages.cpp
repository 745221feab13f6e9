#include "handlers/housing/HouseServiceMessages.h"

#include <cstdint>
#include <string>

#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/housing/Tmek_Game_BoardForm.h"
#include "world/items/ItemTable.h"
#include "world/StandardDialogHooks.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/housing/Tmek_homeHandle.h"
#include "world/role/Tqo_Role.h"

namespace house_service_messages {

constexpr uint8_t kDone = 1, kRefused = 2;

// A 32-bit amount the server never sends negative.
int32_t AmountAt(const TPayloadReader& r, size_t offset, const char* what) {
  const int32_t amount = r.Int32(offset);
  if (amount < 0) throw TProtocolError(std::string(what) + ": a negative amount");
  return amount;
}

void AskFee(const std::string& fields, const char* what, const std::string& lead, const char* question,
            void (*accepted)()) {
  const int32_t fee = AmountAt(TPayloadReader(fields), 0, what);
  StandardDialogHooks.AskYesNo(
      0, lead + std::to_string(fee) + " 两" + question,
      [accepted](bool ok, int32_t) {
        if (ok) accepted();
      },
      TDialogOwner{});
}

void PriceResult(const std::string& fields, const char* what, const char* done, const char* refused) {
  const TPayloadReader r(fields);
  const int32_t price = AmountAt(r, 0, what);
  const uint8_t result = r.Byte(4);
  if (result == kDone) Notice(std::string(done) + std::to_string(price) + " 两");
  else if (result == kRefused) Notice(refused);
  else Notice(std::string());
}

// Result and money of 42 and 43; the money is checked for every result.
struct TPaidResult {
  uint8_t Result;
  int32_t Money;
};
TPaidResult PaidResultOf(const std::string& fields, const char* what) {
  const TPayloadReader r(fields);
  const uint8_t result = r.Byte(0);
  return {result, AmountAt(r, 1, what)};
}

void SetMoney(int32_t money) {
  if (Role) Role->Money = static_cast<uint32_t>(money);
}

}  // namespace house_service_messages

void OnGameFeeAsk(const std::string& fields) {
  house_service_messages::AskFee(fields, "opcode 188/38", "小游戏,需要要花银两 ", "是否要使用？", [] {
    if (MsgSender) MsgSender->SendGameFeeAccepted();
  });
}

void OnRestFeeAsk(const std::string& fields) {
  house_service_messages::AskFee(fields, "opcode 188/39", "休息要花银两 ", "是否要休息？", [] {
    if (MsgSender) MsgSender->SendRestFeeAccepted();
  });
}

void OnBoardPriceResult(const std::string& fields) {
  house_service_messages::PriceResult(fields, "opcode 188/40", "设定棋盘价格成功 一次", "设定棋盘价格失败");
}

void OnBedPriceResult(const std::string& fields) {
  house_service_messages::PriceResult(fields, "opcode 188/41", "设定床的价格成功 一次", "设定床的价格失败");
}

void OnRestResult(const std::string& fields) {
  using namespace house_service_messages;
  constexpr int32_t kRestCursor = 15;
  const TPaidResult paid = PaidResultOf(fields, "opcode 188/42");
  if (paid.Result == kRefused) {
    SetMoney(paid.Money);
    Notice("钱不够休息失败");
    return;
  }
  if (paid.Result != kDone) return;
  SetMoney(paid.Money);
  Notice("过夜休息...");
  if (MsgSender) MsgSender->SendRestBegun();
  if (SceneCtrl) SceneCtrl->RestStartTime = GameClockMs();
  Resting = 1;
  RestRecovering = 1;
  if (Cursor) {
    Cursor->LoadCursorFile(1, kRestCursor, "cursor\\cur40_02.ani");
    Cursor->SetKind(kRestCursor);
    Cursor->SetActionMode(true);
  }
  if (ControlForm && ControlForm->ChatEditor && MenuHandler) MenuHandler->SetFocus(ControlForm->ChatEditor);
}

void OnGameBoardResult(const std::string& fields) {
  using namespace house_service_messages;
  const TPaidResult paid = PaidResultOf(fields, "opcode 188/43");
  if (paid.Result == kDone) {
    SetMoney(paid.Money);
    OpenGameBoard();
  } else if (paid.Result == kRefused) {
    SetMoney(paid.Money);
    Notice("钱不够,不能使用");
  }
}

void OnSafeBoxOwned(const std::string&) {
  if (mek_HighLevelSkill) mek_HighLevelSkill->HasStrongBox = 1;
}

void OnPorterDelivery(const std::string& fields) {
  constexpr uint16_t kWorkConsumable = 28007;
  constexpr uint16_t kWorkTools[] = {45001, 45007, 45010, 45401, 45403, 45421, 45423};
  constexpr int32_t kConsumableUnits = 5, kToolUnits = 3;
  constexpr int32_t kPlacedSlots = 400;
  const uint16_t item = TPayloadReader(fields).Word(0);
  int32_t count = 0;
  if (item == kWorkConsumable) count = kConsumableUnits;
  for (uint16_t tool : kWorkTools)
    if (item == tool) count = kToolUnits;
  Notice("脚夫帮你送来" + std::to_string(count) + "个" + ItemNameOf(item));
  if (!Role) return;
  Role->ChangeItemAmount(item, count, 0);
  if (item == kWorkConsumable) Role->PlaceItemOnShortcuts(kWorkConsumable, kPlacedSlots);
}
