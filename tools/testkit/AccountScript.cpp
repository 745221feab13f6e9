#include "testkit/AccountScript.h"

#include "net/RequestChecks.h"
#include "testkit/ChatCommands.h"
#include "testkit/NewsScript.h"
#include "testkit/ServerWire.h"
#include "testkit/SkillTables.h"
#include "testkit/SocialLists.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kNameCheckRequest = 0x20;
constexpr uint8_t kPasswordRequest = 0x58;
constexpr uint8_t kCommandSwitchRequest = 0x76;
constexpr uint8_t kNewBaseValuesSwitch = 3;

constexpr uint8_t kPasswordResult = 22;
constexpr uint8_t kChangePasswordRequest = 0x14;
constexpr uint8_t kQuitRequest = 0x05;
constexpr uint8_t kExpressionRequest = 0x11;
constexpr uint8_t kExpressionMessage = 19;
constexpr uint8_t kNameCheckResult = 37;
constexpr uint8_t kNewBaseValuesMessage = 90;
constexpr uint8_t kWrongPassword = 8;

constexpr uint8_t kChannelChatRequest = 0x02;
constexpr uint8_t kWorldChannel = 1;
constexpr uint8_t kNearChatRequest = 0x04;
constexpr size_t kListenerIdBytes = 4;
constexpr uint8_t kChatLine = 4;
constexpr uint8_t kMailNotice = 63;
constexpr size_t kLinkKeyBytes = 5;
constexpr uint8_t kEquipRequest = 0x15;
constexpr uint8_t kUnequipRequest = 0x16;
constexpr uint8_t kEquipPieces = 23;
constexpr uint8_t kEquipPiecesCleared = 24;

constexpr uint8_t kAccountScriptWalkRequest = 0x06;
constexpr uint8_t kGroupMoveRequest = 0x2E;
constexpr uint8_t kMemberWalk = 6;
constexpr uint8_t kPartyFounded = 42;
constexpr uint8_t kPartyJoinAnswer = 47;

void AppendInt32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void AppendInt16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
uint16_t AccountScriptReadInt16At(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
uint32_t ReadInt32At(const std::string& s, size_t at) {
  return AccountScriptReadInt16At(s, at) | static_cast<uint32_t>(AccountScriptReadInt16At(s, at + 2)) << 16;
}


// Reads the uint16-counted texts of a request from `at` on; false when the
// request ends early.
bool ReadTexts(const std::string& request, size_t at, std::vector<std::string>& texts, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (request.size() < at + 2) return false;
    const size_t n = static_cast<uint8_t>(request[at]) | static_cast<size_t>(static_cast<uint8_t>(request[at + 1])) << 8;
    at += 2;
    if (request.size() < at + n) return false;
    texts.push_back(request.substr(at, n));
    at += n;
  }
  return true;
}

std::string OwnIdBytes(const TestGameServer& server) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>(server.CharacterId >> (8 * i));
  return out;
}

}  // namespace

AccountScript::AccountScript(TestGameServer& server) {
  server.OnRequest = [this](TestGameServer& s, const ClientRequest& r) { return Handle(s, r); };
  World.OnSceneEntered = [this](TestGameServer& s) {
    Work.SendSpotStates(s);
    Housing.SceneEntered(s);
    HeadquartersZone.SceneEntered(s);
  };
  AdvancedTools.OnRepairTarget = [this](TestGameServer& s) { Repairs.Invited(s); };
  Role.Bags.push_back({kDemoCostumeItem, 0, kDemoCostumeKey});
  Pets.Money = Role.Values.money;
  Teams.Battles = &Battles;
  for (const auto& [id, level] : Role.Values.arts) Training.Levels[id] = level;
  Notices.Gifts = &Exchanges;
}

bool AccountScript::Handle(TestGameServer& server, const ClientRequest& request) {
  const std::string& r = request.request;
  if (World.Handle(server, request)) return true;
  // The quiz answers, lantern riddles and the dig, before the scripts that
  // take other sub-codes of the families 94 and 98.
  if (Quizzes.Handle(server, request)) return true;
  // The mahjong table's pass and flower reports, before the other scripts
  // of the family 98.
  if (TableGames.Handle(server, request)) return true;
  // A headquarters bed's rest, before the scripts of family 94.
  if (HeadquartersZone.Handle(server, request)) return true;
  // Skill removal (with its [A0 05] entries, printed without the
  // credentials), offline study and expelling, before the stall script.
  if (Teaching.HandleRemoval(server, request)) return true;
  // Prints every [A0] request before the other scripts of the family
  // answer theirs.
  if (Stalls.Handle(server, request)) return true;
  // The auction hall's requests, before the scripts that take other
  // sub-codes of the families 24 and 94.
  if (Auctions.Handle(server, request)) return true;
  // The roasting window's requests and the permit list query, before the
  // scripts that take other sub-codes of the families 98 and A0.
  if (Roasting.Handle(server, request)) return true;
  // Before the scripts that take other sub-codes of the families 98 and 94.
  if (MapClicks.Handle(server, request)) return true;
  if (Social.Handle(server, request)) return true;
  if (Ground.Handle(server, request)) return true;
  // The slot machine's ticket use, before the role's plain item use.
  if (Bonus.Handle(server, request)) return true;
  if (Role.Handle(server, request)) return true;
  if (Probes.Handle(server, request)) return true;
  if (Work.Handle(server, request)) return true;
  if (Children.Handle(server, request)) return true;
  if (Features.Handle(server, request)) return true;
  if (Stable.Handle(server, request)) return true;
  if (PlugIn.Handle(server, request, World)) return true;
  if (ArtWizard.Handle(server, request)) return true;  // before the fight requests of the teams
  // The poke board and the treasure boxes.
  if (RewardBoxes.Handle(server, request)) return true;
  if (Teams.Handle(server, request)) return true;
  // Teaching between master and apprentice, before the scripts that take
  // other sub-codes of the family 99.
  // The coach's get-off request, before the other sub-codes of the family 99.
  if (Coaches.Handle(server, request)) return true;
  if (Sea.Handle(server, request)) return true;
  if (Teaching.Handle(server, request)) return true;
  if (Monsters.Handle(server, request)) return true;
  if (Services.Handle(server, request)) return true;
  if (Escort.Handle(server, request)) return true;  // after the post office's [43 01]
  if (Organisations.Handle(server, request)) return true;
  if (Queries.Handle(server, request)) return true;
  // The attribute-point window's confirmation and the ghost's requests,
  // before the other sub-codes of the family 97.
  if (Companions.Handle(server, request)) return true;
  if (Mercenaries.Handle(server, request)) return true;
  if (Pets.Handle(server, request)) return true;
  if (Lists.Handle(server, request)) return true;
  if (Training.Handle(server, request)) return true;
  if (Growth.Handle(server, request, Role.Values)) return true;
  if (Battles.Handle(server, r)) return true;
  if (FeatureLists.Handle(server, request)) return true;
  if (HolyBeasts.Handle(server, request)) return true;
  if (LightPreviews.Handle(server, request)) return true;
  if (ArtLights.Handle(server, request)) return true;
  if (AdvancedTools.Handle(server, request)) return true;
  if (AdvancedWork.Handle(server, request)) return true;
  if (Boosts.Handle(server, request)) return true;
  if (AdvancedSkills.Handle(server, request)) return true;
  if (Practice.Handle(server, request)) return true;
  if (Guns.Handle(server, request)) return true;
  if (RepairBoxes.Handle(server, request)) return true;
  if (Sects.Handle(server, request)) return true;
  if (Furnaces.Handle(server, request)) return true;
  if (StorageBag.Handle(server, request)) return true;
  if (Repairs.Handle(server, request)) return true;
  if (Contacts.Handle(server, request)) return true;
  if (Weddings.Handle(server, request)) return true;
  if (WeddingGuests.Handle(server, request)) return true;
  if (SectRules.Handle(server, request)) return true;
  if (SectRecords.Handle(server, request)) return true;
  if (Sieges.Handle(server, request)) return true;
  if (SeaHq.Handle(server, request)) return true;
  if (Jail.Handle(server, request)) return true;
  if (Appearances.Handle(server, request)) return true;
  if (Crafting.Handle(server, request)) return true;
  if (Tournaments.Handle(server, request)) return true;
  // The tournament prizes and hero roles.
  if (PrizeHeroes.Handle(server, request)) return true;
  // The contest sparring and ring answers.
  if (Contests.Handle(server, request)) return true;
  // The storage box's withdrawals.
  if (ContestLists.Handle(server, request)) return true;
  // The item mall.
  if (Mall.Handle(server, request)) return true;
  // The item exchange, daily-login reward and card market.
  if (Exchanges.Handle(server, request)) return true;
  // The answer to the sparring invitation of "#spar".
  if (Notices.Handle(server, request)) return true;
  if (Boards.Handle(server, request)) return true;
  if (Maps.Handle(server, request)) return true;
  // The slot machine.
  if (Rewards.Handle(server, request)) return true;
  // The small service windows.
  if (SmallServices.Handle(server, request)) return true;
  // The quiz event and the famous-sect war.
  if (Events.Handle(server, request)) return true;
  // The lottery letters and their trade.
  if (Letters.Handle(server, request)) return true;
  // The street plots and the offers.
  if (Housing.Handle(server, request)) return true;
  switch (request.Opcode()) {
    case kLoginOpcode:
      Login(server, r);
      return true;
    case kPasswordRequest:
      SetPasswords(server, r);
      return true;
    case kNameCheckRequest:
      CheckName(server, r);
      return true;
    case kEnterGameOpcode:
      EnterGame(server, r);
      return true;
    case kChannelChatRequest:
      return EchoWorldChat(server, r);
    case kNearChatRequest:
      return NearChatCommand(server, r);
    case kMailRequest:
      ++MailRequests;
      Services.SendMail(server);
      return true;
    case kChangePasswordRequest:
      ChangePassword(server, r);
      return true;
    case kQuitRequest:
      // The player quits: the server ends the connection.
      server.DropClient();
      return true;
    case kExpressionRequest:
      return AnswerExpression(server, r);
    case kAccountScriptWalkRequest:
      return true;
    case kGroupMoveRequest:
      MoveMembers(server, r);
      return true;
    case kEquipRequest:
      // [15] place, item id, extra, key: confirmed by the character's piece.
      if (r.size() < 7) return false;
      server.SendFrame(kEquipPieces, OwnIdBytes(server) + r.substr(1, 6));
      return true;
    case kUnequipRequest:
      // [16] place: the place's piece is cleared.
      if (r.size() < 2) return false;
      server.SendFrame(kEquipPiecesCleared, OwnIdBytes(server) + r.substr(1, 1));
      return true;
    case kCommandSwitchRequest:
      if (r.size() < 2 || static_cast<uint8_t>(r[1]) != kNewBaseValuesSwitch) return false;
      DealBaseValues(server);
      return true;
    default:
      return false;
  }
}

void AccountScript::Login(TestGameServer& server, const std::string& request) {
  // [01 00] + str account + str password + str version
  std::vector<std::string> texts;
  if (!ReadTexts(request, 2, texts, 3)) {
    server.Faults.push_back("login request cut short");
    return;
  }
  const std::string& name = texts[0];
  const std::string& password = texts[1];
  auto known = Accounts.find(name);
  if (known != Accounts.end() && known->second.password != password) {
    server.SendLoginRefused(kWrongPassword);
    return;
  }
  current_ = name;
  server.LoginBaseValues = BaseValues;
  if (known == Accounts.end()) {
    // Kept only once the first passwords are set.
    server.RoleText = kLoginMarkerFirstPassword;
  } else if (known->second.character.empty()) {
    server.RoleText = kLoginMarkerNoCharacter;
  } else {
    server.RoleText.clear();
    server.CharacterName = known->second.character;
  }
  server.SendLoginAccepted(Seed);
}

void AccountScript::SetPasswords(TestGameServer& server, const std::string& request) {
  // [58] + str new password + str second password
  std::vector<std::string> texts;
  if (current_.empty() || !ReadTexts(request, 1, texts, 2)) {
    server.SendFrame(kPasswordResult, std::string(1, '\0'));
    return;
  }
  Account& account = Accounts[current_];
  account.password = texts[0];
  server.SendFrame(kPasswordResult, std::string(1, '\x01'));
}

void AccountScript::ChangePassword(TestGameServer& server, const std::string& request) {
  // [14] + str old password + str new password + str PIN
  std::vector<std::string> texts;
  auto account = Accounts.find(current_);
  if (account == Accounts.end() || !ReadTexts(request, 1, texts, 3) || texts[0] != account->second.password) {
    server.SendFrame(kPasswordResult, std::string(1, '\0'));
    return;
  }
  account->second.password = texts[1];
  ++PasswordChanges;
  server.SendFrame(kPasswordResult, std::string(1, '\x01'));
}

bool AccountScript::AnswerExpression(TestGameServer& server, const std::string& request) {
  // [11] + uint32 target + uint8 expression + the ids in view
  if (request.size() < 6) return false;
  uint32_t target = 0;
  for (int i = 0; i < 4; ++i) target |= static_cast<uint32_t>(static_cast<uint8_t>(request[1 + i])) << (8 * i);
  bool scripted = false;
  for (const ScriptedCharacter& c : ScriptedCharacters(0))
    if (c.id == target) scripted = true;
  if (!scripted) return true;
  // The character answers with its own expression, aimed back.
  std::string payload;
  for (int i = 0; i < 4; ++i) payload += static_cast<char>((target >> (8 * i)) & 0xFF);
  payload += OwnIdBytes(server);
  payload += request[5];
  server.SendFrame(kExpressionMessage, payload);
  ++ExpressionsAnswered;
  return true;
}

bool AccountScript::NameTaken(const std::string& name) const {
  for (const std::string& reserved : ReservedNames)
    if (reserved == name) return true;
  for (const auto& [account, data] : Accounts)
    if (data.character == name) return true;
  return false;
}

void AccountScript::CheckName(TestGameServer& server, const std::string& request) {
  // [20] + uint8 slot + text name
  if (request.size() < 3) {
    server.Faults.push_back("name check without a name");
    return;
  }
  const std::string name = request.substr(2);
  const bool taken = NameTaken(name);
  if (!taken) pendingName_ = name;
  server.SendFrame(kNameCheckResult, std::string(1, taken ? '\x01' : '\0'));
}

void AccountScript::EnterGame(TestGameServer& server, const std::string& request) {
  // [19] + uint8 slot + text payload: empty to enter with the account's
  // character, else the creation payload (uint16 birthplace, uint8 N, name,
  // uint8 M, nickname, seven values, portrait, figure, month, day).
  if (current_.empty()) return;
  const std::string payload = request.size() > 2 ? request.substr(2) : std::string();
  if (!payload.empty()) {
    const size_t n = payload.size() > 2 ? static_cast<uint8_t>(payload[2]) : 0;
    if (payload.size() < 3 + n || n == 0) {
      server.Faults.push_back("creation payload cut short");
      return;
    }
    const std::string name = payload.substr(3, n);
    if (name != pendingName_ || NameTaken(name)) {
      server.Faults.push_back("creation of a name that was not checked");
      return;
    }
    Accounts[current_].character = name;
    server.MapNumber = static_cast<uint16_t>(static_cast<uint8_t>(payload[0]) | static_cast<uint8_t>(payload[1]) << 8);
  }
  const Account& account = Accounts[current_];
  if (account.character.empty()) {
    server.Faults.push_back("entering the game without a character");
    return;
  }
  server.CharacterName = account.character;
  Role.PlugInEnabled = current_ == "player" ? 1 : 0;
  Role.Start(server);
  server.SendEnterWorld(server.WorldClock);
  SendSampleSelfMadeArts(server);

  // The players, sects and guilds of the scripted world, then its
  // characters on the own map.
  SendSocialLists(server);
  Pets.Errands.SendFriendOnline(server);
  SendWorldGreeting(server);
  Characters.Start(server);
  StartParty(server);
  Ground.Start(server);
  SendMailNotice(server, true);
  Work.SendSpotStates(server);
  Children.Start(server);
  World.Entered(server);
  Probes.Start(server, server.CharacterId);
  HolyBeasts.Start(server);
  AdvancedWork.Start(server);
  Furnaces.Start(server);
  Stalls.Start(server);
  ItemLinks.Start();
  // The daily gift state: the daily-login window opens while unclaimed.
  Exchanges.Start(server);
}

void AccountScript::StartParty(TestGameServer& server) {
  MemberX = kThirdX;
  MemberY = kThirdY;
  std::string founded;
  AppendInt32(founded, server.CharacterId);
  AppendInt16(founded, static_cast<uint16_t>(kPartyId));
  founded += "同行小队";
  server.SendFrame(kPartyFounded, founded);
  std::string joined(1, '\x01');
  AppendInt32(joined, kPartyMemberId);
  AppendInt32(joined, server.CharacterId);
  server.SendFrame(kPartyJoinAnswer, joined);
}

void AccountScript::MoveMembers(TestGameServer& server, const std::string& request) {
  // [2E] + per member: id (4), x (2), y (2)
  ++GroupMoves;
  for (size_t at = 1; at + 8 <= request.size(); at += 8) {
    const uint32_t id = ReadInt32At(request, at);
    const uint16_t x = AccountScriptReadInt16At(request, at + 4), y = AccountScriptReadInt16At(request, at + 6);
    if (Teams.Walks(id)) {
      server.SendFrame(kMemberWalk, WalkPayload({{id, Teams.RecruitX, Teams.RecruitY, x, y}}));
      Teams.RecruitX = x;
      Teams.RecruitY = y;
      continue;
    }
    if (id != kPartyMemberId) continue;
    server.SendFrame(kMemberWalk, WalkPayload({{id, MemberX, MemberY, x, y}}));
    MemberX = x;
    MemberY = y;
  }
}

bool AccountScript::EchoWorldChat(TestGameServer& server, const std::string& request) {
  // [02 01] + link block (a count, 5 bytes each) + text: the line goes back
  // to the speaker as the world's chat line [04] 01 + sender + block + text.
  if (request.size() < 3 || static_cast<uint8_t>(request[1]) != kWorldChannel) return false;
  const size_t links = static_cast<uint8_t>(request[2]);
  const size_t textAt = 3 + links * kLinkKeyBytes;
  if (request.size() < textAt) {
    server.Faults.push_back("world chat cut short");
    return true;
  }
  if (ChatCommand(server, request.substr(textAt))) return true;
  WorldChat.push_back(request.substr(textAt));
  std::string line(1, static_cast<char>(kWorldChannel));
  for (int shift = 0; shift < 32; shift += 8) line += static_cast<char>((server.CharacterId >> shift) & 0xFF);
  line += request.substr(2);
  server.SendFrame(kChatLine, line);
  return true;
}

bool AccountScript::ChatCommand(TestGameServer& server, const std::string& text) {
  return DispatchChatCommand(*this, server, text);
}

bool AccountScript::NearChatCommand(TestGameServer& server, const std::string& request) {
  // [04] + listener count + ids + link block + text: only a demo command is
  // handled (the bar's default channel is the near chat).
  if (request.size() < 2) return false;
  const size_t linksAt = 2 + static_cast<uint8_t>(request[1]) * kListenerIdBytes;
  if (request.size() < linksAt + 1) return false;
  const size_t textAt = linksAt + 1 + static_cast<uint8_t>(request[linksAt]) * kLinkKeyBytes;
  if (request.size() < textAt) return false;
  const std::string text = request.substr(textAt);
  return ChatCommand(server, text);
}

void AccountScript::DealBaseValues(TestGameServer& server) {
  // A new deal each time: the values turn round by one place.
  ++deals_;
  std::string p(1, static_cast<char>(kNewBaseValuesSwitch));
  for (size_t i = 0; i < BaseValues.size(); ++i) p.push_back(static_cast<char>(BaseValues[(i + deals_) % BaseValues.size()]));
  server.SendFrame(kNewBaseValuesMessage, p);
}

// --- The greeting after the world entry -----------------------------------------

const char* const kGreetingText = "欢迎来到示例伺服器！";

void SendMailNotice(TestGameServer& server, bool waiting) {
  std::string p(4, '\0');  // sender 0: the mailbox's state
  p.push_back(waiting ? '\x01' : '\0');
  server.SendFrame(kMailNotice, p);
}

void SendWorldGreeting(TestGameServer& server) {
  constexpr uint8_t kServerNotice = 20;
  constexpr uint8_t kDailyNotice = 1;
  server.SendTextNotice(kGreetingText);
  server.SendFrame(kServerNotice, std::string(1, static_cast<char>(kDailyNotice)) + kGreetingText);
  // The second log: a kill report and one line of each coloured kind.
  constexpr uint8_t kFightNotice = 2;
  server.SendFrame(kServerNotice, std::string(1, static_cast<char>(kFightNotice)) + "你杀死了山脚下的野狼");
  const char* const kColouredLines[] = {"元宵灯会开始了", "比武大会报名中", "今日天气晴朗", "神秘商人出现在城东",
                                        "门派战即将开始", "宝箱出现在后山", "活动奖励已发放", "系统维护预告"};
  for (uint8_t kind = 5; kind <= 12; ++kind)
    server.SendFrame(kServerNotice, std::string(1, static_cast<char>(kind)) + kColouredLines[kind - 5]);
  SendImportantNews(server, kSampleNewsText);
  // The link: a zero byte, the item number, a value of 0 and a byte of 0;
  // the table before the text lists it, so the client shows it.
  const std::string key{static_cast<char>(kGreetingItem & 0xFF), static_cast<char>(kGreetingItem >> 8), 0, 0, 0};
  std::string chat(1, static_cast<char>(kWorldChannel));
  for (int shift = 0; shift < 32; shift += 8) chat += static_cast<char>((kGreetingSender >> shift) & 0xFF);
  chat += std::string(1, '\x01') + key;
  chat += "看看这把" + std::string(1, '\0') + key + "！";
  server.SendFrame(kChatLine, chat);
}

}  // namespace testkit
