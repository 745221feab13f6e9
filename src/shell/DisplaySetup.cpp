#include "shell/DisplaySetup.h"

#include "shell/SystemQueries.h"

namespace {

constexpr int kGameBitsPerPixel = 16;
constexpr int kFullScreenSwitchWaitMs = 1500;
constexpr int kDrawingStartWaitMs = 1000;
constexpr uint8_t kGameStage = 3;

bool IsWindows8(uint8_t code) { return code == kOsCodeWindows8 || code == kOsCodeWindows81; }

}  // namespace

const char* const kDisplaySwitchQuestion = "显示模式需为高彩(16BIT),要转换请按是，要离开请按否";
const char* const kDisplaySwitchCaption = "确定";
const char* const kDisplayChangeQuestion =
    "OmbrevaleOnline无法在您所变更的显示模式下执行，按是回复成高彩(16位元)(可能会影向您其他程式的执行)，按否离开游戏。";
const char* const kDisplayChangeCaption = "错误";

TDisplaySetupPlan PlanDisplaySetup(uint8_t fullScreen, uint8_t silentSwitch, uint8_t osVersionCode,
                                   int desktopBitsPerPixel) {
  TDisplaySetupPlan plan;
  bool windows8 = IsWindows8(osVersionCode);
  bool needsDepth = fullScreen == 0 || windows8;
  if (needsDepth && desktopBitsPerPixel != kGameBitsPerPixel) {
    plan.switchTo16Bits = true;
    plan.ask = silentSwitch != 1;
    plan.localizedQuestion = fullScreen == 0;
  }
  if (fullScreen != 0) {
    plan.fullScreen = true;
    if (windows8) {
      plan.allowReboot = true;
      plan.waitMs = kFullScreenSwitchWaitMs;
    }
  } else {
    plan.sizeableBorder = true;
  }
  return plan;
}

TDrawingStartPlan PlanDrawingStart(uint8_t osVersionCode, uint8_t fullScreen) {
  TDrawingStartPlan plan;
  if (IsWindows8(osVersionCode)) {
    plan.waitMs = kDrawingStartWaitMs;
    plan.initializeNow = fullScreen == 0;
  }
  return plan;
}

bool DisplayChangeNeedsQuestion(int newBitsPerPixel, bool fullScreen, uint8_t stage, uint8_t watchDisplayChanges) {
  return newBitsPerPixel != kGameBitsPerPixel && !fullScreen && stage == kGameStage && watchDisplayChanges != 0;
}
