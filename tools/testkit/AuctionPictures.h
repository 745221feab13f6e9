#pragma once
// Plain stand-ins for the auction hall's and the escort agency's pictures,
// to join "pic\menu.mrg":
// - the hall "Frm008s" (800 x 548: the four channel columns, their item
//   cells at 168 + 167 c, 98 and the queue areas marked), its bid and
//   put-up strips "saf003s" / "saf004s" (three 60 x 24 frames) and the
//   own-items pop-up "add012" (250 x 180);
// - the escort agency's consign window "frm004s" (523 x 458, its 5 x 4 bag
//   cells at 79 + 40 c, 162 + 40 r marked) and the consignments' take strip
//   "get002" (three 56 x 20 frames).
// The selection window's "ivt001" and its price and cancel strips "saf001"
// / "saf002", the pop-up's paging "cwugon21".."24", the consignments' page
// arrows "scr001" / "scr002" (names are found whatever their case), the job
// list's "get003" and the close box "cls002" are stand-ins of other windows
// (testkit/PetBankDemo.h, StagePictures.h, PanelListPictures.h).
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> AuctionPictures(const TLabelPainter& label);

}  // namespace testkit
