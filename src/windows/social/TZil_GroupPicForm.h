#pragma once
// The group picture strip: in the top left corner of the screen, the heads
// of the walking group the own character belongs to, the leader first at
// (2, 2) and each member 38 pixels further right. In a battle each head
// gets a life bar under it (green from 27 pixels, yellow 10..26, red below
// 10) and, in the twelve-gates battle (war kind 14 on battle map 1739700),
// a red "令" beside a marked fighter. Resting the mouse on a head shows the
// character's name as the hint. The strip has no frame, no children and no
// buttons; a click on it does nothing.
//
// The stage controller creates the one instance with the game windows. The
// strip is painted every frame whatever its visible flag says (hiding it is
// ignored): without a group it draws nothing and never takes the hover.
#include <cstdint>

#include "ui/Tqo_Form.h"

class Tqo_Man;

class TZil_GroupPicForm : public Tqo_Form {
 public:
  static constexpr int32_t kStep = 38;       // from one head to the next
  static constexpr int32_t kBarLength = 36;  // the longest bar
  static constexpr int32_t kTwelveWarKind = 14;
  static constexpr int32_t kMarkedBattleMap = 1739700;
  static constexpr int32_t kMarkedEntries = 4;

  TZil_GroupPicForm();

  void Paint(const TPaintContext& ctx) override;
  void ShowHint(const TPaintContext& ctx) override;
  // The strip stays painted: hiding it changes nothing.
  void SetVisible(bool visible) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseUp(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void MouseDrag(uint8_t shift, int32_t x, int32_t y) override;

  // The life bar of the first-side fighter with that id: life x 36 div
  // (maximum life + 1) of the last in-use slot that carries the id (not
  // negative) and a maximum life below 2147483647; computed in 64 bits, and
  // 0 for a slot whose maximum life is -1 (the division would be by 0).
  // 0 without a battle model or a matching slot. Negative for a negative
  // life; the strip draws no bar then.
  static int32_t MemberLifeBar(int32_t id);
  // Whether the fighter is one of the first four marks of the twelve-gates
  // battle (war kind 14, battle map 1739700): the value of one of the first
  // four in-use entries of cell-mark list 1 equals the id.
  static bool IsMarkedFighter(int32_t id);
  // The head picture of a face byte: kind 0 number 1..16 for 1..16, kind 1
  // number 1..16 for 128..143, style 2; -1 for any other byte.
  static int32_t HeadPictureOf(uint8_t face);

 private:
  void DrawHead(const TPaintContext& ctx, const Tqo_Man* man, int32_t x, bool battle) const;
};

extern TZil_GroupPicForm* Zil_GroupPicForm;
