#pragma once
// The portable escort menu (item 58518): "随 身 镖 局" with consigning and
// asking for the consignments waiting (both when the action gate allows; an
// escort session already open keeps its mode) and leave; see TPortableMenu.
#include <cstdint>

#include "windows/services/TPortableMenu.h"

class Tmek_VIBodyGuard : public TPortableMenu {
 public:
  Tmek_VIBodyGuard();
  bool RunEntry(int32_t index) override;
  void Close() override;
};

extern Tmek_VIBodyGuard* mek_VIBodyGuard;
