#pragma once
// The label walk over the fighters (TVH::DrawFighterLabels): what the walk
// works out once per fighter and frame, and the steps of the walk that
// draw the war marks, the gauge arrows, the guardian beasts, the signs, the
// result marks and, after the walk, the flag cells (FighterWarMarks.cpp).
#include <cstdint>

struct Human;
class TVH;
class TVH_Fight;

namespace fighter_label_walk {

// One fighter of the walk.
struct TLabelSubject {
  int32_t index = 0;  // its combined-list index
  const Human* h = nullptr;
  int32_t x = 0, y = 0;  // its screen position (map position + view origin)
  // The label anchor: mx = x + 130; baseY the fighter's base line (raise
  // height taken off); ly the label line.
  int32_t mx = 0, ly = 0, baseY = 0;
  bool npc = false;
  bool excluded = false;
  // Not hidden, or the own player, or the local fighter sees the hidden.
  bool visible = false;
  // The target-id filter lets this fighter's filtered labels through.
  bool filterPasses = false;
  // The name-line filters: an NPC that keeps its labels private from a
  // local fighter that does not see them; a war-kind-19 hero carrying a
  // secret item, seen by another player.
  bool privateHidden = false;
  bool heroHidden = false;
  // A companion (kinds 38179 and 38520, not excluded) and its partner: the
  // side-A record at its partner index (nil when the index is outside).
  bool companion = false;
  int32_t partnerIndex = -1;
  const Human* partner = nullptr;
};

// The anchors, visibility and filters of combined entry i (in range) at
// screen position (x, y) (FighterLabels.cpp); the bars of the walk read
// the same.
TLabelSubject MakeSubject(const TVH& vh, const TVH_Fight& f, int32_t i, int32_t x, int32_t y);

// Frame `frame` (36 x 36, side by side) of "Beast1", added at (x, y).
void DrawBeast(int32_t frame, int32_t x, int32_t y);

// Step 2: the war marks (tallies, buff timers, status marks, guardians,
// score corners); drawn for fallen fighters too unless a mark says not.
void DrawWarMarks(TVH& vh, const TVH_Fight& f, const TLabelSubject& s);
// Step 5: the gauge arrows over a fighter under the cursor or in the
// action area (with their status title or organisation name).
void DrawGaugeMarks(TVH& vh, const TVH_Fight& f, const TLabelSubject& s);
// Step 6: war kind 5's guardian beasts over camp 1.
void DrawGuardianBeast(const TVH_Fight& f, const TLabelSubject& s);
// Step 7: the sign over the fighter (kinds 1..7).
void DrawSign(const TLabelSubject& s);
// Step 8: the result marks while a result is shown.
void DrawResultMark(TVH& vh, const TVH_Fight& f, const TLabelSubject& s);
// After the walk: the flag cells of war kinds 5, 7 and 11.
void DrawFlagCells(const TVH_Fight& f);

}  // namespace fighter_label_walk
