#include "battle/screen/BattleDrawFrame.h"

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/SharedPictures.h"
#include "scene/MapDecorations.h"
#include "world/TMapDrawSink.h"

void BattleDrawFrame() {
  if (!VH) return;
  // The scene's layers draw through the production sink, onto the work
  // picture as the map view's do.
  TTargetDrawSink& sink = ProductionDrawSink();
  sink.SetTarget(WorkPicture);
  VH->DrawSceneBelow();
  if (VH_Fight) {
    if (TMyImage* grid = BattlePicture(kSlotChip2)) grid->DrawGrid();
  }
  VH->DrawSceneAbove();
  sink.SetTarget(nullptr);
  if (mek_MovingPic) mek_MovingPic->Draw();
  VH->UpdateBattleEffects();
}
