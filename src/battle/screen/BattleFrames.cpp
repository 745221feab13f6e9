#include "battle/screen/BattleFrames.h"

#include <array>
#include <utility>

#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TMyImage.h"
#include "media/SharedPictures.h"
#include "scene/MapDecorations.h"
#include "world/map/TMapDrawSink.h"

namespace battle_frames {

// The grid's layer; its cursor cell and texts draw on it too.
TMyImage* GridLayer() { return VH_Fight ? BattlePicture(kSlotChip2) : nullptr; }

void StepSceneBelow(TVH& vh) { vh.DrawSceneBelow(); }
void StepWarBackdrop(TVH& vh) { vh.DrawWarBackdrop(); }
void StepGrid(TVH&) {
  if (TMyImage* grid = GridLayer()) grid->DrawGrid();
}
void StepCellObjects(TVH& vh) { vh.DrawCellObjects(); }
void StepGroundMarks(TVH& vh) { vh.DrawGroundMarks(); }
void StepGroundItems(TVH& vh) { vh.DrawGroundItems(); }
void StepBuildDrawList(TVH& vh) { vh.BuildDrawList(); }
void StepWarFlags(TVH& vh) { vh.DrawWarFlags(); }
void StepCellEffects(TVH& vh) { vh.DrawCellEffects(); }
void StepFighterList(TVH& vh) { vh.DrawFighterList(); }
void StepMapObjects(TVH& vh) { vh.DrawMapObjects(); }
void StepFighterLabels(TVH& vh) { vh.DrawFighterLabels(); }
void StepSiegeObjects(TVH& vh) { vh.AnimateStructures(); }
void StepSceneAbove(TVH& vh) { vh.DrawSceneAbove(); }
void StepStructureOverlay(TVH& vh) { vh.DrawDestructionEffects(); }
void StepHoverMark(TVH&) {
  if (TMyImage* grid = GridLayer()) grid->DrawCursorCell();
}
void StepBattleTexts(TVH&) {
  if (TMyImage* grid = GridLayer()) grid->DrawInfoTexts();
}
void StepFighterOverlays(TVH& vh) { vh.UpdateBattleEffects(); }
void StepFog(TVH& vh) {
  if (vh.movingPictureActive && mek_MovingPic) mek_MovingPic->Draw();
}

struct TStep {
  std::string_view name;
  void (*draw)(TVH&);
  bool needsModel;  // the step draws the battle field and needs the model
};

// Bottom layer first. The first fifteen draw through the draw sink onto
// the work picture; the effects and the fog draw on their own.
constexpr int kSinkSteps = 17;
constexpr std::array<TStep, kBattleDrawSteps> kSteps{{
    {"DrawSceneBelow", StepSceneBelow, false},
    {"DrawWarBackdrop", StepWarBackdrop, true},
    {"DrawGrid", StepGrid, true},
    {"DrawCellObjects", StepCellObjects, true},
    {"DrawGroundMarks", StepGroundMarks, true},
    {"DrawGroundItems", StepGroundItems, true},
    {"BuildDrawList", StepBuildDrawList, true},
    {"DrawWarFlags", StepWarFlags, true},
    {"DrawCellEffects", StepCellEffects, true},
    {"DrawFighterList", StepFighterList, true},
    {"DrawMapObjects", StepMapObjects, true},
    {"DrawFighterLabels", StepFighterLabels, true},
    {"DrawSiegeObjects", StepSiegeObjects, true},
    {"DrawSceneAbove", StepSceneAbove, false},
    {"DrawStructureOverlay", StepStructureOverlay, true},
    {"DrawHoverMark", StepHoverMark, true},
    {"DrawBattleTexts", StepBattleTexts, true},
    {"DrawFighterOverlays", StepFighterOverlays, false},
    {"DrawFog", StepFog, false},
}};

std::function<void(int)>& Observer() {
  static std::function<void(int)> observer;
  return observer;
}

void RunStep(TVH& vh, int index) {
  const TStep& step = kSteps[static_cast<size_t>(index)];
  if (step.needsModel && !VH_Fight) return;
  if (Observer()) Observer()(index);
  step.draw(vh);
}

}  // namespace battle_frames

bool BattleLogicFrame() {
  if (!VH) return false;
  VH->SetUpBattleMap();
  const bool over = VH_Fight && VH_Fight->AutomationFrame() != 0;
  VH->WarMapSetUp();
  return over;
}

void BattleDrawFrame() {
  using namespace battle_frames;
  if (!VH) return;
  TVH& vh = *VH;
  // The battle field's layers draw through the production sink onto the
  // work picture, as the map view's do.
  TTargetDrawSink& sink = ProductionDrawSink();
  sink.SetTarget(WorkPicture);
  for (int i = 0; i < kSinkSteps; ++i) RunStep(vh, i);
  sink.SetTarget(nullptr);
  for (int i = kSinkSteps; i < kBattleDrawSteps; ++i) RunStep(vh, i);
}

std::string_view BattleDrawStepName(int index) {
  if (index < 0 || index >= kBattleDrawSteps) return {};
  return battle_frames::kSteps[static_cast<size_t>(index)].name;
}

void SetBattleDrawObserver(std::function<void(int)> observer) { battle_frames::Observer() = std::move(observer); }
