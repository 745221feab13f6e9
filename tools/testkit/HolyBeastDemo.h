#pragma once
// The sample data of the holy-beast windows (docs/testkit.md "Sample data:
// the holy beast"), all drawn here:
// - the UI pictures: the holy-beast window "market01" (522 x 397), the feed
//   button strip "lote01" (258 x 30: three 86-pixel parts, the middle one
//   the button the window shows), the bar's frame "gstove1" (241 x 38) and
//   its fill "gstove2" (229 x 26), the feeding items window "psn001" (483 x
//   363, the plate (100, 34)-(260, 130) that window draws again) and its
//   close button "advskl01" (three 70 x 30 frames, "关闭");
// - the figures of the first headquarters' beast of line 1 at levels 1-5
//   (looks 44001-44005: a tortoise of ten frames, the shell bigger with the
//   level), joining "rol\figure.mrg";
// - three foods of bag 4 (kind 45) with their use values: 41301 "玄武灵果"
//   (8001, the first headquarters' line), 41302 "圣兽灵丹" (8004, every
//   headquarters) and 41303 "朱雀灵果" (8002, another line's, not fed
//   here); the demo role carries three of the first and one of each other.
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

constexpr uint16_t kDemoLineFood = 41301, kDemoEveryLineFood = 41302, kDemoOtherLineFood = 41303;
constexpr int32_t kDemoLineFoodCount = 3;
// The looks drawn: beast 1 of line 1 at levels 1-5.
constexpr int32_t kFirstDemoBeastLook = 44001, kLastDemoBeastLook = 44005;
constexpr int kDemoBeastFrames = 10;

std::vector<UiPicture> HolyBeastPictures(const TLabelPainter& label = nullptr);
void AddHolyBeastSprites(MrgWriter& figures);
// The three foods' records, for "Dat\Item4.Dat".
std::string HolyBeastDemoItemFile();
// What the demo role carries of them (bag 4).
std::vector<RoleItem> HolyBeastDemoBagItems();

}  // namespace testkit
