// The rows of the books, study and martial-art items used from a bag: the
// book families (practice, NPC-sect and study books, the event books and
// the secret books), the proficiency items, the skill choices, the arts
// taught by skill id, the castration manual, the study-point and
// killing-spirit stores, the book conversions and lists, the practice books,
// the learning-point reset and the offline study.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/Timers.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "text/BookTables.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/lifeskills/AdvancedSkillChoices.h"
#include "windows/items/BagItemUse.h"
#include "windows/items/ItemUseWindows.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TFal_LogoutStudy.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/arts/Trov_DrillWugon.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/ManualRequirements.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace bag_books {

using bag_use::BookUse;
using bag_use::Hide;
using bag_use::In;
using bag_use::InBattle;
using bag_use::IsMerchant;
using bag_use::ListWindow;
using bag_use::OwnMap;
using bag_use::PlainUse;
using bag_use::Refuse;
using bag_use::RememberInPanel;

constexpr const char* kInBattle = "战斗中不能使用此物品";
constexpr uint8_t kAtLeast = 2;  // the skill test mode "at that level or above"

template <typename Row, size_t N>
const Row* RowOf(const Row (&rows)[N], uint16_t item) {
  const auto at = std::find_if(std::begin(rows), std::end(rows), [item](const Row& r) { return r.Item == item; });
  return at == std::end(rows) ? nullptr : at;
}

// A book's record keeps the skill it teaches in the word at 174.
uint16_t BookSkill(const TBagUse& use) { return use.Record ? use.Record->AntidoteMode() : 0; }

std::string SkillNameOf(int32_t skill) { return KFManager ? KFManager->SkillName(skill) : std::string(); }

// --- Book families ---------------------------------------------------------------------------

// Today's event hours, 20:00 to 22:00 of the local date, both ends inside.
bool InEventHours() {
  const double now = NowDateTime();
  const double date = std::floor(now);
  return !(now < date + 20.0 / 24 || now > date + 22.0 / 24);
}

enum class TStudyTest : uint8_t { Practice, NpcSect };

struct TBookFamily {
  TStudyTest Test;
  uint8_t Grade;     // of the practice test
  bool BookUse;      // the book use; else the plain use
  bool EventHours;   // refused during today's event hours
};
constexpr TBookFamily kPracticeBooks{TStudyTest::Practice, 2, true, false};
constexpr TBookFamily kNpcSectBooks{TStudyTest::NpcSect, 0, true, false};
constexpr TBookFamily kFragmentBooks{TStudyTest::Practice, 0, false, false};
constexpr TBookFamily kEventBooks{TStudyTest::Practice, 1, false, true};

constexpr uint16_t kMaxBookLevel = 200;

// The skill's name tells what is missing; the inventory hides in every case.
TBagNext StudyBook(TBagUse& use, const TBookFamily& family) {
  const uint16_t skill = BookSkill(use);
  if (!Role) return TBagNext::Stop;
  if (!Role->SkillLevelIs(skill, 1, kAtLeast)) {
    Notice(SkillNameOf(skill) + "等级不足");
  } else if (Role->SkillLevelIs(skill, kMaxBookLevel, kAtLeast)) {
    Notice(SkillNameOf(skill) + "等级超过200级");
  } else if (family.EventHours && InEventHours()) {
    Notice("活动期间无法使用");
  } else if (family.Test == TStudyTest::NpcSect ? Tqo_ItemForm::CanStudyNpcSectBook(skill)
                                                 : Tqo_ItemForm::CanPractise(family.Grade)) {
    if (family.BookUse) BookUse(use);
    else PlainUse(use);
    RememberInPanel(use);
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext PracticeBookRow(TBagUse& use) { return StudyBook(use, kPracticeBooks); }
TBagNext NpcSectBookRow(TBagUse& use) { return StudyBook(use, kNpcSectBooks); }
TBagNext FragmentBookRow(TBagUse& use) { return StudyBook(use, kFragmentBooks); }
TBagNext EventBookRow(TBagUse& use) { return StudyBook(use, kEventBooks); }

constexpr uint16_t kVioletOil = 28408;

// With violet oil carried outside a battle the oil's question comes first
// (its answer studies the book); then the category stage.
TBagNext StudyBookWithOil(TBagUse& use) {
  if (OKCancelForm) OKCancelForm->StudyPointsWaiver = 0;
  if (Role && Role->CheckItemCount(kVioletOil, 0, 1) && !InBattle()) {
    if (OKCancelForm) {
      OKCancelForm->PendingItem = use.Item;
      OKCancelForm->PendingSecond = use.Second;
      OKCancelForm->PendingThird = use.Third;
      OKCancelForm->AskYesNo(0, "你身上有紫罗兰精油要使用它吗?", TZil_ComChooseForm2::VioletOilAnswer, ItemForm);
    }
    return TBagNext::Next;
  }
  if (!InBattle() && Tqo_ItemForm::CanStudyBook(BookSkill(use))) {
    BookUse(use);
    RememberInPanel(use);
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext SecretBook(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  if (const std::string full = ArtSlotsFullText(); !full.empty()) return Refuse(full);
  const int32_t level = SecretManualLevel(use.Item);
  if (level <= 0) return Refuse("条件不足,无法阅读");
  if (Role) Role->PendingBook = 0;
  if (OKCancelForm)
    OKCancelForm->AskYesNo(use.Slot,
                           "「使用秘笈,将可获得" + SecretManualArtName(use.Item) + "武功" + std::to_string(level) +
                               "级，确定要使用吗？」",
                           [](bool ok, int32_t slot) {
                             if (CommandForm) CommandForm->SecretBookAnswer(ok, slot);
                           },
                           CommandForm);
  return TBagNext::Next;
}

// --- Proficiency, skill choices and the basic arts -------------------------------------------

constexpr uint16_t kJailMap = 1802;

// The point items open the skill-point allocation window in their type
// (the window's table names the items); the inventory then hides.
TBagNext Proficiency(TBagUse& use) {
  const Tqo_Man* own = OwnMan();
  if (own && IsStaffCharacter(own->Id)) return TBagNext::Stop;
  if (OwnMap() == kJailMap) return Refuse("此处无法修练武功");
  const int32_t type = PointItemTypeOfItem(use.Item);
  if (CursorOrSceneBusy() || type < 0) return TBagNext::Stop;
  Trov_DrillWugon& window = GlobalWindowOnce(rov_DrillWugon, "rov_DrillWugon");
  window.Open(type);
  window.FillSkills();
  Hide();
  return TBagNext::Stop;
}

constexpr uint16_t kFirstSkillChoice = 28299;
constexpr int32_t kFirstSkillChoiceList = 37;

TBagNext SkillChoice(TBagUse& use) {
  ListWindow(kFirstSkillChoiceList + (use.Item - kFirstSkillChoice), std::to_string(use.Item));
  Hide();
  return TBagNext::Stop;
}

constexpr int32_t kMostStartingAttributes = 145;

// Only a character without basic arts and with its starting attributes.
TBagNext BasicArtsItem(TBagUse&) {
  if (!Role) return TBagNext::Stop;
  const Tqo_Role& r = *Role;
  if (std::any_of(r.BasicSkills.begin(), r.BasicSkills.end(), [](const TBasicSkill& s) { return s.Level != 0; }))
    return Refuse("已拥有基本武功，无法使用此物品");
  const int32_t sum = r.ArmStrength + r.Agility + r.Courage + r.Comprehension + r.Fortune + r.Concentration +
                      r.Constitution;
  if (sum > kMostStartingAttributes) return Refuse("初始属性错误，不能使用");
  Hide();
  return TBagNext::Next;
}

TBagNext SectCopy(TBagUse& use) {
  Tqo_ItemForm::SectCopyOwnerCheck(use.Item);
  Hide();
  return TBagNext::Stop;
}

constexpr int32_t kTrainingDummyList = 2;

TBagNext TrainingDummy(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  ListWindow(kTrainingDummyList, std::to_string(use.Slot));
  Hide();
  return TBagNext::Stop;
}

// --- Arts taught by skill id, special arts and the castration manual -------------------------

struct TArtBook {
  uint16_t Item;
  uint16_t Skill;  // the art the book teaches
};
constexpr TArtBook kArtBooks[] = {
    {57981, 4247}, {58662, 4021}, {58663, 3827}, {58664, 4019}, {58665, 4018},
    {58666, 4010}, {58667, 4020}, {58451, 3809}, {58452, 3879},
};

TBagNext ArtBook(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  const TArtBook* book = RowOf(kArtBooks, use.Item);
  if (!book) return TBagNext::Stop;
  if (const std::string refusal = LearnArtRequirementText(book->Skill); !refusal.empty()) return Refuse(refusal);
  PlainUse(use);
  Hide();
  return TBagNext::Stop;
}

TBagNext SpecialArtBook(TBagUse& use) {
  if (const std::string refusal = SpecialArtItemRequirementText(use.Item); !refusal.empty()) return Refuse(refusal);
  if (!Role || Role->ArtCount >= Tqo_Role::kArts) return Refuse("可以学习的特殊武功已经满了");
  PlainUse(use);
  Hide();
  return TBagNext::Stop;
}

constexpr uint16_t kManualArt = 3004;
constexpr size_t kBasicInnerPower = 5;

// The manual's requirements in order; the first that fails is told.
const char* ManualRefusal(const Tqo_Role& role) {
  if (role.SkillLevel(kManualArt) > 0) return "已有葵花宝典武功";
  if (role.Courage <= 29) return "胆识不足";
  if (role.Comprehension <= 39) return "悟性不足";
  if (role.Agility <= 49) return "机敏不足";
  if (role.Worldliness <= 45999) return "江湖历练不足";
  if (role.BasicSkills[kBasicInnerPower].Level <= 99) return "基本内功不足";
  if (role.OnlineCounter <= 192000) return "上线时数不足";
  return nullptr;
}

// The castration manual: a castrated character reads it at once, any other
// is asked first (OK runs the castration command).
TBagNext CastrationManual(TBagUse& use) {
  if (!Role) return TBagNext::Stop;
  if (const char* refusal = ManualRefusal(*Role)) {
    Notice(refusal);
  } else if (Role->Castrated) {
    PlainUse(use);
  } else if (OKCancelForm) {
    OKCancelForm->AskYesNo(0, "欲练神功，引刀自宫", [](bool ok, int32_t) {
      if (CommandForm) CommandForm->ConfirmCastration(ok);
    }, CommandForm);
  }
  Hide();
  return TBagNext::Stop;
}

// --- Study-point and killing-spirit stores, book conversions ---------------------------------

// The inventory object's study-point and killing-spirit stores.
TBagNext Store(TBagUse& use) {
  const Tqo_ItemForm::TValueStore* store = Tqo_ItemForm::ValueStoreOf(use.Item);
  if (!store || !Role) return TBagNext::Stop;
  if (const char* refusal = Tqo_ItemForm::ValueStoreRefusal(*store)) return Refuse(refusal);
  if (OKCancelForm) OKCancelForm->AskYesNo(use.Slot, store->Question, store->Answer, ItemForm);
  Hide();
  return TBagNext::Stop;
}

// Full memory books make one full book of the item used; the panel keeps
// the slot the answer uses.
struct TConversion {
  uint16_t Item;
  uint16_t Source;
  int32_t Count;
  const char* Question;
  const char* Refusal;
};
constexpr TConversion kConversions[] = {
    {63553, 58182, 8, "确定将八本记忆天书(满)与一本武学全书(空)转换为一本武学全书(满)？", "记忆天书(满)不足！"},
    {63575, 63524, 4, "确定将四本中记忆天书(满)与一本武学秘本(空)转换为一本武学秘本(满)？", "中记忆天书(满)不足！"},
};

TBagNext Conversion(TBagUse& use) {
  const TConversion* c = RowOf(kConversions, use.Item);
  if (!c || !Role) return TBagNext::Stop;
  if (!Role->CheckItemCount(c->Source, 0, c->Count)) return Refuse(c->Refusal);
  if (CommandPanelState) CommandPanelState->RememberedBag3Slot = use.Slot;
  if (OKCancelForm) OKCancelForm->AskYesNo(0, c->Question, Tqo_ItemForm::ConfirmUseCommandSlot, ItemForm);
  Hide();
  return TBagNext::Stop;
}

// --- The book lists ----------------------------------------------------------------------------

// The shared list dialog placed anew for a book list (nil without one),
// as large as its picture: "cwugon2" 295 x 326 (as the binding lists place
// it), "add009" 194 x 133.
TDru_Form* BookListDialog(const char* picture, int32_t left, int32_t top, int32_t width, int32_t height,
                          const char* title, void (*choice)(int32_t line)) {
  if (!Dru_Form) return nullptr;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(left, top, width, height);
  d.BackPicture = picture;
  d.Title = title;
  d.OnLineClick = choice;
  return &d;
}

// The canons, each bound from secret books: the list of the book table,
// whose numbers the advanced-skill object keeps for the choice.
TBagNext CanonCombination(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  if (!mek_HighLevelSkill || !mek_HighLevelSkill->HasTwentyPages()) return Refuse("你身上要有20本以上的秘本才能换宝典");
  RememberInPanel(use);
  TDru_Form* d = BookListDialog("cwugon2", 280, 140, 295, 326, "选 择 欲 合 定 的 宝 典", CanonBindChoice);
  if (!d) return TBagNext::Next;
  if (mek_HighLevelSkill) mek_HighLevelSkill->BookList.fill(0);
  size_t n = 0;
  for (uint16_t book : CanonList()) {
    d->AddLine(ItemNameOf(book));
    if (mek_HighLevelSkill && n < mek_HighLevelSkill->BookList.size()) mek_HighLevelSkill->BookList[n++] = book;
  }
  d->ShowList(2);
  d->SetLineHeight(20);
  d->SetTextTop(58);
  return TBagNext::Next;
}

// Bound canons (third byte 5 or more) and bound secret books (3 or more).
bool RestorableBook(uint16_t item, uint8_t third) {
  const bool canon = In(item, 33553, 33557) || In(item, 33624, 33635) || In(item, 33788, 33813) ||
                     In(item, 57701, 57900);
  return (canon && third >= 5) || (In(item, 57001, 57499) && third >= 3);
}

// The restorable books of bag 3 in slot order, as many as the dialog keeps
// numbers for.
TBagNext BookRestoration(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  RememberInPanel(use);
  TDru_Form* d = BookListDialog("cwugon2", 280, 140, 295, 326, "选择欲还原的宝典或秘本", BookRestoreChoice);
  if (d && Role) {
    d->ItemIds.fill(0);
    const Tqo_Role::TBag& bag = Role->Bags[3];
    size_t n = 0;
    for (int32_t i = 0; i < bag.Length && i < Tqo_Role::kBagSlots && n < d->ItemIds.size(); ++i) {
      const TBagSlot& s = bag.Slots[static_cast<size_t>(i)];
      if (!RestorableBook(s.ItemId, s.Key)) continue;
      d->AddLine(ItemNameOf(s.ItemId));
      d->ItemIds[n++] = s.ItemId;
    }
    d->ShowList(2);
    d->SetLineHeight(20);
    d->SetTextTop(58);
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext BookBinding(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  RememberInPanel(use);
  if (TDru_Form* d = BookListDialog("add009", 300, 200, 194, 133, "请选择要装订的书类", BookKindChoice)) {
    d->AddLine(std::string("1.") + "秘本");
    d->AddLine(std::string("2.") + "宝典");
    d->ShowList(1);
    d->SetTextTop(56);
    d->SetLineHeight(30);
  }
  Hide();
  return TBagNext::Stop;
}

// --- Practice books, the learning-point reset and the offline study ---------------------------

// A practice book of the advanced skills (first) or a life-skill item or
// third-tier skill book (second) starts its practice from now.
constexpr int32_t kFirstPracticeKind = 1, kSecondPracticeKind = 2;

TBagNext StartPractice(TBagUse& use, int32_t kind) {
  RememberInPanel(use);
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->WorkStart = GameClockMs();
    if (kind == kFirstPracticeKind) mek_HighLevelSkill->PracticeFromBook(use.Item);
    else mek_HighLevelSkill->PracticeLifeSkill(use.Item);
  }
  Hide();
  return TBagNext::Stop;
}

TBagNext FirstKindPractice(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  return StartPractice(use, kFirstPracticeKind);
}

TBagNext SecondKindPractice(TBagUse& use) {
  if (InBattle()) return Refuse(kInBattle);
  if (Role && (Role->CoachId != 0 || Role->BoatId > 0)) return Refuse("目前状态不能修练");
  const Tqo_Man* own = OwnMan();
  if (own && own->Riding != 0) return Refuse("骑马中不能使用修练书");
  return StartPractice(use, kSecondPracticeKind);
}

// Merchants only (second status byte); the slot empties when the reset was
// confirmed.
TBagNext LearningPointReset(TBagUse& use) {
  if (!IsMerchant(true)) {
    Notice("使用条件不符");
    return TBagNext::Next;
  }
  Hide();
  TClrLearnPt::Show();
  if (ClrLearnPt && ClrLearnPt->Confirmed == 1 && Role) Role->ClearBagSlot(use.Bag, use.Slot);
  TClrLearnPt::Close();
  return TBagNext::Stop;
}

TBagNext OfflineStudy(TBagUse&) {
  GlobalWindowOnce(LogoutStudy, "LogoutStudy").Show();
  Hide();
  return TBagNext::Stop;
}

// --- The rows ------------------------------------------------------------------------------------

constexpr TBagRow kBookRows[] = {
    // Stage 4.
    {4, 28299, 28305, SkillChoice},
    {4, 37368, 37368, OfflineStudy},
    // Stage 6.
    {6, 58521, 58521, TrainingDummy},
    // Stage 7: the book families.
    {7, 33553, 33557, PracticeBookRow},
    {7, 33624, 33635, PracticeBookRow},
    {7, 33742, 33742, PracticeBookRow},
    {7, 33788, 33813, PracticeBookRow},
    {7, 57701, 57900, PracticeBookRow},
    {7, 33618, 33619, NpcSectBookRow},
    {7, 33782, 33784, NpcSectBookRow},
    {7, 57501, 57523, NpcSectBookRow},
    {7, 56001, 56999, FragmentBookRow},
    {7, 57001, 57499, EventBookRow},
    {7, 33550, 33552, StudyBookWithOil},
    {7, 33620, 33622, StudyBookWithOil},
    {7, 33727, 33728, StudyBookWithOil},
    {7, 33785, 33787, StudyBookWithOil},
    {7, 57901, 57950, StudyBookWithOil},
    {7, 33612, 33615, SecretBook},
    {7, 33704, 33709, SecretBook},
    {7, 33818, 33819, SecretBook},
    {7, 57967, 57980, SecretBook},
    {7, 58668, 58678, SecretBook},
    // Stage 7: the numbers.
    {7, 28285, 28288, Proficiency},
    {7, 28309, 28309, Proficiency},
    {7, 28344, 28344, Proficiency},
    {7, 28348, 28348, Proficiency},
    {7, 37849, 37849, Proficiency},
    {7, 58495, 58495, Proficiency},
    {7, 63554, 63554, Proficiency},
    {7, 63576, 63576, Proficiency},
    {7, 28389, 28389, BasicArtsItem},
    {7, 33542, 33542, SectCopy},
    {7, 33617, 33617, SectCopy},
    {7, 33781, 33781, SectCopy},
    {7, 58184, 58194, SectCopy},
    {7, 64806, 64807, SectCopy},
    {7, 57981, 57981, ArtBook},
    {7, 58662, 58667, ArtBook},
    {7, 58451, 58452, ArtBook},
    {7, 58652, 58661, SpecialArtBook},
    {7, 58998, 58998, SpecialArtBook},
    {7, 58005, 58005, CastrationManual},
    {7, 58264, 58265, Store},
    {7, 63523, 63524, Store},
    {7, 48026, 48027, Store},
    {7, 58181, 58182, Store},
    {7, 58399, 58400, Store},
    {7, 63553, 63553, Conversion},
    {7, 63575, 63575, Conversion},
    {7, 58520, 58520, CanonCombination},
    {7, 58522, 58522, BookRestoration},
    {7, 48024, 48024, BookBinding},
    {7, 48028, 48028, BookBinding},
    {7, 58679, 58900, FirstKindPractice},
    {7, 58901, 58922, SecondKindPractice},
    {7, 63182, 63511, SecondKindPractice},
    {7, 48035, 48035, LearningPointReset},
};

}  // namespace bag_books

std::span<const TBagRow> BookBagRows() { return bag_books::kBookRows; }
