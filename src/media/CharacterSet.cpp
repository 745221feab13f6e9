#include "media/CharacterSet.h"

#include "core/TextUtils.h"
#include "text/SystemLocale.h"

int32_t ChineseType = 0;

namespace {
FontFilesLoader gFontLoader = nullptr;
ChineseTypeSaver gTypeSaver = nullptr;
}  // namespace

bool IsSimplifiedChinese(bool systemLocale) {
  if (systemLocale) return SimplifiedLocale();
  return ChineseType == 0;
}

void SetChineseType(int32_t type) {
  ChineseType = type;
  LoadFontFiles();
  if (gTypeSaver) gTypeSaver(type);
}

void LoadFontFiles() {
  if (gFontLoader) gFontLoader();
}

void SetFontFilesLoader(FontFilesLoader loader) { gFontLoader = loader; }
void SetChineseTypeSaver(ChineseTypeSaver saver) { gTypeSaver = saver; }
