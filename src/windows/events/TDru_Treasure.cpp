#include "windows/events/TDru_Treasure.h"

#include <cstdlib>

#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_Treasure* Dru_Treasure = nullptr;

namespace dru_treasure {

using W = TDru_Treasure;

constexpr int32_t kServerMode = 0, kItemMode = 1;
constexpr int32_t kDigRequest = 9;
constexpr uint16_t kItemMap = 9806, kItemX = 8736, kItemY = 2304;
constexpr const char* kDigQuestion = "，你现在要挖宝吗？";
constexpr const char* kOfferingQuestion = "，你现在要献上节庆供品吗？";

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {50, 170, 48, 20},
     .Slot = ChildSlot<&W::ConfirmButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {140, 170, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
};

}  // namespace dru_treasure

TDru_Treasure::TDru_Treasure() {
  BuildChildren(this, dru_treasure::kChildren);
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(kBorder);
  UseBorderSet2();
  BackPicture = UiPicture("ash002");
}

bool TDru_Treasure::Open(const std::string& payload, int32_t mode) {
  if (payload.size() < 6) {
    WriteErrorLog("treasure dialog: a location of " + std::to_string(payload.size()) + " bytes");
    return false;
  }
  const auto word = [&](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(payload[at]) | static_cast<uint8_t>(payload[at + 1]) << 8);
  };
  const uint16_t map = word(0);
  X = word(2);
  Y = word(4);
  const Tqo_Man* own = OwnMan();
  Near = own && own->MapNo == map && std::abs(own->X() - X) <= kNearDistance &&
         std::abs(own->Y() - Y) <= kNearDistance;
  Area = map - kFirstSeaMap;
  Text = "宝藏深藏于「第" + std::to_string(Area) + "海域」，座标：(" + std::to_string(X) + "_" + std::to_string(Y) + ") ";
  if (Near)
    Text += CommandPanelState && CommandPanelState->NpcSwitches[0] ? dru_treasure::kOfferingQuestion
                                                                 : dru_treasure::kDigQuestion;
  Mode = static_cast<uint8_t>(mode);
  ShowModalWindow(this);
  return true;
}

void TDru_Treasure::Confirm() {
  if (Near && Mode == dru_treasure::kItemMode) {
    const int32_t slot = CommandPanelState ? CommandPanelState->RememberedBag3Slot : -1;
    if (slot >= 0 && Role) Role->UseBagItem(3, slot, 0);
  } else if (Near && CommandPanelState && MsgSender) {
    const TCommandPanelState& panel = *CommandPanelState;
    MsgSender->SendFamily98(dru_treasure::kDigRequest, Int16ToBytes(panel.UsedItemNumber) +
                                                           Int16ToBytes(panel.UsedItemValue) +
                                                           std::string(1, static_cast<char>(panel.UsedItemQuality)));
  }
  Close();
}

void TDru_Treasure::Cancel() { Close(); }

void TDru_Treasure::Close() {
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Dru_Treasure == this) FreeGlobalLater(Dru_Treasure);
}

void TDru_Treasure::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(BackPicture, ctx.Target, Left, Top, 1);
  if (ChineseText) ChineseText->DrawText(Left + 30, Top + 35, 1, ctx.Target, Text, 30, 192, 0, 31, 0);
}

void TDru_Treasure::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

namespace {

void OpenTreasure(const std::string& payload, int32_t mode) {
  if (Dru_Treasure) return;
  CreateGlobalWindow(Dru_Treasure, "Dru_Treasure", false);
  if (!Dru_Treasure->Open(payload, mode)) FreeGlobal(&Dru_Treasure);
}

}  // namespace

void OpenTreasureDialog(const std::string& payload) { OpenTreasure(payload, dru_treasure::kServerMode); }

void OpenTreasureItemDialog(int32_t bagSlot) {
  using namespace dru_treasure;
  if (Dru_Treasure) return;
  if (CommandPanelState) CommandPanelState->RememberedBag3Slot = bagSlot;
  OpenTreasure(Int16ToBytes(kItemMap) + Int16ToBytes(kItemX) + Int16ToBytes(kItemY), kItemMode);
}
