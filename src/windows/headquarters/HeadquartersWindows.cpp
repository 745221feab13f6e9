#include "windows/headquarters/HeadquartersWindows.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/FileLog.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "session/TNoteLog.h"
#include "text/GbBig5Order.h"
#include "ui/TN_ChooseForm.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_Label.h"
#include "ui/WidgetRoutines.h"
#include "windows/storage/LBW_BankHandle.h"

TZil_ZoneWorkForm* Zil_ZoneWorkForm = nullptr;
TZil_ZoneStoreForm* Zil_ZoneStoreForm = nullptr;
TZil_BoxSelectMenu* Zil_BoxSelectMenu = nullptr;

namespace headquarters_windows {

using S = TZil_ZoneStoreForm;

constexpr size_t kNameBytes = 20, kNumberWidth = 14;
constexpr int32_t kTakeRequest = 10;

const TChildDecl kStoreChildren[] = {
    {.Bounds = {120, 100, 350, 100}, .Slot = ChildSlot<&S::List>, .Create = NewChild<TZil_ListBox6>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {516, 85, 17, 20}, .Slot = ChildSlot<&S::UpButton>,
     .Event = Call<&S::ListUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {516, 305, 17, 20},
     .Slot = ChildSlot<&S::DownButton>, .Event = Call<&S::ListDown>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {559, 25, 17, 17},
     .Slot = ChildSlot<&S::CloseBox>, .Event = Call<&S::CloseWindow>},
};

using M = TZil_BoxSelectMenu;
const TChildDecl kMenuChildren[] = {
    {.Bounds = {20, 20, 90, 60}, .Slot = ChildSlot<&M::List>, .Create = NewChild<TZil_ListBox7>},
};

using E = TZil_ZoneWorkForm;
const TChildDecl kWorkChildren[] = {
    {.Bounds = {10, 0, 250, 180}, .Slot = ChildSlot<&E::List>, .Create = NewChild<TZil_ListBox5>},
    {.Kind = TChildKind::Button, .Picture = {"Scr001"}, .Bounds = {119, 200, 17, 20}, .Slot = ChildSlot<&E::UpButton>,
     .Event = Call<&E::ListUp>},
    {.Kind = TChildKind::Button, .Picture = {"Scr002"}, .Bounds = {119, 220, 17, 20},
     .Slot = ChildSlot<&E::DownButton>, .Event = Call<&E::ListDown>},
    {.Kind = TChildKind::Button, .Picture = {"Hsu002s", "Hsu002"}, .Bounds = {5, 200, 57, 20},
     .Slot = ChildSlot<&E::FinishButton>, .Event = Call<&E::FinishClick>},
    {.Kind = TChildKind::Button, .Picture = {"Hsu003s", "Hsu003"}, .Bounds = {62, 200, 57, 20},
     .Slot = ChildSlot<&E::UndoButton>, .Event = Call<&E::UndoClick>},
    {.Kind = TChildKind::Button, .Picture = {"Btn_ARS", "Btn_AR"}, .Bounds = {62, 200, 57, 20},
     .Slot = ChildSlot<&E::SaveButton>, .Event = Call<&E::SaveClick>},
    {.Kind = TChildKind::Button, .Picture = {"Hsu004s", "Hsu004"}, .Bounds = {5, 220, 57, 20},
     .Slot = ChildSlot<&E::DeleteButton>, .Event = Call<&E::DeleteClick>},
    {.Kind = TChildKind::Button, .Picture = {"Hsu005s", "Hsu005"}, .Bounds = {62, 220, 57, 20},
     .Slot = ChildSlot<&E::MoveButton>, .Event = Call<&E::MoveClick>},
    {.Kind = TChildKind::Button, .Picture = {"Btn_ALS", "Btn_AL"}, .Bounds = {62, 220, 57, 20},
     .Slot = ChildSlot<&E::LoadButton>, .Event = Call<&E::LoadClick>},
    {.Kind = TChildKind::Button, .Picture = {"Hsu006s", "Hsu006"}, .Bounds = {5, 240, 130, 20},
     .Slot = ChildSlot<&E::WalkMaskButton>, .Event = Call<&E::WalkMaskClick>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {123, 0, 17, 17},
     .Slot = ChildSlot<&E::CloseBox>, .Event = Call<&E::CloseClick>},
};

constexpr const char* kZoneNames[] = {"破军", "贪狼", "天魁", "艮山", "巽风", "光明顶", "大燕城", "五毒城"};
constexpr const char* kChooserRowNames[] = {"材1舱", "材2舱", "材3舱", "材4舱", "材5舱"};
constexpr const char* kSaveFailed = "总坛布置储存失败";
constexpr int32_t kFirstNamedZone = 9606, kLastNamedZone = 9613;

int32_t OwnZoneMap() { return ShownZoneMap(); }
bool OnNamedZone() { return OwnZoneMap() >= kFirstNamedZone && OwnZoneMap() <= kLastNamedZone; }
bool Simplified() { return IsSimplifiedChinese(false); }

void Show(Tqo_GrBasic* widget, bool shown) {
  if (widget) widget->SetVisible(shown);
}

std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

const char* NameIn(const std::vector<TZilCategory>& table, size_t rows, int32_t kind) {
  for (size_t i = 0; i < table.size() && i < rows; ++i)
    if (table[i].FirstKind != 0 && table[i].FirstKind == kind) return table[i].Name;
  return nullptr;
}

}  // namespace headquarters_windows

// --- Layout editor window ----------------------------------------------------------

TZil_ZoneWorkForm::TZil_ZoneWorkForm() {
  using namespace headquarters_windows;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  picture_ = UiPicture("Hsu001");
  BuildChildren(this, kWorkChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  const bool named = OnNamedZone();
  Show(UndoButton, !named);
  Show(MoveButton, !named);
  Show(SaveButton, named);
  Show(LoadButton, named);
  if (List) List->OnSelect = [this](int32_t row) { SelectRow(row); };
  if (Zil_KDraw) Zil_KDraw->EditorTool = 0;
  Altar.Read();
  FillList();
}

TZil_ZoneWorkForm::~TZil_ZoneWorkForm() {
  if (N_ChooseForm && ChooserOpen) {
    N_ChooseForm->OnAnswer = nullptr;
    N_ChooseForm->OnSelectRow = nullptr;
  }
}

void TZil_ZoneWorkForm::HideListButtons() {
  ListButtonsHidden = true;
  headquarters_windows::Show(UpButton, false);
  headquarters_windows::Show(DownButton, false);
}

void TZil_ZoneWorkForm::FillList() {
  using namespace headquarters_windows;
  if (!List || !Zil_KDraw) return;
  List->Clear();
  const std::vector<TZilCategory*> rows = Zil_KDraw->ZoneRows();
  for (size_t i = static_cast<size_t>(std::max(TopRow, 0)); i < rows.size(); ++i) {
    const int32_t value = ShowingMaterials && i < Materials.size() ? Materials[i] : rows[i]->Stock;
    List->AddLine(PadTo(rows[i]->Name, kNamePad) + std::to_string(value));
  }
}

void TZil_ZoneWorkForm::SelectRow(int32_t row) {
  if (Zil_KDraw && row >= 0) Zil_KDraw->SelectCategoryRow(TopRow + row);
}

void TZil_ZoneWorkForm::ListUp() {
  if (TopRow > 0) --TopRow;
  if (List) List->Selected = -1;
  FillList();
}

void TZil_ZoneWorkForm::ListDown() {
  const size_t rows = Zil_KDraw ? Zil_KDraw->ZoneRows().size() : 0;
  if (static_cast<size_t>(TopRow) + 1 < rows) ++TopRow;
  if (List) List->Selected = -1;
  FillList();
}

void TZil_ZoneWorkForm::FinishClick() { Finish(); }

void TZil_ZoneWorkForm::UndoClick() {
  if (Zil_KBuildingNPC) Zil_KBuildingNPC->SwapWithBackup();
}

void TZil_ZoneWorkForm::DeleteClick() {
  if (ChooserOpen || !Zil_KDraw) return;
  Zil_KDraw->EditorTool = 1;
  Zil_KDraw->Editing = 1;
}

void TZil_ZoneWorkForm::MoveClick() {
  if (!Zil_KDraw) return;
  Zil_KDraw->EditorTool = 2;
  Zil_KDraw->Editing = 1;
}

void TZil_ZoneWorkForm::WalkMaskClick() {
  if (ChooserOpen || !Zil_KDraw) return;
  Zil_KDraw->RebuildEditWalkMask();
  Zil_KDraw->ShowWalkMask = Zil_KDraw->ShowWalkMask ? 0 : 1;
}

void TZil_ZoneWorkForm::CloseClick() {
  if (!ChooserOpen) Cancel();
}

void TZil_ZoneWorkForm::SaveClick() {
  if (!ChooserOpen) OpenChooser(4, "储存总坛布置:");
}

void TZil_ZoneWorkForm::LoadClick() {
  if (!ChooserOpen) OpenChooser(5, "读取总坛布置:");
}

int32_t TZil_ZoneWorkForm::Zone() { return ShownZoneMap() - headquarters_windows::kFirstNamedZone; }

void TZil_ZoneWorkForm::OpenChooser(uint8_t tool, const char* title) {
  using namespace headquarters_windows;
  const int32_t z = Zone();
  if (z < 0 || z >= static_cast<int32_t>(std::size(kZoneNames)) || !Zil_KDraw) return;
  Zil_KDraw->EditorTool = tool;
  Zil_KDraw->Editing = 0;
  SelectedSlot = -1;
  TN_ChooseForm* chooser = TN_ChooseForm::OpenInstance();
  if (!chooser) return;
  ChooserOpen = true;
  chooser->Show(std::string(title) + kZoneNames[z], [this](bool ok, int32_t index) { ChooserAnswer(ok, index); });
  chooser->SetMode(tool == 4 ? TN_ChooseForm::kSaveMode : TN_ChooseForm::kLoadMode,
                   [this](int32_t slot) { ChooserRow(slot); });
  for (const char* row : headquarters_windows::kChooserRowNames) chooser->AddItem(row);
}

void TZil_ZoneWorkForm::ChooserRow(int32_t slot) {
  if (slot < 0 || slot >= kChooserRows || !Zil_KDraw) return;
  const int32_t z = Zone();
  const std::string name = Altar.Name(z, slot);
  if (Zil_KDraw->EditorTool == 4) {
    if (N_ChooseForm && N_ChooseForm->NameEditor)
      N_ChooseForm->NameEditor->SetText(headquarters_windows::Simplified() ? Big5ToGbText(name) : name);
  } else {
    if (N_ChooseForm && N_ChooseForm->NameLabel) {
      N_ChooseForm->NameLabel->SetCaption(name);
      N_ChooseForm->NameLabel->MoveTo(127 - 4 * static_cast<int32_t>(name.size()), N_ChooseForm->NameLabel->Top);
    }
    Materials = AltarMaterials(Altar.Layout(z, slot));
    // The list shows the zone's rows: the materials in the zone's table order.
    std::vector<int32_t> zoneValues;
    const std::vector<TZilCategory*> rows = Zil_KDraw->ZoneRows();
    std::vector<TZilCategory*> all;
    for (std::vector<TZilCategory>* t : {&Zil_KDraw->GroundCategories, &Zil_KDraw->HallCategories,
                                          &Zil_KDraw->NamedZoneCategories})
      for (TZilCategory& r : *t) all.push_back(&r);
    for (TZilCategory* row : rows)
      for (size_t i = 0; i < all.size() && i < Materials.size(); ++i)
        if (all[i] == row) zoneValues.push_back(Materials[i]);
    Materials = zoneValues;
    ShowingMaterials = true;
    FillList();
  }
  SelectedSlot = slot;
}

void TZil_ZoneWorkForm::ChooserAnswer(bool ok, int32_t index) {
  ChooserOpen = false;
  if (!Zil_KDraw) return;
  const uint8_t tool = Zil_KDraw->EditorTool;
  if (index != -1) SelectedSlot = index;
  // OK before any row was chosen is a cancel.
  if (ok && SelectedSlot >= 0 && SelectedSlot < kChooserRows) {
    const int32_t z = Zone();
    if (tool == 4) {
      std::string name = N_ChooseForm && N_ChooseForm->NameEditor ? N_ChooseForm->NameEditor->Text : std::string();
      if (headquarters_windows::Simplified()) name = GbToBig5Text(name, true);
      SaveEditorLayout(Altar, z, SelectedSlot, name);
      if (!Altar.Write()) {
        Notice(headquarters_windows::kSaveFailed);
        Zil_KDraw->EditorTool = 0;
        Zil_KDraw->Editing = 1;
        return;
      }
      Finish();
      return;
    }
    if (LoadEditorLayout(Altar.Layout(z, SelectedSlot))) {
      Finish();
      return;
    }
  }
  // Cancelled or refused: back to the stock and the placing tool.
  ShowingMaterials = false;
  FillList();
  Zil_KDraw->EditorTool = 0;
  Zil_KDraw->Editing = 1;
}

void TZil_ZoneWorkForm::EndWindow() {
  WithdrawWindow(this);
  if (Zil_ZoneWorkForm == this) FreeGlobalLater(Zil_ZoneWorkForm);
}

void TZil_ZoneWorkForm::Finish() {
  EndWindow();
  if (Zil_KDraw) Zil_KDraw->FinishEditing();
}

void TZil_ZoneWorkForm::Cancel() {
  EndWindow();
  if (Zil_KDraw) Zil_KDraw->CancelEditing();
}

void TZil_ZoneWorkForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
  PaintChildren(ctx);
}

// --- Storage list ------------------------------------------------------------------

TZil_ZoneStoreForm::TZil_ZoneStoreForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  picture_ = UiPicture("alf001");
  BuildChildren(this, headquarters_windows::kStoreChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
}

bool TZil_ZoneStoreForm::AddEntry(uint8_t kind, uint16_t first, uint16_t second) {
  if (Entries.size() >= kMaxEntries) return false;
  Entries.push_back({kind, first, second});
  return true;
}

std::string TZil_ZoneStoreForm::KindName(int32_t kind) {
  using headquarters_windows::NameIn;
  if (!Zil_KDraw) return {};
  if (kind == 75 || kind == 77) ++kind;
  const TZil_KDraw& d = *Zil_KDraw;
  if (const char* n = NameIn(d.NamedZoneCategories, d.NamedZoneCategories.size(), kind)) return n;
  if (const char* n = NameIn(d.GroundCategories, d.GroundCategories.size(), kind)) return n;
  if (const char* n = NameIn(d.HallCategories, TZil_KDraw::kHallListedRows, kind)) return n;
  return {};
}

void TZil_ZoneStoreForm::FillList() {
  using namespace headquarters_windows;
  if (!List) return;
  List->Clear();
  int32_t row = 0;
  for (const TEntry& e : Entries) {
    if (e.Kind == 0) continue;
    const std::string name = KindName(e.Kind);
    if (name.empty()) continue;
    if (row++ < TopRow) continue;
    List->AddLine(PadTo(name, kNameBytes) + PadTo(std::to_string(e.First), kNumberWidth) +
                  PadTo(std::to_string(int32_t{e.First} - int32_t{e.Second}), kNumberWidth));
  }
}

void TZil_ZoneStoreForm::ListUp() {
  if (TopRow > 0) --TopRow;
  FillList();
  if (List) List->Selected = -1;
}

void TZil_ZoneStoreForm::ListDown() {
  // Past the last row the list would be empty: it stops at the last one.
  if (static_cast<size_t>(TopRow) + 1 < Entries.size()) ++TopRow;
  FillList();
  if (List) List->Selected = -1;
}

void TZil_ZoneStoreForm::CloseWindow() {
  WithdrawWindow(this);
  if (Zil_ZoneStoreForm == this) FreeGlobalLater(Zil_ZoneStoreForm);
}

void TZil_ZoneStoreForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
  PaintChildren(ctx);
}

// --- Box menu -----------------------------------------------------------------------

TZil_BoxSelectMenu::TZil_BoxSelectMenu() {
  SetBounds(0, 0, kWidth, kHeight);
  picture_ = UiPicture("ivt006");
  BuildChildren(this, headquarters_windows::kMenuChildren);
  if (List) {
    for (const char* row : {"储存物品", "领取物品", "取消"}) List->AddLine(row);
    List->OnSelect = [this](int32_t row) { Choose(row); };
  }
  if (Zil_KDraw) MoveTo(Zil_KDraw->MouseX, Zil_KDraw->MouseY);
}

void TZil_BoxSelectMenu::MoveTo(int32_t x, int32_t y) { SetBounds(x, y, kWidth, kHeight); }

void TZil_BoxSelectMenu::Choose(int32_t row) {
  if (row == 0) {
    GetBankHandle().OpenBankItemWindow();
  } else if (row == 1) {
    const int32_t box = Zil_KDraw && Zil_KDraw->BoxIsLocked ? 1 : 0;
    if (MsgSender) MsgSender->SendItemOperation(headquarters_windows::kTakeRequest, box, {});
  }
  WithdrawWindow(this);
  if (Zil_BoxSelectMenu == this) FreeGlobalLater(Zil_BoxSelectMenu);
}

void TZil_BoxSelectMenu::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (CachePicDB) CachePicDB->DrawPicture(picture_, ctx.Target, Left, Top, 1);
  PaintChildren(ctx);
}
