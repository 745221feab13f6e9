#include "windows/lifeskills/LBW_DelSKillForm.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/lifeskills/LBW_DelSkillListBox.h"
#include "windows/lifeskills/Tmek_PickSkillPtForm.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

LBW_DelSKillForm* DelSKillForm = nullptr;

namespace del_skill_form {

using W = LBW_DelSKillForm;

constexpr int32_t kWidth = 400, kHeight = 345;
constexpr int32_t kListLeft = 39, kListTop = 116, kListWidth = 323, kListHeight = 186;
constexpr int32_t kBarWidth = 16;
constexpr int32_t kAdvancedEntries = 16;

constexpr const char* kLifeLineNames[W::kLifeSkillLines] = {"伐木技能", "工匠技能", "织布技能", "裁缝技能",
                                                            "猎人技能", "采矿技能", "打铁技能", "铸剑技能",
                                                            "农夫技能", "捕鱼技能", "厨师技能"};
constexpr const char* kRanks[] = {"日", "月", "星"};

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"Skl004s", "Skl004"}, .Bounds = {180, 315, 48, 20},
     .Slot = ChildSlot<&W::RemoveButton>, .Event = Call<&W::DeleteSelected>},
    {.Kind = TChildKind::TabButton, .Picture = {"skl002s", "skl002"}, .Bounds = {100, 45, 64, 24},
     .Slot = ChildSlot<&W::LifeTab>, .Event = Call<&W::ShowLifeSkills>},
    {.Kind = TChildKind::TabButton, .Picture = {"Skl003s", "Skl003"}, .Bounds = {230, 45, 64, 24},
     .Slot = ChildSlot<&W::ArtTab>, .Event = Call<&W::ShowMartialArts>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {kWidth - 30, 10, 0, 0},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};

// The arts the window lists: the table's first ArtCount entries.
int32_t ListedArts() { return Role ? std::min<int32_t>(Role->ArtCount, Tqo_Role::kArts) : 0; }

}  // namespace del_skill_form

LBW_DelSKillForm::LBW_DelSKillForm() {
  using namespace del_skill_form;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = LayoutPicture({"skl001s", "skl001"});
  BuildChildren(this, kChildren);
  if (CloseBox) CloseBox->HidesOwner = false;
  List = new LBW_DelSkillListBox(this, {}, this);
  List->SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  ScrollBar = new TDru_ScrollBar(this);
  ScrollBar->SetBounds(kListLeft + kListWidth, kListTop, kBarWidth, kListHeight);
  ScrollBar->SetUpPicture("bok003");
  ScrollBar->SetDownPicture("bok004");
  ScrollBar->SetThumbPicture("scr005");
  ScrollBar->SetPageSize(LBW_DelSkillListBox::kPageLines);
  ReadArtNames();
  List->Clear();
  FillLifeSkills();
  Mode = kLifeSkillMode;
  SelectTab(true);
}

std::string LBW_DelSKillForm::WordBytes(uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

void LBW_DelSKillForm::ReadArtNames() {
  ArtNames.clear();
  const int32_t count = del_skill_form::ListedArts();
  for (int32_t i = 0; i < count; ++i)
    ArtNames.push_back(KFManager ? KFManager->SkillName(Role->Arts[static_cast<size_t>(i)].SkillId, 0) : std::string());
}

void LBW_DelSKillForm::AddLine(const std::string& text) {
  if (List) List->AddLine(text);
}

void LBW_DelSKillForm::SelectTab(bool lifeSkills) {
  if (LifeTab) LifeTab->SetSelected(lifeSkills);
  if (ArtTab) ArtTab->SetSelected(!lifeSkills);
}

void LBW_DelSKillForm::FillLifeSkills() {
  using namespace del_skill_form;
  const std::string gap(kLifeLineGap, ' ');
  LifeLineNames.assign(std::begin(kLifeLineNames), std::end(kLifeLineNames));
  AdvancedNumbers.clear();
  std::vector<std::string> values;
  for (int32_t i = 0; i < kLifeSkillLines; ++i)
    values.push_back(Role ? std::to_string(Role->WorkSkills[static_cast<size_t>(i)].Level) : "0");
  if (Role)
    for (int32_t e = 0; e < kAdvancedEntries; ++e) {
      const TAdvancedRecord& entry = Role->SecondTierSkills[static_cast<size_t>(e)];
      if (entry.Kind == 0) continue;
      const std::string shortName = TextAt(WorkSkillNames, entry.Kind - 1);
      const bool ranked = entry.Grade >= 1 && entry.Grade <= 3;
      LifeLineNames.push_back(ranked ? "(" + std::string(kRanks[entry.Grade - 1]) + ")" + shortName : shortName);
      AdvancedNumbers.push_back(e);
      values.push_back(std::to_string(entry.Level));
    }
  for (size_t i = 0; i < LifeLineNames.size(); ++i) AddLine(LifeLineNames[i] + gap + values[i]);
  if (ScrollBar) ScrollBar->SetCount(static_cast<int32_t>(LifeLineNames.size()));
}

void LBW_DelSKillForm::ShowLifeSkills() {
  AdvancedEntries.clear();
  AdvancedNumbers.clear();
  Mode = kLifeSkillMode;
  SelectTab(true);
  if (List) List->Clear();
  FillLifeSkills();
  if (ScrollBar) ScrollBar->ResetPosition();
}

void LBW_DelSKillForm::ShowMartialArts() {
  Mode = kArtMode;
  SelectTab(false);
  if (List) List->Clear();
  ReadArtNames();
  for (size_t i = 0; i < ArtNames.size(); ++i) {
    const std::string& name = ArtNames[i];
    // A name of 31 bytes or more gets no blanks before its level.
    const size_t pad = name.size() < static_cast<size_t>(kArtNameColumn) ? kArtNameColumn - name.size() : 0;
    AddLine(name + std::string(pad, ' ') + std::to_string(Role->Arts[i].Level));
  }
  if (ScrollBar) {
    ScrollBar->SetCount(static_cast<int32_t>(ArtNames.size()));
    ScrollBar->ResetPosition();
  }
}

void LBW_DelSKillForm::DeleteSelected() {
  RequestText.clear();
  AdvancedEntries.clear();
  if (Mode == kArtMode) {
    for (size_t i = 0; i < ArtNames.size() && Role; ++i) {
      const uint16_t id = Role->Arts[i].SkillId;
      if (List && List->IsSelected(static_cast<int32_t>(i)) && id != 0) RequestText += WordBytes(id);
    }
  } else {
    Mode = kChoosingMode;
    for (int32_t i = 0; i < kLifeSkillLines; ++i) {
      if (!List || !List->IsSelected(i)) continue;
      RequestText += WordBytes(static_cast<uint16_t>(i));
      RequestText += static_cast<char>(List->FlagOf(i)->Levels);
    }
    for (size_t k = 0; k < AdvancedNumbers.size() && Role; ++k) {
      const int32_t line = kLifeSkillLines + static_cast<int32_t>(k);
      if (!List || !List->IsSelected(line)) continue;
      const TAdvancedRecord& entry = Role->SecondTierSkills[static_cast<size_t>(AdvancedNumbers[k])];
      AdvancedEntries.push_back(std::string{static_cast<char>(entry.Grade), static_cast<char>(entry.Kind)});
    }
  }
  if (!DeleteRoleForm) CreateGlobalWindow(DeleteRoleForm, "DeleteRoleForm", false);
  // Hidden but kept: the confirmation reads what was prepared.
  WithdrawWindow(this);
  SetVisible(false);
  DeleteRoleForm->ShowMode(kChoosingMode);
}

void LBW_DelSKillForm::Close() {
  if (PickSkillPtForm) FreeGlobalLater(PickSkillPtForm);
  WithdrawWindow(this);
  if (DelSKillForm == this) FreeGlobalLater(DelSKillForm);
}

void LBW_DelSKillForm::Refresh() {
  CompactSkills();
  if (List) List->Clear();
  if (Mode == kLifeSkillMode) {
    SelectTab(true);
    FillLifeSkills();
  } else {
    const int32_t mode = Mode;
    ShowMartialArts();
    Mode = mode;
  }
}

void LBW_DelSKillForm::CompactSkills() {
  if (Role) Role->CompactArts();
}

void LBW_DelSKillForm::LinePicked(int32_t entry) {
  PickedLine = entry;
  if (entry >= kLifeSkillLines || Mode != kLifeSkillMode) return;
  Mode = kChoosingMode;
  if (!PickSkillPtForm) CreateGlobalWindow(PickSkillPtForm, "PickSkillPtForm", false);
  PickSkillPtForm->Show();
}

void LBW_DelSKillForm::LevelChooserClosed(bool chosen) {
  if (!chosen && List)
    if (LBW_DelSkillListBox::TLineFlag* flag = List->FlagOf(PickedLine)) flag->Selected = false;
  Mode = kLifeSkillMode;
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void LBW_DelSKillForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (List && ScrollBar) List->FirstShown = ScrollBar->Position;
}

void LBW_DelSKillForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}
