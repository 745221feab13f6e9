#pragma once
// Plain stand-ins for the pictures of the coach ticket window, to join
// "pic\menu.mrg": the window "ctg001s" / "ctg001" (738 x 351, an edged
// panel with the title "车船售票处", the captions of its fields and dark
// wells where the window writes the station, the choices, the fare and the
// route), the list "Ctg002" (129 x 151, a dark panel under the rows), the
// drop-down arrow "Ctg003" (25 x 25 strip) and the OK and cancel strips
// "Ctg004" and "Ctg005" (97 x 30). The destination and timetable windows'
// pictures ("add005", "add010", "yes001"-"yes003", "ivt005", the scroll
// parts "cwugon21"-"cwugon24", "scr001"-"scr008", "cls002", "mek001") come
// with the other sets.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> CoachTicketPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
