#include "windows/TZil_Store_Form.h"

#include "windows/ServiceLines.h"
#include "world/TZil_Store.h"

TZil_Store_Form* Zil_Store_Form = nullptr;

void TZil_Store_Form::UpdatePages() {
  ++PageUpdates;
  Record("UpdatePages");
  if (!Zil_Store) return;
  ShowServiceLines("商店", Zil_Store->StateLines(), [](int32_t line) {
    if (Zil_Store && line >= 1) Zil_Store->Buy(static_cast<size_t>(line - 1));
  });
}
