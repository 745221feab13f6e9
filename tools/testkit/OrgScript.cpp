#include "testkit/OrgScript.h"

#include "testkit/LittleEndian.h"
#include "testkit/ServerWire.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {
constexpr uint8_t kRecommended = 78;
constexpr uint8_t kFounded = 79;
constexpr uint8_t kHandedOver = 80;
constexpr uint8_t kJoinAnswer = 85;
constexpr uint8_t kOrgNews = 173;
constexpr uint8_t kFoundRequest = 0x45;
constexpr uint8_t kHandOverRequest = 0x47;
constexpr uint8_t kRecruitRequest = 0x4E;
constexpr uint8_t kDiplomacyAnswer = 0x89;
constexpr uint8_t kWarDeclared = 1;
constexpr uint8_t kWarOutcome = 4;
constexpr uint32_t kRecommender = 10002;
constexpr uint8_t kOrgRoleFlags = 157, kOrgSiteHolders = 6;

uint32_t IdAt(const std::string& r, size_t at) {
  return static_cast<uint8_t>(r[at]) | static_cast<uint8_t>(r[at + 1]) << 8 | static_cast<uint8_t>(r[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(r[at + 3])) << 24;
}
}  // namespace

const char* const OrgScript::kWarName = "黑风寨";

void OrgScript::Recommend(TestGameServer& server) {
  for (int i = 0; i < kRecommendations; ++i) {
    std::string p;
    Put32(p, kRecommender);
    Put32(p, server.CharacterId);
    server.SendFrame(kRecommended, p);
  }
}

bool OrgScript::Handle(TestGameServer& server, const ClientRequest& request) {
  if (HandleInvitation(server, request)) return true;
  if (HandleRanksAndRules(server, request)) return true;
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case kHandOverRequest: {
      if (r.size() < 5) return false;
      std::string p;
      Put32(p, server.CharacterId);
      Put32(p, IdAt(r, 1));
      Put16(p, kScriptedGuildId);
      server.SendFrame(kHandedOver, p);
      return true;
    }
    case kFoundRequest: {
      const std::string name = r.substr(1);
      Founded.push_back(name);
      std::string p;
      Put32(p, server.CharacterId);
      Put16(p, kFoundedId);
      server.SendFrame(kFounded, p + name);
      server.SendFrame(kOrgNews, std::string(1, static_cast<char>(kWarDeclared)) + kWarName);
      // Site 1 stays the scripted guild's, site 2 is the new one's.
      std::string sites{static_cast<char>(kOrgSiteHolders), static_cast<char>(kFoundedSite)};
      Put16(sites, kScriptedGuildId);
      Put16(sites, kFoundedId);
      server.SendFrame(kOrgRoleFlags, sites);
      return true;
    }
    case kRecruitRequest: {
      if (r.size() < 5) return false;
      const uint32_t id = IdAt(r, 1);
      Recruited.push_back(id);
      std::string p;
      Put32(p, id);
      p.push_back(id == kRecruit ? '\x01' : '\x00');
      Put16(p, kFoundedId);
      server.SendFrame(kJoinAnswer, p);
      return true;
    }
    case kDiplomacyAnswer: {
      if (r.size() < 3) return false;
      const uint8_t answer = static_cast<uint8_t>(r[2]);
      DiplomacyAnswers.push_back(std::to_string(static_cast<uint8_t>(r[1])) + " " + std::to_string(answer) + " " +
                                 r.substr(3));
      std::string p{static_cast<char>(kWarOutcome), answer == 1 ? '\x01' : '\x00'};
      server.SendFrame(kOrgNews, p + r.substr(3));
      return true;
    }
    default:
      return false;
  }
}

// --- The invitation and the online members -------------------------------------

namespace org_invitation {
constexpr uint8_t kInvitation = 84;
constexpr uint8_t kOnlineMembers = 92;
constexpr uint8_t kRankRequest = 0x48;
constexpr uint8_t kTitleRequest = 0x4D;
constexpr uint8_t kAnswerRequest = 0x4F;
constexpr uint8_t kListRequest = 0x51;
constexpr uint8_t kOnlineList = 4;
constexpr size_t kProfileBytes = 1807;

// A short text in a field of `field` bytes: the length byte, the bytes (at
// most field - 1), zeros to the field's end.
void PutShortText(std::string& out, const std::string& text, size_t field) {
  const std::string kept = text.substr(0, field - 1);
  out.push_back(static_cast<char>(kept.size()));
  out += kept;
  out.append(field - 1 - kept.size(), '\0');
}
}  // namespace org_invitation

std::string OrgProfileBlock(const OrgProfile& profile) {
  constexpr size_t kNameField = 21, kHolderField = 17, kRuleField = 101;
  std::string out;
  org_invitation::PutShortText(out, profile.name, kNameField);
  for (const std::string& holder : profile.holders) org_invitation::PutShortText(out, holder, kHolderField);
  Put32(out, static_cast<uint32_t>(profile.firstFigure));
  Put32(out, static_cast<uint32_t>(profile.secondFigure));
  const auto amount = static_cast<uint64_t>(profile.amount);
  Put32(out, static_cast<uint32_t>(amount));
  Put32(out, static_cast<uint32_t>(amount >> 32));
  for (const std::string& rule : profile.rules) org_invitation::PutShortText(out, rule, kRuleField);
  out.resize(org_invitation::kProfileBytes, '\0');
  return out;
}

std::string OnlineMembersPayload(const std::vector<OnlineMember>& members) {
  std::string out;
  for (const OnlineMember& m : members) {
    out.push_back(static_cast<char>(m.name.size()));
    out += m.name;
    out.push_back(static_cast<char>(m.rank));
    out.push_back(static_cast<char>(m.title.size()));
    out += m.title;
  }
  return out;
}

OrgProfile OrgScript::InvitingProfile() {
  OrgProfile p;
  p.name = "逍遥派";
  p.holders[0] = "赵灵儿";
  p.holders[1] = "李逍遥";
  p.holders[4] = "阿奴";
  p.firstFigure = 3;
  p.secondFigure = 7;
  p.amount = 4294967296123LL;
  p.rules[0] = "同门相亲，不得内斗";
  p.rules[1] = "每日上线签到";
  p.rules[14] = "违者逐出";
  return p;
}

std::vector<OnlineMember> OrgScript::OnlineMembers(const std::string& ownName) {
  return {
      {ownName, 1, "帮主"}, {"李逍遥", 2, "剑侠"}, {"赵灵儿", 3, ""}, {"林月如", 4, "女侠"},
      {"王小虎", 5, ""},    {"苏媚", 6, "妖女"},  {"沈欺霜", 7, ""}, {"石头", 8, ""},
      {"唐钰", 9, "小宝"},  {"阿奴", 10, ""},     {"酒剑仙", 11, "醉仙"}, {"刘晋元", 12, ""},
  };
}

bool OrgScript::Command(TestGameServer& server, const std::string& text) {
  if (text == "#recommend") return Recommend(server), true;
  if (text != "#orginvite") return false;
  server.SendFrame(org_invitation::kInvitation, Le32(kInviter) + OrgProfileBlock(InvitingProfile()));
  return true;
}

bool OrgScript::HandleInvitation(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  switch (request.Opcode()) {
    case org_invitation::kRankRequest:
      RankRequests.push_back(r);
      return false;
    case org_invitation::kTitleRequest:
      TitleRequests.push_back(r);
      return false;
    case org_invitation::kAnswerRequest:
      AnswerRequests.push_back(r);
      return false;
    case org_invitation::kListRequest:
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != org_invitation::kOnlineList) return false;
      ++MemberListRequests;
      server.SendFrame(org_invitation::kOnlineMembers, OnlineMembersPayload(OnlineMembers(server.CharacterName)));
      return true;
    default:
      return false;
  }
}

// --- Ranks and rules ------------------------------------------------------------

namespace org_ranks_script {
constexpr uint8_t kRankChart = 88;
constexpr uint8_t kRulesAnswer = 89;
constexpr uint8_t kRankRequest = 0x51;
constexpr uint8_t kChartRequest = 2, kRulesRequest = 3;
constexpr uint8_t kRuleSet = 0x46;
constexpr int kRuleCount = 15;

void PutOrgScriptText(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(text.size()));
  out += text;
}

void PutChartEntry(std::string& out, const std::string& name, uint8_t group, const std::string& hint) {
  PutOrgScriptText(out, name);
  out.push_back(static_cast<char>(group));
  PutOrgScriptText(out, hint);
}

std::string ScriptedPlayerName(uint32_t id) {
  for (const ScriptedPlayer& p : ScriptedPlayers())
    if (p.id == id) return p.name;
  return {};
}
}  // namespace org_ranks_script

std::vector<std::pair<uint8_t, std::string>> OrgScript::kFirstRules() {
  return {{1, "同心协力"}, {3, "不得内斗"}};
}

bool OrgScript::HandleRanksAndRules(TestGameServer& server, const ClientRequest& request) {
  using namespace org_ranks_script;
  const std::string& r = request.request;
  if (request.Opcode() == kRankRequest && r.size() == 2 && static_cast<uint8_t>(r[1]) == kChartRequest) {
    std::string p;
    Put16(p, kChartFirst);
    Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(kChartAmount) & 0xFFFFFFFFu));
    Put32(p, static_cast<uint32_t>(static_cast<uint64_t>(kChartAmount) >> 32));
    Put16(p, kChartThird);
    PutChartEntry(p, server.CharacterName, 1, "帮主");
    PutChartEntry(p, ScriptedPlayerName(kSecondHolder), 2, "副帮主");
    PutChartEntry(p, ScriptedPlayerName(kRecruit), 4, "");
    server.SendFrame(kRankChart, p);
    return true;
  }
  if (request.Opcode() == kRankRequest && r.size() == 2 && static_cast<uint8_t>(r[1]) == kRulesRequest) {
    std::string p;
    for (const auto& [number, text] : SavedRules) {
      p.push_back(static_cast<char>(number));
      PutOrgScriptText(p, text);
    }
    server.SendFrame(kRulesAnswer, p);
    return true;
  }
  if (request.Opcode() != kRuleSet) return false;
  std::vector<std::pair<uint8_t, std::string>> rules;
  size_t at = 1;
  for (int n = 1; n <= kRuleCount; ++n) {
    if (r.size() - at < 2 || static_cast<uint8_t>(r[at]) != n || r.size() - at - 2 < static_cast<uint8_t>(r[at + 1])) {
      server.Faults.push_back("rule set [46]: entry " + std::to_string(n) + " malformed");
      return true;
    }
    const size_t length = static_cast<uint8_t>(r[at + 1]);
    if (length > 0) rules.emplace_back(static_cast<uint8_t>(n), r.substr(at + 2, length));
    at += 2 + length;
  }
  if (at != r.size()) {
    server.Faults.push_back("rule set [46]: bytes after the fifteenth rule");
    return true;
  }
  SavedRules = std::move(rules);
  ++RuleSets;
  return true;
}

}  // namespace testkit
