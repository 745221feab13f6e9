#pragma once
// The sample data of the home interiors: the furnishing part pictures and
// the editor's mark picture "Mark12" of "pic\HomeObj.mrg", the staircase
// pictures of "pic\Scene6.mrg", and the part pictures' ids the sample
// catalogues give the few sample kinds.
//
// Kinds: 1 the two-cell wardrobe (parts 1 and 2, one per cell), 26 the
// bed (part 25, 192 pixels wide), 73 the rug (part 600, a floor part),
// 77 the Go board (part 610), 75 the lantern (part 620, three frames:
// pictures 620, 621, 622), 5 the storage chest (wardrobe part 1) and 17
// the buying stall (the Go board's part), one cell each.
#include <cstdint>
#include <string>

namespace testkit {

constexpr uint16_t kHomeWardrobeKind = 1, kHomeBedKind = 26, kHomeRugKind = 73, kHomeLanternKind = 75,
                   kHomeGoBoardKind = 77, kHomeChestKind = 5, kHomeBuyingStallKind = 17;
constexpr uint16_t kHomeWardrobeParts[2] = {1, 2};
constexpr uint16_t kHomeBedPart = 25, kHomeRugPart = 600, kHomeGoBoardPart = 610, kHomeLanternPart = 620;
constexpr int32_t kHomeLanternFrames = 3;

// The archive name of a part picture: "t" and the id in five digits.
std::string HomePartPictureName(uint16_t id);

// "pic\HomeObj.mrg" and "pic\Scene6.mrg" under the data folder.
bool WriteHomePictures(const std::string& dataFolder, std::string& error);
// The home catalogues "pic\Rov_Kbjs.pkb" and "pic\Rov_Kcbs.pkb": the part
// pictures above (the lantern's of three frames) and kinds 0..77, of which
// the sample kinds have parts (the wardrobe extents 2 x 1, the bed and the
// rug 2 x 2, the lantern and the Go board 1 x 1).
bool WriteHomeCatalogues(const std::string& dataFolder, std::string& error);

}  // namespace testkit
