#include "shell/GlobalPointers.h"

#include <iterator>
#include <vector>

#include "shell/Contract.h"
#include "shell/ROV_PhCamera.h"
#include "shell/ScreenshotKey.h"
#include "shell/TApplication.h"
#include "shell/TFal_ForTeststr.h"
#include "shell/TForm1.h"
#include "shell/Tqo_DarkCodeForm.h"
#include "shell/Tqo_LoginForm.h"
#include "shell/Tqo_NewRoleForm.h"
#include "shell/Tqo_StageCtrl.h"
#include "windows/ViewGlobalPointers.h"

namespace {

const TGlobalPointer kControlGlobalPointers[] = {
    QO_GLOBAL(Application),
    QO_GLOBAL(DarkCodeForm),
    QO_GLOBAL(Fal_ForTeststr),
    QO_GLOBAL(Form1),
    QO_GLOBAL(Form2),
    QO_GLOBAL(LoginForm),
    QO_GLOBAL(NewRoleForm),
    QO_GLOBAL(PhCamera),
    QO_GLOBAL(ScreenshotKey),
    QO_GLOBAL(StageCtrl),
};

}  // namespace

std::span<const TGlobalPointer> GlobalPointers() {
  static const std::vector<TGlobalPointer> table = [] {
    std::vector<TGlobalPointer> all(ViewGlobalPointers().begin(), ViewGlobalPointers().end());
    all.insert(all.end(), std::begin(kControlGlobalPointers), std::end(kControlGlobalPointers));
    return all;
  }();
  return table;
}

std::vector<std::string> HeldGlobalPointers() { return HeldGlobalPointers(GlobalPointers()); }
