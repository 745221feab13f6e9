#pragma once
// The portable logistics menu (item 58519): "随 身 物 流" with the logistics
// requests [9E 2A], [9E 2F] (authorise, revoke, list: ExpressKind 1, 2, 3),
// [9E 2C], [9E 28] and leave; see TPortableMenu.
#include <cstdint>

#include "windows/services/TPortableMenu.h"

class Tmek_VIExpress : public TPortableMenu {
 public:
  Tmek_VIExpress();
  bool RunEntry(int32_t index) override;
  void Close() override;
};

extern Tmek_VIExpress* mek_VIExpress;
