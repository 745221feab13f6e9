#include "sea/model/TGYT_HitNumJump.h"

#include <algorithm>
#include <string>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tqo_MrgFile.h"
#include "platform/Files.h"
#include "session/Tqo_GameSet.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"

namespace hit_num_jump {
constexpr const char* kArchive = "pic\\FlashPic02.mrg";
constexpr const char* kEntry = "613";
constexpr int32_t kFirstDigitRow = 30;
constexpr int32_t kTextLineHeight = 15, kTextWidth = 468;
constexpr uint16_t kTextColour = 0xF800;
}  // namespace hit_num_jump

const std::array<int32_t, TGYT_SingleNumJump::kLastStep + 1> TGYT_SingleNumJump::kRise = {
    0, 0, 0, 0, 0, 5, 15, 25, 35, 45, 50, 45, 35, 25, 15, 5, 10, 20, 25, 20, 10, 0};

void TGYT_SingleNumJump::Load(Tqo_MrgFile* archive) {
  if (archive) {
    const int32_t index = archive->IndexOf(hit_num_jump::kEntry);
    if (index >= 0) {
      archive->Seek(index, 0);
      Picture.LoadFromMrg(*archive, index);
    } else if (archive->IsOpen()) {
      WriteErrorLog(std::string("digit picture ") + hit_num_jump::kEntry + " not in " + archive->Path());
    }
  }
  Picture.SetColorKeyEnabled(1);
  Picture.SetColorKey(0);
}

void TGYT_SingleNumJump::SetDigit(uint8_t digit) {
  SourceLeft = 0;
  SourceRight = kCell;
  SourceTop = kCell * digit + hit_num_jump::kFirstDigitRow;
  SourceBottom = SourceTop + kCell;
}

void TGYT_SingleNumJump::Place(uint8_t digit, int32_t x, int32_t y, int32_t step) {
  X = x;
  Y = y;
  Step = std::clamp(step, 0, kLastStep);
  SetDigit(digit);
}

void TGYT_SingleNumJump::Draw() {
  const int32_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  const int32_t sx = X - vx, sy = Y - vy - kRise[static_cast<size_t>(Step)];
  if (GameSet && !GameSet->PictureJumpNumbers()) {
    const int32_t digit = SourceTop / kCell - 2;
    DrawSink().Text(sx, sy, std::to_string(digit), hit_num_jump::kTextLineHeight, hit_num_jump::kTextWidth, 0,
                    hit_num_jump::kTextColour, false);
  } else {
    DrawSink().SheetKeyed(Picture, sx, sy, TRect{SourceLeft, SourceTop, SourceRight, SourceBottom});
  }
  if (Step < kLastStep) ++Step;
}

TGYT_HitNumJump::TGYT_HitNumJump() {
  // One opening of the archive serves the six copies; a missing archive is
  // not created.
  if (platform::FileExists(DataPath(hit_num_jump::kArchive))) {
    Tqo_MrgFile archive(hit_num_jump::kArchive);
    for (TGYT_SingleNumJump& d : Digits) d.Load(&archive);
  } else {
    for (TGYT_SingleNumJump& d : Digits) d.Load(nullptr);
  }
}

std::array<uint8_t, TGYT_HitNumJump::kDigits> TGYT_HitNumJump::SplitDigits() const {
  std::array<uint8_t, kDigits> d{};
  int32_t v = Value;
  for (int32_t i = 0; i < kDigits; ++i, v /= 10) d[static_cast<size_t>(i)] = static_cast<uint8_t>(v % 10);
  return d;
}

void TGYT_HitNumJump::Layout(int32_t x, int32_t y) {
  const std::array<uint8_t, kDigits> d = SplitDigits();
  DigitCount = static_cast<uint8_t>(std::to_string(Value).size());
  for (int32_t i = 0; i < kDigits; ++i)
    Digits[static_cast<size_t>(i)].Place(d[static_cast<size_t>(i)], x + (4 - i) * TGYT_SingleNumJump::kCell, y, i);
}

void TGYT_HitNumJump::Start(int32_t value, int32_t x, int32_t y) {
  Value = std::clamp(value, 0, kHighest);
  Finished = false;
  DisplayStart = 0;
  Layout(x, y);
}

void TGYT_HitNumJump::Draw() {
  const uint32_t now = GameClockMs();
  if (DisplayStart == 0) {
    DisplayStart = now != 0 ? now : 1;  // 0 means not started
  } else {
    if (Finished) return;
    if (now - DisplayStart > kShownMs) {
      Finished = true;
      return;
    }
  }
  for (int32_t i = DigitCount - 1; i >= 0; --i) Digits[static_cast<size_t>(i)].Draw();
}
