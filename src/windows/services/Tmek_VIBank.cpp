#include "windows/services/Tmek_VIBank.h"

#include "core/Lifetime.h"
#include "requests/Tqo_MsgSender.h"
#include "ui/StageWindows.h"
#include "windows/storage/LBW_BankHandle.h"
#include "world/role/Tqo_Role.h"

Tmek_VIBank* mek_VIBank = nullptr;

Tmek_VIBank::Tmek_VIBank()
    : TPortableMenu("便 利 钱 庄", {"1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.", "3. 我想寄放物品到钱庄",
                                     "4. 我想领取寄放的物品", "5. 我想汇钱给别人", "6. 我想要离开"}) {}

bool Tmek_VIBank::RunEntry(int32_t index) {
  switch (index) {
    case 0:
      GetBankHandle().AskDeposit();
      return true;
    case 1:
      if (MsgSender) MsgSender->SendOpenBank();
      GetBankHandle().Mode = 0;
      return true;
    case 2:
      if (!Role || !Role->AllowAction()) return false;
      GetBankHandle().OpenBankItemWindow();
      return true;
    case 3:
      if (!Role || !Role->AllowAction()) return false;
      if (MsgSender) MsgSender->SendOpenBank();
      GetBankHandle().Mode = 1;
      return true;
    case 4:
      GetBankHandle().AskRemittanceReceiver();
      return true;
    case 5:
      return true;
    default:
      return false;
  }
}

void Tmek_VIBank::Close() {
  WithdrawWindow(mek_VIBank);
  FreeGlobalLater(mek_VIBank);
}
