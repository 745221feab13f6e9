#include "battle/model/BattleSetUp.h"

#include "battle/model/BattleAiServices.h"
#include "battle/model/BattleZones.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"

void TVH_Fight::StartClocks() {
  if (VH) VH->talkIndexOffset = 0;
  for (const auto* clock : {&battleClock, &frameTimer, &endTimer, &talkTimer, &stepTimer, &timer4})
    if (*clock) (*clock)->Restart();
  viewX = viewY = 0;
  gridOriginX = mapPixelWidth / 2 - 96;
  gridOriginY = -(mapPixelHeight / 2);
  // Held to 0..250: a taller map would pass the grid's last row.
  areaSizeMinus1 = TVH::HeightToAreaSize(mapPixelHeight);
  if (VH) VH->talkPlaying = 0;
}

void TVH_Fight::PrepareBattle() {
  InitCommandButtons();
  SetUpLocalFighter();
  SetUpSideB();
  RecountFighters();
  SetUpCellAnchors();
  PlaceAtStart();
  CountCamps();
  BuildCombinedList();
  // The watchers' view modes keep the counts of the placement.
  if (viewMode != 5 && viewMode != 6 && viewMode != 8) RecountFighters();
  // The local fighter starts with an empty gauge and nothing pending.
  CommandIssued(true);
}

uint8_t TVH_Fight::AutomationFrame() {
  if (battleEnded) return battleEnded;
  if ((stepTimer && stepTimer->ElapsedMs() > battle_set_up::kStepPaceMs) ||
      arrivalStage <= battle_set_up::kOpeningStages) {
    StepUpdate();
    FillGauges();
    if (stepTimer) stepTimer->Tick();
    if (!VH || !VH->stepAutomationOff) MarkObjectsNearLinked();
  }
  AdvanceActionFrames(false);
  UpdateBattleTalk();
  ScrollView();
  ReanchorAfterActivate();
  return 0;
}
