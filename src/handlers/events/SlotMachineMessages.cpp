#include "handlers/events/SlotMachineMessages.h"

#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/rewards/TRov_Laba.h"
#include "windows/rewards/TRov_Lotto2.h"
#include "windows/controlbar/Tqo_ControlForm.h"

namespace slot_messages {

// The status notices of the opening and purchase answers (1 is success).
void StatusNotice(uint8_t status) {
  switch (status) {
    case 2: Notice("点数不足"); break;
    case 3: Notice("资格不符"); break;
    case 4: Notice("物品种类不对"); break;
    default: break;
  }
}

}  // namespace slot_messages

void HandleSlotMachineOpened(const TPayloadReader& p) {
  const uint8_t status = p.Byte(1);
  if (status != 1) return slot_messages::StatusNotice(status);
  if (!Rov_Laba) CreateGlobalWindow(Rov_Laba, "Rov_Laba", true);
  Rov_Laba->Show();
}

void HandleSlotMachinePrize(const TPayloadReader& p) {
  const uint16_t item = p.Word(1);
  if (item == 0) return Notice("点数不足");
  if (Rov_Laba) Rov_Laba->BeginSpin(item);
}

void HandleSlotMachineDouble(const TPayloadReader& p) {
  const uint8_t result = p.Byte(3);
  if (Rov_Laba) Rov_Laba->BeginDouble(result);
}

void HandleSlotMachinePurchase(const TPayloadReader& p) {
  const uint8_t status = p.Byte(1);
  if (status == 1) return Notice("购买成功");
  slot_messages::StatusNotice(status);
}

void HandleOnlineSlotCells(const TPayloadReader& p) { LoadOnlineSlotCells(p.Rest(1)); }

void HandleOnlineSlotPrize(const TPayloadReader& p) {
  const uint8_t key = p.Byte(1);
  const uint16_t item = p.Word(2);
  const uint8_t count = p.Byte(4);
  if (RD_Online_Laba) RD_Online_Laba->BeginSpin(key, item, count);
}

void HandleLottoExchangeAmounts(const TPayloadReader& p) {
  const int32_t amounts[4] = {p.Int32(1), p.Int32(5), p.Int32(9), p.Int32(13)};
  if (ControlForm)
    for (size_t c = 0; c < 4; ++c) ControlForm->LottoExchangeAmounts[c + 1] = amounts[c];
  OpenLottoExchange();
}
