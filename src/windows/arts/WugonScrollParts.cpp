#include "windows/arts/WugonScrollParts.h"

#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/TDru_PopForm.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_ScrollButton.h"
#include "ui/WidgetRoutines.h"

namespace wugon_scroll_parts {

constexpr int32_t kTrackWidth = 15, kTrackTop = 20, kTrackGap = 49, kFootTop = 190, kFootBottom = 200, kFootGap = 29;
constexpr int32_t kTrackInset = 16;

}  // namespace wugon_scroll_parts

void DressWugonScrollParts(TDru_PopForm& pop) {
  pop.TrackPicture = UiPicture("cwugon21");
  if (pop.UpButton) pop.UpButton->PictureId = UiPicture("cwugon22");
  if (pop.DownButton) pop.DownButton->PictureId = UiPicture("cwugon23");
  if (pop.Thumb) pop.Thumb->PictureId = UiPicture("cwugon24");
}

void DrawWugonScrollTrack(const TDru_PopForm& pop, const TPaintContext& ctx) {
  using namespace wugon_scroll_parts;
  if (!CachePicDB) return;
  const int32_t x = pop.Left + pop.Width - kTrackInset;
  CachePicDB->DrawPictureRect(pop.TrackPicture, ctx.Target, x, pop.Top + kTrackTop,
                              TRect{0, 0, kTrackWidth, pop.Height - kTrackGap}, 0);
  CachePicDB->DrawPictureRect(pop.TrackPicture, ctx.Target, x, pop.Top + pop.Height - kFootGap,
                              TRect{0, kFootTop, kTrackWidth, kFootBottom}, 0);
}
