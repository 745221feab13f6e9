// The list dialog's line handlers and buttons of the self-made sect's lists
// (members, pardons, the warning blacklist, trainees, punishments), the
// auto-reconnect warning and the harbour's menu and ship purchase. The
// pardon, vote and expel lists stay open after a click; their answers make
// the dialog modal again after the question.
#include <cstdio>
#include <string>

#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/SceneRequests.h"
#include "sea/windows/TDru_MainSelForm.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/controlbar/OptionsWindow.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/TextFilters.h"

namespace {

constexpr int32_t kDruFormOrgListsMarkerLeft = 23;
constexpr int32_t kMarkerLineHeight = 18, kMarkerWrap = 150;
constexpr uint16_t kMarkerText = 0xFFFF, kMarkerBackground = 2113;
constexpr int32_t kHarbourTag = 156;
constexpr size_t kVoteFrom = 40;  // bytes 41-46 (1-based) hold the votes
constexpr size_t kVoteBytes = 6;

// The first `bytes` of a line, without blanks and forbidden characters.
std::string NameColumn(const std::string& line, size_t bytes) {
  std::string name;
  for (char c : line.substr(0, bytes))
    if (c != ' ' && c != '\0') name += c;
  return FilterForbiddenChars(name);
}

void ModalAgain(Tqo_GrBasic* window) {
  if (MenuHandler && window) MenuHandler->SetModal(true, window);
}

void DruFormOrgListsAsk(TDru_Form* form, const std::string& question, void (TDru_Form::*answer)(bool)) {
  if (!OKCancelForm) return;
  OKCancelForm->AskYesNo(
      0, question,
      [form, answer](bool ok, int32_t) {
        if (Dru_Form == form && form) (form->*answer)(ok);
      },
      form);
}

}  // namespace

void TDru_Form::DrawOnlineMark(int32_t index) {
  OnlineMarker.Shown = false;
  if (index < 0 || static_cast<size_t>(index) >= Lines.size()) return;
  for (int32_t number : Tags1)
    if (number == index + 1) {
      // Beside the row as it stands now: a scrolled list shows it higher.
      OnlineMarker = {true, Left - kDruFormOrgListsMarkerLeft, LineBoxOf(index).Top};
      // Drawn beside the list while the dialog paints its hovered line: not
      // keyed, so the word stands on its own background.
      if (HoverPaint && ChineseText)
        ChineseText->DrawText(OnlineMarker.X, OnlineMarker.Y, 0, HoverPaint->Target, "上线中", kMarkerLineHeight,
                              kMarkerWrap, kMarkerBackground, kMarkerText, 0);
      return;
    }
}

void TDru_Form::AskPardon(int32_t line) {
  const std::string* text = LineEntry(Lines, line);
  if (!text) return;
  ClickedLine = line;
  DruFormOrgListsAsk(this, "确定要特赦" + NameColumn(*text, 16), &TDru_Form::OnPardonAnswer);
}

void TDru_Form::OnPardonAnswer(bool ok) {
  constexpr int32_t kPardon = 0x0F;
  const int32_t* id = LineEntry(Tags1, ClickedLine);
  if (ok && id) {
    if (MsgSender) MsgSender->SendFamilyA1(kPardon, Int32ToBytes(static_cast<uint32_t>(*id)));
    RemoveLine(ClickedLine - 1);
  }
  ModalAgain(this);
}

void TDru_Form::AskExpelVote(int32_t line) {
  const std::string* text = LineEntry(Lines, line);
  const std::string* data = LineEntry(LineData, line);
  if (!text) return;
  ClickedLine = line;
  if (!data || *data != "1") {
    if (NoteLog) NoteLog->AddSystemMessage("此人已投过或无权投票", 0);
    return;
  }
  DruFormOrgListsAsk(this, "确定要投同意开除" + NameColumn(*text, 20), &TDru_Form::OnExpelVoteAnswer);
}

void TDru_Form::OnExpelVoteAnswer(bool ok) {
  constexpr int32_t kExpelVote = 0x23;
  const int32_t* id = LineEntry(Tags1, ClickedLine);
  std::string* text = LineEntry(Lines, ClickedLine);
  std::string* data = LineEntry(LineData, ClickedLine);
  if (ok && id && text && data) {
    if (MsgSender) MsgSender->SendFamilyA1(kExpelVote, Int32ToBytes(static_cast<uint32_t>(*id)));
    *data = "0";
    // A line shorter than the vote field is padded to it first, so the
    // field always lies at its place.
    if (text->size() < kVoteFrom + kVoteBytes) text->resize(kVoteFrom + kVoteBytes, ' ');
    const int32_t votes = StrToIntOrZero(TrimText(text->substr(kVoteFrom, kVoteBytes)));
    char field[16];
    std::snprintf(field, sizeof field, "%6d", votes + 1);
    text->replace(kVoteFrom, kVoteBytes, std::string(field).substr(0, kVoteBytes));
  }
  ModalAgain(this);
}

void TDru_Form::AskExpelApprentice(int32_t line) {
  const std::string* text = LineEntry(Lines, line);
  if (!text) return;
  ClickedLine = line;
  DruFormOrgListsAsk(this, "确定要开除" + NameColumn(*text, 20), &TDru_Form::OnExpelApprenticeAnswer);
}

void TDru_Form::OnExpelApprenticeAnswer(bool ok) {
  const int32_t* id = LineEntry(Tags1, ClickedLine);
  if (ok && id) {
    if (MsgSender) MsgSender->SendFamily99("*" + Int32ToBytes(static_cast<uint32_t>(*id)));
    RemoveLine(ClickedLine - 1);
  }
  ModalAgain(this);
}

void TDru_Form::ConfirmPunishList() {
  constexpr int32_t kPunish = 0x05;
  Close();
  if (MsgSender) MsgSender->SendFamilyA1(kPunish, {});
}

void TDru_Form::CloseAutoConnectWarning() {
  Close();
  ModalAgain(SpecialForm);
}

void TDru_Form::OnShipTradeChoice(int32_t line) {
  constexpr int32_t kSellShip = 0x1B;
  constexpr int32_t kBuyShip = 0x42;
  if (line == 1) {
    // The mark tells the ship choice the answer opens that the ship is
    // offered for sale here rather than sold to the harbour.
    Tags1.push_back(kHarbourTag);
    RequestFamily9C(kSellShip, {});
  } else if (line == 2) {
    RequestFamily9C(kBuyShip, {});
  }
}

void TDru_Form::ConfirmShipBuy() {
  const TDru_MainSelForm* menu = Dru_MainSelForm;
  bool stillChosen = false;
  if (menu && menu->ChosenRow >= 0) {
    const size_t row = static_cast<size_t>(menu->ChosenRow);
    stillChosen = row < menu->RowTags.size() && row < menu->RowTexts.size() &&
                  menu->RowTags[row] == menu->HarbourType &&
                  TrimText(menu->RowTexts[row].substr(0, 16)) == menu->ChosenShipName;
  }
  if (!stillChosen) {
    if (NoteLog) NoteLog->AddSystemMessage("船已售出", 0);
    CancelShipBuy();
    return;
  }
  if (!TextInputForm) return;
  TextInputForm->AskText(
      "请为你买下的船取名",
      [](bool ok, const std::string& text) {
        if (Dru_MainSelForm) Dru_MainSelForm->ShipNameAnswer(ok, text);
      },
      Dru_MainSelForm);
}

void TDru_Form::CancelShipBuy() {
  Close();
  ModalAgain(Dru_MainSelForm);
}
