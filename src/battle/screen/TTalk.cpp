#include "battle/screen/TTalk.h"

#include <iterator>
#include <string>

#include "battle/model/BattleScreenHooks.h"
#include "battle/screen/BattleFrames.h"
#include "battle/screen/BattlePictures.h"
#include "battle/screen/TVH_Handle.h"
#include "battle/screen/TVH_ListBox.h"
#include "battle/screen/TVH_Menu.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/Tqo_MenuHandler.h"
#include "world/npcs/NpcTable.h"

namespace battle_talk_panel {

constexpr uint16_t kWhite = 0xFFFF;
constexpr int32_t kTextX = 207, kTextY = 50, kTextLineHeight = 20, kTextWrap = 320;
constexpr int32_t kNameCentre = 107, kNameY = 211, kNameWrap = 128;
constexpr int32_t kPortraitX = 50, kPortraitY = 58;
constexpr int32_t kFigureX = 110, kFigureY = 158;
constexpr TRect kFigureClip{48, 56, 172, 180};  // from the panel's corner
// The figure stands facing the viewer, as the NPC talk window shows it.
constexpr int32_t kFigureAction = 2, kFigureDirection = 5, kFigureFrame = 0;
constexpr int32_t kListX = 205, kListY = 235, kListWidth = 343, kListHeight = 108;
constexpr int32_t kListRowHeight = 18;

const char* const kText = "叫匡拒:adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342";
const char* const kRows[] = {"1.我选择佣兵全自动",
                             "2.我选择回避23456sfadfdsfadfasdfadsfadsfadfds7890123343434",
                             "3.我选择逃离战场", "4.取消"};

}  // namespace battle_talk_panel

TTalk::TTalk(TVH_Menu& owner) : list(std::make_unique<TVH_ListBox>()), owner_(owner) {
  using namespace battle_talk_panel;
  if (CachePicDB) pictureId = CachePicDB->FindPicture("tlk002");
  text = kText;
  TVH_ListBox& l = *list;
  l.offsetX = kListX;
  l.offsetY = kListY;
  l.SetBounds(x + kListX, y + kListY, kListWidth, kListHeight);
  l.sourceRect = TRect{0, 0, kListWidth, kListHeight};
  l.textColour = 0xFFFF;
  l.hoverBackColour = 0;
  l.hoverTextColour = 0xF800;
  l.title.clear();
  l.rowHeight = kListRowHeight;
  l.rowCount = static_cast<int32_t>(std::size(kRows));
  for (int32_t r = 0; r < l.rowCount; ++r) l.rows[static_cast<size_t>(r)] = kRows[r];
  l.FitRows();
}

TTalk::~TTalk() = default;

void TTalk::Open(int32_t id) {
  if (id != kTalkNpc || !SceneCtrl || SceneCtrl->MapNumber != kTalkMap) return;
  // A picture cache made after the panel (a test's, or one remade) is
  // asked once more.
  if (pictureId < 0 && CachePicDB) pictureId = CachePicDB->FindPicture("tlk002");
  if (MenuHandler) MenuHandler->BattleWidgetOn = 1;
  owner_.capturing = 1;
  visible = 1;
  closing = 0;
  npcId = static_cast<uint16_t>(id);
  list->Reset();
}

bool TTalk::HitTest() const {
  if (!VH_Handle) return false;
  const int64_t mx = VH_Handle->mouseX, my = VH_Handle->mouseY;
  return mx > x && mx < static_cast<int64_t>(x) + width && my > y && my < static_cast<int64_t>(y) + height;
}

void TTalk::MouseDown() {
  if (!visible || !HitTest()) return;
  if (!list->Click()) return;
  closing = 1;
  closingStart = GameClockMs();
}

void TTalk::MouseMove() {
  if (!visible) return;
  list->UpdateHover();
}

void TTalk::DrawNpc(const platform::Surface16& target) const {
  using namespace battle_talk_panel;
  const uint16_t row = NpcTable ? NpcIndexOf(npcId) : 0;
  if (row == 0) return;  // no record: no name and no portrait
  const std::string name = NpcTable[row].Name();
  if (ChineseText)
    ChineseText->DrawText(x + kNameCentre - 4 * static_cast<int32_t>(name.size()), y + kNameY, 0, target, name,
                          kTextLineHeight, kNameWrap, 0, kWhite, 0);
  const TNpcKindValues values = NpcKindValuesOf(row);
  if (values.Portrait != 0) {
    if (CachePicDB) {
      const int32_t portrait = CachePicDB->FindPicture("s" + std::to_string(values.Portrait));
      CachePicDB->DrawPicture(portrait, target, x + kPortraitX, y + kPortraitY, 0);
    }
    return;
  }
  if (!Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(target);
  const TRect clip{x + kFigureClip.Left, y + kFigureClip.Top, x + kFigureClip.Right, y + kFigureClip.Bottom};
  Mainrole->DrawFigureOnScreen(screen, x + kFigureX, y + kFigureY, clip, values.Sprite, kFigureAction,
                               kFigureDirection, kFigureFrame);
}

void TTalk::Draw(const platform::Surface16& target) {
  using namespace battle_talk_panel;
  if (!visible) return;
  if (CachePicDB) CachePicDB->DrawPictureRect(pictureId, target, x, y, sourceRect, 1);
  if (ChineseText)
    ChineseText->DrawText(x + kTextX, y + kTextY, 0, target, text, kTextLineHeight, kTextWrap, 0, kWhite, 0);
  list->Draw(target);
  DrawNpc(target);
  if (closing && GameClockMs() - closingStart > kCloseDelayMs) Close();
}

void TTalk::Close() {
  if (MenuHandler) MenuHandler->BattleWidgetOn = 0;
  owner_.capturing = 0;
  visible = 0;
  closing = 0;
  list->visible = 0;
}

void InstallBattleScreenHooks() {
  BattleScreenHooks.OpenTalkForNpc.Set([](int32_t kind) {
    if (VH_Menu) VH_Menu->Talk().Open(kind);
  });
  BattleScreenHooks.LoadThirteenPictures.Set(LoadThirteenPictures);
  BattleScreenHooks.FreeThirteenPictures.Set(FreeThirteenPictures);
  BattleScreenHooks.LogicFrame.Set(BattleLogicFrame);
  BattleScreenHooks.DrawFrame.Set(BattleDrawFrame);
  StageLifetime().Record("battle screen hooks", nullptr, [](void*) {
    BattleScreenHooks.OpenTalkForNpc.Clear();
    BattleScreenHooks.LoadThirteenPictures.Clear();
    BattleScreenHooks.FreeThirteenPictures.Clear();
    BattleScreenHooks.LogicFrame.Clear();
    BattleScreenHooks.DrawFrame.Clear();
  });
}
