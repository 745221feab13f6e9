#include "windows/social/TZil_GroupPicForm.h"

#include <cstdint>
#include <limits>
#include <string>

#include "battle/model/BattleRecords.h"
#include "battle/model/TVH_Fight.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/TPaintContext.h"
#include "ui/WidgetRoutines.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Man.h"

TZil_GroupPicForm* Zil_GroupPicForm = nullptr;

namespace group_pic {

constexpr int32_t kHeadTop = 2;
constexpr int32_t kHeadStyle = 2;
constexpr int32_t kBarTop = 40, kBarHeight = 4;
constexpr int32_t kMarkX = 20, kMarkY = 21;
constexpr int32_t kHitBottom = 38;
constexpr uint16_t kGreen = 0x07E0, kYellow = 0xFFE0, kRed = 0xF800;
constexpr int32_t kGreenFrom = 27, kYellowFrom = 10;
constexpr int32_t kHintDx = 10, kHintDy = 20, kHintWidth = 160;
constexpr uint8_t kFirstFace = 1, kLastFace = 16, kFirstSecondFace = 128, kLastSecondFace = 143;
constexpr uint8_t kMarkList = 1;

bool InBattle() { return SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode; }

uint16_t BarColour(int32_t length) { return length >= kGreenFrom ? kGreen : length >= kYellowFrom ? kYellow : kRed; }

}  // namespace group_pic

TZil_GroupPicForm::TZil_GroupPicForm() {
  Left = 0;
  Top = 0;
  SetHasHint(true);
  Visible = true;
}

void TZil_GroupPicForm::SetVisible(bool /*visible*/) { Visible = true; }
void TZil_GroupPicForm::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}
void TZil_GroupPicForm::MouseUp(uint8_t, uint8_t, int32_t, int32_t) {}
void TZil_GroupPicForm::MouseDrag(uint8_t, int32_t, int32_t) {}

int32_t TZil_GroupPicForm::HeadPictureOf(uint8_t face) {
  using namespace group_pic;
  if (!CachePicDB) return -1;
  if (face >= kFirstFace && face <= kLastFace) return CachePicDB->HeadPicture(0, kHeadStyle, face);
  if (face >= kFirstSecondFace && face <= kLastSecondFace)
    return CachePicDB->HeadPicture(1, kHeadStyle, face - (kFirstSecondFace - 1));
  return -1;
}

int32_t TZil_GroupPicForm::MemberLifeBar(int32_t id) {
  if (!VH_Fight) return 0;
  const TVH_Fight& fight = *VH_Fight;
  int64_t result = 0;
  const int32_t count = fight.countA < fight.sideA.size() ? fight.countA : static_cast<int32_t>(fight.sideA.size());
  for (int32_t i = 0; i < count; ++i) {
    const Human& h = fight.sideA[static_cast<size_t>(i)];
    if (!h.inUse || h.fighterId < 0 || h.fighterId != id) continue;
    if (h.maxHp >= std::numeric_limits<int32_t>::max()) continue;
    // A maximum life of -1 would divide by 0: such a slot has no bar.
    if (h.maxHp == -1) {
      result = 0;
      continue;
    }
    result = static_cast<int64_t>(h.curHp) * kBarLength / (static_cast<int64_t>(h.maxHp) + 1);
  }
  if (result > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (result < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(result);
}

bool TZil_GroupPicForm::IsMarkedFighter(int32_t id) {
  if (!VH_Fight || VH_Fight->warKind != kTwelveWarKind || VH_Fight->battleMapId != kMarkedBattleMap) return false;
  for (int32_t entry = 0; entry < kMarkedEntries; ++entry) {
    const TCellMark* mark = VH_Fight->CellMarkAt(group_pic::kMarkList, entry);
    if (mark && mark->inUse && mark->picture == id) return true;
  }
  return false;
}

void TZil_GroupPicForm::DrawHead(const TPaintContext& ctx, const Tqo_Man* man, int32_t x, bool battle) const {
  using namespace group_pic;
  if (!man) return;
  const int32_t head = HeadPictureOf(man->PlayerBattleLook());
  if (head >= 0 && CachePicDB) CachePicDB->DrawPicture(head, ctx.Target, x + kHeadTop, kHeadTop, 0);
  if (!battle) return;
  int32_t length = MemberLifeBar(man->Id);
  if (length > kBarLength) length = kBarLength;
  if (length > 0) FillSurfaceRect(ctx.Target, x + 2, kBarTop, length, kBarHeight, BarColour(length));
  if (IsMarkedFighter(man->Id) && ChineseText)
    ChineseText->DrawText(x + kMarkX, kMarkY, 0, ctx.Target, "令", 2, 16, 0, kRed, 1);
}

void TZil_GroupPicForm::Paint(const TPaintContext& ctx) {
  using namespace group_pic;
  const Tqo_Group* group = GroupManager ? GroupManager->OwnGroup : nullptr;
  if (!group) return;
  const bool battle = InBattle();
  DrawHead(ctx, group->Leader, 0, battle);
  const int32_t count = group->Count < 0 ? 0 : group->Count > Tqo_Group::kMaxMembers ? Tqo_Group::kMaxMembers : group->Count;
  for (int32_t i = 0; i < count; ++i) DrawHead(ctx, group->Members[static_cast<size_t>(i)], kStep * (i + 1), battle);
  for (int32_t j = 0; j <= count; ++j) {
    const int32_t left = kStep * j + 2;
    if (!ctx.MouseIn(left, kHeadTop, kStep * (j + 1) - left, kHitBottom - kHeadTop)) continue;
    const Tqo_Man* man = j == 0 ? group->Leader : group->Members[static_cast<size_t>(j - 1)];
    SetHint(man ? man->PlayerName() : std::string());
    ctx.Claim(this);
    break;
  }
}

void TZil_GroupPicForm::ShowHint(const TPaintContext& ctx) {
  using namespace group_pic;
  if (ChineseText)
    ChineseText->DrawText(ctx.MouseX + kHintDx, ctx.MouseY + kHintDy, 0, ctx.Target, Hint, 2, kHintWidth, 0, kYellow,
                          0);
}
