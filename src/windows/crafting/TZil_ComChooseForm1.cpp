#include "windows/crafting/TZil_ComChooseForm1.h"

#include <vector>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Label.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/crafting/CraftRecipeAccess.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/crafting/TZil_ListBox2.h"
#include "world/role/Tqo_Role.h"

TZil_ComChooseForm1* Zil_ComChooseForm1 = nullptr;

namespace craft_chooser {

using S = TZil_ComChooseForm1;

constexpr uint8_t kSwordsmithSkill = 8;

const std::vector<const char*> kWeaponNames = {"刀", "剑", "杖", "枪", "鞭", "搏击武器"};
const std::vector<const char*> kClothingNames = {"帽", "衣", "披风", "护腕", "鞋"};
const std::vector<const char*> kJewelleryNames = {"戒子", "项炼"};

struct TGroup {
  const std::vector<const char*>* Names;
  std::vector<uint8_t> Codes;
  std::vector<std::pair<int32_t, int32_t>> Tools;  // inclusive ranges
};

const TGroup kGroupTable[S::kGroups] = {
    {&kWeaponNames, {11, 12, 13, 14, 15, 18}, {{41002, 41002}, {45236, 45238}, {45291, 45293}, {45343, 45345}}},
    {&kClothingNames, {25, 27, 20, 22, 26}, {{45006, 45006}, {45230, 45232}, {45285, 45287}, {45337, 45339}}},
    {&kJewelleryNames, {23, 24}, {{45245, 45247}, {45299, 45301}, {45351, 45353}}},
    {&kClothingNames, {107, 108, 109, 110, 111}, {{45415, 45415}, {45435, 45435}}},
    {&kWeaponNames, {101, 102, 103, 104, 105, 106}, {{45417, 45417}, {45437, 45437}}},
    {&kJewelleryNames, {112, 113}, {{45420, 45420}, {45440, 45440}}},
};

int32_t GroupOfTool(int32_t tool) {
  for (int32_t g = 0; g < S::kGroups; ++g)
    for (auto [low, high] : kGroupTable[g].Tools)
      if (tool >= low && tool <= high) return g;
  return -1;
}

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Label, .Bounds = {44, 51, 98, 18}, .Slot = ChildSlot<&S::CaptionLabel>},
    {.Bounds = {41, 72, 98, 100}, .Slot = ChildSlot<&S::DropList>, .Create = NewChild<TZil_ListBox2>},
    {.Kind = TChildKind::Button, .Picture = {"ivt003s", "ivt003"}, .Bounds = {46, 93, 48, 20},
     .Slot = ChildSlot<&S::OkButton>, .Event = Call<&S::OkClick>},
    {.Kind = TChildKind::Button, .Picture = {"ivt004s", "ivt004"}, .Bounds = {115, 93, 48, 20},
     .Slot = ChildSlot<&S::CancelButton>, .Event = Call<&S::CancelClick>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {148, 50, 17, 20},
     .Slot = ChildSlot<&S::DropButton>, .Event = Call<&S::ToggleList>},
};

}  // namespace craft_chooser

TZil_ComChooseForm1::TZil_ComChooseForm1() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("ivt002");
  BuildChildren(this, craft_chooser::kChildren);
  if (DropList) {
    DropList->PictureId = UiPicture("ivt006");
    DropList->IsOpen = [this] { return ListOpen != 0; };
    DropList->OnPicked = [this](int32_t row) { PickRow(row); };
  }
  InitCategoryCodes();
  EnsureCraftRecipeTable();
}

void TZil_ComChooseForm1::InitCategoryCodes() {
  for (int32_t g = 0; g < kGroups; ++g) {
    CategoryCodes[g].fill(0);
    const std::vector<uint8_t>& codes = craft_chooser::kGroupTable[g].Codes;
    for (size_t i = 0; i < codes.size() && i < kCodesPerGroup; ++i) CategoryCodes[g][i] = codes[i];
  }
}

void TZil_ComChooseForm1::SetTool(int32_t tool) {
  using namespace craft_chooser;
  Tool = tool;
  if (DropList) DropList->Clear();
  const int32_t g = GroupOfTool(tool);
  if (g < 0) return;
  Group = static_cast<uint8_t>(g);
  for (const char* name : *kGroupTable[g].Names)
    if (DropList) DropList->AddLine(name);
  if (DropList) DropList->Selected = 0;
  ChosenCode = CategoryCodes[g][0];
  if (CaptionLabel) CaptionLabel->SetCaption((*kGroupTable[g].Names)[0]);
  if ((g == 0 || g == 4) && Role) Role->ShownWorkSkill = kSwordsmithSkill;
}

void TZil_ComChooseForm1::ToggleList() { ListOpen = ListOpen ? 0 : 1; }

void TZil_ComChooseForm1::PickRow(int32_t row) {
  if (!DropList || row < 0 || row >= static_cast<int32_t>(DropList->Lines.size()) || row >= kCodesPerGroup) return;
  if (Group >= kGroups) return;
  const uint8_t code = CategoryCodes[Group][static_cast<size_t>(row)];
  if (code == 0) return;
  ChosenCode = code;
  if (CaptionLabel) CaptionLabel->SetCaption(DropList->Lines[static_cast<size_t>(row)]);
  ListOpen = 0;
}

void TZil_ComChooseForm1::OkClick() {
  const uint8_t code = ChosenCode;
  PrepareRecipeWindow(code);
  FreeGlobalLater(Zil_ComChooseForm1);
  if (MenuHandler && Zil_ComChooseForm2) MenuHandler->ShowLater(Zil_ComChooseForm2);
}

void TZil_ComChooseForm1::CancelClick() {
  FreeCraftRecipeTable();
  ListOpen = 0;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  FreeGlobalLater(Zil_ComChooseForm1);
  if (Role) {
    if (Cursor) Role->RefreshShortcut(Cursor->PendingShortcut);
    Role->ShownWorkSkill = 0;
  }
}

void TZil_ComChooseForm1::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
}

void TZil_ComChooseForm1::Paint(const TPaintContext& ctx) {
  if (!Visible || (MenuHandler && MenuHandler->InputLock)) return;
  Draw(ctx);
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(PictureId, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  PaintChildren(ctx);
}

void OpenCategoryChooser(int32_t tool) {
  if (!Zil_ComChooseForm1) CreateGlobalWindow(Zil_ComChooseForm1, "Zil_ComChooseForm1", false);
  Zil_ComChooseForm1->SetTool(tool);
  if (MenuHandler) MenuHandler->ShowLater(Zil_ComChooseForm1);
}
