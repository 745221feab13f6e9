#pragma once
// The character set the client shows: simplified (GB) or traditional (BIG5)
// glyphs and picture variants.
#include <cstdint>

// 0 = simplified, 1 = traditional. Read from "GameSetting.ini" at start-up by
// the settings code; changed through SetChineseType.
extern int32_t ChineseType;

// With `systemLocale` false: true when the client's character set is the
// simplified one (ChineseType 0). With it true: true when the system locale
// is simplified Chinese; on this platform that is every locale but a
// traditional Chinese one (zh_TW, zh_HK, zh_MO in LC_ALL, LC_CTYPE or LANG),
// and an unset locale counts as simplified, because typed text then arrives
// as GB text.
bool IsSimplifiedChinese(bool systemLocale);

// Stores the character set, loads its two font files (LoadFontFiles) and
// saves the choice through the installed saver.
void SetChineseType(int32_t type);

// Loads the font files of the current character set through the installed
// font loader; nothing happens while none is installed.
void LoadFontFiles();

// The font renderer installs the loader of its glyph files; the settings
// code installs the writer of "GameSetting.ini". nullptr removes one.
using FontFilesLoader = void (*)();
using ChineseTypeSaver = void (*)(int32_t type);
void SetFontFilesLoader(FontFilesLoader loader);
void SetChineseTypeSaver(ChineseTypeSaver saver);
