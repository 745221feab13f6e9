// The resume record (what the own character did by itself when the
// connection was lost, restarted once the next scene is complete), the
// check of a text the player typed, and the answers of the yes/no
// questions that other windows ask on the stage controller's behalf.
#include <algorithm>
#include <string>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "media/CharacterSet.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_Work.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/shops/TZil_Store_Form.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/controlbar/Tqo_BirdButton.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/role/RoleRequests.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/TextFilters.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

using R = TResumeRecord;

bool IsBook(int32_t value) { return value >= R::kFirstBook && value <= R::kLastBook; }

// The resume kind of the own character's map state: 5 tree, 3 mine, 4
// fish, 6 skill work; 0 for any other state.
uint8_t KindOfMapState(uint8_t state) {
  switch (state) {
    case 3: return R::kGatherMine;
    case 4: return R::kGatherFish;
    case 5: return R::kGatherTree;
    case 6: return R::kSkillWork;
    default: return R::kNone;
  }
}

bool HasBookBoyBits(uint8_t options) { return (options & (R::kAutoMode2 | R::kFurnaceOn | R::kBookBoy)) != 0; }

// The cursor's working picture of a gathering or skill-work kind.
const char* WorkCursorPicture(uint8_t kind, uint16_t tool) {
  switch (kind) {
    case R::kGatherTree: return "cursor\\cur08_03.ani";
    case R::kGatherMine: return "cursor\\cur01_03.ani";
    case R::kGatherFish: return tool == 45002 || tool == 45405 || tool == 45425 ? "cursor\\cur14_02.ani" : "cursor\\cur43_01.ani";
    default: return "cursor\\cur12_02.ani";
  }
}

// Text at most one byte, and every blank or control byte that does not
// start a double-byte character, refuse a text as a name or a line.
bool StageCtrlResumeIsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (c <= 32) return false;
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

// --- Resume record -------------------------------------------------------------------------------

bool Tqo_StageCtrl::SaveResumeState() {
  constexpr uint8_t kWorking = 5;  // the role's work state while its work runs
  bool stored = false;
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const bool pageBoy = Role && Role->PageBoyHired != 0;
  // The own character's work state comes from the map-character table
  // itself: the players directory's index need not match it.
  const Tqo_Man* own = OwnMan();
  // The kind of the own character's map state; false when it names none.
  auto storeMapStateKind = [&] {
    const uint8_t kind = own ? KindOfMapState(own->MapState()) : R::kNone;
    if (kind == R::kNone) return false;
    Session->Resume.Kind = kind;
    if (kind == R::kGatherFish) Session->Resume.NoCursor = Role && Role->WorkToolId == Role->RoleId ? 1 : 0;
    return true;
  };
  if (Dru_DrillWugon && Dru_DrillWugon->RefillOn != 0 && Dru_DrillWugon->Idle == 0) {
    Session->Resume.Kind = R::kTraining;
    stored = true;
  } else if (Role && Role->WorkActivity == kWorking) {
    // Automatic work: it restarts from the held tool, not in place.
    stored = storeMapStateKind();
    if (own) Session->Resume.InPlace = 0;
  } else if (Cursor && Cursor->ToolMode != 0) {
    if (storeMapStateKind()) {
      Session->Resume.CursorSubMode = Cursor->FarmingSubMode;
      Session->Resume.Step = Cursor->ActivityByte2;
      Session->Resume.InPlace = Cursor->ToolMode;
      stored = true;
    }
  } else if (skill && skill->WorkStart != 0) {
    if (skill->Step == 2) {
      Session->Resume.Kind = R::kPractice;
      Session->Resume.Step = 2;
      Session->Resume.Value = IsBook(skill->PracticeBook) ? skill->PracticeBook : skill->PracticeSkill;
      Session->Resume.InPlace = skill->PracticeLevel;
    } else {
      Session->Resume.Kind = R::kAdvancedWork;
      Session->Resume.Step = skill->Step;
      Session->Resume.ToolItem = CommandPanelState ? CommandPanelState->UsedItemNumber : 0;
    }
    if (pageBoy && !HasBookBoyBits(Session->Resume.Options)) Session->Resume.Options |= R::kBookBoy;
    stored = true;
  } else if (skill && skill->FurnaceCount != 0) {
    // The alchemy furnace's loop: the product's recipe and the
    // compositions left.
    Session->Resume.Kind = R::kFurnace;
    Session->Resume.Value = CraftRecipes().RecipeOf(skill->FurnaceProduct);
    Session->Resume.InPlace = skill->FurnaceCount;
    stored = true;
  }
  // Training with the page boy hired goes on with the refill switched on,
  // whatever else ran.
  if (Dru_DrillWugon && pageBoy && Dru_DrillWugon->Idle == 0) {
    Session->Resume.Kind = R::kTraining;
    Dru_DrillWugon->RefillOn = 1;
    Session->Resume.TrainingToggle = 1;
    if (!HasBookBoyBits(Session->Resume.Options)) Session->Resume.Options |= R::kBookBoy;
    stored = true;
  }
  if (stored && skill && skill->AutoOn) {
    if (skill->AutoMode == 1) Session->Resume.Options |= R::kAutoMode1;
    if (skill->AutoMode == 2) Session->Resume.Options |= R::kAutoMode2;
    for (size_t i = 0; i < Session->Resume.SavedWork.size(); ++i)
      if (skill->AutoEntries[i].ItemId != 0)
        Session->Resume.SavedWork[i] = {skill->AutoEntries[i].ItemId, skill->AutoEntries[i].Extra, skill->AutoEntries[i].Key};
  }
  // A servant hired for the furnace is hired again.
  if (skill && skill->ServantHired) Session->Resume.Options |= R::kFurnaceOn;
  if (skill && skill->Owl != 0) {
    Session->Resume.Options |= R::kOwlOut;
    Session->Resume.Owl = skill->Owl;
    stored = true;
  }
  // The shortcut pages of the options travel with the record, so that a
  // resumed activity finds its tools on the shortcut slots again.
  if (stored && GameSet) {
    for (int page = 0; page < R::kPages; ++page)
      for (int slot = 0; slot < R::kSlots; ++slot) {
        const size_t at = (static_cast<size_t>(page) * R::kSlots + static_cast<size_t>(slot)) * TShortcut::kBytes;
        const uint8_t* b = &GameSet->ShortcutSlots[at];
        TResumeWork& e = Session->Resume.Shortcuts[static_cast<size_t>(page)][static_cast<size_t>(slot)];
        e.ItemId = static_cast<uint16_t>(b[0] | b[1] << 8);
        e.Extra = static_cast<uint16_t>(b[2] | b[3] << 8);
        e.Key = b[4];
      }
  }
  return stored;
}

void Tqo_StageCtrl::RestoreResumeWork() {
  // Each field goes back where the tool click took it from: the automatic
  // work's mode, spot (point, chosen kind, spot value), its run mode, the
  // work item and the tool it holds, so that StartAutoSkill finds them.
  if (!Role) return;
  Role->AutoSkillMode = Session->Resume.AutoWorkMode;
  Role->AutoSkillA = static_cast<int16_t>(Session->Resume.WorkValueA);
  Role->AutoSkillB = static_cast<int16_t>(Session->Resume.WorkValueB);
  Role->AutoSkillKind = Session->Resume.WorkByte;
  Role->AutoSkillSpot = Session->Resume.WorkValue;
  Role->AutoMode = Session->Resume.AutoRefillMode;
  Role->AutoSkillC = static_cast<int16_t>(Session->Resume.WorkValueC);
  Role->AdvancedToolId = Session->Resume.ToolItem;
}

void Tqo_StageCtrl::RestoreResumeShortcuts() {
  for (const auto& page : Session->Resume.Shortcuts)
    for (const TResumeWork& e : page)
      if (e.ItemId != 0) ShortcutSavedItem(e.ItemId, static_cast<int16_t>(e.Extra), e.Key);
}

void Tqo_StageCtrl::ShortcutSavedItem(uint16_t itemId, int16_t extra, uint8_t key) {
  if (!Role) return;
  const int32_t bag = Tqo_Role::BagOfItem(itemId);
  if (bag < 1 || bag > 4) return;
  const Tqo_Role::TBag& b = Role->Bags[static_cast<size_t>(bag)];
  const int32_t length = std::min<int32_t>(b.Length, Tqo_Role::kBagSlots);
  for (int32_t i = 0; i < length; ++i) {
    const TBagSlot& s = b.Slots[static_cast<size_t>(i)];
    if (s.ItemId == itemId && s.Extra == extra && s.Key == key && (s.State & 0x7F) == Tqo_Role::kNormal) {
      Role->PlaceOnShortcut(bag, i);
      return;
    }
  }
}

void Tqo_StageCtrl::HireResumedPageBoy() {
  constexpr int32_t kPageBoyFee = 1000;
  if (!HasBookBoyBits(Session->Resume.Options)) return;
  if (Role && Role->Money >= static_cast<uint32_t>(kPageBoyFee)) {
    if (MsgSender) MsgSender->SendSkillCreation(1);
    Role->PageBoyHired = 1;
  } else {
    Notice("金钱不足 无法雇用书僮");
  }
}

void Tqo_StageCtrl::ResumeTraining() {
  if (Session->Resume.Kind != R::kTraining || Dru_DrillWugon) return;
  CreateGlobalWindow(Dru_DrillWugon, "Dru_DrillWugon", false);
  // Open closes a window that finds nothing to list (map 10718): then
  // there is no window to resume and no refill to switch on.
  Dru_DrillWugon->Open();
  if (Dru_DrillWugon) {
    Dru_DrillWugon->ResumeTraining(Session->Resume.TrainingToggle);
    if (Role) Role->AutoMode = 1;
  }
  if (Role) Role->WorkActivity2 = 1;
  HireResumedPageBoy();
}

void Tqo_StageCtrl::ResumeActivity() {
  constexpr int32_t kWorkCursor = 22, kPracticeCursor = 88;
  constexpr uint8_t kWorkStepRunning = 2;
  if (Session->Resume.Kind == R::kNone) return;
  RestoreResumeShortcuts();
  Tmek_HighLevelSkill* skill = mek_HighLevelSkill;
  const uint32_t now = static_cast<uint32_t>(GameClockMs());
  switch (Session->Resume.Kind) {
    case R::kGatherTree:
    case R::kGatherMine:
    case R::kGatherFish:
    case R::kSkillWork: {
      const char* picture = WorkCursorPicture(Session->Resume.Kind, Session->Resume.ToolItem);
      RestoreResumeWork();
      if (Role) Role->WorkActivity2 = kWorkStepRunning;
      // Fishing from a boat without the rod cursor starts nothing here.
      const bool cursorWork = Session->Resume.Kind != R::kGatherFish || Session->Resume.NoCursor == 0;
      if (Session->Resume.InPlace != 0) {
        // The work action stood armed at its spot: the cursor takes it back
        // and its timer runs from now.
        if (!cursorWork) break;
        if (Cursor) {
          Cursor->LoadCursorFile(1, kWorkCursor, picture);
          Cursor->SetKind(kWorkCursor);
          Cursor->WorkToolItem = Session->Resume.ToolItem;
          Cursor->ToolMode = static_cast<uint8_t>(Session->Resume.InPlace);
        }
        if (SceneCtrl) {
          SceneCtrl->ActionStartTime = now;
          SceneCtrl->ActionRunning = 1;
        }
        if (Cursor) Cursor->ActivityByte2 = 1;
        break;
      }
      if (Session->Resume.Kind == R::kGatherTree && Zil_Work) Zil_Work->SpecialMiningAllowed = 1;
      if (!cursorWork) break;
      // The automatic work goes on: from the held tool, or for skill work
      // from the chosen item.
      if (Role) Role->StartAutoSkill(Session->Resume.Kind == R::kSkillWork ? 1 : 2);
      if (Cursor) {
        Cursor->LoadCursorFile(1, kWorkCursor, picture);
        Cursor->SetKind(kWorkCursor);
      }
      break;
    }
    case R::kAdvancedWork:
      if (Role) Role->WorkActivity2 = kWorkStepRunning;
      if (skill) {
        skill->WorkStart = now;
        skill->Step = Session->Resume.Step;
      }
      if (CommandPanelState) CommandPanelState->UsedItemNumber = Session->Resume.ToolItem;
      HireResumedPageBoy();
      break;
    case R::kFurnace: {
      if (Session->Resume.Options & R::kFurnaceOn) {
        if (MsgSender) MsgSender->SendCommand9E34();
        if (skill) skill->ServantHired = 1;
      }
      // The one way back into the furnace's loop: the window, the count and
      // the product of the recipe kept, and the composition asked again.
      const TRecipe* recipe = CraftRecipes().Recipe(Session->Resume.Value);
      Tmek_GoldStoveForm::Resume(Session->Resume.InPlace, recipe ? recipe->Product() : 0);
      break;
    }
    case R::kPractice: {
      const bool book = IsBook(Session->Resume.Value);
      if (Role) Role->WorkActivity2 = kWorkStepRunning;
      if (skill) {
        skill->WorkStart = now;
        skill->PracticeBook = book ? Session->Resume.Value : 0;
        skill->PracticeSkill = Session->Resume.Value < 256 ? Session->Resume.Value : 0;
        skill->PracticeLevel = Session->Resume.InPlace;
        skill->Step = Session->Resume.Step;
      }
      if (Cursor) {
        Cursor->LoadCursorFile(1, kPracticeCursor, "cursor\\Cur29_02.ani");
        Cursor->SetKind(kPracticeCursor);
        Cursor->SetActionMode(true);
      }
      if (MsgSender) {
        if (book) {
          MsgSender->SendBookPractice(Int16ToBytes(static_cast<uint32_t>(Session->Resume.Value)));
          return;
        }
        const int32_t number = Session->Resume.Value < 256 ? Session->Resume.Value : 0;
        std::string text;
        text += static_cast<char>(number & 0xFF);
        text += static_cast<char>(Session->Resume.InPlace & 0xFF);
        MsgSender->SendSkillPractice(text);
      }
      HireResumedPageBoy();
      break;
    }
    default:
      break;
  }
  if (skill && Session->Resume.Options & (R::kAutoMode1 | R::kAutoMode2)) {
    skill->AutoOn = 1;
    skill->AutoMode = Session->Resume.Options & R::kAutoMode1 ? 1 : 2;
    for (size_t i = 0; i < Session->Resume.SavedWork.size(); ++i)
      skill->AutoEntries[i] = {Session->Resume.SavedWork[i].ItemId, Session->Resume.SavedWork[i].Extra, Session->Resume.SavedWork[i].Key};
    if (MsgSender) MsgSender->SendCommand9E25();
  }
  if (Session->Resume.Options & R::kOwlOut && Session->Resume.Owl != 0 && Session->Resume.Owl != 4) {
    if (skill) skill->Owl = Session->Resume.Owl;
    if (MsgSender) MsgSender->SendOwlCommand(Session->Resume.Owl);
    Notice("枭出去罗");
  }
}

// --- Chat text check -----------------------------------------------------------------------------

bool Tqo_StageCtrl::CheckChatText(const std::string& text) const {
  // A client in traditional characters tests the GB form of the text: the
  // reserved name and the word list are GB.
  std::string copy = text;
  if (!IsSimplifiedChinese(false)) copy = Big5ToGbText(copy);
  if (!StageCtrlResumeIsValidNameText(text)) return false;
  if (Trimmed(copy) == "系统") return false;
  if (!IsValidText(text)) return false;
  return !Session->ContainsDirtyWord(copy);
}

// The windows a player is busy with: learning from a teacher, the NPC shop
// and the crafting recipes; an invitation meanwhile is refused.
bool Tqo_StageCtrl::IsBusyWithWindow() const {
  return Dru_StudyWugon != nullptr || Zil_Store_Form != nullptr || Zil_ComChooseForm2 != nullptr;
}

// --- Dialog answers ------------------------------------------------------------------------------

void Tqo_StageCtrl::OnAffectionAnswer(bool yes) {
  if (MsgSender) MsgSender->SendFamilyA3(10, std::string(1, yes ? '\x01' : '\x02'));
}

void Tqo_StageCtrl::OnChildAnswer(bool yes) {
  if (MsgSender) MsgSender->SendFamilyA3(12, std::string(1, yes ? '\x01' : '\x02'));
}

void Tqo_StageCtrl::AnswerComboSkillInvite(bool ok, int32_t inviter) {
  constexpr int32_t kAccept = 1, kRefuse = 2;
  if (!MsgSender) return;
  if (ok) {
    SendFightRequest(0, 1, 1, 0, 9, 1, 3, 11002, ProgramRandom(99999), 0, 0, OwnRoleId());
    if (SceneCtrl) SceneCtrl->FightRequestPending = 1;
    MsgSender->SendComboInviteAnswer(inviter, kAccept);
    return;
  }
  MsgSender->SendComboInviteAnswer(inviter, kRefuse);
  MsgSender->SendSkillCreationCancel();
  // The refused invitation leaves no combined kind behind.
  if (CommandForm) {
    CommandForm->PendingRequest = 0;
    CommandForm->ComboKind = 0;
  }
}

void Tqo_StageCtrl::RemoveSectItems() {
  constexpr uint16_t kFirstSectItem = 53818, kLastSectItem = 53842;
  if (!Role) return;
  for (uint32_t id = kFirstSectItem; id <= kLastSectItem; ++id)
    Role->RemoveItemsInState(static_cast<uint16_t>(id), Tqo_Role::kNormal, 1);
}
