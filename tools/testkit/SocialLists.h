#pragma once
// The players, sects and guilds of the scripted world: what the loopback
// test server sends after the world entry (the player list with the own
// character and three players, the sect list, the guild list naming the own
// guild, one sect code's officer list and one sect title), and the builders
// of those messages' payloads, which tests use on their own too.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

class TestGameServer;

struct ScriptedPlayer {
  uint32_t id = 0;
  std::string name;
  std::string secondName;
  uint8_t look = 0;        // bit 7: female
  uint8_t battleLook = 0;
  uint16_t sectId = 0;
  uint16_t guildId = 0;
  int16_t partyId = 0;
};

struct ScriptedSect {
  int32_t leaderId = 0;
  uint16_t id = 0;
  std::string name;  // the name field keeps at most 8 bytes
  std::vector<int32_t> officers;  // slots 1..8
};

struct ScriptedGuild {
  uint16_t id = 0;
  std::vector<int32_t> places;  // places 1..15
  std::string name;
};

// The own guild of the scripted world and its name.
constexpr uint16_t kScriptedGuildId = 7;
// A player-founded sect of the scripted world.
constexpr uint16_t kScriptedSectId = 201;

// The three scripted players: one without a guild (he can be recruited),
// one female officer of a built-in sect, and one member of the own guild in
// the player-founded sect.
std::vector<ScriptedPlayer> ScriptedPlayers();
ScriptedSect ScriptedFoundedSect();
// The own guild, led by the own character, with the guild member in place 2.
ScriptedGuild ScriptedOwnGuild(uint32_t ownId);

// Payloads. Message 64 (96 the same): per player a 32-bit id and its info
// block. Message 67: a 16-bit count and 47-byte records. Message 68: guild
// bodies. Message 47 sub-code 5: one code's officer list. Message 191
// sub-code 50: two bytes, then 13-byte title entries.
std::string PlayerListPayload(const std::vector<ScriptedPlayer>& players);
std::string PlayerEntry(const ScriptedPlayer& player);
std::string SectListPayload(const std::vector<ScriptedSect>& sects);
std::string SectRecord(const ScriptedSect& sect);
std::string GuildListPayload(const std::vector<ScriptedGuild>& guilds);
std::string GuildBody(const ScriptedGuild& guild);
std::string CodeOfficersPayload(uint8_t code, const std::vector<int32_t>& ids);
std::string SectTitlesPayload(const std::vector<std::pair<int32_t, std::string>>& titles);

// Sends the scripted world's lists to the client that just entered the
// world with the server's character (CharacterId, CharacterName).
void SendSocialLists(TestGameServer& server);

}  // namespace testkit
