// The guild dialogs of Tqo_OrgManager: opening the questions and checking
// the answers before the guild requests go out.
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/social/OrgRankWindowHooks.h"
#include "world/StandardDialogHooks.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr const char* kNotOnline = "此人目前不在线上";
constexpr const char* kNotMember = "此人不是帮内人";
constexpr const char* kNameBlank = "姓名不能空白";
constexpr size_t kGuildNameBytes = 16;
constexpr size_t kTitleNameBytes = 16;

// The record of the player of that name, nil (after the notice) when the
// directory does not list it.
const Tqo_Player* ListedPlayer(const std::string& name) {
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player) Notice(kNotOnline);
  return player;
}

// The own guild: the guild id of the own character's record.
uint16_t OwnOrgId() {
  const Tqo_Player* own = OwnPlayer();
  return own ? own->OrgId : 0;
}

// Names and titles typed into the rank window go out as typed: the
// GB-to-BIG5 scan these steps name runs with its switch off, as for every
// caller but the font renderer, and changes nothing.
std::string TypedForServer(const std::string& text) { return text; }

void Ask(const char* question, void (Tqo_OrgManager::*callback)(bool, const std::string&)) {
  StandardDialogHooks.AskText(
      question,
      [callback](bool ok, const std::string& text) {
        if (OrgManager) (OrgManager->*callback)(ok, text);
      },
      OrgManager);
}

}  // namespace

void Tqo_OrgManager::AskRecommend() { Ask(kRecommendQuestion, &Tqo_OrgManager::OnRecommend); }
void Tqo_OrgManager::AskFoundGuild() { Ask(kFoundQuestion, &Tqo_OrgManager::OnFoundGuild); }
void Tqo_OrgManager::AskHandOver() { Ask(kHandOverQuestion, &Tqo_OrgManager::OnHandOver); }
void Tqo_OrgManager::AskRecruit() { Ask(kRecruitQuestion, &Tqo_OrgManager::OnRecruit); }

void Tqo_OrgManager::OpenRankWindow(int32_t mode) {
  const bool title = mode == kRankWindowTitleMode;
  OrgRankWindowHooks.Ask(mode, [title](bool ok, const std::string& text) {
    if (!OrgManager) return;
    if (title) OrgManager->OnBestowTitle(ok, text);
    else OrgManager->OnSetRank(ok, text);
  });
}

void Tqo_OrgManager::OnRecommend(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = ListedPlayer(name);
  if (player && MsgSender) MsgSender->SendOrgNominate(player->Id);
}

void Tqo_OrgManager::OnFoundGuild(bool ok, const std::string& name) {
  if (!ok) return;
  if (Session && Session->ContainsDirtyWord(name)) {
    StandardDialogHooks.ShowMessage("请输入正确名称");
    return;
  }
  if (TrimWideBlanks(name).empty()) {
    Notice("组织名字不能空白");
    return;
  }
  if (name.size() > kGuildNameBytes) {
    Notice("名字不能超过8个字");
    return;
  }
  if (MsgSender) MsgSender->SendCreateOrg(name);
}

void Tqo_OrgManager::OnHandOver(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = ListedPlayer(name);
  if (!player) return;
  if (player->Id == OwnCharacterId()) {
    Notice("你已经是帮主了");
    return;
  }
  if (MsgSender) MsgSender->SendOrgHandOver(player->Id);
}

void Tqo_OrgManager::OnRecruit(bool ok, const std::string& name) {
  if (!ok) return;
  const Tqo_Player* player = ListedPlayer(name);
  if (!player) return;
  if (player->OrgId != 0) {
    Notice("此人已被招收");
    return;
  }
  Notice("招收讯息已送出");
  if (MsgSender) MsgSender->SendOrgRecruit(player->Id);
}

void Tqo_OrgManager::OnSetRank(bool ok, const std::string& text) {
  if (!ok) return;
  const TRankAnswer answer = SplitRankAnswer(text);
  if (answer.Name.empty()) {
    Notice(kNameBlank);
    return;
  }
  const std::string rank = TrimText(answer.Rest);
  if (rank.empty()) {
    Notice("位阶不能空白");
    return;
  }
  if (rank[0] < '2' || rank[0] > '5') {
    Notice("请输入2~5数字");
    return;
  }
  const int32_t rankNumber = rank[0] - '0';
  const std::string name = TypedForServer(answer.Name);
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(name)) : nullptr;
  if (!player) {
    // The server finds the member by name; the answer names it back.
    if (SceneCtrl) SceneCtrl->PendingName = name;
    if (MsgSender) MsgSender->SendOrgSetRank(0, rankNumber, name);
    return;
  }
  if (player->Id == OwnCharacterId()) {
    Notice("帮主可以让位，位阶不能改变");
    return;
  }
  if (player->OrgId != OwnOrgId()) {
    Notice(kNotMember);
    return;
  }
  if (MsgSender) MsgSender->SendOrgSetRank(player->Id, rankNumber, std::string());
}

void Tqo_OrgManager::OnBestowTitle(bool ok, const std::string& text) {
  if (!ok) return;
  const TRankAnswer answer = SplitRankAnswer(text);
  if (answer.Name.empty()) {
    Notice(kNameBlank);
    return;
  }
  if (answer.Name.size() > kTitleNameBytes) {
    Notice("不可超过八个字");
    return;
  }
  if (TrimText(answer.Rest).empty()) {
    Notice("封号不能空白");
    return;
  }
  const Tqo_Player* player = ListedPlayer(TypedForServer(answer.Name));
  if (!player) return;
  const uint16_t own = OwnOrgId();
  if (player->OrgId != own) {
    Notice(kNotMember);
    return;
  }
  const Tqo_Organization* org = OrgOfId(own);
  if (!org || RankOf(*org, player->Id) < 0) {
    Notice("此人位阶太低，不足封号");
    return;
  }
  if (MsgSender) MsgSender->SendOrgTitle(player->Id, TypedForServer(answer.Rest));
}

void Tqo_OrgManager::WithdrawMoney(bool ok, int32_t amount) {
  if (ok && MsgSender) MsgSender->SendOrgTakeMoney(amount);
}

void Tqo_OrgManager::DonateMoney(bool ok, int32_t amount) {
  if (ok && MsgSender) MsgSender->SendOrgDonate(amount);
}

void Tqo_OrgManager::OnJoinAnswer(bool ok, const std::string& inviterName) {
  const Tqo_Player* inviter = PlayerManager ? PlayerManager->PlayerAt(PlayerManager->IndexOfName(inviterName)) : nullptr;
  if (!inviter) {
    // No id to answer with; the invitation lapses on the server.
    WriteLog("guild invitation of " + inviterName + " not answered: the inviter is no longer listed");
    return;
  }
  if (MsgSender) MsgSender->SendOrgJoinAnswer(ok ? 1 : 0, inviter->Id);
}

void Tqo_OrgManager::OnRulesButton(const std::string& button) {
  constexpr int32_t kRankList = 2;
  if (button == "ViewRank" && MsgSender) MsgSender->SendOrgRankRequest(kRankList);
  // "EditRule" has no effect here.
}

void Tqo_OrgManager::OnRankListButton(const std::string& button) {
  constexpr int32_t kRules = 3;
  if (button == "ViewRule") {
    if ((!Role || Role->AllowAction()) && MsgSender) MsgSender->SendOrgRankRequest(kRules);
  } else if (button == "ChangeRank") {
    OpenRankWindow(kRankWindowRankMode);
  }
}

void Tqo_OrgManager::OnBidPrice(bool ok, int64_t price) {
  constexpr int32_t kGuildBid = 2;
  constexpr uint8_t kLastSite = 9;
  if (!ok || price <= 0 || SiteChoice > kLastSite) return;
  if (MsgSender) MsgSender->SendBid(kGuildBid, SiteChoice, price);
}
