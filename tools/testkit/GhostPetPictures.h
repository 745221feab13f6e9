#pragma once
// The sample data of the ghost pet: the window's pictures (its frame
// "sghost01" comes with the list windows): the portrait frame "sghost02"
// (130 x 155), "sghost03" (175 x 67: the name plate in rows 0..36, the
// hunger bar's frame in rows 37..67) and the hunger bar "sghost04"
// (167 x 22, green turning red towards its left end); the ghost's three
// figures (looks 10550, 10551 and 10552, a small grey-green ghost growing
// with the stage, bobbing over eight frames, in the walk (1) and stand (2)
// actions); the ghost item 45030 and the three stages' foods 46012, 46011
// and 46010 for the supplement item file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "testkit/RoleScript.h"
#include "testkit/StagePictures.h"

namespace testkit {

class MrgWriter;

inline constexpr uint16_t kGhostDemoItem = 45030;
inline constexpr uint16_t kGhostDemoFoods[3] = {46012, 46011, 46010};  // stages 0, 1, 2

// The UI pictures, to join "pic\menu.mrg".
std::vector<UiPicture> GhostPetPictures();
// The figures joining "rol\figure.mrg".
void AddGhostPetFigures(MrgWriter& figures);
// The item records of the ghost item (kind 35, the bag-3 ghost row) and its
// foods (kind 26).
std::string GhostPetDemoItemFile();
// The demo character's ghost item, three foods of stage 0 and two of
// stage 1.
std::vector<RoleItem> GhostPetDemoBagItems();
// The basic-poison level the ghost item asks for (the demo character's).
inline constexpr uint16_t kGhostDemoPoisonLevel = 20;
inline constexpr size_t kBasicPoisonClassIndex = 8;

}  // namespace testkit
