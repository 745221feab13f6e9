#pragma once
// The guilds (organisations): each with a name and fifteen ranked officer
// places, and the guild-wide values the map and the guild windows show (the
// leading guild, the holders of the bidding sites, the marks drawn over
// their members). Filled by server messages (the guild list, the site
// holders).
//
// The guild dialogs answer here: each callback checks what the player typed
// against the players directory and the own membership, reports a refusal
// as a notice in the chat log (the bad-word refusal as a message box) and
// otherwise sends its guild request; nothing is sent after a refusal, and a
// cancelled dialog does nothing (except the invitation answer, which says
// no).
//
// The 700 slots follow the rule of every slot table (see the players
// directory).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPayloadReader;

class Tqo_Organization {
 public:
  static constexpr size_t kNameBytes = 20;
  static constexpr int32_t kPlaceCount = 15;
  struct TPlace {
    int32_t PlayerId = 0;
    int32_t Rank = 0;  // fixed by the place: 1 the leader, 2, 2, 3 x 4, 4 x 8
  };

  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
  std::array<TPlace, kPlaceCount> Places{};  // places 1..15 at [0..14]
};

class Tqo_OrgManager {
 public:
  static constexpr int32_t kCapacity = 700;
  static constexpr int32_t kSiteCount = 9;
  static constexpr int32_t kMarkCount = 9;
  // The guild dialogs' questions.
  static constexpr const char* kRecommendQuestion = "请输入你要推举的人名字";
  static constexpr const char* kFoundQuestion = "请输入组织的名称";
  static constexpr const char* kHandOverQuestion = "请输入让位给谁的名字";
  static constexpr const char* kRecruitQuestion = "请输入要招收的帮众名字";
  static constexpr const char* kWithdrawQuestion = "请输入要提钱的数目";
  static constexpr const char* kDonateQuestion = "请输入要捐钱的数目";
  static constexpr const char* kBidQuestion = "请输入要竞标的价钱";

  // Looks up the nine mark pictures in the UI picture cache (-1 where it is
  // missing); the tables start empty.
  Tqo_OrgManager();
  ~Tqo_OrgManager();
  Tqo_OrgManager(const Tqo_OrgManager&) = delete;
  Tqo_OrgManager& operator=(const Tqo_OrgManager&) = delete;

  // The lowest slot holding the guild, or -1.
  int32_t IndexOfId(uint16_t id) const;
  // The guild in a slot, nil for a free slot or one outside 0..Top - 1.
  Tqo_Organization* OrgAt(int32_t index) const;
  Tqo_Organization* OrgOfId(uint16_t id) const { return OrgAt(IndexOfId(id)); }
  // An empty guild with the id in the lowest free slot; the slot, or -1 when
  // the table is full (logged once).
  int32_t AddOrg(uint16_t id);
  // Frees the first guild of the id; Top drops past trailing free slots.
  void RemoveOrg(uint16_t id);
  // The guild's name, empty when it is not held.
  std::string NameOf(uint16_t id) const;

  // One guild body from the reader's position after its id: fifteen player
  // ids (places 1..15, with their fixed ranks), a length byte and the name
  // (cut to 20; on the simplified character set every "扛" becomes "百").
  // TProtocolError, with the guild unchanged, when the body is cut short.
  static void LoadOrg(Tqo_Organization& org, TPayloadReader& reader);
  // Op 68: guild bodies (a 16-bit id, then the body) to the payload's end,
  // each in a new slot; the guild names of the directory are refreshed
  // after them. A body cut short stops the list with TProtocolError, after
  // the refresh; the guilds before it stay.
  void LoadOrgList(TPayloadReader& reader);
  // Op 157 sub-code 6, from the reader's position: a count byte n and n
  // guild ids for the site slots 1..n (at most 8; more are not read).
  // TProtocolError, with nothing changed, when the ids are cut short.
  void LoadSiteHolders(TPayloadReader& reader);

  // The rank of the player's place in the guild, -1 when the player holds
  // none.
  static int32_t RankOf(const Tqo_Organization& org, int32_t playerId);
  // The own character's rank (1..4) in the own guild, -1 when the guild is
  // not held or the own character has no place in it.
  int32_t OwnRankTitle() const;
  // A text source for the guild windows: always empty.
  static std::string EmptyRankText() { return {}; }

  // --- Dialogs ---------------------------------------------------------------
  // Open the text questions whose answers come to the callbacks below.
  void AskRecommend();
  void AskFoundGuild();
  void AskHandOver();
  void AskRecruit();
  // The rank-setting window in mode 1 (bestow a title) or 2 (set a rank).
  void OpenRankWindow(int32_t mode);

  void OnRecommend(bool ok, const std::string& name);
  void OnFoundGuild(bool ok, const std::string& name);
  void OnHandOver(bool ok, const std::string& name);
  void OnRecruit(bool ok, const std::string& name);
  // The rank-setting window's text: the name's length in bytes as decimal
  // digits, "@#@", the name, then the rank (or the title).
  void OnSetRank(bool ok, const std::string& text);
  void OnBestowTitle(bool ok, const std::string& text);
  void WithdrawMoney(bool ok, int32_t amount);
  void DonateMoney(bool ok, int32_t amount);
  // The join invitation: yes or no, with the inviter's name. An inviter no
  // longer in the directory has no id to answer with: nothing is sent.
  void OnJoinAnswer(bool ok, const std::string& inviterName);
  // The rules window's and the rank list window's buttons, by name.
  void OnRulesButton(const std::string& button);
  void OnRankListButton(const std::string& button);
  void OnBidPrice(bool ok, int64_t price);

  int32_t Top = 0;
  int32_t Count = 0;
  // The current headquarters: the site (1..9) whose guard the player last
  // addressed, which the guard's query, bidding list and bid go to and the
  // siege windows name; 0 before any.
  uint8_t SiteChoice = 0;
  // Guild holding each bidding site, slots 1..9 at [1..9] ([0] unused).
  std::array<uint16_t, kSiteCount + 1> SiteHolders{};
  // "god004", "god003", "god002", "god005", "god001", "xztg001", "xztd001",
  // "xztw001", "god006".
  std::array<int32_t, kMarkCount> MarkPictures{};
  uint16_t TopOrgId = 0;  // the leading guild

 private:
  std::vector<std::unique_ptr<Tqo_Organization>> orgs_;  // kCapacity slots
  bool fullLogged_ = false;
};

extern Tqo_OrgManager* OrgManager;

// The name of the guild in the guild table, empty when the table or the
// guild is missing.
std::string GuildName(uint16_t orgId);

// Every full-width blank "　" made a blank, then the blanks at both ends
// removed.
std::string TrimWideBlanks(const std::string& text);

// The rank-setting window's answer taken apart: the length before the first
// "@#@" (no number, or a negative one, counts 0), at most that many of the
// bytes after the separator as the name, what follows the name as the rest.
// Without a separator both are empty.
struct TRankAnswer {
  std::string Name;
  std::string Rest;
};
TRankAnswer SplitRankAnswer(const std::string& text);
