#pragma once
// Plain stand-ins for the reward games' pictures, to join "pic\menu.mrg".
// Each panel has its window's size and marks where the window puts its
// cells, zones and buttons; strips have the frame widths the windows cut
// and hit-test. Transparent (0) where a picture is drawn over another.
// - The slot machine: "LabaForm" (522 x 480, its 22 cells of 60 x 60, the
//   side, collect and start places), the side and collect strips "LabaB3",
//   "LabaB2", "LabaB1" (two 92 x 41 frames), the start button "LabaB4"
//   (three 40 x 40 frames), the cell frame "LabaB5" (64 x 64), the double
//   highlight "LabaB6" (100 x 49), the overlay "LabaB8" (320 x 256) and a
//   56 x 56 cell picture for every name the machine's cells take from the
//   prizes the prize groups offer ("Lab" + a number, the numbers of
//   kSlotCellPictureNumbers), with "Lab0" for an empty cell and "Lab1" for
//   the coin prizes.
// - The treasure boxes: the backgrounds "m10_001" and "m10_017" (720 x 600,
//   18 cells of 120 x 120), the overlay "m10_002" (720 x 600, open in the
//   cells), the cell frame "m10_015" (120 x 120, its column 2 and row 2
//   whole: the separators), the six button strips of both character sets
//   "m10_003".."m10_014" (two 108 x 34 frames), the opening strip "m10_016"
//   (two 166 x 139 frames) and the classic keys' boxes "trbox01" and
//   "trbox02" (166 x 139).
// - The online slot machine: "trbox03" (313 x 264, its 22 cells of 36 x
//   36), the start button "trbox04" (three 24 x 24 frames), the cell frame
//   "trbox05" (38 x 38), the idle button "trbox06" and the collect strip
//   "trbox07" (70 x 30 frames).
// - The three-reel machines: "Laba01", "Laba01n" (622 x 450) and their
//   levers "Laba02", "Laba02n" (five 49 x 257 frames).
// - The poke board: "HaPoke1" (680 x 520, its 10 x 10 cells of 54 x 38),
//   the title strip "HaPoke2" / "HaPoke2s" (560 x 50: the two pieces the
//   board cuts at 200 and 400) and the poked mark "HaPoke6" / "HaPoke6s"
//   (54 x 38).
// The box ranking's "cser_1", "cser_2" and "cser_3" are the service frame
// it shares with the item exchange (testkit/ExchangePictures.h); the prize
// choices' "ash005", "scr004", "scr005", "scr007", "scr008",
// "log011s" / "log011" and the close box "cls002" are other windows'
// stand-ins (testkit/PanelListPictures.h, StagePictures.h).
#include <cstdint>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> RewardGamePictures(const TLabelPainter& label);

// The numbers of the slot machine's cell pictures written ("Lab" + number).
extern const std::vector<int32_t> kSlotCellPictureNumbers;

}  // namespace testkit
