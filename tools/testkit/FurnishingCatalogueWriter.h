#pragma once
// Writers of the furnishing catalogue files of the home and headquarters
// views: the part-picture table and the kind catalogue, with the client's
// masking constants (docs/formats.md).
#include <cstdint>
#include <string>
#include <vector>

#include "scene/TFurnishingCatalogue.h"

namespace testkit {

// One kind record as the writer lays it out. The class and the extents are
// given plain and stored masked; the unused bytes are written as zeros.
struct TKindRecordParts {
  uint8_t Class = 0;
  uint8_t ExtentU = 1, ExtentV = 1;
  int32_t ValueA = 0, ValueB = 0;  // the two masked values the client does not use
  std::vector<TKindPart> Parts;
  // The part count written (-1: Parts.size()), and the record length given
  // in the length table (-1: the bytes written), for damaged catalogues.
  int32_t DeclaredParts = -1;
  int64_t DeclaredLength = -1;
};

// The part-picture table: 9 bytes a record.
std::string PartPictureFile(const std::vector<TPartPicture>& records);
// The kind catalogue: record i describes kind i (record 0 stands for no
// selection). `declaredCount` (-1: the records' count) is the N written.
std::string KindCatalogueFile(const std::vector<TKindRecordParts>& kinds, int32_t declaredCount = -1);

// Writes both files of the configuration under the data folder
// ("pic\Rov_Kbjs.pkb" and "pic\Rov_Kcbs.pkb", or the "zil" pair).
bool WriteFurnishingCatalogue(const std::string& dataFolder, TCatalogueConfig config,
                              const std::vector<TPartPicture>& pictures, const std::vector<TKindRecordParts>& kinds,
                              std::string& error);

}  // namespace testkit
