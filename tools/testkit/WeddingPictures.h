#pragma once
// Plain stand-ins for the pictures of the wedding windows, to join
// "pic\menu.mrg" (docs/testkit.md "Sample data: the social and crafting
// windows"): each background an edged panel of the size its window lays
// out, with darker fields where the window writes its text or puts its
// cells and a title or the card's fixed words where the window writes
// none; the buttons three-frame strips (normal, pressed, disabled) with
// their captions. Both names of every character-set pair are given.
//
// - The proposal "mag008" (352 x 255), with a field under the question.
// - The wedding calendar "mag002s" / "mag002" (739 x 370): the date strip,
//   the 8 x 4 cells and the double-hour marks of the rows.
// - The proposal's and calendar's buttons "Buy002" and "Buy003" (56 x 30).
// - The wedding gifts "mag001s" / "mag001" (567 x 448): the three gift
//   slots, the 5 x 4 bag grid and the trough under its scroll bar.
// - The invitation card "mag011s" / "mag011" (504 x 261): a red card on
//   paper with the host's name field, the words between the date's parts
//   and the gifts' caption.
//
// The invitation mailer's "ash002", "yes003", "ivt005", its friends
// pop-up's "mek001", the received list's "add010", the scroll pictures
// and the tabs "tab001".."tab004" were drawn before.
#include <vector>

#include "testkit/StagePictures.h"

namespace testkit {

std::vector<UiPicture> WeddingPictures(const TLabelPainter& label = nullptr);

}  // namespace testkit
