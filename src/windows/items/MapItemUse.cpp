// The aimed, scene and travel steps the inventory and the shortcut bar
// share.
#include "windows/items/MapItemUse.h"

#include "battle/model/TVH_Fight.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/ThrowClick.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/controlbar/Tqo_ShortCutImage.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/role/Tqo_Role.h"

namespace map_items {

namespace {

struct TThrown {
  uint16_t Item;
  const char* Refusals[4];  // riding, in a coach, at sea, another blocking state
  const char* Cursor;
};

constexpr TThrown kThrown[] = {
    {58107,
     {"骑马不能进行雪球pk", "坐马车不能进行雪球pk", "航海不能进行雪球pk", "目前状态不能进行雪球pk"},
     "cursor\\cur60_02.ani"},
    {58109, {"骑马不能放鞭炮", "坐马车不能放鞭炮", "航海不能放鞭炮", "目前状态不能放鞭炮"}, "cursor\\cur63_02.ani"},
    {58465, {"骑马不能丢水球", "坐马车不能丢水球", "航海不能丢水球", "目前状态不能丢水球"}, "cursor\\cur68_02.ani"},
};

const TThrown* ThrownOf(uint16_t item) {
  for (const TThrown& t : kThrown)
    if (t.Item == item) return &t;
  return nullptr;
}

constexpr uint16_t kSnowman = 58106;
constexpr uint16_t kDragonBoatWish = 40917;

}  // namespace

bool MayThrow(uint16_t item) {
  const TThrown* thrown = ThrownOf(item);
  if (!thrown) return false;
  const uint8_t block = ItemForm ? ItemForm->ActionBlockCode(1) : 0;
  if (block >= 1 && block <= 4) {
    Notice(thrown->Refusals[block - 1]);
    return false;
  }
  return true;
}

void AimThrow(uint16_t item) {
  const TThrown* thrown = ThrownOf(item);
  if (!thrown || !Cursor) return;
  Cursor->LoadCursorFile(0, kThrowCursor, thrown->Cursor);
  Cursor->SetKind(kThrowCursor);
  Cursor->SetClickHandler(nullptr, nullptr);
}

bool MayBuildFigure(uint16_t item) {
  const bool snowman = item == kSnowman;
  if (!Role || Role->OrgId() == 0) {
    Notice("你不是组织成员");
    return false;
  }
  // The scene's no-build flag.
  if (SceneCtrl && SceneCtrl->SceneMode != 0) {
    Notice(snowman ? "此地不能堆雪人" : "此地不能堆沙堡");
    return false;
  }
  return true;
}

void AimFigure(uint16_t item) {
  if (!Cursor) return;
  const int32_t kind = item == kSnowman ? 59 : 102;
  Cursor->LoadCursorFile(0, kind, "cursor\\Cur61_02.ani");
  Cursor->SetKind(kind);
  Cursor->SetClickHandler(nullptr, nullptr);
}

void AimFirework(uint16_t item, uint16_t second, uint8_t third) {
  constexpr int32_t kFireworkCursor = 44;
  if (!Cursor) return;
  Cursor->LoadCursorFile(0, kFireworkCursor, "cursor\\cur46_01.ani");
  // Reset ends whatever action was pending; the item it carries stays.
  Cursor->Reset();
  Cursor->SetPendingItem(item, second, third);
  Cursor->SetKind(kFireworkCursor);
  Cursor->ActionFlag = 1;
}

void SendMapGreeting(uint16_t item) {
  uint8_t code = 0;
  switch (item) {
    case 31062: code = 0x02; break;
    case 31080: code = 0x05; break;
    case 40774: code = 0x01; break;
    case kDragonBoatWish: code = 0x03; break;
    case 58110: code = 0x04; break;
    default: return;
  }
  if (MsgSender) MsgSender->SendFamily98(3, std::string(1, static_cast<char>(code)));
  if (item == kDragonBoatWish) Notice("祝端午节愉快...");
  if (MapCtrl) MapCtrl->StartFlash();
}

void CallBeggars() {
  constexpr uint16_t kBeggarSect = 26;
  if (VH_Fight) return Notice("战斗中不能使用");
  if (!Role || Role->Profession() != kBeggarSect) return Notice("非丐帮");
  const Tqo_Man* own = OwnMan();
  if ((own ? own->MapNo : 0) % 1000 != 0) return Notice("必须在野外才能使用");
  if (MsgSender) MsgSender->SendFamily94(4, 0, "", 0);
}

bool CaptainAtSea() {
  const Tqo_Man* own = OwnMan();
  const TDru_BoatManager* boats = Dru_BoatManager;
  return boats && boats->Sailing != 0 && boats->HasOwnShip() && own && boats->OwnShipId == own->Id;
}

void ShowMemoryPointList() {
  if (!Dru_Form || Dru_Form->Shown) return;
  TDru_Form& d = *Dru_Form;
  d.SetBounds(300, 200, 196, 144);
  d.BackPicture = "add004";
  d.Title = "乾坤诀";
  d.ClearLines();
  d.AddLine("1.记忆此地");
  d.AddLine("2.使用乾坤诀");
  d.OnLineClick = [](int32_t line) { Tqo_ShortCutImage::OnPlaceScroll(line); };
  d.ShowList(1);
}

void AskWish() {
  constexpr int32_t kWishBytes = 32;
  AskPanelText("请输入你的许愿语", &Tqo_CommandForm::OnWishText);
  // Asking prepares the editor afresh; the wish's own limit comes after.
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(kWishBytes);
}

void AskHuntTarget(uint16_t item, uint16_t second, uint8_t third) {
  if (CommandForm) {
    CommandForm->HuntItemId = item;
    CommandForm->HuntItemSerial = second;
    CommandForm->HuntItemKey = third;
  }
  AskPanelText("输入要追杀的玩家名字", &Tqo_CommandForm::OnHuntTargetName);
}

void AskPanelText(const std::string& prompt, void (Tqo_CommandForm::*handler)(bool, const std::string&)) {
  if (!TextInputForm || !CommandForm) return;
  Tqo_CommandForm* panel = CommandForm;
  TextInputForm->AskText(
      prompt,
      [panel, handler](bool ok, const std::string& text) {
        if (panel && panel == CommandForm) (panel->*handler)(ok, text);
      },
      panel);
}

}  // namespace map_items
