#include "ui/WidgetRoutines.h"

#include <algorithm>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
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
