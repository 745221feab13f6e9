// The advanced-skill object's answers to the logistics centre's prompts:
// the quantities of a deposit or a withdrawal, their confirmations, and the
// names of a player to authorise or to revoke.
#include <string>

#include "core/NetCommon.h"
#include "requests/Tqo_MsgSender.h"
#include "session/StageStorage.h"
#include "session/TNoteLog.h"
#include "world/StandardDialogHooks.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace high_level_skill_logistics {

// A transfer through the logistics centre costs its fee from 10000 on.
constexpr uint32_t kLeastMoney = 9999;
constexpr int32_t kAuthorise = 1, kRevoke = 2;

// The entry the list dialog chose in `list`, nullptr when none.
const Tmek_HighLevelSkill::TLogisticsEntry* ChosenEntry(const std::vector<Tmek_HighLevelSkill::TLogisticsEntry>& list) {
  const int32_t entry = StageStorage.ChosenEntry;
  if (entry < 1 || static_cast<size_t>(entry) > list.size()) return nullptr;
  return &list[static_cast<size_t>(entry) - 1];
}

// Whether the confirmed transfer may go out: the money is above 9999, else
// the refusal's notice. The list is usable again either way.
bool MayTransfer(bool ok) {
  StandardDialogHooks.ReturnToStorageList();
  if (!ok) return false;
  if (Role && Role->Money > kLeastMoney) return true;
  Notice("金钱不够 交易失败");
  return false;
}

// The name of a player to authorise or revoke: the own character's name is
// refused (the players directory tells, case-insensitively); a name the
// directory does not know goes to the server unchecked.
void SendGrant(Tmek_HighLevelSkill& skill, int32_t kind, bool ok, const std::string& name) {
  if (!ok) return;
  if (PlayerManager) {
    const Tqo_Player* player = PlayerManager->PlayerAt(PlayerManager->IndexOfName(name));
    const int32_t own = Role ? Role->RoleId : 0;
    if (player && player->Id == own) {
      Notice("不能授权给自己");
      return;
    }
  }
  if (MsgSender) MsgSender->SendPracticeGrant(kind, name);
  skill.ExpressKind = static_cast<uint8_t>(kind);
  StageStorage.DepotPermitMode = static_cast<uint8_t>(kind);
}

}  // namespace high_level_skill_logistics

void Tmek_HighLevelSkill::AskTransfer(const std::vector<TLogisticsEntry>& list, bool ok, int32_t number,
                                      void (Tmek_HighLevelSkill::*confirmed)(bool)) {
  const TLogisticsEntry* e = high_level_skill_logistics::ChosenEntry(list);
  if (!ok || number < 1 || !e) {
    StandardDialogHooks.ReturnToStorageList();
    return;
  }
  if (number > e->Count) {
    Notice("您没有那么多 " + e->Name + " 请重新输入");
    StandardDialogHooks.ReturnToStorageList();
    return;
  }
  PendingKey = e->Key;
  PendingCount = static_cast<uint16_t>(number);
  StandardDialogHooks.AskYesNo(0, e->Name + "请问您愿意储存吗",
                               [this, confirmed](bool yes, int32_t) { (this->*confirmed)(yes); }, this);
}

void Tmek_HighLevelSkill::DepositQuantityAnswer(bool ok, int32_t number) {
  AskTransfer(DepositCandidates, ok, number, &Tmek_HighLevelSkill::DepositConfirmed);
}

void Tmek_HighLevelSkill::OtherQuantityAnswer(bool ok, int32_t number) {
  AskTransfer(OtherLogistics, ok, number, &Tmek_HighLevelSkill::WithdrawConfirmed);
}

void Tmek_HighLevelSkill::DepositConfirmed(bool ok) {
  if (!high_level_skill_logistics::MayTransfer(ok)) return;
  if (MsgSender) MsgSender->SendPracticeStart(Int32ToBytes(PendingKey) + Int16ToBytes(PendingCount));
}

void Tmek_HighLevelSkill::WithdrawConfirmed(bool ok) {
  if (!high_level_skill_logistics::MayTransfer(ok)) return;
  if (MsgSender)
    MsgSender->SendPracticeFor(Int32ToBytes(static_cast<uint32_t>(WithdrawalOwner)) + Int32ToBytes(PendingKey) +
                               Int16ToBytes(PendingCount));
}

void Tmek_HighLevelSkill::AuthoriseNameEntered(bool ok, const std::string& name) {
  high_level_skill_logistics::SendGrant(*this, high_level_skill_logistics::kAuthorise, ok, name);
}

void Tmek_HighLevelSkill::RevokeNameEntered(bool ok, const std::string& name) {
  high_level_skill_logistics::SendGrant(*this, high_level_skill_logistics::kRevoke, ok, name);
}
