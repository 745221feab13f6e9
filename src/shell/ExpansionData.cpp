#include "shell/ExpansionData.h"

#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "text/SystemLocale.h"

StartupStep RequireExpansionData() {
  if (CheckExpansionData()) return StartupStep::GoOn();
  // Each character set names its own edition of the expansion; the text is
  // shown as the player's system reads it.
  ShowLocalizedMessage(IsSimplifiedChinese(false) ? "版本错误，请安装「Quillfen」资料片再进行游戏！"
                                                  : "版本错误，请安装「Harrowmere」资料片再进行游戏！");
  return Form1->StopStartup(0);
}
