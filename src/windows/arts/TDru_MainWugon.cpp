#include "windows/arts/TDru_MainWugon.h"

#include <algorithm>
#include <array>

#include "core/Lifetime.h"
#include "core/SmallHelpers.h"
#include "media/CharacterSet.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "text/DGL_DirtyWord.h"
#include "text/GameCodeTables.h"
#include "text/GbBig5Order.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_WugonPop.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/SkillCreationRules.h"
#include "world/TextFilters.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

TDru_MainWugon* Dru_MainWugon = nullptr;

namespace main_wugon {

using W = TDru_MainWugon;

constexpr int32_t kLineHeight = 16, kWrap = 200, kTitleWrap = 300, kNameColumn = 128, kByteWidth = 8;
constexpr uint16_t kBlue = 31, kYellow = 0xFFE0, kGrey = 0x8410, kNameColour = 2113;
constexpr int32_t kWeaponPlace = 6;
constexpr int32_t kBareHandsClass = 18;
constexpr int32_t kBareHandsItems = 1000;  // item number div this is the weapon class
constexpr double kStrongArtPower = 50.0;
constexpr int32_t kPowerLevel = 100;
constexpr int32_t kPlainIds = 100;        // ids below are taken without the power test
constexpr int32_t kCatalogueIds = 10000;  // ids below are catalogue arts
constexpr size_t kKindBytes[] = {7, 8, 9};  // the attribute record's weapon-class bytes

const char* const kCategoryRows[] = {"一般武学", "合体技武学"};
// Step 2's rows: the label and its kind code.
struct TKindRow {
  const char* Label;
  uint8_t Kind;
};
constexpr TKindRow kKindRows[] = {{"剑", 2}, {"刀", 0}, {"棍", 4}, {"掌", 11}, {"鞭", 3}, {"枪", 1}};
// The basic art of each kind code.
const auto& kBasicArtNames = BasicSkillNames;
constexpr size_t kKinds = std::size(kBasicArtNames);

// The forbidden double-byte pairs of a name (lead byte first).
constexpr std::array<uint16_t, 60> kForbiddenPairs = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61};

// The item table's weapon type byte (1..5) as a kind code + 1; 0 for none.
int32_t KindOfWeaponType(uint8_t type) {
  switch (type) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 5;
    case 4: return 2;
    case 5: return 4;
    default: return 0;
  }
}

// The basic-art level a set needs at step 2.
uint16_t LevelNeeded() {
  const uint8_t set = CommandForm ? CommandForm->CreationSet : 0;
  return set == 2 ? 80 : set == 3 ? 100 : W::kReferenceLevel;
}

std::string NameOfMan(int32_t id) {
  const Tqo_Man* man = ManOfId(id);
  return man ? man->PlayerName() : std::string();
}

// The name as the light step and the server take it.
std::string WireName(const std::string& text) { return GbToBig5Text(text, IsSimplifiedChinese(false)); }

void AskForPartner() {
  if (!OKCancelForm || !Dru_MainWugon) return;
  OKCancelForm->AskYesNo(0, "请邀请合体技对象", [](bool ok, int32_t tag) {
    if (Dru_MainWugon) Dru_MainWugon->AnswerInvite(ok, tag);
  }, Dru_MainWugon);
}

const TTextStyle kNameStyle{.MaxBytes = W::kNameBytes, .TextColour = kYellow};

// The finish button's picture by the character set.
constexpr TPictureNames kFinishPicture{"cwugon12", "cwugon11"};

const TChildDecl kChoiceChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {213, 86, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowList>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {67, 135, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {157, 135, 48, 20},
     .Slot = ChildSlot<&W::CancelButton>, .Event = Call<&W::Cancel>},
};
const TChildDecl kSoloChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {55, 201, 150, 32}, .Slot = ChildSlot<&W::Editor>, .Style = &kNameStyle},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {223, 127, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowList>},
    {.Kind = TChildKind::Button, .Picture = kFinishPicture, .Bounds = {102, 259, 90, 25},
     .Slot = ChildSlot<&W::FinishButton>, .Event = Call<&W::Finish>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {264, 15, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};
const TChildDecl kCreatorChildren[] = {
    {.Kind = TChildKind::Editor, .Bounds = {48, 232, 150, 32}, .Slot = ChildSlot<&W::Editor>, .Style = &kNameStyle},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {213, 164, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowList>},
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {113, 275, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = kFinishPicture, .Bounds = {92, 305, 90, 25},
     .Slot = ChildSlot<&W::FinishButton>, .Event = Call<&W::Finish>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {488, 17, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};
const TChildDecl kPartnerChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {357, 275, 48, 20},
     .Slot = ChildSlot<&W::OkButton>, .Event = Call<&W::Confirm>},
    {.Kind = TChildKind::Button, .Picture = {"ivt005"}, .Bounds = {457, 164, 17, 20},
     .Slot = ChildSlot<&W::ListButton>, .Event = Call<&W::ShowList>},
};

}  // namespace main_wugon

TDru_MainWugon::TDru_MainWugon(int32_t step, int32_t value) : Step(static_cast<uint8_t>(step)) {
  using namespace main_wugon;
  Pop = std::make_unique<TDru_WugonPop>(TDru_WugonPop::kWizardRows);
  BoxPicture = UiPicture("cwugon26");
  std::vector<std::string> rows;
  switch (Step) {
    case 1:
    case 2:
      SetBounds(280, 130, 274, 184);
      PictureId = UiPicture("cwugon1");
      BuildChildren(this, kChoiceChildren);
      if (Step == 1) {
        Title = "选择自创武功分类";
        rows.assign(std::begin(kCategoryRows), std::end(kCategoryRows));
      } else {
        Title = "自创武功种类设定";
        Category = static_cast<uint8_t>(value);
        for (const TKindRow& k : kKindRows) rows.emplace_back(k.Label);
      }
      SetRows(rows);
      break;
    case 3:
      SetBounds(280, 110, 295, 326);
      PictureId = UiPicture("cwugon2");
      BuildChildren(this, kSoloChildren);
      Title = "自创武功设定";
      Step3Kind = static_cast<uint8_t>(value);
      FindReferenceArts(2, Step3Kind);
      break;
    case 4:
      SetBounds(190, 90, 520, 361);
      PictureId = UiPicture("cwugon3");
      Variant = static_cast<uint8_t>(value);
      if (Variant == kCreatorSide) BuildChildren(this, kCreatorChildren);
      else BuildChildren(this, kPartnerChildren);
      GreyOkPicture = UiPicture("cwugon25");
      GreyFinishPicture = UiPicture("cwugon16");
      Title = "自创合体技武功设定";
      ChoiceSent = false;
      OtherReferenceId = 0;
      ProposedName.clear();
      FindReferenceArts(2, CommandForm ? CommandForm->ComboKind : 0);
      break;
    default:
      break;
  }
  if (Step >= 3) {
    Label1 = "自创参考武功";
    Label2 = "自创武功命名";
  }
  // The wizard closes itself: the close box does not hide it first.
  if (CloseBox) CloseBox->HidesOwner = false;
}

TDru_MainWugon::~TDru_MainWugon() = default;

void TDru_MainWugon::OpenStep(int32_t step, int32_t value, const std::string& ids) {
  // A window of an earlier step (the combined art's step 2 stays hidden
  // while the partner is asked) is closed before the global takes the new
  // one, so none stays registered or modal.
  if (Dru_MainWugon) Dru_MainWugon->Close();
  CreateGlobalWindow(Dru_MainWugon, "Dru_MainWugon", false, step, value);
  Dru_MainWugon->Open(ids);
}

void TDru_MainWugon::SetRows(const std::vector<std::string>& rows) {
  Pop->Rows = rows;
  Pop->SetItemCount(static_cast<int32_t>(rows.size()));
}

void TDru_MainWugon::Open(const std::string& ids) {
  if (Step == 4 && ids.size() >= 8) {
    CreatorId = PeekInt32(ids.substr(0, 4));
    PartnerId = PeekInt32(ids.substr(4, 4));
    CreatorName = main_wugon::NameOfMan(CreatorId);
    PartnerName = main_wugon::NameOfMan(PartnerId);
  }
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(true, this);
}

void TDru_MainWugon::FocusEditor() {
  if (!Editor) return;
  if (MenuHandler) MenuHandler->SetFocus(Editor);
}

bool TDru_MainWugon::KindFits(uint8_t kind) const {
  using namespace main_wugon;
  if (!Role || kind >= kKinds) return false;
  if (Role->EquippedArts[kind] == 0) {
    Notice("此类武功尚未装备");
    return false;
  }
  const uint16_t weapon = Role->Equipment[kWeaponPlace].ItemId;
  bool fits = true;
  if (kind == kPalmKind) {
    fits = weapon == 0 || weapon / kBareHandsItems == kBareHandsClass;
  } else if (kind <= 4) {
    const TItemRecord* record = weapon != 0 ? FindItemRecord(weapon) : nullptr;
    fits = record && KindOfWeaponType(record->Bytes[TItemRecord::kKind]) == kind + 1;
  }
  if (!fits) {
    Notice("自创武功必须搭配相对应的武器");
    return false;
  }
  const uint16_t needed = LevelNeeded();
  if (Role->BasicSkills[kind].Level < needed) {
    Notice(std::string(kBasicArtNames[kind]) + "等级必须" + std::to_string(needed) + "级");
    return false;
  }
  return true;
}

void TDru_MainWugon::ChooseItem(int32_t row) {
  using namespace main_wugon;
  ChoiceText.clear();
  if (Step >= 3) ReferenceId = ReferenceLevel = 0;
  if (row < 0 || static_cast<size_t>(row) >= Pop->Rows.size()) return;
  const auto at = static_cast<size_t>(row);
  switch (Step) {
    case 1:
      Choice = static_cast<uint8_t>(row);
      break;
    case 2: {
      if (at >= std::size(kKindRows)) return;
      const uint8_t kind = kKindRows[at].Kind;
      Choice = kind;
      if (!KindFits(kind)) return;
      if (CommandForm) CommandForm->CreationBasicLevel = Role->BasicSkills[kind].Level;
      break;
    }
    case 3:
    case 4:
      if (at >= ReferenceIds.size() || at >= ReferenceLevels.size()) return;
      if (Step == 3 && ReferenceLevels[at] < kReferenceLevel) {
        Notice("参考武学等级必须60级以上");
        return;
      }
      Choice = static_cast<uint8_t>(row);
      break;
    default:
      return;
  }
  ChoiceText = Pop->Rows[at];
  if (Step < 3) return;
  ReferenceId = ReferenceIds[at];
  ReferenceLevel = ReferenceLevels[at];
  FocusEditor();
}

void TDru_MainWugon::AskSelfChallenge() {
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  if (OKCancelForm)
    OKCancelForm->AskYesNo(Choice, "自创武功前，必须自我挑战成功，你现在是否愿意接受跟自己战斗？", [](bool ok, int32_t tag) {
      if (CommandForm) CommandForm->OnSelfChallengeAnswer(ok, tag);
    }, CommandForm);
}

void TDru_MainWugon::Confirm() {
  if (ChoiceText.empty()) return;
  switch (Step) {
    case 1:
      OpenStep(2, Choice + 1);  // this window is closed first
      return;
    case 2:
      if (!FindReferenceArts(1, Choice)) {
        Notice("身上没有符合此种类的武功或等级不足60级");
        Close();
        return;
      }
      AskSelfChallenge();
      return;
    case 4:
      if (Variant == kCreatorSide && Editor) {
        Editor->SetText(FilterForbiddenChars(Editor->Text));
        if (Editor->Text.empty()) return;
        if (IsInvalidName(Editor->Text)) {
          Notice("请正确输入武功名称");
          FocusEditor();
          return;
        }
        if (KFManager && KFManager->SkillNameExists(Editor->Text)) return;
      }
      if (ChoiceSent || !OKCancelForm) return;
      OKCancelForm->AskYesNo(0, "确定选择参考「" + ChoiceText + "」武功？", [](bool ok, int32_t tag) {
        if (Dru_MainWugon) Dru_MainWugon->SendReferenceChoice(ok, tag);
      }, this);
      return;
    default:
      return;
  }
}

void TDru_MainWugon::SendReferenceChoice(bool ok, int32_t) {
  if (ok && Step == 4) {
    if (Variant == kCreatorSide) {
      const std::string name = Editor ? Editor->Text : std::string();
      if (MsgSender) MsgSender->SendArtReferenceChoice(PartnerId, ReferenceId, name);
      ProposedName = name;
    } else if (MsgSender) {
      MsgSender->SendArtReferenceChoice(CreatorId, ReferenceId, std::string());
    }
    ChoiceSent = true;
  }
  if (MenuHandler) MenuHandler->SetModal(true, this);
}

void TDru_MainWugon::Finish() {
  if (!Editor) return;
  if (Step == 3) {
    const bool simplified = IsSimplifiedChinese(false);
    if (Session && Session->ContainsDirtyWord(GbToBig5Text(Editor->Text, simplified))) {
      if (MessageForm) MessageForm->ShowMessage("请输入正确名称");
      return;
    }
    Editor->SetText(FilterForbiddenChars(Editor->Text));
    if (ChoiceText.empty()) return;
    if (Editor->Text.empty() || IsInvalidName(Editor->Text)) {
      Notice("请正确输入武功名称");
      FocusEditor();
      return;
    }
    if (KFManager && KFManager->SkillNameExists(Editor->Text)) {
      Notice("武功名称已经有人命名");
      Editor->Clear();
      FocusEditor();
      return;
    }
    HandOver(kSolo);
    return;
  }
  if (Step != 4 || Variant != kCreatorSide || !ChoiceSent) return;
  if (OtherReferenceName.empty()) {
    Notice("对方尚未确认");
    return;
  }
  HandOver(kCombined);
}

void TDru_MainWugon::HandOver(uint8_t mode) {
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
  TDru_BuildLight& light = *Dru_BuildLight;
  light.SkillId = ReferenceId;
  light.ReferenceLevel = ReferenceLevel;
  light.BasicLevel = CommandForm ? CommandForm->CreationBasicLevel : 0;
  light.Name = main_wugon::WireName(Editor ? Editor->Text : std::string());
  light.Kind = mode == kSolo ? Step3Kind : (CommandForm ? CommandForm->ComboKind : 0);
  light.Mode = mode;
  light.PartnerReference = mode == kCombined ? OtherReferenceId : 0;
  light.SetOfferLimits();
  Dru_LightForm->FillSoundList();
  if (SceneCtrl) SceneCtrl->SceneMode = kLightChooserMode;
  Finished = true;
  Close();
}

void TDru_MainWugon::Close() {
  if (!Finished && (Step == 3 || (Step == 4 && Variant == kCreatorSide)) && MsgSender)
    MsgSender->SendSkillCreationCancel();
  ReferenceIds.clear();
  ReferenceLevels.clear();
  if (MenuHandler && MenuHandler->Popup == Pop.get()) MenuHandler->SetPopup(nullptr);
  Pop.reset();
  WithdrawWindow(this);
  // Close runs inside the window's own buttons too: the object goes after
  // the handler, the global is cleared at once.
  if (Dru_MainWugon == this) FreeGlobalLater(Dru_MainWugon);
}

void TDru_MainWugon::ShowList() {
  if (!Pop) return;
  if (Step == 4 && ChoiceSent) return;
  int32_t x = 44, y = 105;
  if (Step == 3) {
    x = 55;
    y = 145;
  } else if (Step == 4) {
    x = Variant == kCreatorSide ? 45 : 289;
    y = 184;
  }
  Pop->ShowAt(Left + x, Top + y);
}

void TDru_MainWugon::OnChallengePassed() {
  if (Step != 2) return;
  if (Category == kSolo) {
    OpenStep(3, Choice);
    return;
  }
  if (MenuHandler) {
    if (MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  if (CommandForm) CommandForm->ComboKind = Choice;
  main_wugon::AskForPartner();
}

void TDru_MainWugon::AnswerInvite(bool ok, int32_t) {
  if (!ok) {
    if (CommandForm) CommandForm->ComboKind = 0;
    if (MsgSender) MsgSender->SendSkillCreationCancel();
    Close();
    return;
  }
  if (!Cursor) return;
  // Loading the cursor also makes it the cursor's kind.
  Cursor->LoadCursorFile(0, kPartnerCursor, "cursor\\cur24_02.ani");
  Cursor->SetClickHandler([this](TPoint) { PickPartner(); }, this);
}

void TDru_MainWugon::PickPartner() {
  using namespace main_wugon;
  if (Cursor) Cursor->Reset();
  const auto* man = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!man || !qo_Mans || qo_Mans->IndexOfId(man->Id) == -1) return AskForPartner();
  if (man->IsOwn()) return;
  if (man->Group) {
    Notice("组队状态不能邀请");
    return AskForPartner();
  }
  const int32_t kind = CommandForm ? CommandForm->ComboKind : 0;
  if (ArtKindOfWeaponClass(Tqo_CommandForm::WeaponClassOf(static_cast<uint16_t>(man->Pieces[2].ItemId))) != kind) {
    Notice("对方装备武器不符");
    return AskForPartner();
  }
  if (MsgSender) MsgSender->SendComboInvite(man->Id, kind);
  Notice("讯息已送出，等待对方回应");
  if (CommandForm) CommandForm->ReinviteFlag = 1;
  if (Role) Role->CreatingArt = 1;
}

void TDru_MainWugon::SetPartnerChoice(const std::string& payload) {
  const TPayloadReader r(payload);
  OtherReferenceId = r.Word(0);
  OtherReferenceName = KFManager ? KFManager->SkillName(OtherReferenceId) : std::string();
  const std::string name = r.Rest(2);
  if (!name.empty()) ProposedName = name;
}

bool TDru_MainWugon::FindReferenceArts(int32_t mode, int32_t kind) {
  using namespace main_wugon;
  std::vector<std::string> rows;
  if (mode == 2) {
    ReferenceIds.clear();
    ReferenceLevels.clear();
  }
  if (!Role || !KFManager) {
    if (mode == 2) SetRows(rows);
    return false;
  }
  bool found = false;
  for (const TArt& art : Role->Arts) {
    const int32_t id = art.SkillId;
    if (id == 0 || !IsReferenceCandidate(id)) continue;
    if (id >= kPlainIds && !(KFManager->SkillPower(id, kPowerLevel) < kStrongArtPower)) continue;
    const int32_t index = KFManager->SkillIndexOf(id);
    if (index == -1) continue;
    bool ofKind = false;
    if (id < kCatalogueIds) {
      const uint8_t* record = KFManager->AttributeRecord(index);
      ofKind = record && std::any_of(std::begin(kKindBytes), std::end(kKindBytes),
                                     [&](size_t at) { return record[at] == kind + 1; });
    } else {
      ofKind = index == kind;
    }
    if (!ofKind) continue;
    if (mode == 1) {
      if (art.Level >= kReferenceLevel) return true;
      continue;
    }
    rows.push_back(KFManager->SkillName(id));
    ReferenceIds.push_back(static_cast<uint16_t>(id));
    ReferenceLevels.push_back(art.Level);
    found = true;
  }
  if (mode == 2) SetRows(rows);
  return found;
}

bool TDru_MainWugon::IsInvalidName(const std::string& text) {
  using namespace main_wugon;
  if (Session ? Session->ContainsDirtyWord(text) : DirtyWords && DirtyWords->HasDirtyWord(text)) return true;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    if (lead < 0x80) {
      if (lead == 0 || lead == ' ') return true;
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) return true;  // a lead byte without its trail
    const auto pair = static_cast<uint16_t>(lead << 8 | static_cast<uint8_t>(text[i + 1]));
    if (std::find(kForbiddenPairs.begin(), kForbiddenPairs.end(), pair) != kForbiddenPairs.end()) return true;
    i += 2;
  }
  return false;
}

void TDru_MainWugon::Draw(const TPaintContext& ctx) {
  using namespace main_wugon;
  const auto& target = ctx.Target;
  const auto picture = [&](int32_t id, int32_t x, int32_t y) {
    if (CachePicDB) CachePicDB->DrawPicture(id, target, Left + x, Top + y, 1);
  };
  const auto text = [&](int32_t x, int32_t y, const std::string& s, uint16_t colour) {
    if (ChineseText && !s.empty()) ChineseText->DrawText(Left + x, Top + y, 1, target, s, kLineHeight, kWrap, 0, colour, 0);
  };
  const auto large = [&](int32_t x, int32_t y, int32_t wrap) {
    if (ChineseText) ChineseText->DrawTextLarge(Left + x, Top + y, 1, target, Title, kLineHeight + 8, wrap, 0, kBlue, 0);
  };
  const auto centredName = [&](int32_t x, const std::string& s) {
    text(x + (kNameColumn - kByteWidth * static_cast<int32_t>(s.size())) / 2, 102, s, kNameColour);
  };
  picture(PictureId, 0, 0);
  switch (Step) {
    case 1:
    case 2:
      picture(BoxPicture, 37, 80);
      text(72, 40, Title, kBlue);
      text(47, 89, ChoiceText, kYellow);
      return;
    case 3:
      picture(BoxPicture, 48, 121);
      picture(BoxPicture, 48, 200);
      large(72, 50, kWrap);
      text(96, 100, Label1, kBlue);
      text(96, 180, Label2, kBlue);
      text(58, 130, ChoiceText, kYellow);
      return;
    case 4:
      large(150, 35, kTitleWrap);
      centredName(72, CreatorName);
      centredName(316, PartnerName);
      if (Variant == kCreatorSide) {
        picture(BoxPicture, 38, 158);
        picture(BoxPicture, 38, 232);
        picture(GreyOkPicture, 357, 275);
        picture(GreyFinishPicture, 336, 305);
        text(88, 138, Label1, kBlue);
        text(88, 212, Label2, kBlue);
        text(333, 138, Label1, kGrey);
        text(333, 212, Label2, kGrey);
        text(48, 167, ChoiceText, kYellow);
        text(293, 167, OtherReferenceName, kYellow);
        text(295, 241, ProposedName, kYellow);
      } else {
        picture(BoxPicture, 282, 158);
        picture(GreyOkPicture, 113, 275);
        picture(GreyFinishPicture, 92, 305);
        picture(GreyFinishPicture, 336, 305);
        text(88, 138, Label1, kGrey);
        text(333, 138, Label1, kBlue);
        text(88, 212, Label2, kGrey);
        text(333, 212, Label2, kGrey);
        text(293, 167, ChoiceText, kYellow);
        text(48, 167, OtherReferenceName, kYellow);
        text(48, 241, ProposedName, kYellow);
        text(295, 241, ProposedName, kYellow);
      }
      return;
    default:
      return;
  }
}

void TDru_MainWugon::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  PaintWindow(ctx);
}
