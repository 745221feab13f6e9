#include "testkit/SocialLists.h"

#include <utility>

#include "testkit/LittleEndian.h"
#include "testkit/TestGameServer.h"

namespace testkit {

namespace {

constexpr uint8_t kPlayerList = 64;
constexpr uint8_t kSectList = 67;
constexpr uint8_t kGuildList = 68;
constexpr uint8_t kSubCoded47 = 47;
constexpr uint8_t kSocialListsSubCoded191 = 191;
constexpr uint8_t kCodeOfficers = 5;
constexpr uint8_t kSectTitles = 50;
constexpr uint8_t kOfficerCode = 19;  // a built-in sect code with female titles

void PutShortText(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(text.size()));
  out += text;
}

}  // namespace

std::vector<ScriptedPlayer> ScriptedPlayers() {
  return {
      {10002, "李逍遥", "剑侠", 1, 1, 13, 0, 0},
      {10003, "赵灵儿", "", 129, 129, 19, 0, 0},
      {10004, "林月如", "女侠", 130, 130, kScriptedSectId, kScriptedGuildId, 0},
  };
}

ScriptedSect ScriptedFoundedSect() { return {10004, kScriptedSectId, "天音门", {10004, 0, 0, 0, 0, 0, 0, 0}}; }

ScriptedGuild ScriptedOwnGuild(uint32_t ownId) {
  std::vector<int32_t> places(15, 0);
  places[0] = static_cast<int32_t>(ownId);
  places[1] = 10004;
  return {kScriptedGuildId, places, "长风镖局"};
}

std::string PlayerEntry(const ScriptedPlayer& p) {
  std::string out;
  Put32(out, p.id);
  PutShortText(out, p.name);
  PutShortText(out, p.secondName);
  out.push_back(static_cast<char>(p.look));
  out.push_back(static_cast<char>(p.battleLook));
  Put16(out, p.sectId);
  Put16(out, p.guildId);
  Put16(out, static_cast<uint16_t>(p.partyId));
  return out;
}

std::string PlayerListPayload(const std::vector<ScriptedPlayer>& players) {
  std::string out;
  for (const ScriptedPlayer& p : players) out += PlayerEntry(p);
  return out;
}

std::string SectRecord(const ScriptedSect& sect) {
  std::string out;
  Put32(out, static_cast<uint32_t>(sect.leaderId));
  Put16(out, sect.id);
  std::string field(9, '\0');
  const std::string name = sect.name.substr(0, 8);
  field[0] = static_cast<char>(name.size());
  field.replace(1, name.size(), name);
  out += field;
  for (size_t i = 0; i < 8; ++i) Put32(out, static_cast<uint32_t>(i < sect.officers.size() ? sect.officers[i] : 0));
  return out;
}

std::string SectListPayload(const std::vector<ScriptedSect>& sects) {
  std::string out;
  Put16(out, static_cast<uint32_t>(sects.size()));
  for (const ScriptedSect& s : sects) out += SectRecord(s);
  return out;
}

std::string GuildBody(const ScriptedGuild& guild) {
  std::string out;
  Put16(out, guild.id);
  for (size_t i = 0; i < 15; ++i) Put32(out, static_cast<uint32_t>(i < guild.places.size() ? guild.places[i] : 0));
  PutShortText(out, guild.name);
  return out;
}

std::string GuildListPayload(const std::vector<ScriptedGuild>& guilds) {
  std::string out;
  for (const ScriptedGuild& g : guilds) out += GuildBody(g);
  return out;
}

std::string CodeOfficersPayload(uint8_t code, const std::vector<int32_t>& ids) {
  std::string out{static_cast<char>(kCodeOfficers), 1, static_cast<char>(code), static_cast<char>(ids.size())};
  for (int32_t id : ids) Put32(out, static_cast<uint32_t>(id));
  return out;
}

std::string SectTitlesPayload(const std::vector<std::pair<int32_t, std::string>>& titles) {
  std::string out{static_cast<char>(kSectTitles), 0, 0};
  for (const auto& [id, title] : titles) {
    Put32(out, static_cast<uint32_t>(id));
    std::string field(9, '\0');
    const std::string text = title.substr(0, 8);
    field[0] = static_cast<char>(text.size());
    field.replace(1, text.size(), text);
    out += field;
  }
  return out;
}

void SendSocialLists(TestGameServer& server) {
  // The players come first: their sect and guild names are filled in when
  // the lists after them arrive.
  ScriptedPlayer own{server.CharacterId, server.CharacterName, "", 1, 1, 0, kScriptedGuildId, 0};
  std::vector<ScriptedPlayer> players = ScriptedPlayers();
  players.insert(players.begin(), own);
  server.SendFrame(kPlayerList, PlayerListPayload(players));
  server.SendFrame(kSectList, SectListPayload({ScriptedFoundedSect()}));
  server.SendFrame(kGuildList, GuildListPayload({ScriptedOwnGuild(server.CharacterId)}));
  server.SendFrame(kSubCoded47, CodeOfficersPayload(kOfficerCode, {10003}));
  server.SendFrame(kSocialListsSubCoded191, SectTitlesPayload({{10004, "护法"}}));
}

}  // namespace testkit
