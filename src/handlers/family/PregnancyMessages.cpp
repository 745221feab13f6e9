#include "handlers/family/PregnancyMessages.h"

#include <cstring>

#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/family/FamilyRoutines.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/family/TDru_ViewChild.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kPregnancyMessagesMoneyCode = 60;
constexpr uint8_t kFameCode = 61;
constexpr uint8_t kGoodEvilCode = 69;
constexpr int32_t kGoodEvilBase = 2000;

void Mark(int32_t id, bool on) {
  if (!PlayerManager) return;
  if (on) PlayerManager->MarkPlayers(&id, 1);
  else PlayerManager->UnmarkPlayers(&id, 1);
}

double ReadDate(TPayloadReader& r) {
  const std::string bytes = r.ReadBytes(8);
  double date = 0;
  std::memcpy(&date, bytes.data(), sizeof date);
  if (!IsCalendarDate(date)) throw TProtocolError("date outside the calendar");
  return date;
}

int32_t PregnancyMessagesReadId(TPayloadReader& r) { return ReadPlayerId(r); }

void Born(TPayloadReader& r) {
  const uint8_t sex = r.ReadByte();
  if (sex == 2) Notice("恭喜你生了一个漂亮的女儿");
  if (sex == 1) Notice("恭喜你生了一个胖嘟嘟的儿子");
  if (!Role) return;
  if (Role->PregnancyStart != 0) {
    Role->PregnancyStart = 0;
    Mark(OwnCharacterId(), false);
  } else {
    Mark(Role->SpouseId, false);
  }
}

void NextPregnancy(TPayloadReader& r) {
  const double date = ReadDate(r);
  Notice(DateTimeToLocalText(date) + "之后,才能再怀孕");
  if (Role) {
    Role->PregnancyPossibleAt = date;
    Role->PregnancyStart = 0;
  }
  Mark(OwnCharacterId(), false);
}

void ChildGiven(TPayloadReader& r) {
  const int32_t fame = PregnancyMessagesReadId(r);
  const int32_t money = PregnancyMessagesReadId(r);
  if (Role) {
    Role->SetAttribute(kFameCode, fame);
    Role->SetAttribute(kPregnancyMessagesMoneyCode, money);
    Role->SetAttribute(kGoodEvilCode, static_cast<int32_t>(fame & 0xFFFF) - kGoodEvilBase);
  }
  Notice("已成功将小孩送给系统");
}

void Dates(TPayloadReader& r) {
  const double next = ReadDate(r);
  const double start = ReadDate(r);
  if (Role) {
    Role->PregnancyPossibleAt = next;
    Role->PregnancyStart = start;
  }
  if (start != 0) Mark(OwnCharacterId(), true);
}

void Marks(TPayloadReader& r, bool on) {
  const uint16_t n = r.ReadWord();
  for (uint16_t i = 0; i < n; ++i) Mark(r.ReadInt32(), on);
}

void ShowNamingCancel(bool shown) {
  if (TextInputForm && TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(shown);
}

void AskChildName() {
  if (!TextInputForm) return;
  TextInputForm->AskText("请为小孩取名", [](bool ok, const std::string& text) {
    if (StageCtrl) StageCtrl->OnChildName(ok, text);
  }, StageCtrl);
  ShowNamingCancel(false);
}

}  // namespace

bool IsPregnancySubCode(uint8_t s) {
  return (s >= 61 && s <= 64) || s == 66 || s == 67 || s == 84 || s == 85 || s == 88 || s == 89 || s == 95 ||
         s == 96 || s == 99 || s == 100 || s == 102;
}

void HandlePregnancyMessage(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  switch (sub) {
    case 61: Born(r); break;
    case 62: NextPregnancy(r); break;
    case 63: FillListWindow(191, 63, r.ReadRest()); break;
    case 64: FillListWindow(191, 64, std::string()); break;
    case 66: ChildGiven(r); break;
    case 67: OpenViewChild(Dru_Form ? Dru_Form->UserValue1 : 0, r.ReadRest()); break;
    case 84: ShowChildVisitTimes(r.ReadRest()); break;
    case 85:
      if (Session) Session->ChildNamingKey = r.ReadWord();
      AskChildName();
      break;
    case 95: Dates(r); break;
    case 96:
      if (Dru_Form && Dru_Form->Visible) Dru_Form->Close();
      break;
    case 99: Marks(r, true); break;
    case 100: Marks(r, false); break;
    case 102: Notice("输入密码或暗码错误"); break;
    default: break;  // 88 and 89 change nothing
  }
}

void Tqo_StageCtrl::OnChildName(bool ok, const std::string& text) {
  if (!ok) {
    ShowNamingCancel(true);
    return;
  }
  if (text.empty() || !CheckChatText(text)) {
    Notice("请输入适当的名字");
    AskChildName();
    return;
  }
  if (MsgSender) MsgSender->SendFamilyA4(23, Int16ToBytes(Session->ChildNamingKey) + text);
  ShowNamingCancel(true);
}
