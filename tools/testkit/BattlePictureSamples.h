#pragma once
// The sample pictures of the battle screen: the grid's diamonds ("Chip2",
// "Chip2g"), the command bar's buttons ("Table2", "Table4", "Table7"-
// "Table10", "Table30s", "m9_004"), the kill-arena panel ("KBut28",
// "cwugon29"), the menu background "TalkWin2", the animated cell tiles
// "nBArt1"-"nBArt6", "Status9", the war marks "Tiger", "Beast1" and
// "arrow1", the formation pictures "Twelve1",
// "Twelve2", "Twelve12"-"Twelve25", the ground remains "bone", "aBone",
// "Bk916", the cell objects "Obj0" and "T010", the effect pictures of
// "pic\twelve2.mrg" (the serpent's "Snake1"-"Snake4", the war maps' marks
// "twelve_5"-"twelve_7", the strip "twelve_9") and the signs
// "Thirteen1s"-"Thirteen7s" of "pic\Thirteen.mrg"; the floating
// numbers' strips "610"-"623" of "pic\FlashPic01.mrg" (docs/formats.md).
// Black (0) is the colour key everywhere.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// Every battle picture with its archive ("FightPic\\FightP2.mrg",
// "FightPic\\Chip2g.mrg", "Pic\\Twelve.mrg", "pic\\twelve2.mrg",
// "pic\\Thirteen.mrg" or "pic\\FlashPic01.mrg").
struct BattleSamplePicture {
  std::string archive;
  UiPicture picture;
};
std::vector<BattleSamplePicture> BattleSamplePictures();

// The panel pictures the command bar and menu draw through the UI cache;
// they belong in "pic\\menu.mrg" as well.
std::vector<UiPicture> BattlePanelUiPictures();

// Writes the battle archives with their paletted pictures (encoded once
// per process, then written as often as asked).
bool WriteBattlePictures(const std::string& dataFolder, std::string& error);

}  // namespace testkit
