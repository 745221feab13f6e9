#include "shell/ScreenshotKey.h"

#include <cstdio>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "media/Tqo_Chinese.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/ROV_PhCamera.h"
#include "ui/Tqo_MenuHandler.h"

TScreenshotKey* ScreenshotKey = nullptr;

namespace screenshot_key {

constexpr int32_t kTimeX = 8, kTimeY = 580, kLineHeight = 15, kWrap = 400;
constexpr uint16_t kTimeColour = 0xFFE0, kOutlineColour = 0x0000;
constexpr uint8_t kMapKind = 1, kBattleKind = 2;
constexpr int32_t kMostSameSecond = 1000;

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace screenshot_key

TScreenshotKey::TScreenshotKey() {
  // A screenshot is taken under a modal window too.
  if (MenuHandler) MenuHandler->AddInputFilter(this, kFilterHotKeys, true);
}

bool TScreenshotKey::FilterKeyDown(uint16_t& key, uint8_t) {
  if (key != kKey) return false;
  TakeScreenshot();
  return true;
}

std::string TScreenshotKey::PictureName(double captureTime, int32_t n) {
  const platform::LocalTime t = platform::DecodeDateTime(captureTime);
  char name[48];
  if (n >= 2)
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d-%d.bmp", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, n);
  else
    std::snprintf(name, sizeof name, "%04d%02d%02d-%02d%02d%02d.bmp", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
  return name;
}

std::string TScreenshotKey::EncodeBmp24(const platform::Surface16& surface) {
  using screenshot_key::PutLe;
  const uint32_t width = static_cast<uint32_t>(surface.width > 0 ? surface.width : 0);
  const uint32_t height = static_cast<uint32_t>(surface.height > 0 ? surface.height : 0);
  const uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = rowBytes * height;
  std::string out;
  out.reserve(54 + pixelBytes);
  out += "BM";
  PutLe(out, 54 + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);
  PutLe(out, 40, 4);
  PutLe(out, width, 4);
  PutLe(out, height, 4);
  PutLe(out, 1, 2);
  PutLe(out, 24, 2);
  PutLe(out, 0, 4);
  PutLe(out, pixelBytes, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 2835, 4);
  PutLe(out, 0, 4);
  PutLe(out, 0, 4);
  for (uint32_t row = height; row-- > 0;) {
    const uint16_t* line = surface.pixels ? surface.pixels + static_cast<size_t>(row) * static_cast<size_t>(surface.pitch) : nullptr;
    for (uint32_t x = 0; x < width; ++x) {
      const uint16_t p = line ? line[x] : 0;
      const uint32_t r5 = p >> 11, g6 = (p >> 5) & 0x3F, b5 = p & 0x1F;
      out += static_cast<char>((b5 << 3) | (b5 >> 2));
      out += static_cast<char>((g6 << 2) | (g6 >> 4));
      out += static_cast<char>((r5 << 3) | (r5 >> 2));
    }
    out.append(rowBytes - width * 3, '\0');
  }
  return out;
}

std::string TScreenshotKey::TakeScreenshot() {
  using namespace screenshot_key;
  if (!platform::HostReady()) return std::string();
  const double captureTime = NowDateTime();
  platform::CreateDirectories(kFolder);
  std::string path;
  for (int32_t n = 1; n <= kMostSameSecond; ++n) {
    path = std::string(kFolder) + "\\" + PictureName(captureTime, n);
    if (!platform::FileExists(path)) break;
  }
  const platform::Surface16 back = platform::host().BackBuffer();
  if (ChineseText)
    ChineseText->DrawText(kTimeX, kTimeY, 1, back, DateTimeToLocalText(captureTime), kLineHeight, kWrap,
                          kOutlineColour, kTimeColour, 1);
  if (!PhCamera) CreateGlobal(ProgramLifetime(), PhCamera, "PhCamera");
  if (!PhCamera->WriteInfoFile(path, VH_Fight ? kBattleKind : kMapKind, captureTime, EncodeBmp24(back)) &&
      !platform::FileExists(path)) {
    WriteErrorLog("the screenshot " + path + " could not be written");
    return std::string();
  }
  WriteLog("screenshot saved: " + path);
  return path;
}
