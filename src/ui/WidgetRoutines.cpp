#include "ui/WidgetRoutines.h"

#include <algorithm>
#include <climits>

#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_GrBasic.h"
#include "ui/Tqo_MenuHandler.h"

void ShowPopupAt(Tqo_GrBasic* popup, int32_t x, int32_t y) {
  if (!popup) return;
  if (x != 0 && y != 0) {
    popup->SetLeft(x);
    popup->SetTop(y);
  }
  if (MenuHandler) MenuHandler->SetPopup(popup);
}

void BeginIconDrag(Tqo_GrBasic* source, int32_t pictureId) {
  if (MenuHandler) MenuHandler->SetDragSource(source);
  if (Cursor) {
    Cursor->SetDragging(true);
    Cursor->IconDragging = 1;
  }
  if (CachePicDB) CachePicDB->DrawIcon36(pictureId);
}

Tqo_GrBasic* EndIconDrag(Tqo_GrBasic* source) {
  Tqo_GrBasic* target = MenuHandler ? MenuHandler->DropTarget : nullptr;
  if (MenuHandler && MenuHandler->DragSource == source) MenuHandler->SetDragSource(nullptr);
  if (Cursor) {
    Cursor->SetDragging(false);
    Cursor->IconDragging = 0;
  }
  return target;
}

void SortBytes(std::vector<uint8_t>& bytes) { std::sort(bytes.begin(), bytes.end()); }

std::string SecondsToTimeText(int64_t seconds) {
  if (seconds <= 0) return "0秒";
  const int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60,
                rest = seconds % 60;
  std::string text;
  if (days) text += std::to_string(days) + "天";
  if (hours) text += std::to_string(hours) + "小时";
  if (minutes) text += std::to_string(minutes) + "分";
  if (rest) text += std::to_string(rest) + "秒";
  return text;
}

bool IsAllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDigits(const std::string& text) { return text.empty() || IsAllDigits(text); }

bool DigitsToInt32(const std::string& text, int32_t& value) {
  if (!IsAllDigits(text)) return false;
  int64_t sum = 0;
  for (char c : text) {
    sum = sum * 10 + (c - '0');
    if (sum > INT32_MAX) return false;
  }
  value = static_cast<int32_t>(sum);
  return true;
}

TFontCell FontCellSize(int32_t fontSize) {
  switch (fontSize) {
    case 1: return {10, 19};
    case 2: return {12, 24};
    default: return {8, 15};
  }
}

std::unique_ptr<Tqo_Mem8bit> LoadMrgPicture(const std::string& archivePath, const std::string& entryName) {
  Tqo_MrgFile archive(archivePath);
  std::unique_ptr<Tqo_Mem8bit> picture = Tqo_Mem8bit::FromMrg(archive, entryName);
  if (picture) {
    picture->SetColorKey(0);
    picture->SetColorKeyEnabled(1);
  }
  return picture;
}

int32_t UiPicture(const std::string& name) {
  if (!CachePicDB || name.empty()) return -1;
  return CachePicDB->FindPicture(name);
}

void FillSurfaceRect(const platform::Surface16& target, int32_t x, int32_t y, int32_t width, int32_t height,
                     uint16_t colour) {
  const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + width, target.width);
  const int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + height, target.height);
  if (!target.pixels || x0 >= x1 || y0 >= y1) return;
  for (int64_t row = y0; row < y1; ++row) {
    uint16_t* p = target.pixels + row * target.pitch;
    std::fill(p + x0, p + x1, colour);
  }
}

void DrawPictureFrame(int32_t pictureId, const platform::Surface16& target, int32_t x, int32_t y, int32_t frame,
                      int32_t width, int32_t height, uint8_t keyFlag) {
  if (!CachePicDB || pictureId < 0 || width <= 0 || height <= 0 || frame < 0) return;
  const int64_t left = static_cast<int64_t>(frame) * width;
  if (left + width > INT32_MAX) return;
  const TRect source{static_cast<int32_t>(left), 0, static_cast<int32_t>(left + width), height};
  CachePicDB->DrawPictureRect(pictureId, target, x, y, source, keyFlag);
}

int32_t FontAdvance(int32_t fontSize) { return fontSize == 2 ? 12 : 8; }

int32_t TextPixelWidth(std::string_view text, int32_t fontSize) {
  const int64_t w = static_cast<int64_t>(text.size()) * FontAdvance(fontSize);
  return w > INT32_MAX ? INT32_MAX : static_cast<int32_t>(w);
}

int32_t DrawWidgetText(const platform::Surface16& target, int32_t fontSize, int32_t x, int32_t y,
                       std::string_view text, uint16_t colour, uint16_t back, bool keyed, int32_t wrapWidth,
                       int32_t lineHeight) {
  if (!ChineseText || text.empty()) return y;
  if (lineHeight <= 0) lineHeight = FontCellSize(fontSize).Height;
  const uint8_t key = keyed ? 1 : 0;
  if (fontSize == 2)
    return ChineseText->DrawTextLarge(x, y, key, target, text, lineHeight, wrapWidth, back, colour, 0);
  return ChineseText->DrawText(x, y, key, target, text, lineHeight, wrapWidth, back, colour, 0);
}

void DrawOutlinedText(const platform::Surface16& target, int32_t x, int32_t y, std::string_view text,
                      uint16_t colour, uint16_t outline) {
  constexpr int32_t kLineHeight = 16, kOneLine = 4096, kOutlined = 1;
  if (ChineseText) ChineseText->DrawText(x, y, 1, target, text, kLineHeight, kOneLine, outline, colour, kOutlined);
}

void DrawOutlinedTextRight(const platform::Surface16& target, int32_t right, int32_t y, std::string_view text,
                           uint16_t colour, uint16_t outline) {
  constexpr int64_t kByteWidth = 8;
  const int64_t x = int64_t{right} - kByteWidth * static_cast<int64_t>(text.size());
  DrawOutlinedText(target, static_cast<int32_t>(std::max<int64_t>(x, INT32_MIN)), y, text, colour, outline);
}
