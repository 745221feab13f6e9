// The organisation messages (opcodes 78-89, 91 and 92): recommendation,
// founding, leader hand-over, officer ranks, funds, titles, invitations,
// joining, expelling, leaving, the rank list, the rules, the recall result
// and the online members. They keep the organisation table, the players
// directory and the own character's organisation current and open the
// organisation windows. A player absent from the directory is skipped, and
// a notice that would name such a player is not shown. A field beyond the
// payload, or a negative id or money, ends the handler there; what was
// applied before stays.
#include <string>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/organisations/OrgWindows.h"
#include "windows/organisations/Tqo_AskJoinOrgForm.h"
#include "windows/organisations/Tqo_OrgManOnLine.h"
#include "windows/organisations/Tqo_OrgRuleForm.h"
#include "windows/organisations/Tqo_ViewOrgRankForm.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

uint16_t OwnOrgId() { return Role ? static_cast<uint16_t>(Role->OrgId()) : 0; }
void SetOwnOrgId(uint16_t id) {
  if (Role) Role->SetOrgId(static_cast<int16_t>(id));
}

int32_t IdAt(const TPayloadReader& r, size_t offset) {
  const int32_t id = r.Int32(offset);
  if (id < 0) throw TProtocolError("organisation message: a negative player id");
  return id;
}

Tqo_Organization* OrgOf(uint16_t id) { return OrgManager ? OrgManager->OrgOfId(id) : nullptr; }

// Empties every place of the organisation that the player holds; with
// `rankToo` the rank goes with the member.
void EmptyPlacesOf(Tqo_Organization& org, int32_t player, bool rankToo) {
  for (Tqo_Organization::TPlace& place : org.Places)
    if (place.PlayerId == player) {
      place.PlayerId = 0;
      if (rankToo) place.Rank = 0;
    }
}

Tqo_Organization::TPlace* FirstPlaceOf(Tqo_Organization& org, int32_t player) {
  for (Tqo_Organization::TPlace& place : org.Places)
    if (place.PlayerId == player) return &place;
  return nullptr;
}

}  // namespace

void OnOrgRecommend(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t recommender = IdAt(r, 0);
  const int32_t recommended = IdAt(r, 4);
  if (!Role) return;
  if (recommender == OwnRoleId()) {
    Role->RecommendRight = 0;
    Notice("推举成功");
  } else if (recommended == OwnRoleId()) {
    ++Role->RecommendValue;
    Notice("有人推举你，目前举荐值是" + std::to_string(Role->RecommendValue));
  }
}

void OnOrgFounded(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t founder = IdAt(r, 0);
  const uint16_t orgId = r.Word(4);
  const std::string name = CutTextAt(r.Rest(6), Tqo_Organization::kNameBytes);
  if (founder == OwnRoleId() && Role) {
    SetOwnOrgId(orgId);
    Role->RecommendValue = 0;
  }
  Tqo_Player* player = DirectoryPlayer(founder);
  if (player) player->OrgId = orgId;
  // A record is added even for an id already held; the first one with the
  // id takes the name and the leader.
  if (OrgManager) OrgManager->AddOrg(orgId);
  if (Tqo_Organization* org = OrgOf(orgId)) {
    org->Name = name;
    org->Places[0] = {founder, 1};
  }
  if (player) Notice(player->Name() + "创立" + name + "组织");
}

void OnOrgLeaderHandover(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t oldLeader = IdAt(r, 0);
  const int32_t newLeader = IdAt(r, 4);
  Tqo_Organization* org = OrgOf(r.Word(8));
  if (!org) return;
  EmptyPlacesOf(*org, newLeader, false);
  org->Places[0].PlayerId = newLeader;
  const Tqo_Player* from = DirectoryPlayer(oldLeader);
  const Tqo_Player* to = DirectoryPlayer(newLeader);
  if (from && to) Notice("「" + org->Name + "」" + "的" + from->Name() + "将帮主的位置让给" + to->Name());
}

void OnOrgRankChange(const std::string& payload) {
  constexpr int32_t kRemoved = 5;
  const TPayloadReader r(payload);
  const int32_t member = IdAt(r, 0);
  const int32_t rank = r.Byte(4);
  const uint16_t orgId = r.Word(5);
  Tqo_Player* player = DirectoryPlayer(member);
  if (player) player->OrgId = orgId;
  if (member == OwnRoleId()) SetOwnOrgId(orgId);
  if (Tqo_Organization* org = OrgOf(orgId)) {
    bool held = false;
    for (Tqo_Organization::TPlace& place : org->Places) {
      if (place.PlayerId != member) continue;
      held = true;
      if (rank == kRemoved) place.PlayerId = 0;
      else place.Rank = rank;
    }
    if (!held) {
      for (Tqo_Organization::TPlace& place : org->Places)
        if (place.PlayerId == 0) {
          place = {member, rank};
          break;
        }
    }
  }
  if (orgId != OwnOrgId()) return;
  const std::string name = player ? player->Name() : SceneCtrl ? SceneCtrl->PendingName : std::string();
  Notice(name + "在帮里的位阶改变");
}

void OnOrgFunds(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t money = r.Int32(0);
  if (money < 0) throw TProtocolError("opcode 82: negative money");
  const int64_t funds = r.Int64(4);
  if (Role) Role->Money = static_cast<uint32_t>(money);
  Notice("目前尚余：" + std::to_string(money) + " " + "组织尚余：" + std::to_string(funds));
}

void OnOrgTitle(const std::string& payload) {
  const TPayloadReader r(payload);
  const Tqo_Player* giver = DirectoryPlayer(IdAt(r, 0));
  const Tqo_Player* receiver = DirectoryPlayer(IdAt(r, 4));
  const std::string title = r.Rest(8);
  if (giver && receiver) Notice(giver->Name() + "赠与" + receiver->Name() + "'" + title + "'" + "封号");
}

void OnOrgInvite(const std::string& payload) {
  const TPayloadReader r(payload);
  const Tqo_Player* inviter = DirectoryPlayer(IdAt(r, 0));
  const std::string text = r.Rest(4);
  if (AskJoinOrgForm || !inviter) return;  // one invitation at a time
  CreateGlobalWindow(AskJoinOrgForm, "AskJoinOrgForm", false);
  AskJoinOrgForm->ShowInvite(inviter->Name() + "@#@" + text, [](bool ok, const std::string& name) {
    if (OrgManager) OrgManager->OnJoinAnswer(ok, name);
  });
}

void OnOrgJoinAnswer(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t id = IdAt(r, 0);
  const uint8_t answer = r.Byte(4);
  Tqo_Player* player = DirectoryPlayer(id);
  if (answer == 0) {
    if (player) Notice(player->Name() + "拒绝加入组织");
    return;
  }
  if (answer != 1) return;
  const uint16_t orgId = r.Word(5);
  if (player) player->OrgId = orgId;
  if (id == OwnRoleId()) SetOwnOrgId(orgId);
  if (orgId == OwnOrgId() && player) Notice(player->Name() + "同意加入组织");
}

void OnOrgExpel(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t expellerId = IdAt(r, 0);
  const int32_t expelledId = IdAt(r, 4);
  const Tqo_Player* expeller = DirectoryPlayer(expellerId);
  Tqo_Player* expelled = DirectoryPlayer(expelledId);
  if (expeller && expeller->OrgId != 0 && expeller->OrgId == OwnOrgId()) {
    if (expelled) Notice(expeller->Name() + "将" + expelled->Name() + "逐出组织");
    else if (expellerId == OwnRoleId() && SceneCtrl) Notice(expeller->Name() + "将" + SceneCtrl->PendingName + "逐出组织");
  }
  if (expelled) expelled->OrgId = 0;
  if (expelledId == OwnRoleId()) SetOwnOrgId(0);
}

void OnOrgLeave(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t id = IdAt(r, 0);
  Tqo_Player* player = DirectoryPlayer(id);
  if (!player) return;
  if (Tqo_Organization* org = OrgOf(player->OrgId)) EmptyPlacesOf(*org, id, true);
  if (player->OrgId != 0 && player->OrgId == OwnOrgId()) Notice(player->Name() + "已经脱离组织");
  player->OrgId = 0;
  if (id == OwnRoleId()) SetOwnOrgId(0);
}

void OnOrgRankList(const std::string& payload) {
  const TPayloadReader r(payload);
  const uint16_t first = r.Word(0);
  const int64_t second = r.Int64(2);
  const uint16_t third = r.Word(10);
  const std::string text = r.Rest(12);
  if (ViewOrgRankForm) return;
  CreateGlobalWindow(ViewOrgRankForm, "ViewOrgRankForm", false);
  ViewOrgRankForm->FirstValue = first;
  ViewOrgRankForm->SecondValue = second;
  ViewOrgRankForm->ThirdValue = third;
  ViewOrgRankForm->ShowRanks(text, [](bool, const std::string& button) {
    if (OrgManager) OrgManager->OnRankListButton(button);
  });
}

void OnOrgRules(const std::string& payload) {
  if (OrgRuleForm) return;
  CreateGlobalWindow(OrgRuleForm, "OrgRuleForm", false);
  OrgRuleForm->ShowRules(payload, [](bool, const std::string& button) {
    if (OrgManager) OrgManager->OnRulesButton(button);
  });
}

void OnOrgRecallResult(const std::string& payload) {
  const TPayloadReader r(payload);
  const int32_t recalled = IdAt(r, 0);
  const int32_t successor = IdAt(r, 4);
  Tqo_Organization* org = OrgOf(r.Word(8));
  if (!org) return;
  if (Tqo_Organization::TPlace* place = FirstPlaceOf(*org, successor)) *place = {};
  if (Tqo_Organization::TPlace* place = FirstPlaceOf(*org, recalled)) *place = {successor, 1};
  const Tqo_Player* from = DirectoryPlayer(recalled);
  const Tqo_Player* to = DirectoryPlayer(successor);
  if (from && to) Notice(from->Name() + "的帮主位置被罢免，由" + to->Name() + "来继任");
}

void OnOrgMembersOnline(const std::string& payload) {
  if (OrgManOnLine) return;
  CreateGlobalWindow(OrgManOnLine, "OrgManOnLine", false);
  OrgManOnLine->ShowMembers(payload);
}
