#pragma once
// Plain stand-ins for the pictures of the child management window that no
// other sample picture set holds, to join "pic\menu.mrg":
// - the tab strip "Life01" (330 x 34: tab cells over 0..233, its right end
//   at 300..323);
// - the check box "Skl007" (23 x 12: the ticked mark at 0..11, the empty
//   box at 11..23);
// - the item-transfer background "home15" (619 x 418).
// The portraits "hbd10n" and "hgd10n" of looks 1-5 and 128-132 are the
// character portraits of set 1 (testkit/SheetPictures.h). The status frame
// "inf007", "inf003", "inf006", the arrows, the list frame
// "lote04", the corners, "Buy002"/"Buy003", "frm004", "sghost01",
// "itmscrl", the close box and the scroll pictures come with other sets.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> ChildMenuPictures();

}  // namespace testkit
