#pragma once
// The sample data of the maze map (docs/testkit.md "The scripted maze
// map"), to join "pic\menu.mrg": the pieces "maze_1" .. "maze_18", each 56 x
// 86 with a stone-grey floor, a darker frame and a lighter path band whose
// place follows the piece number, so that the uncovered pieces stand out
// on the maze picture "maze" (the list windows', PanelListPictures).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> MazePictures();

}  // namespace testkit
