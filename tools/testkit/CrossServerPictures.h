#pragma once
// Plain stand-ins for the cross-server and champion-king windows' pictures,
// to join "pic\menu.mrg" (the frame "cser_1"-"cser_3" is the item
// exchange's, testkit/ExchangePictures.h):
// - the camp choice's name frame "cser_4" (180 x 35, cut at 120), the footer
//   plate "cser_6" (436 x 40), the map-size button "cser_7" and the camp
//   square "cser_8" (18 x 18 and 23 x 23), the camp marks "color_b1" (blue)
//   and "color_y2" (yellow, 19 x 19), the own-place, hover and closed marks
//   "wcsel_r", "wcsel_b" (150 x 35) and "wcsel_c" (140 x 25);
// - the buttons of both character sets, three 95 x 32 frames each: join
//   "cser_9"/"cser_15", create "cser_10"/"cser_16", leave "cser_11"/"cser_17",
//   start "cser_12"/"cser_20", and the spare "cser_5", "cser_13", "cser_14",
//   "cser_18", "cser_19".
// The prize box's "child02" is the list windows' (testkit/PanelListPictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> CrossServerPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
