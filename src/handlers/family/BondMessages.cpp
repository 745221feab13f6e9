// The attribute-point window opened (176 opening sub-codes: the seven
// attribute values, the mode and the unassigned points by sub-code) and its
// results (176 result sub-codes: a notice and the window closed, or left
// open), and the partner bond (179: the invitation question while the
// rapport option is on, notices about the bond, the own partner, its
// cooperation and rapport).
#include "handlers/family/BondMessages.h"

#include <string>

#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/character/LBWTransmigration.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int kRapportSwitch = 11;  // "建立默契": partner invitations are asked

// --- The attribute-point window -------------------------------------------------------------------

// Sub-code, the window's mode, and its free points.
struct TOpening {
  uint8_t SubCode;
  uint8_t Mode;
  int32_t Points;
};
constexpr TOpening kOpenings[] = {{1, 1, 0},  {4, 2, 0},  {5, 5, 1},  {7, 3, 0},   {9, 4, 0},   {11, 6, 1},
                                  {13, 7, 1}, {15, 8, 0}, {17, 9, 1}, {19, 10, 0}, {21, 11, 0}, {23, 12, 0}};

const TOpening* OpeningOf(uint8_t subCode) {
  for (const TOpening& o : kOpenings)
    if (o.SubCode == subCode) return &o;
  return nullptr;
}

void OpenTransmigrationFrom(const TOpening& opening, TPayloadReader& r) {
  int32_t values[LBWTransmigration::kRows];
  for (int32_t i = 0; i < LBWTransmigration::kRows; ++i) values[i] = r.Byte(static_cast<size_t>(1 + i));
  // A payload without the seven values stops here (a protocol error): no
  // window is made.
  OpenTransmigration(opening.Mode, opening.Points, values);
}

// The notice of result 1 by sub-code; empty: close without one.
const char* FirstResultNotice(uint8_t subCode) {
  switch (subCode) {
    case 2: return "您已经使用过脱胎换骨丹";
    case 3: return "您已经使用过易筋洗髓丹";
    case 6: return "吃红蛋的数量太多";
    case 8: return "一生最多吃10颗";
    case 10: case 12: case 14: case 18: case 20: return "使用超过次数";
    case 25: return "已使用过完美属性丹";
    default: return "";
  }
}

void TransmigrationResult(uint8_t subCode, uint8_t result) {
  // Sub-codes 2 and 3 leave the window open on any other result; the rest
  // close it.
  const bool keepsOnOther = subCode == 2 || subCode == 3;
  std::string text;
  if (subCode == 25 && result >= 2 && result <= 4) {
    static const char* const kPerfect[] = {"已拥有基本武功，无法使用此物品", "初始属性错误，不能使用",
                                           "已佩戴用于属性的装备，无法使用此物品"};
    text = kPerfect[result - 2];
  } else if (result == 1) {
    text = FirstResultNotice(subCode);
  } else if (result == 2) {
    text = "您所设定的属性值不符合规定";
  } else if (result == 3) {
    text = "设定属性成功";
  } else if (keepsOnOther) {
    return;
  }
  if (!text.empty()) Notice(text);
  CloseTransmigration();
}

bool IsResultSubCode(uint8_t subCode) {
  switch (subCode) {
    case 2: case 3: case 6: case 8: case 10: case 12: case 14: case 16:
    case 18: case 20: case 22: case 24: case 25:
      return true;
    default:
      return false;
  }
}

// --- The partner bond ----------------------------------------------------------------------------

// The name of a character on the map; nil when it is not there.

void AskPartnerInvitation(int32_t inviter) {
  if (!GameSet || GameSet->Option(kRapportSwitch) == 0) return;
  const Tqo_Man* man = ManOfId(inviter);
  if (!man) return;
  if (Session) Session->PendingPartnerInviter = inviter;
  if (OKCancelForm) OKCancelForm->AskYesNo(0, man->PlayerName() + "想要邀你成为合体对象", OnPartnerInviteAnswer, StageCtrl);
}

// Sub-codes whose notice is a character's name and a text.
const char* NamedNotice(uint8_t subCode) {
  switch (subCode) {
    case 2: return "对你使用感情培养指令";
    case 3: return "与你取消合体关系";
    case 8: return "已有其他合体对象";
    case 9: return "与您成为合体对象";
    default: return nullptr;
  }
}

const char* PlainNotice(uint8_t subCode) {
  switch (subCode) {
    case 4: return "使用感情培养指令成功";
    case 5: return "合体对象不在线上";
    case 6: return "配合度不足";
    case 7: return "您没有合体对象";
    default: return nullptr;
  }
}

}  // namespace

void OnTransmigration(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t subCode = r.Byte(0);
  if (const TOpening* opening = OpeningOf(subCode)) {
    OpenTransmigrationFrom(*opening, r);
    return;
  }
  if (IsResultSubCode(subCode)) TransmigrationResult(subCode, r.Byte(1));
}

void OnPartnerBond(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t subCode = r.Byte(0);
  if (subCode == 1) return AskPartnerInvitation(r.Int32(1));
  if (const char* text = PlainNotice(subCode)) return Notice(text);
  if (const char* text = NamedNotice(subCode)) {
    const int32_t id = r.Int32(1);
    const Tqo_Man* man = ManOfId(id);
    if (!man) return;
    if (subCode == 9 && Role) Role->PartnerId = id;
    return Notice(man->PlayerName() + text);
  }
  switch (subCode) {
    case 10: {
      const Tqo_Man* man = ManOfId(r.Int32(1));
      if (man) Notice("指定" + man->PlayerName() + "成为合体对象失败");
      return;
    }
    case 11: {
      // Every field is read before the partner changes.
      const int32_t partner = r.Int32(1);
      const uint8_t cooperation = r.Byte(5);
      const uint8_t rapport = r.Byte(6);
      if (partner < 0) return;
      if (!Role) return;
      Role->PartnerId = partner;
      Notice("目前的配合度:" + std::to_string(cooperation) + " " + "目前默契值:" + std::to_string(rapport));
      Role->Cooperation = cooperation;
      Role->Rapport = rapport;
      return;
    }
    case 12: {
      const uint8_t cooperation = r.Byte(1);
      Notice("目前的配合度:" + std::to_string(cooperation));
      if (Role) Role->Cooperation = cooperation;
      return;
    }
    default:
      return;
  }
}

void OnPartnerInviteAnswer(bool ok, int32_t /*tag*/) {
  if (MsgSender && Session) MsgSender->SendRapportAnswer(Session->PendingPartnerInviter, ok ? 1 : 2);
}
