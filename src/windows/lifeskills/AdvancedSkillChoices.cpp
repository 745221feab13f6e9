// The advanced life skills' lists: prospecting, restoring, book binding,
// book restoring and the owl.
#include "windows/lifeskills/AdvancedSkillChoices.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "text/BookTables.h"
#include "text/GameCodeTables.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace {

// The prospecting tools: the resource list they open (kind, grade) and the
// base their resource codes count from. Fishing has one list for every
// grade; its tools ask for grade 1.
struct TProspectTools {
  std::array<uint16_t, 3> Tools;
  int32_t Kind, Grade, Base;
};
constexpr TProspectTools kProspectTools[] = {
    {{45201, 45256, 45308}, 6, 1, 59000},  {{45202, 45257, 45309}, 6, 2, 59033},
    {{45203, 45258, 45310}, 6, 3, 59066},  {{45206, 45261, 45313}, 1, 1, 59300},
    {{45207, 45262, 45314}, 1, 2, 59333},  {{45208, 45263, 45315}, 1, 3, 59366},
    {{45210, 45265, 45317}, 10, 1, 59500}, {{45221, 45276, 45328}, 9, 1, 59600},
    {{45222, 45277, 45329}, 9, 2, 59633},  {{45223, 45278, 45330}, 9, 3, 59666},
};

const TProspectTools* ToolRow(uint16_t tool) {
  for (const TProspectTools& row : kProspectTools)
    for (uint16_t t : row.Tools)
      if (t == tool) return &row;
  return nullptr;
}

constexpr uint8_t kSecretBooks = 1, kCanons = 2;
// The fragment counts of the advanced-skill object: 20 fragments for a
// secret book, 15 for a canon.
constexpr int32_t kSecretBookFragments = 2, kCanonFragments = 1;
constexpr int32_t kCanonSourceSlots = 5;
constexpr uint8_t kBindSubCode = 19;

// The book-list entry of a line, 0 when the line holds none.
uint16_t BookOfLine(int32_t line) {
  if (!mek_HighLevelSkill) return 0;
  const uint16_t* book = TDru_Form::LineEntry(mek_HighLevelSkill->BookList, line);
  return book ? *book : 0;
}

template <size_t N>
void FillBookList(const std::array<uint16_t, N>& books) {
  TDru_Form& d = *Dru_Form;
  size_t n = 0;
  for (uint16_t book : books) {
    d.AddLine(ItemNameOf(book));
    if (n < mek_HighLevelSkill->BookList.size()) mek_HighLevelSkill->BookList[n++] = book;
  }
}

void SendBinding(uint8_t mode, uint16_t book) {
  if (MsgSender) MsgSender->SendFamilyA3(kBindSubCode, std::string(1, static_cast<char>(mode)) + Int32ToBytes(book));
}

}  // namespace

int32_t ProspectResourceBase(uint16_t tool) {
  const TProspectTools* row = ToolRow(tool);
  return row ? row->Base : 0;
}

bool ProspectList(uint16_t tool, int32_t& kind, int32_t& grade) {
  const TProspectTools* row = ToolRow(tool);
  if (!row) return false;
  kind = row->Kind;
  grade = row->Grade;
  return true;
}

void ProspectResourceChoice(int32_t line) {
  if (!CommandForm || !Dru_Form || !TDru_Form::LineEntry(Dru_Form->Lines, line)) return;
  const int32_t base = ProspectResourceBase(CommandPanelState->UsedItemNumber);
  if (base == 0) return;
  if (MsgSender) MsgSender->SendChoiceA001(UsedItemCode() + Int16ToBytes(static_cast<uint32_t>(base + line)));
}

void RestoreItemChoice(int32_t line) {
  if (!mek_HighLevelSkill) return;
  const auto* entry = TDru_Form::LineEntry(mek_HighLevelSkill->RestoreEntries, line);
  if (!entry) return;
  mek_HighLevelSkill->SelectedRestoreEntry = line - 1;
  if (MsgSender)
    MsgSender->SendChoiceA008(ChoiceItemCode(entry->ItemId, entry->Value, entry->Byte) + Int16ToBytes(entry->Recipe));
}

void BookKindChoice(int32_t line) {
  if (!mek_HighLevelSkill || !Dru_Form) return;
  mek_HighLevelSkill->BookList.fill(0);
  mek_HighLevelSkill->BindingMode = static_cast<uint8_t>(line);
  if (line != kSecretBooks && line != kCanons) return;
  TDru_Form& d = *Dru_Form;
  d.Close();
  d.SetBounds(280, 140, 295, 326);
  d.BackPicture = "cwugon2";
  d.Title = line == kSecretBooks ? "选 择 欲 合 定 的 秘 本" : "选 择 欲 合 定 的 宝 典";
  d.TitleColor = 2113;
  d.TitleTop = 42;
  d.LineColor = 31;
  d.OnLineClick = BookBindChoice;
  d.ClearLines();
  if (line == kSecretBooks) FillBookList(SecretBookList());
  else FillBookList(CanonList());
  d.ShowList(2);
  d.SetLineHeight(20);
  d.SetTextTop(58);
}

void BookBindChoice(int32_t line) {
  const uint16_t book = BookOfLine(line);
  if (book == 0) return;
  switch (mek_HighLevelSkill->BindingMode) {
    case kSecretBooks:
      if (IsUnexchangeableSecretBook(book)) return;
      if (!mek_HighLevelSkill->CountFragments(kSecretBookFragments))
        return ChoiceNotice("你身上要有20本以上的残章才能换秘本");
      return SendBinding(kSecretBooks, book);
    case kCanons: {
      const uint16_t source = SecretBookOfCanon(book);
      if (source == 0) return ChoiceNotice("无法合成此宝典");
      if (!mek_HighLevelSkill->CountFragments(kCanonFragments))
        return ChoiceNotice("你身上要有15本以上的残章加相关秘本5本");
      if (mek_HighLevelSkill->CountItemSlots(source) < kCanonSourceSlots) {
        char text[160];
        std::snprintf(text, sizeof text, "需要5本以上的[%s],才可以制作!", ItemNameOf(source).c_str());
        return ChoiceNotice(text);
      }
      return SendBinding(kCanons, book);
    }
    default: return;
  }
}

void CanonBindChoice(int32_t line) {
  const uint16_t canon = BookOfLine(line);
  if (canon == 0) return;
  if (SecretBookOfCanon(canon) == 0) return ChoiceNotice("无法合成此宝典");
  if (MsgSender) MsgSender->SendManualCompose(Int16ToBytes(canon) + UsedItemCode());
}

void BookRestoreChoice(int32_t line) {
  if (!Dru_Form || !TDru_Form::LineEntry(Dru_Form->Lines, line)) return;
  const uint16_t* book = TDru_Form::LineEntry(Dru_Form->ItemIds, line);
  if (!book) return;
  if (MsgSender) MsgSender->SendListChoice54(Int16ToBytes(*book) + UsedItemCode());
}

void OwlChoice(int32_t line) {
  constexpr int32_t kCallBack = 4;
  if (!mek_HighLevelSkill || line < 1 || line > kCallBack) return;
  Tmek_HighLevelSkill& skill = *mek_HighLevelSkill;
  if (line < kCallBack) {
    if (!skill.OwlAtHome) return ChoiceNotice("你的枭已经在外面罗");
    ChoiceNotice("枭出去罗");
  } else {
    if (skill.OwlAtHome) return ChoiceNotice("你的枭又没有出去");
    ChoiceNotice("枭回来罗");
  }
  skill.Owl = static_cast<uint8_t>(line);
  // Nothing from the server tells where the owl is, so the order kept here
  // is what the menu tests next time.
  skill.OwlAtHome = line == kCallBack ? 1 : 0;
  if (MsgSender) MsgSender->SendOwlCommand(line);
}
