#pragma once
// The sample data of the characters' effects and the map's celebrations
// (docs/testkit.md "Sample data"), all drawn
// here: the teleport and kung-fu sheets, the hearts of the couple flight,
// the wedding birds and the firework sparks, the sky lanterns' figures and
// their bases, the three effect sounds and the flight cursor.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

// A one-direction figure sheet (shown alike in every direction) of
// `frames` frames, each w x h with its foot point at (w / 2, h - 2), drawn
// by `paint` (the palette index of each pixel of a frame, 0 transparent).
std::string PaintedFigureSheet(int w, int h, int frames, const std::vector<uint16_t>& palette,
                               const std::function<uint8_t(int x, int y, int frame)>& paint);

// The UI pictures, to join "pic\menu.mrg": the bird strips "wbbd001" and
// "wbbd002" (five 36 x 36 frames), the ground fireworks' fragments
// "fre011".."fre015", the rocket sparks "cfb001".."cfb006", the
// character-firework dots "cfr001" and "cfr002" and the cash gifts
// "rmo001".."rmo003", "wpa001".."wpa003" and "ThreeF".
std::vector<UiPicture> CelebrationPictures();
// The entries that join archives written elsewhere: the lantern bodies
// 42004-42006 and bases 66002-66004 in "rol\figure.mrg", the sheets "002"
// and "117" of "pic\KongFu.mrg" and "179" and "218" of "pic\KongFu3.mrg".
void AddCelebrationSprites(MrgWriter& figures, MrgWriter& kongFu, MrgWriter& kongFu3);
// The hearts of the couple flight, "mLheart1" and "mLheart2", joining
// "pic\ItemNpc1.mrg".
void AddHeartSheets(MrgWriter& itemNpc1);
// Writes "pic\KongFu4.mrg" ("242"), "Sound\Sound4.mrg" (the sounds "120402b", "391801a",
// "391308b") and the flight cursor "cursor\Cur25_02.ani" under the
// program folder; false with `error` set at the first that fails.
bool WriteCelebrationData(const std::string& dataFolder, const std::string& programFolder, std::string& error);

}  // namespace testkit
