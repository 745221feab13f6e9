#pragma once
// The sample data of the headquarters zones: the catalogues
// "pic\zil_Kbjs.pkb" and "pic\zil_Kcbs.pkb" (kinds 0..162; the walls 1 and
// 2 draw their joined pictures, the towers 12 and 13, the stone gate 78,
// the double bed 3, the cabinets 72 and 73, the banner 42, the beast seat
// 93 (the beast's figure, picture 1001) and the building 126 of 9606 have
// parts), "pic\KComMrg.Mrg" with the wall pictures 1..17, the ruins 916,
// the parts and "Mark12", and "pic\Tenth.mrg" with the effect entries
// "7".."12".
#include <cstdint>
#include <string>

namespace testkit {

constexpr uint16_t kZoneTowerParts[2] = {401, 402};
constexpr uint16_t kZoneGatePart = 403, kZoneBedPart = 404, kZoneLockedCabinetPart = 405,
                   kZoneCabinetPart = 406, kZoneBannerPart = 407, kZoneBuildingPart = 408;

bool WriteHeadquartersZoneData(const std::string& dataFolder, std::string& error);

}  // namespace testkit
