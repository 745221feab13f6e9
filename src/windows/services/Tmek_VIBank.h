#pragma once
// The portable bank's menu (items 48012 and 48015): "便 利 钱 庄" with the
// bank's deposit, withdrawal, item deposit (when the action gate allows),
// item withdrawal (likewise), remittance and leave; see TPortableMenu.
#include <cstdint>

#include "windows/services/TPortableMenu.h"

class Tmek_VIBank : public TPortableMenu {
 public:
  Tmek_VIBank();
  bool RunEntry(int32_t index) override;
  void Close() override;
};

extern Tmek_VIBank* mek_VIBank;
