#include "windows/services/Tmek_VIExpress.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"

Tmek_VIExpress* mek_VIExpress = nullptr;

namespace vi_express {

// What the authorised-player list answering [9E 2F] is for.
void AskAuthorised(uint8_t purpose) {
  if (MsgSender) MsgSender->SendExpress2F();
  if (mek_HighLevelSkill) mek_HighLevelSkill->ExpressKind = purpose;
}

}  // namespace vi_express

Tmek_VIExpress::Tmek_VIExpress()
    : TPortableMenu("随 身 物 流", {"1. 存放物品.", "2. 授权可领取物品的玩家.", "3. 取消授权可领取物品的玩家",
                                     "4. 领取其他玩家寄放的物品", "5. 查询已寄放物品", "6. 查询授权人名单",
                                     "7. 我想要离开"}) {}

bool Tmek_VIExpress::RunEntry(int32_t index) {
  switch (index) {
    case 0:
      if (MsgSender) MsgSender->SendExpress2A();
      return true;
    case 1:
      vi_express::AskAuthorised(1);
      return true;
    case 2:
      vi_express::AskAuthorised(2);
      return true;
    case 3:
      if (MsgSender) MsgSender->SendExpress2C();
      return true;
    case 4:
      if (MsgSender) MsgSender->SendExpress28();
      return true;
    case 5:
      vi_express::AskAuthorised(3);
      return true;
    case 6:
      return true;
    default:
      return false;
  }
}

void Tmek_VIExpress::Close() {
  WithdrawWindow(mek_VIExpress);
  FreeGlobalLater(mek_VIExpress);
}
