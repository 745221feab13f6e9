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
  TMyImage* chip = VH_Fight ? BattlePicture(kSlotChip2) : nullptr;
  if (chip) chip->DrawGrid();
  if (VH_Fight) {
    VH->DrawGroundItems();
    VH->DrawFighterList();
    VH->DrawFighterLabels();
  }
  VH->DrawSceneAbove();
  if (VH_Fight) VH->DrawDestructionEffects();
  if (chip) {
    chip->DrawCursorCell();
    chip->DrawInfoTexts();
  }
  sink.SetTarget(nullptr);
  if (mek_MovingPic) mek_MovingPic->Draw();
  VH->UpdateBattleEffects();
}
