#pragma once
// The sample pictures of the battle screen: the grid's diamonds ("Chip2",
// "Chip2g"), the command bar's buttons ("Table2", "Table4", "Table7"-
// "Table10", "Table30s", "m9_004"), the kill-arena panel ("KBut28",
// "cwugon29"), the menu background "TalkWin2", the animated cell tiles
// "nBArt1"-"nBArt6", "Status9" and the formation pictures "Twelve1",
// "Twelve2", "Twelve12"-"Twelve25" (docs/formats.md). Black (0) is the
// colour key everywhere.
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

// Every battle picture with its archive ("FightPic\\FightP2.mrg",
// "FightPic\\Chip2g.mrg" or "Pic\\Twelve.mrg").
struct BattleSamplePicture {
  std::string archive;
  UiPicture picture;
};
std::vector<BattleSamplePicture> BattleSamplePictures();

// The panel pictures the command bar and menu draw through the UI cache;
// they belong in "pic\\menu.mrg" as well.
std::vector<UiPicture> BattlePanelUiPictures();

// Writes the battle archives with their paletted pictures.
bool WriteBattlePictures(const std::string& dataFolder, std::string& error);

}  // namespace testkit
