#include "windows/arts/Tqo_WugonForm.h"

#include <algorithm>

#include "battle/model/TVH_Fight.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/UltimateSkillCategory.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/WidgetRoutines.h"
#include "windows/dialogs/Tqo_CardButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/arts/Tqo_WugonLabel.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/Tqo_Role.h"

Tqo_WugonForm* WugonForm = nullptr;

namespace wugon_form {

struct TCategory {
  const char* Name;
  const char* Background;
  const char* Card;
  bool CardHasSimplified;  // the card picture has an "s" variant
};

constexpr TCategory kCategories[Tqo_WugonForm::kLists] = {
    {"刀法", "wug001", "wug021", true},     {"枪法", "wug002", "wug022", true},
    {"剑法", "wug003", "wug023", true},     {"鞭法", "wug004", "wug024", true},
    {"棍法", "wug005", "wug025", true},     {"内功", "wug009", "wug029", true},
    {"刺术", "wug010", "wug030", true},     {"轻功", "wug011", "wug031", true},
    {"毒术", "wug012", "wug032", true},     {"医术", "wug013", "wug033", true},
    {"阵法", "wug015", "wug035", true},     {"搏击格斗", "wug006", "wug026", true},
    {"闪躲纵跃", "wug007", "wug027", true}, {"拆招卸力", "wug008", "wug028", true},
    {"暗器", "wug014", "wug034", true},     {"特殊技巧", "wug009", "wuspec", false},
    {"绝学", "wug036", "wuonly", false},
};

constexpr int32_t kWeaponPlace = 6;
constexpr int32_t kInnerPowerList = 5;
constexpr uint8_t kInnerPowerByte = 6;
// Arts filed as special techniques and never as inner power.
constexpr uint16_t kSpecialArts[] = {2203, 4032};
constexpr uint8_t kSelfCreatedWar = 9;
constexpr uint8_t kSectContestWar = 10;
constexpr uint16_t kRowText = 0x0841;
constexpr uint16_t kRowChosen = 0xF800;
constexpr uint16_t kRowHoverText = 0xFFFF;
constexpr uint16_t kRowHoverBack = 0xF800;
constexpr int32_t kRowWrapChars = 16;  // 128 pixels

bool IsSpecialArt(uint16_t id) {
  return std::find(std::begin(kSpecialArts), std::end(kSpecialArts), id) != std::end(kSpecialArts);
}
bool IsUniqueArt(uint16_t id) { return id >= Tqo_WugonForm::kFirstUniqueArt && id <= Tqo_WugonForm::kLastUniqueArt; }
bool BattleOfKind(uint8_t kind) { return VH_Fight && VH_Fight->warKind == kind; }

void Show(Tqo_GrBasic* child, bool on) {
  if (child) child->SetVisible(on);
}

// The list whose rows carry the battle hotkeys with the held weapon's
// class (the list of the class's art kind); -1 for a class without one.
int32_t HotkeyList(uint8_t weaponClass) { return ArtKindOfWeaponClass(weaponClass); }

#define QO_CARD(i)                                                                                          \
  {.Kind = TChildKind::Button, .Bounds = {92, 133 + 24 * (i), 24, 24}, .Tag = (i),                          \
   .Slot = ChildSlotAt<&Tqo_WugonForm::Cards, (i)>, .Create = NewChild<Tqo_CardButton>}
#define QO_ROW(r)                                                                                                 \
  {.Kind = TChildKind::Label, .Bounds = {300, 180 + 30 * (r), 200, 15}, .Tag = (r),                                \
   .Slot = ChildSlotAt<&Tqo_WugonForm::Rows, (r)>, .Create = NewChild<Tqo_WugonLabel>}
const TChildDecl kChildren[] = {
    QO_CARD(0), QO_CARD(1), QO_CARD(2), QO_CARD(3), QO_CARD(4),
    QO_CARD(5), QO_CARD(6), QO_CARD(7), QO_CARD(8), QO_CARD(9),
    {.Kind = TChildKind::Button, .Picture = {"arr003"}, .Bounds = {92, 117, 24, 16},
     .Slot = ChildSlot<&Tqo_WugonForm::CardsUpButton>, .Event = Call<&Tqo_WugonForm::CardsUp>},
    {.Kind = TChildKind::Button, .Picture = {"arr004"}, .Bounds = {92, 373, 24, 16},
     .Slot = ChildSlot<&Tqo_WugonForm::CardsDownButton>, .Event = Call<&Tqo_WugonForm::CardsDown>},
    {.Kind = TChildKind::Button, .Picture = {"arr201"}, .Bounds = {150, 100, 36, 20},
     .Slot = ChildSlot<&Tqo_WugonForm::PrevButton>, .Event = Call<&Tqo_WugonForm::PrevCategory>},
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {380, 100, 36, 20},
     .Slot = ChildSlot<&Tqo_WugonForm::NextButton>, .Event = Call<&Tqo_WugonForm::NextCategory>},
    {.Kind = TChildKind::Button, .Picture = {"arr005"}, .Bounds = {408, 150, 12, 12},
     .Slot = ChildSlot<&Tqo_WugonForm::RowsUpButton>, .Event = Call<&Tqo_WugonForm::RowsUp>},
    {.Kind = TChildKind::Button, .Picture = {"arr006"}, .Bounds = {408, 330, 12, 12},
     .Slot = ChildSlot<&Tqo_WugonForm::RowsDownButton>, .Event = Call<&Tqo_WugonForm::RowsDown>},
    QO_ROW(0), QO_ROW(1), QO_ROW(2), QO_ROW(3), QO_ROW(4),
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {432, 70, 16, 16},
     .Slot = ChildSlot<&Tqo_WugonForm::CloseBox>, .Event = Call<&Tqo_WugonForm::CloseClick>},
};
#undef QO_CARD
#undef QO_ROW

}  // namespace wugon_form

Tqo_WugonForm::Tqo_WugonForm() {
  using namespace wugon_form;
  SetBounds(150, 30, 523, 458);
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t m = 0; m < kLists; ++m) {
    const TCategory& c = kCategories[m];
    BackgroundPictures[static_cast<size_t>(m)] = UiPicture(c.Background);
    CardPictures[static_cast<size_t>(m)] =
        UiPicture(std::string(c.Card) + (simplified && c.CardHasSimplified ? "s" : ""));
  }
  FramePicture = UiPicture(simplified ? "frm002s" : "frm002");
  MarkerPicture = UiPicture("wug041");
  WindowPicture = FramePicture;
  BuildChildren(this, kChildren);
  for (Tqo_CardButton* card : Cards) {
    if (!card) continue;
    card->SetHasHint(true);
    card->OnValueClick = [this](int32_t tag, int32_t) { SelectCategoryCard(tag); };
  }
  for (Tqo_WugonLabel* row : Rows) {
    if (!row) continue;
    row->AutoSize = false;
    row->NormalColour = kRowText;
    row->SelectedColour = kRowChosen;
    row->HoverTextColour = kRowHoverText;
    row->HoverBackColour = kRowHoverBack;
    row->BackColor = 0;
    row->TextColor = kRowText;
    row->WidthChars = kRowWrapChars;
    row->MarkerPicture = MarkerPicture;
    row->OnValueClick = [this](int32_t tag, int32_t) { SelectRow(tag); };
  }
  Tqo_Form::SetVisible(false);
  Tqo_Role::RefreshSkillsHook = [this] { RefreshSkills(); };
}

Tqo_WugonForm::~Tqo_WugonForm() { Tqo_Role::RefreshSkillsHook = nullptr; }

void Tqo_WugonForm::SetVisible(bool visible) {
  Tqo_Form::SetVisible(visible);
  if (visible) RefreshSkills();
}

// --- Refresh ---------------------------------------------------------------------------------

bool Tqo_WugonForm::HasLearnedArts() const { return Role && Role->ArtCount > 0; }

int32_t Tqo_WugonForm::ListCount(int32_t m) const {
  return m >= 0 && m < kLists ? Lists[static_cast<size_t>(m)].Count : 0;
}

int32_t Tqo_WugonForm::ChosenList() const {
  if (ChosenPosition < 0 || ChosenPosition >= PresentCount) return -1;
  return PresentLists[static_cast<size_t>(ChosenPosition)];
}

void Tqo_WugonForm::Append(int32_t list, uint16_t id) {
  if (list < 0 || list >= kLists) return;
  TCategoryList& l = Lists[static_cast<size_t>(list)];
  if (l.Count >= kListCapacity) return;  // a list never takes a 51st id
  l.Ids[l.Count++] = id;
}

void Tqo_WugonForm::ShowNoArts() {
  WindowPicture = FramePicture;
  PresentCount = 0;
  UniqueFlags.clear();
  for (Tqo_Button* arrow : {CardsUpButton, CardsDownButton, PrevButton, NextButton, RowsUpButton, RowsDownButton})
    wugon_form::Show(arrow, false);
  for (Tqo_CardButton* card : Cards) wugon_form::Show(card, false);
  for (Tqo_WugonLabel* row : Rows) wugon_form::Show(row, false);
}

void Tqo_WugonForm::RefreshSkills() {
  using namespace wugon_form;
  for (TCategoryList& l : Lists) l.Count = 0;
  if (!HasLearnedArts()) return ShowNoArts();

  EquippedCopy.fill(0);
  for (int32_t m = 0; m < Tqo_Role::kEquippedArts; ++m) {
    const uint16_t id = static_cast<uint16_t>(Role->EquippedArts[static_cast<size_t>(m)]);
    if (IsUniqueArt(id)) EquippedCopy[kUniqueList] = id;
    else EquippedCopy[static_cast<size_t>(m)] = id;
  }

  const int32_t arts = std::min<int32_t>(Role->ArtCount, Tqo_Role::kArts);
  for (int32_t i = 0; i < arts && KFManager; ++i) {
    const uint16_t id = Role->Arts[static_cast<size_t>(i)].SkillId;
    const int32_t index = KFManager->SkillIndexOf(id);
    if (index == -1) continue;
    std::array<uint8_t, 3> bytes{};
    if (id < 10000) {
      const uint8_t* record = KFManager->AttributeRecord(index);
      if (record) bytes = {record[7], record[8], record[9]};
    } else {
      bytes = {static_cast<uint8_t>(KFManager->ServerSkillSlot(id)), 14, 0};
    }
    const uint8_t special = KFManager->SkillWindowFlag(id);
    if (KFManager->SkillCategory(id) == 1) {
      Append(kUniqueList, id);
    } else {
      for (uint8_t c : bytes) {
        if (c < 1 || c > 15) continue;
        if (c == kInnerPowerByte && (IsSpecialArt(id) || special == 3)) continue;
        Append(c - 1, id);
      }
    }
    if (special == 1 || special == 3 || special == 4 || IsSpecialArt(id)) Append(kSpecialList, id);
  }

  PresentCount = 0;
  for (int32_t m = 0; m < kLists; ++m)
    if (Lists[static_cast<size_t>(m)].Count > 0) PresentLists[static_cast<size_t>(PresentCount++)] = static_cast<uint8_t>(m);
  // Arts of which none falls into a list: shown as no arts.
  if (PresentCount == 0) return ShowNoArts();

  if (Lists[kUniqueList].Count > 0) BuildUniqueFlags();
  else UniqueFlags.clear();

  if (ChosenPosition < 0 || ChosenPosition >= PresentCount) ChosenPosition = 0;
  if (ChosenPosition < FirstCard) FirstCard = ChosenPosition;
  if (ChosenPosition > FirstCard + kCards - 1) FirstCard = ChosenPosition - (kCards - 1);
  // Fewer categories than before: the column never runs past the last one.
  FirstCard = std::clamp(FirstCard, 0, std::max(0, PresentCount - kCards));

  if (PresentCount <= kCards) {
    Show(CardsUpButton, false);
    Show(CardsDownButton, false);
  } else {
    Show(CardsUpButton, FirstCard != 0);
    Show(CardsDownButton, FirstCard != PresentCount - kCards);
  }
  UpdateCategoryButtons();
  WindowPicture = BackgroundPictures[static_cast<size_t>(ChosenList())];
  for (int32_t i = 0; i < kCards; ++i) Show(Cards[static_cast<size_t>(i)], i < PresentCount);
  ShowCards();
  RestoreSelections();
}

void Tqo_WugonForm::BuildUniqueFlags() {
  const TCategoryList& unique = Lists[kUniqueList];
  UniqueFlags.assign(unique.Count, 0);
  if (!Role) return;
  for (int16_t slot : Role->EquippedArts) {
    const uint16_t id = static_cast<uint16_t>(slot);
    if (!wugon_form::IsUniqueArt(id)) continue;
    for (size_t j = 0; j < UniqueFlags.size(); ++j)
      if (unique.Ids[j] == id) UniqueFlags[j] = id;
  }
}

void Tqo_WugonForm::ShowCards() {
  for (int32_t i = 0; i < kCards; ++i) {
    Tqo_CardButton* card = Cards[static_cast<size_t>(i)];
    if (!card || !card->Visible) continue;
    const int32_t position = FirstCard + i;
    if (position < 0 || position >= PresentCount) continue;
    const size_t m = PresentLists[static_cast<size_t>(position)];
    card->PictureId = CardPictures[m];
    card->SetHint(wugon_form::kCategories[m].Name);
    card->Pressed = position == ChosenPosition;
  }
}

void Tqo_WugonForm::PressChosenCard() {
  for (int32_t i = 0; i < kCards; ++i) {
    Tqo_CardButton* card = Cards[static_cast<size_t>(i)];
    if (card && card->Visible) card->Pressed = FirstCard + i == ChosenPosition;
  }
}

void Tqo_WugonForm::UpdateCategoryButtons() {
  using wugon_form::Show;
  if (PresentCount <= 1) {
    Show(PrevButton, false);
    Show(NextButton, false);
    return;
  }
  Show(PrevButton, ChosenPosition != 0);
  Show(NextButton, ChosenPosition != PresentCount - 1);
}

void Tqo_WugonForm::UpdateRowButtons() {
  using wugon_form::Show;
  const int32_t m = ChosenList();
  const int32_t n = ListCount(m);
  if (n <= kRows) {
    Show(RowsUpButton, false);
    Show(RowsDownButton, false);
    return;
  }
  const int32_t f = FirstRows[static_cast<size_t>(ChosenPosition)];
  Show(RowsUpButton, f != 0);
  Show(RowsDownButton, f != n - kRows);
}

void Tqo_WugonForm::RestoreSelections() {
  SelectedRows.fill(0);
  for (int32_t p = 0; p < PresentCount; ++p) {
    const size_t m = PresentLists[static_cast<size_t>(p)];
    const TCategoryList& l = Lists[m];
    for (int32_t j = 0; j < l.Count; ++j)
      if (l.Ids[static_cast<size_t>(j)] == EquippedCopy[m]) {
        SelectedRows[static_cast<size_t>(p)] = static_cast<uint8_t>(j + 1);
        break;
      }
    uint8_t& first = FirstRows[static_cast<size_t>(p)];
    if (first > l.Count - kRows) first = 0;
  }
  BuildRowTexts();
  UpdateRowButtons();
  ShowRows();
}

void Tqo_WugonForm::BuildRowTexts() {
  const int32_t m = ChosenList();
  if (m < 0) return;
  const TCategoryList& l = Lists[static_cast<size_t>(m)];
  const int32_t arts = Role ? std::min<int32_t>(Role->ArtCount, Tqo_Role::kArts) : 0;
  for (int32_t j = 0; j < l.Count; ++j) {
    const uint16_t id = l.Ids[static_cast<size_t>(j)];
    std::string text = (KFManager ? KFManager->SkillName(id, 0) : std::string()) + " ";
    for (int32_t i = 0; i < arts; ++i)
      if (Role->Arts[static_cast<size_t>(i)].SkillId == id) {
        text += std::to_string(Role->Arts[static_cast<size_t>(i)].Level) + "级";
        break;
      }
    RowTexts[static_cast<size_t>(j)] = std::move(text);
  }
}

void Tqo_WugonForm::ShowRows() {
  const int32_t m = ChosenList();
  const int32_t n = ListCount(m);
  const int32_t first = ChosenPosition >= 0 && ChosenPosition < kLists ? FirstRows[static_cast<size_t>(ChosenPosition)] : 0;
  int32_t hotkeys = -1;
  if (VH_Fight && Role) {
    const uint16_t weapon = Role->Equipment[wugon_form::kWeaponPlace].ItemId;
    hotkeys = wugon_form::HotkeyList(Tqo_CommandForm::WeaponClassOf(weapon));
  }
  for (int32_t r = 0; r < kRows; ++r) {
    Tqo_WugonLabel* row = Rows[static_cast<size_t>(r)];
    if (!row) continue;
    const int32_t j = first + r;
    const bool shown = m >= 0 && j < n;
    row->SetVisible(shown);
    row->SetHint(std::string());
    if (!shown) continue;
    row->SetCaption(RowTexts[static_cast<size_t>(j)]);
    if (hotkeys >= 0 && hotkeys == m) row->SetHint("Ctrl+F" + std::to_string(j + 1));
    bool chosen = false;
    if (m == kSpecialList) chosen = true;
    else if (m == kUniqueList) chosen = static_cast<size_t>(j) < UniqueFlags.size() && UniqueFlags[static_cast<size_t>(j)] != 0;
    else chosen = j + 1 == SelectedRows[static_cast<size_t>(ChosenPosition)];
    row->SetSelected(chosen);
  }
}

void Tqo_WugonForm::ShowChosenCategory() {
  const int32_t m = ChosenList();
  if (m < 0) return;
  WindowPicture = BackgroundPictures[static_cast<size_t>(m)];
  PressChosenCard();
  BuildRowTexts();
  UpdateRowButtons();
  ShowRows();
}

// --- Press handlers ----------------------------------------------------------------------------

void Tqo_WugonForm::SelectCategoryCard(int32_t card) {
  if (card < 0 || card >= kCards || FirstCard + card >= PresentCount) return;
  ChosenPosition = FirstCard + card;
  UpdateCategoryButtons();
  ShowChosenCategory();
}

void Tqo_WugonForm::CardsUp() {
  if (FirstCard <= 0) return;
  --FirstCard;
  ShowCards();
  wugon_form::Show(CardsDownButton, true);
  if (FirstCard == 0) wugon_form::Show(CardsUpButton, false);
}

void Tqo_WugonForm::CardsDown() {
  if (FirstCard >= PresentCount - kCards) return;
  ++FirstCard;
  ShowCards();
  wugon_form::Show(CardsUpButton, true);
  if (FirstCard == PresentCount - kCards) wugon_form::Show(CardsDownButton, false);
}

void Tqo_WugonForm::PrevCategory() {
  if (ChosenPosition <= 0 || ChosenPosition >= PresentCount) return;
  --ChosenPosition;
  wugon_form::Show(NextButton, true);
  if (ChosenPosition == 0) wugon_form::Show(PrevButton, false);
  ShowChosenCategory();
}

void Tqo_WugonForm::NextCategory() {
  if (ChosenPosition < 0 || ChosenPosition >= PresentCount - 1) return;
  ++ChosenPosition;
  wugon_form::Show(PrevButton, true);
  if (ChosenPosition == PresentCount - 1) wugon_form::Show(NextButton, false);
  ShowChosenCategory();
}

void Tqo_WugonForm::RowsUp() {
  if (ChosenList() < 0) return;
  uint8_t& first = FirstRows[static_cast<size_t>(ChosenPosition)];
  if (first == 0) return;
  --first;
  UpdateRowButtons();
  ShowRows();
}

void Tqo_WugonForm::RowsDown() {
  const int32_t m = ChosenList();
  if (m < 0) return;
  uint8_t& first = FirstRows[static_cast<size_t>(ChosenPosition)];
  if (first >= ListCount(m) - kRows) return;
  ++first;
  UpdateRowButtons();
  ShowRows();
}

void Tqo_WugonForm::SelectRow(int32_t row) {
  using namespace wugon_form;
  if (!HasLearnedArts()) return;
  const int32_t m = ChosenList();
  if (m < 0 || row < 0 || row >= kRows) return;
  const int32_t j = FirstRows[static_cast<size_t>(ChosenPosition)] + row;
  if (j >= ListCount(m)) return;
  const uint16_t id = Lists[static_cast<size_t>(m)].Ids[static_cast<size_t>(j)];
  if (BattleOfKind(kSelfCreatedWar)) return Notice("自创武功时不能换武功", 0);
  if (BattleOfKind(kSectContestWar) && !Role->CanPlaceArt(id)) return Notice("门派竞技不可用此武功", 0);
  if (m == kSpecialList) return;
  uint8_t& selected = SelectedRows[static_cast<size_t>(ChosenPosition)];
  Tqo_WugonLabel* label = Rows[static_cast<size_t>(row)];
  if (m != kUniqueList && j + 1 == selected) {
    selected = 0;
    if (label) label->SetSelected(false);
    if (MsgSender) MsgSender->SendSelectSkill(m, 0);
    return;
  }
  if (m == kUniqueList && label && label->Selected) {
    selected = 0;
    label->SetSelected(false);
    const uint16_t art = static_cast<size_t>(j) < UniqueFlags.size() ? UniqueFlags[static_cast<size_t>(j)] : 0;
    const uint8_t slot = UniqueArtSlot(art);
    if (slot != kNoSlot && MsgSender) MsgSender->SendSelectSkill(slot, 0);
    return;
  }
  selected = static_cast<uint8_t>(j + 1);
  for (Tqo_WugonLabel* other : Rows)
    if (other && other->Selected) other->SetSelected(false);
  if (label) label->SetSelected(true);
  if (MsgSender) MsgSender->SendSelectSkill(m, id);
}

void Tqo_WugonForm::CloseClick() {
  if (VH_Fight) VH_Fight->CancelCommand();
}

uint8_t Tqo_WugonForm::UniqueArtSlot(uint16_t id) {
  // The request builder's table: an art it leaves in the given slot has
  // none of its own.
  if (!wugon_form::IsUniqueArt(id)) return kNoSlot;
  return UltimateSkillCategory(static_cast<int16_t>(id), kNoSlot);
}

// --- Drawing -----------------------------------------------------------------------------------

void Tqo_WugonForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(WindowPicture, ctx.Target, Left, Top, 1);
}

void Tqo_WugonForm::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  if (CachePicDB && ctx.MouseIn(Left, Top, Width, Height) &&
      CachePicDB->IsOpaqueAt(WindowPicture, ctx.MouseX - Left, ctx.MouseY - Top))
    ctx.Claim(this);
  PaintChildren(ctx);
}
