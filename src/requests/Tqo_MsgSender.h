#pragma once
// The one place where the client's requests to the game server are composed:
// one builder per request. A builder is a pure builder of bytes: it lays out
// the caller's values and the sender's own state (sequence counter, walk
// target and own place at the last walk, marker time) as one byte string whose
// first byte is the opcode and hands it to Commute->Send, which only queues
// it. What else a request carries its caller passes in; what it changes
// besides, or a condition on another object, is the calling routine's
// (docs/architecture/requests.md, "Pure builders and the routines around
// them"). The one other effect kept here is the jail log, written after a
// queued GM jail command. A refused request (a condition of its own, or a
// value that does not fit its field) queues nothing. Most builders return
// nothing; those whose callers act on the outcome say what their bool means.
// Integer arguments are plain signed values; each is checked against the width
// of its field, never cut to it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "requests/MsgSenderLists.h"
#include "requests/TPointAllocation.h"

class TRequestWriter;

// One goods entry chosen from an NPC shop's stock [0A].
struct TShopPick {
  int32_t Item = 0;
  int32_t Extra = 0;
  int32_t Value = 0;  // the stock entry's 32-bit value
};

// One bag slot offered to an NPC shop [32]: the slot's item and the shop
// price it carries.
struct TSellEntry {
  int32_t Item = 0;
  int32_t Extra = 0;
  int32_t Key = 0;
  int32_t Price = 0;
};

// One member of the own group and where it goes [07 02], [2E], [2F].
struct TMemberPlace {
  int32_t Id = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

// One carried item instance as a request names it: item id, extra value
// and key byte (the repair box's ticked items [9B 1D]).
struct TItemInstance {
  int32_t Item = 0;
  int32_t Extra = 0;
  int32_t Key = 0;
};

// A (state or channel, value) pair of [24] and [2A].
struct TByteSetting {
  int32_t Id = 0;
  int32_t Value = 0;
};

// The text followed by blanks up to 8 bytes; an 8-byte text unchanged; a
// longer one gives nothing (the request that needed it is not sent).
std::optional<std::string> PadText8(const std::string& text);

// One bag entry of a discard [0D] and the ground place it falls on (own
// position plus an offset: clamped to 0..65535, never wrapped).
struct TDropEntry {
  uint16_t Item = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

// One group of a recycle [99 23]: equal entries and how many of them.
struct TRecycleRecord {
  uint16_t Item = 0;
  uint16_t Extra = 0;
  uint8_t Key = 0;
  uint16_t Count = 0;
  bool operator==(const TRecycleRecord&) const = default;
};

class Tqo_MsgSender {
 public:
  // Create: everything 0 and empty, the marker time the game clock.
  Tqo_MsgSender();
  Tqo_MsgSender(const Tqo_MsgSender&) = delete;
  Tqo_MsgSender& operator=(const Tqo_MsgSender&) = delete;

  // --- State and helpers ----------------------------------------------------
  // The next request sequence number: 1 on the alternate connection, else
  // the counter raised by 1..5. Nothing (and an error-log line) when the
  // counter would overflow; the request that asked is then not sent.
  std::optional<int32_t> NextSequenceNumber();
  int32_t GetSequenceNumber() const { return SequenceCounter; }
  void SetSequenceNumber(int32_t value) { SequenceCounter = value; }
  void SetServerValue(int32_t value) { ServerValue = value; }
  // The next walk request is sent even towards the same point.
  void ResetWalkTarget();
  // What a reconnect after a dropped socket clears: the counter, the server
  // value and the own position at the last walk request.
  void ClearForReconnect();

  static std::string Word2Str(uint16_t value);
  static std::string DWord2Str(uint32_t value);
  // Both points of a walk request fit its uint16 fields.
  static bool FitsWalkPoint(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  // left <= x <= right and top <= y <= bottom.
  static bool IsPointInRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t x, int32_t y);

  // Least version: the jail command, its log and the server list it reads (SendGmJail, WriteJailLog, ServerNameOf, LoadServerList) wait for the game-master panel's jail command; nothing sends them yet
  // Reads "SERVER.INI" of the program folder into ServerList; false when it
  // cannot be read or holds more than 10001 lines.
  bool LoadServerList();

  // --- Raw and login --------------------------------------------------------
  void SendOpcodeText(int32_t code, const std::string& data);  // [code] + data
  void SendRaw(const std::string& message);                    // unchanged
  // `launcherAccount` is the account the launcher passed ("-account"),
  // which a typed account is normalised against.
  void SendLogin(const std::string& account, const std::string& password, const std::string& launcherAccount);

  // --- Pass-through requests (MsgSenderLists.h) -----------------------------
  // A request with a payload answers whether it was queued, for callers
  // that change local state only once the request is on its way.
#define QO_DECLARE_NO_ARGUMENTS(name, ...) void name();
#define QO_DECLARE_PAYLOAD(name, ...) bool name(const std::string& payload);
  QO_FIXED_REQUESTS(QO_DECLARE_NO_ARGUMENTS)
  QO_SEQ_CHECK_REQUESTS(QO_DECLARE_NO_ARGUMENTS)
  QO_TEXT_REQUESTS(QO_DECLARE_PAYLOAD)
#undef QO_DECLARE_NO_ARGUMENTS
#undef QO_DECLARE_PAYLOAD

  // --- 0x02-0x1C: chat, movement and items --------------------------------
  // The chat requests carry `links`, the item-link block of the chat
  // editor (TRequestWriter::Links), before the text.
  void SendChannelChat(int32_t channel, const std::string& links, const std::string& text);
  void SendServerAddress();
  void SendWhisper(int32_t targetId, const std::string& links, const std::string& text);
  void SendNearChat(const std::string& links, const std::string& text);
  // To the chat partners online (`partnerIds`, at most 255); nothing when
  // there is none.
  void SendSpecialChat(std::span<const int32_t> partnerIds, const std::string& links, const std::string& text);
  // The walk from (fromX, fromY) to (toX, toY) while the own character
  // stands at (ownX, ownY) on map `ownMap`. Nothing towards the last walk
  // target. On the race map the walk goes out as a race move [9B 2D]
  // instead of [06]; true then, when the caller's race-route check is due.
  bool SendWalkPath(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t ownX, int32_t ownY,
                    int32_t ownMap);
  // The race requests of map 6457: a move [9B 2D], the finish [9B 2B] and
  // the checkpoint reached [9B 2C].
  void SendRaceMove(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  void SendRaceFinish();
  void SendRaceCheckpoint(int32_t point);
  // A move step that becomes the walk target. True when it was accepted
  // (not towards the last walk target, every value fitting its field),
  // whether or not a connection took it.
  bool SendMove(int32_t x, int32_t y, int32_t direction);
  void SendMoveSpecial(int32_t x, int32_t y, int32_t direction, std::span<const TMemberPlace> members);
  void SendChangeScene(int32_t map, int32_t x, int32_t y, int32_t direction);
  void SendBuyFromNpc(int32_t shop);
  void SendShopBuy(std::span<const TShopPick> list);
  void SendUseItem(int32_t item, int32_t extra, int32_t key, int32_t count, int32_t target);
  void SendDropItem(int32_t item, int32_t extra, int32_t key, int32_t x, int32_t y);
  void SendPickUpItem(int32_t x, int32_t y, int32_t key, int32_t item, int32_t extra);
  void SendValueList11(int32_t target, int32_t action, std::span<const int32_t> viewers);
  void SendTeamState(int32_t state);
  // [1F] + the 32-bit value, the answer to the server's item-effect check.
  void SendItemEffectAnswer(uint32_t value);
  void SendChangePassword(const std::string& account, const std::string& oldPassword, const std::string& newPassword);
  void SendEquip(int32_t slot, int32_t item, int32_t extra, int32_t key);
  void SendUnequip(int32_t slot);
  void SendClientCheck();
  void SendEnterGame(int32_t kind, const std::string& data);
  void SendEchoValue(int32_t value);
  void SendCompose(int32_t recipe, int32_t item, int32_t extra, int32_t key);
  // [96 C9] + the carried piece a staged product upgrades (item, its word,
  // its byte): 7 bytes, no recipe number.
  void SendStagedUpgrade(int32_t item, int32_t extra, int32_t key);
  // Nothing while the own character (`ownId`) is a game master.
  void SendTradeRequest(int32_t target, int32_t ownId);
  void SendTradeButton(int32_t button);
  void SendTradeItem(int32_t action, int32_t item, int32_t count, int32_t kindByte);
  void SendTradeMoney(int32_t money);
  // [1C 01 05] + the entertainment coins offered (32-bit).
  void SendTradeCoins(uint32_t coins);
  // [1C 01 06] + the training points offered (32-bit).
  void SendTradePoints(uint32_t points);

  // --- 0x20-0x3C: states, teams, fights, bank, auction and mail ------------
  void SendNameCheck(int32_t slot, const std::string& name);
  void SendBankMoney(int32_t kind, int32_t amount);
  void SendRemittance(int32_t kind, int32_t amount, const std::string& receiver);
  void SendStorageItem(int32_t direction, int32_t item, int32_t extra, int32_t key, int32_t count);
  void SendOpenBank();
  void SendStates(std::span<const TByteSetting> list);
  void SendSceneState(int32_t value);
  // [72]: the own client has taken the scene the server announced.
  void SendReady();
  void SendStateClear(int32_t id);
  void SendStateSet(int32_t id);
  void SendStateValue(int32_t id, int32_t value);
  void SendCorpseGrant(int32_t player);
  void SendTeamExpel(int32_t player);
  void SendChannelSettings(std::span<const TByteSetting> list);
  void SendTeamRecruit(int32_t player);
  void SendTeamRequest(int32_t answer, int32_t player);
  void SendGroupPositions(std::span<const TMemberPlace> members);
  void SendGroupSceneChange(int32_t map, int32_t direction, std::span<const TMemberPlace> members);
  // Nothing while the own character (`ownId`) is a game master, but for the
  // unrestricted kind 6.
  void SendFightRequest(int32_t opponent, int32_t setUp1, int32_t setUp2, int32_t setUp3, int32_t setUp4,
                        int32_t setUp5, int32_t kind, int32_t enemy, int32_t battle, int32_t value1, int32_t value2,
                        int32_t ownId);
  void SendDuelAnswer(int32_t answer, int32_t challenger);
  // [31 5B] the three arts a character past its third rebirth practises by
  // itself (ultimate art, ultimate inner art, parry art; 0 for none); true
  // when queued.
  bool SendRebirthPracticeArts(uint16_t ultimate, uint16_t inner, uint16_t parry);
  void SendServiceRequest(int32_t kind);
  void SendMailFee(int32_t kind);
  // [31 1E] + byte: one point into unique-skill attribute 1..8.
  void SendUniquePointAdd(int32_t attribute);
  // [31 09 05]: the answer to the server's battle-switch question
  // (activity 91 with 3).
  void SendBattleSwitchAnswer();
  // [31 41] + byte: the slot machine's choice after a win (1 double on
  // big, 2 double on small, 3 collect).
  void SendSlotMachineChoice(int32_t choice);
  // The reward games (requests/MsgSender_RewardGames.cpp): the slot
  // machine's spin [31 40] and leave [31 42]; its prize groups [31 3F] +
  // the chosen ids (16-bit each); the online slot machine's spin [31 80],
  // play again [31 81] and leave [31 82]; the lotto exchange [A2 1C] + the
  // draw number (16-bit) + the prize row + one position byte per class.
  void SendSlotSpin();
  void SendSlotLeave();
  void SendSlotPrizes(std::span<const uint16_t> ids);
  void SendOnlineSlotSpin();
  void SendOnlineSlotAgain();
  void SendOnlineSlotLeave();
  void SendLottoExchange(uint16_t drawNumber, uint8_t row, std::span<const uint8_t> positions);
  // [31 10]: the level and proficiency up to which each art may be given
  // points (answered by the activity message's sub-code 23).
  void SendSkillPointCaps();
  // [31 sub-code] + n x {skill id uint16, points}: the points of each entry
  // as uint16 (`wordPoints`) or as uint32. Nothing for no entries or a value
  // that does not fit its field; true when queued.
  bool SendSkillPointAllocation(int32_t subCode, bool wordPoints, std::span<const TPointAllocation> entries);
  // The guardian gods, each by its index (1 or 2): [31 8F] + byte lets the
  // god follow the character, [31 90] + byte dismisses it, [31 91] + byte
  // calls down its possession, [31 92] ends the running possession.
  void SendGuardianFollow(int32_t index);
  void SendGuardianDismiss(int32_t index);
  void SendGuardianPossession(int32_t index);
  void SendGuardianPossessionEnd();
  // [31 93] + byte index + six bytes: the points added to the god's six
  // effects in row order. Nothing when a value does not fit its byte; true
  // when queued.
  bool SendGuardianPoints(int32_t index, std::span<const int32_t, 6> added);
  void SendShopSell(std::span<const TSellEntry> list);
  void SendDeleteRole(const std::string& password, const std::string& secondPassword);
  void SendAuctionOffer(int32_t slot, int32_t item, int32_t extra, int32_t key, int32_t count, int32_t price);
  void SendAuctionBid(int32_t lot, int32_t price);
  void SendMail(std::span<const std::string> receivers, const std::string& mail);
  void SendPostOfficeDeliver(int32_t item, int32_t extra, int32_t key);

  // --- 0x3D-0x56, 0x58, 0x63: escort agency, organisations, boards --------
  void SendConsignItem(const std::string& receiver, int32_t item, int32_t extra, int32_t key, int32_t count);
  void SendTakeConsignments(const std::string& list);
  void SendEscortMode(int32_t mode);
  void SendEscortDeliver(int32_t item, int32_t extra, int32_t key);
  // [42] + one byte per mailbox row (only [42] for none).
  void SendDeleteMails(std::span<const int32_t> indices);
  // [3A] + one byte per mailbox row: those mails' contents.
  void SendReadMail(std::span<const int32_t> rows);
  void SendAcceptJob(int32_t kind, int32_t job);
  void SendOrgNominate(int32_t player);
  void SendOrgHandOver(int32_t player);
  // The name travels only when the member id is 0 (a member the known
  // players do not list).
  void SendOrgSetRank(int32_t member, int32_t rank, const std::string& name);
  void SendOrgTakeMoney(int32_t amount);
  void SendOrgDonate(int32_t amount);
  void SendOrgTitle(int32_t member, const std::string& title);
  void SendOrgRecruit(int32_t player);
  void SendOrgJoinAnswer(int32_t answer, int32_t player);
  void SendOrgRequest(int32_t type, const std::string& text, int32_t id);
  void SendOrgExpel(int32_t member, const std::string& name);
  void SendOrgRankRequest(int32_t kind);
  // The organisation's whole rule set [46]: for rule n = 1, 2, ... of the
  // list its number, a length byte and its text (an empty rule is its number
  // and length 0). A text over 255 bytes refuses the request.
  void SendOrgRules(std::span<const std::string> rules);
  void SendOrgImpeach(int32_t kind);
  void SendInnerPower(int32_t percent);
  void SendBoardRequest(int32_t board);
  void SendSecondPassword(const std::string& password, const std::string& secondPassword);
  // [63] the training request: the art, its basic class - 1 (5 for the
  // arts of kinds 1 and 2) and the practice item that opened the training
  // window (0 none); true when queued.
  bool SendPracticeSkill(int32_t skill, int32_t classByte, int32_t practiceItem);

  // --- 0x57-0x6F: rest, gathering, learning and map events ----------------
  void SendGatherWork(int32_t kind, int32_t workType, int32_t spot, int32_t item, int32_t count, int32_t kindByte);
  void SendSowSeed(int32_t plot, int32_t item);
  // [5C] operation: 1 tending starts, 2 tending is done.
  void SendTillPlot(int32_t plot, int32_t item, int32_t count, int32_t kindByte, int32_t operation = 1);
  void SendChangeSceneInArea(int32_t map, int32_t x, int32_t y, int32_t direction);
  // Least version: only OnGotoInput sends SendGotoMap, and no key opens its prompt yet
  // The GM goto request [9B 39]: map, x and y (16-bit each).
  void SendGotoMap(uint16_t map, uint16_t x, uint16_t y);
  // [5E]: learn `count` points of a skill from the NPC teacher of that
  // code (the caller exchanges the basic codes 8014 and 8015).
  void SendLearnFromNpc(int32_t teacher, int32_t skill, int32_t count);
  // True when accepted (every value fitting its field).
  bool SendUseItemOnTarget(int32_t item, int32_t count, int32_t kindByte);
  void SendUseSpecialItem(int32_t item, int32_t count, int32_t kindByte);
  void SendSelectSkill(int32_t slot, int32_t skill);
  void SendUseInnerPower(int32_t kind, int32_t target);
  void SendBounty(const std::string& name, int32_t money);
  void SendAppraise(int32_t target);
  void SendLeaveSect(const std::string& password, const std::string& secondPassword);
  void SendIntimidateNpc(int32_t npc);
  void SendDeleteSkill(const std::string& password, const std::string& secondPassword,
                       const std::string& selection, int32_t page);
  // The art practised while offline: [31 A8] + skill id.
  void SendOfflineStudy(uint16_t skill);
  // The map-event reports carry the own character's map, `ownMap`; without
  // an own character (nullopt) they are refused.
  void SendEventHappened(std::optional<int32_t> ownMap, int32_t event, std::span<const int32_t> conditions,
                         int32_t value, std::span<const int32_t> effects);
  void SendMiniGameResult(int32_t game, int32_t result);
  void SendEventEffect(std::optional<int32_t> ownMap, int32_t event, int32_t effect);

  // --- 0x70-0x87: game master, checksums, referrer and table games --------
  // [70] + kind + seq; kind 2 (a study window closed by a move) sends
  // nothing.
  void SendTrainingState(int32_t kind);
  void SendBankStoreItem(int32_t item, int32_t count, int32_t kindByte);
  // The game master's [73] requests; each returns true when accepted (every
  // value fitting its field), for the caller that records the command. A
  // queued jail command of a logging game master (`jailLogged`) is written
  // to the jail log. SendGmCommand carries the GM panel's remembered text.
  bool SendGmJail(int32_t player, int32_t command, int32_t days, bool jailLogged);
  bool SendGmGiveItem(int32_t player, int32_t command, int32_t item, int32_t count);
  bool SendGmCommand(int32_t player, int32_t command, const std::string& rememberedText);
  bool SendGmTextCommand(int32_t player, int32_t command, const std::string& text);
  bool SendGmItemCommand(int32_t player, int32_t command, int32_t number);
  void SendDataChecksum(int32_t mode, const std::string& checksums);
  // Least version: no command of the command panel recommends the best new-player mentor, so nothing sends [75]
  void SendRecommendMentor(int32_t player);
  void SendCommandSwitch(int32_t value);
  void SendReferrer(int32_t referrer, int32_t value);
  void SendRecreation(int32_t kind);
  // Least version: the dice table's bet button and the team dice's join, start and amount prompt are not built, so nothing sends [7E] or [87] (SendDiceStakes, SendTeamDiceValue, SendTeamDiceStep)
  // Stakes of the bet fields 0..25 (at most 26 entries).
  void SendDiceStakes(std::span<const int32_t> stakes);
  void SendGiveFlower(int32_t player, int32_t item);
  void SendHunterContact(std::span<const int32_t> hunters);
  void SendHunterRelease(std::span<const int32_t> hunters);
  void SendLotteryNumbers(int32_t first, int32_t second, int32_t third);
  void SendTeamDiceValue(int32_t step, int32_t amount);
  void SendTeamDiceStep(int32_t step);

  // --- 0x88-0x96: organisations, marriage, jail, headquarters -------------
  void SendOrgDiplomacy(int32_t kind, const std::string& name);
  void SendOrgDiplomacyAnswer(int32_t kind, int32_t answer, const std::string& name);
  void SendMarriageChoose(int32_t player);
  void SendItemUse8A(int32_t item, int32_t count, int32_t kindByte);
  void SendDivorce(int32_t spouse);
  void SendDivorceAnswer(int32_t player, int32_t answer);
  void SendMarriageTarget0E(int32_t player);
  // The answer to a marriage proposal: [8A 07] + the proposer's id + 1
  // (accept) or 2 (refuse).
  void SendMarriageAnswer(int32_t proposer, int32_t answer);
  // The booking of a wedding slot: [8A 02] + the game date code of the
  // slot's start (unsigned).
  void SendWeddingBooking(int64_t dateCode);
  void SendFamily8A(int32_t sub, const std::string& text);
  void SendJailListRequest(int32_t jail);
  void SendJailRescueChoice(int32_t jail, int32_t prisoner);
  void SendArrestEnemy(int32_t player);
  // The seven values of the attribute-point window, then the variant byte
  // of `kind`.
  void SendReincarnation(std::span<const int32_t, 7> values, int32_t kind);
  void SendFirework(int32_t kind, int32_t item, int32_t count, int32_t kindByte, int32_t x, int32_t y,
                    int32_t random, int32_t effect, std::span<const int32_t> ids, const std::string& text);
  void SendBegNpc(int32_t npc);
  void SendRapportInvite(int32_t player);
  void SendRapportAnswer(int32_t player, int32_t answer);
  void SendRapportCommand(int32_t sub);
  void SendFaceOff(int32_t second, int32_t first, int32_t kind);
  // Type 1: [92 01] + value; type 2: [92 02] + site (value) + int64 price.
  void SendBid(int32_t type, int32_t value, int64_t price = 0);
  void SendItemOperation(int32_t type, int32_t value, const std::string& text);
  void SendFamily94(int32_t type, int32_t id, const std::string& text, int32_t value);
  // The headquarters necklace upgrade [96 C8]: the necklace, then the
  // attribute stone, each as its item id (word), second value (word) and
  // key byte.
  void SendNecklaceUpgrade(int32_t necklace, int32_t necklaceValue, int32_t necklaceKey, int32_t stone,
                           int32_t stoneValue, int32_t stoneKey);
  // The holy beast's upgrade to a line: [9B 1F] + the line byte (1 日,
  // 2 月, 3 星).
  void SendHolyBeastLine(int32_t line);
  // The headquarters scene 9601..9613 (its last digit travels) for
  // `seconds`; true when queued.
  bool SendGmHqScene(int32_t scene, int32_t seconds);
  void SendGmWatch(int32_t sub, int32_t value);
  void SendComboSkillRequest(int32_t sub, const std::string& payload);
  // The light step of a self-created art; `lights` are the four stages'
  // light numbers in order, each and the sound number a byte. [96 04] a
  // solo creation: the reference art, the kind, lights, sound, the name to
  // the end.
  void SendSoloArtCreation(int32_t reference, int32_t kind, std::span<const int32_t, 4> lights, int32_t sound,
                           const std::string& name);
  // [96 08]: the combined art's preview asked for both partners' clients.
  void SendCombinedArtPreview(int32_t partner, std::span<const int32_t, 4> lights, int32_t sound);
  // [96 09]: a combined creation: the own and the partner's reference arts,
  // the kind, lights, sound, the name to the end.
  void SendCombinedArtCreation(int32_t reference, int32_t partnerReference, int32_t kind,
                               std::span<const int32_t, 4> lights, int32_t sound, const std::string& name);
  // [96 0C]: the new lights and sound of an existing self-created art.
  void SendArtLightChange(int32_t skill, std::span<const int32_t, 4> lights, int32_t sound);

  // --- 0x9B 20 and 22: the guild headquarters' holy beast ----------------
  // [9B 20] + int32 amount: the money of one feeding unit, which the
  // organisation's leader sets.
  void SendHolyBeastFeedUnit(int32_t amount);
  // [9B 22] + uint16 item + uint16 count: items of bag 4 fed to the beast.
  void SendHolyBeastItemFeed(int32_t item, int32_t count);
  // The self-made art wizard's requests of family 96: the partner
  // invitation [96 05] + partner id + combined kind byte; the invited
  // player's answer [96 06] + inviter id + answer byte (1 accept, 2
  // refuse); the step-4 reference choice [96 07] + the other side's id +
  // reference id (word) + the name to the end (the creator's; the partner
  // sends none); the call-off [96 0A]; the accepted self-challenge [96 0D]
  // + kind byte.
  void SendComboInvite(int32_t partnerId, int32_t kind);
  void SendComboInviteAnswer(int32_t inviterId, int32_t answer);
  void SendArtReferenceChoice(int32_t otherId, int32_t referenceId, const std::string& name);
  void SendSkillCreationCancel();
  void SendSelfChallengeAccepted(int32_t kind);

  // --- 0x97: mercenaries, Q-pets and the little devil ---------------------
  // [9B 3F] + byte + byte: the fighting mode of the pet or mercenary, its
  // reinforcement byte (1: fights with reinforcement) and activity byte
  // (1: active).
  void SendCompanionFightMode(int32_t reinforcement, int32_t activity);
  void SendMercenaryHire(int32_t kind, const std::string& name);
  void SendMercenaryClaim(int32_t entry);
  void SendMercenaryDismiss(int32_t slot);
  void SendListEntryChoice(int32_t entry);
  void SendPetStoreBuy(int32_t kind, int32_t code);
  void SendQPetBoardingTake(int32_t slot);
  void SendQPetAbandon(int32_t slot);
  void SendQPetUseItem(int32_t item);
  void SendQPetUseItem0F(int32_t item);
  void SendQPetTradeInvite(int32_t player);
  void SendQPetTradeButton(int32_t button);
  void SendQPetTradeItems(int32_t action, const std::string& entries);
  void SendQPetTradeMoney(int32_t amount);
  // Pet-bank kinds: entries put into the pet's bag, taken out, money given
  // to the pet and taken from it.
  static constexpr int32_t kPetBankPut = 28;
  static constexpr int32_t kPetBankTake = 29;
  static constexpr int32_t kPetMoneyGive = 31;
  static constexpr int32_t kPetMoneyTake = 32;
  void SendPetBank(int32_t kind, const std::string& entries, int32_t amount);
  // True when accepted (kinds 1..6, every value fitting its field).
  bool SendPetErrand(int32_t kind, int32_t player, const std::string& entries);
  void SendDevilText(int32_t sub, const std::string& name);
  void SendDevilPetCommand(int32_t sub);
  void SendDevilItem(int32_t sub, int32_t item, int32_t kind, int32_t count);
  void SendFamily97(int32_t sub, const std::string& text, int32_t first, int32_t second);

  // --- 0x98: table games, mini-games and item actions ---------------------
  void SendFamily98(int32_t sub, const std::string& payload);
  void SendSkyLantern(int32_t player, int32_t kind, const std::string& subject);
  void SendSelfCastration(const std::string& password, const std::string& code);
  void SendFamily98Value(int32_t sub, int32_t value, const std::string& text);
  // Least version: the catching game's end and the Go and five-in-a-row boards take no input yet, so nothing sends their results, stones, passes, time-outs or answers
  void SendCatchManResult(int32_t count);
  void SendGoStone(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second);
  void SendGoPass(int32_t table, int32_t seat);
  void SendGoTimeOut(int32_t table, int32_t seat);
  void SendGoAnswer(int32_t table, int32_t answer);
  void SendGoBangAnswer(int32_t table, int32_t answer);
  void SendGoBangTimeOut(int32_t table, int32_t seat);
  void SendGoBangStone(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second);
  void SendGoBangFive(int32_t table, int32_t seat, int32_t stone, int32_t first, int32_t second, int32_t line);

  // --- 0x99: mentorship, strong box, storage and remembered places --------
  // Least version: the mentorship menu, its cursor actions and the master's choice dialog are not built, so nothing sends the look-ups, the apprentice requests, the warnings or the learning conditions (SendMentorLookup, SendMentorQuery, SendApprenticeRequest, SendTakeApprentice, SendExpelApprentice, SendWarningLetter, SendCancelWarning, SendBecomeMaster, SendLearnConditions)
  void SendMentorLookup(int32_t player);
  void SendApprenticeRequest(int32_t player);
  void SendTakeApprentice(int32_t player);
  void SendExpelApprentice(int32_t apprentice);
  // [99 12]: learn `count` points of a skill from the master (a player id).
  void SendLearnFromMaster(int32_t teacher, int32_t skill, int32_t count);
  void SendLeaveMentor(const std::string& password, const std::string& code);
  // `place` is the own character's pending remembered place (0: none) and
  // `usedItemQuality` the quality of the item last used from the command
  // panel. True when queued.
  bool SendFamily99Value(int32_t sub, int32_t value, int32_t place, int32_t usedItemQuality);
  // [99 23] + the recycle groups (through SendFamily99); nothing for an
  // empty list.
  void SendRecycle(std::span<const TRecycleRecord> records);
  // [0D] + 9 bytes per entry (through SendDropItems), the ground places
  // clamped to 0..65535; nothing for an empty list.
  void SendDropEntries(std::span<const TDropEntry> entries);
  // [8A 10] + the introducer's account number.
  void SendIntroducerAccount(uint32_t account);
  // [31 3C] + the name's first 16 bytes, no count.
  void SendIntroducerName(const std::string& name);
  // [31] + the slot machine's play code (0x88 machine 4, 0xB7 machine 9).
  void SendSlotMachinePlay(uint8_t code);
  // [A2 32] + the ticket item of the ticket machine.
  void SendSlotTicketPlay(uint16_t ticket);
  // [99 02] + cart id + the cart's station + own seat: getting off alone.
  void SendCartAlight(uint16_t cartId, uint8_t station, uint8_t seat);
  // [99 04] + cart id + station + own id + own seat, then each (id, seat)
  // of the team members who sit in the cart: getting off with the team.
  void SendCartAlightWithTeam(uint16_t cartId, uint8_t station, int32_t ownId, uint8_t seat,
                              const std::vector<std::pair<int32_t, uint8_t>>& members);
  // [99 01] + cart id + the cart's station + the ticket's item, value and
  // key, then the destination stop when a pass is used (passDestination
  // not 0): boarding alone.
  void SendCartBoard(uint16_t cartId, uint8_t station, uint16_t item, uint16_t value, uint8_t key,
                     uint8_t passDestination);
  // [99 03] + the same fields + own player id + each member's id: boarding
  // with the team.
  void SendCartBoardWithTeam(uint16_t cartId, uint8_t station, uint16_t item, uint16_t value, uint8_t key,
                             uint8_t passDestination, int32_t ownId, const std::vector<int32_t>& members);
  void SendStrongBoxRent(const std::string& code);
  void SendStrongBoxCancel(const std::string& code);
  // [99 27] + item + extra + key: the strong box's storing fee for the item.
  void SendStrongBoxQuery(uint16_t item, uint16_t extra, uint8_t key);

  // --- 0x9E and 0x9D: housing, servants, sieges, home furnishing ----------
  // [9E 26]; true when queued.
  bool SendCancelPorter();
  void SendPorterMissingItem(int32_t kind);
  void SendPracticeGrant(int32_t kind, const std::string& name);
  void SendOwlCommand(int32_t command);
  // A house of `style` (1..20) on the plot of `plotCode` in `scene`:
  // [9E 02] + scene (16 bits) + plot code + style.
  void SendHousePurchase(int32_t scene, int32_t plotCode, int32_t style);
  // The land plot `plot` of `street`: [9E 01] + street (16 bits) + plot.
  void SendBuyPlot(int32_t street, int32_t plot);
  // The purchase stall: sell into the entry of `slot` [9E 13], withdraw the
  // wanted item of `slot` [9E 12]; the vending stall: take back the goods at
  // `position` [9E 16]. One byte each.
  void SendSellToStall(int32_t slot);
  void SendWantItemWithdraw(int32_t slot);
  void SendStallItemTakeBack(int32_t position);
  // An offer posted on the purchase stall: [9E 11] + slot + item (16 bits)
  // + quantity (16 bits) + sum (32 bits); the stall window closed [9E 1D].
  void SendWantItem(int32_t slot, int32_t item, int32_t quantity, int32_t sum);
  void SendPurchaseStallClose();
  // The vending stall: the picked goods bought, [9E 17] + 6 bytes a pick
  // (position, item and second word 16 bits each, flag byte) as given;
  // the stall window closed [9E 1C].
  void SendStallBuy(const std::string& picks);
  void SendVendingStallClose();
  // The answer (1 accept, 2 refuse) to a rent offer for house map `map`:
  // [9E 0C] + map (16 bits) + owner + rent (32 bits each) + answer.
  void SendRentAnswer(int32_t map, int32_t owner, int32_t rent, int32_t answer);
  // The answer to a plot sale offer: [9E 1B] + street (16 bits) + plot +
  // seller + price (32 bits each) + answer.
  void SendPlotSaleAnswer(int32_t street, int32_t plot, int32_t seller, int32_t price, int32_t answer);
  // The housing menus' authorisations of the current house: the owner's
  // organisation [9E 08 01], its withdrawal [9E 08 02], every personal
  // authorisation withdrawn [9E 06], the authorised names asked for [9E 07].
  void SendAuthorizeOrganization();
  void SendUnauthorizeOrganization();
  void SendUnauthorizeAll();
  void SendAuthorizeListRequest();
  // A furnishing's authorisations, `sub` 0x09 (organisation: `value` 1
  // authorise, 2 withdraw), 0x0D (everybody's withdrawn) or 0x0A (the list
  // asked for): [9D sub] + slot, then `value` when it is not negative.
  void SendFurnitureAuthorize(int32_t sub, int32_t slot, int32_t value);
  // The house tax: [9E 0F] + item (16 bits) + ground-floor map (16 bits) +
  // house class.
  void SendHouseTax(int32_t item, int32_t groundFloorMap, int32_t houseClass);
  // The selected empty plot sold to the system [9E 19], its land tax paid
  // [9E 1E]: street (16 bits) + plot number each.
  void SendSellPlotToSystem(int32_t street, int32_t plot);
  void SendLandTax(int32_t street, int32_t plot);
  // The housing input dialog's requests. A name to authorise [9E 04] or
  // whose authorisation is withdrawn [9E 05], as raw bytes.
  void SendAuthorizeName(const std::string& name);
  void SendUnauthorizeName(const std::string& name);
  // Names authorised (`withdraw` false, [9D 0B]) or withdrawn ([9D 0C]) for
  // the furnishing in `slot`: the slot, then per name its length byte and
  // its bytes.
  void SendFurnitureAuthorize(bool withdraw, int32_t slot, const std::vector<std::string>& names);
  // The house offered to `renter` for `rent`: [9E 0B] + renter + rent.
  void SendRentOffer(int32_t renter, int32_t rent);
  // The signboard: [9E 09] + `kind` (1..6) + the text's bytes; kind 0 (with
  // no text) is the single zero byte of no signboard.
  void SendSignboard(int32_t kind, const std::string& text);
  // Goods put on the vending stall: [9E 15] + count byte + item + second
  // word (16 bits each) + flag byte + price (32 bits).
  void SendStallItemPut(int32_t count, int32_t item, int32_t secondWord, int32_t flag, int32_t price);
  // The use price of a bed [9E 20] or of the game board [9E 1F].
  void SendBedUsePrice(int32_t price);
  void SendBoardUsePrice(int32_t price);
  // The plot `plot` of `street` offered to `buyer` for `price`: [9E 1A] +
  // street (16 bits) + plot + buyer + price (32 bits each).
  void SendPlotSaleOffer(int32_t street, int32_t plot, int32_t buyer, int32_t price);
  void SendNpcTalkChoice(int32_t entry);
  void SendSkillCreation(int32_t command);
  void SendSiegeJoin(int32_t sub, const std::string& side);
  void SendFamily9E(int32_t sub, const std::string& payload);
  // The sect's merge application once half its members agree: [9E 3D].
  void SendSectMergeApply();
  void SendHomeArrange(int32_t kind);
  // The door buttons of the house attribute window: [9E 0A] + 1 (open) or
  // 2 (close).
  void SendHouseDoorState(int32_t state);
  void SendHomeLayout(int32_t sub, const std::string& payload);
  void SendHomeArrangeEnd(int32_t sub);
  void SendFamily9D(int32_t sub, int32_t value);
  void SendHomeStorageItem(int32_t sub, int32_t storage, int32_t item, int32_t count, int32_t kind);

  // --- 0x9F, 0xA0, 0xA2: horses, stalls and skills, lotteries -------------
  void SendRideHorse(int32_t flag);
  // Off the horse: the ride request with flag 2 (also when a battle starts).
  void SendDismount();
  void SendHorseChoose(int32_t horse);
  void SendHorsePath(int32_t first, int32_t second, int32_t third, int32_t fourth);
  void SendFamilyA0(int32_t sub, const std::string& payload);
  void SendWorkStep(int32_t action, int32_t kind, int32_t first, int32_t second, int32_t third, int32_t last,
                    int32_t sub);
  // [A0 0B]: the repair invitation of a character with the repair tool
  // (item id, its bag slot's word and byte).
  void SendRepairTarget(int32_t character, int32_t tool, int32_t slotWord, int32_t slotByte);
  // The advanced equipment repair between two players (item triples: uint16
  // id, uint16 extra, uint8 key): [A0 0C] the item to repair + uint16 its
  // recipe number (0 none); [A0 0D] a crystal added, [A0 0E] a crystal
  // taken back; [A0 0F] + uint8 action (1 added, 2 taken back) a given
  // item; [A0 10] + uint32 the money offered; [A0 11] + uint8 the answer
  // (1 agree, 2 cancel).
  void SendRepairItem(int32_t item, int32_t extra, int32_t key, int32_t recipe);
  void SendRepairCrystalAdd(int32_t item, int32_t extra, int32_t key);
  void SendRepairCrystalRemove(int32_t item, int32_t extra, int32_t key);
  void SendRepairGivenItem(int32_t action, int32_t item, int32_t extra, int32_t key);
  void SendRepairMoney(int64_t amount);
  void SendRepairAnswer(int32_t answer);
  void SendGoldStoveCompose(int32_t value);
  // The resource radar's answer: [A0 02] + uint16 zone + uint8 action (1
  // apply for the zone, 2 cancel).
  void SendRadarAction(int32_t zone, int32_t action);
  // A zone owner lets a character work in the zone: [A0 03] + uint16 zone +
  // int32 character id.
  void SendPermitWorker(int32_t zone, int32_t characterId);
  // A node owner asks for the node's permitted workers: [A0 07] + uint16
  // node.
  void SendPermitListQuery(int32_t node);
  void SendFamilyA2(int32_t sub);
  void SendChooseWord(int32_t word);
  void SendBallCardAnswer(int32_t answer, int32_t player);
  void SendWordMoney(int32_t amount);
  // Least version: the lotto purchase window's buy button and the prize window's page and issue queries are not built, so nothing sends [A2 15..19], [A2 16], [A2 1A] or [A2 1D]
  void SendLottoGroups(int32_t count);
  void SendLottoPage(int32_t first, int32_t second);
  void SendNumberLotteryBuy(int32_t issue);
  // True when accepted (the issue fitting its field).
  bool SendLottoIssue(int32_t issue);

  // --- Card album ---------------------------------------------------------------
  // A bag card into a set: [0C 05] + set id (16-bit) + card number (1..14).
  void SendCardAdd(int32_t setId, int32_t cardNumber);
  // A complete set's reward: [0C 04] + set id (16-bit).
  void SendCardSetClaim(int32_t setId);
  // --- Zone store materials, socketing and the ancient-weapon upgrade ----
  // The zone store's materials [93 0F]: for each amount that is not 0, in
  // the order stone, charcoal, steel, wood, its tag (02, 04, 03, 01) and the
  // amount (uint32); all 0 is the two bytes alone. A negative amount sends
  // nothing.
  void SendZoneStoreMaterials(int32_t stone, int32_t charcoal, int32_t steel, int32_t wood);
  // Socketing [9F 34] (kind 1) and [9F 35] (kind 2): the equipment's item
  // id (word), extra (word) and key byte, then the material's item id;
  // [9F 37] (kind 3) and [9F 38] (kind 4) also the material's extra and
  // key. Another kind sends nothing.
  void SendInlay(int32_t kind, const TItemInstance& equipment, const TItemInstance& material);
  // The ancient weapon's attribute upgrade [31 72]: the weapon's extra
  // (word) and the crystal's item id (word).
  void SendAncientWeaponUpgrade(int32_t weaponExtra, int32_t crystal);

  // --- Inner pill and zodiac choice --------------------------------------
  // The inner pill's record asked for [31 AF 02].
  void SendInnerPillQuery();
  // The pill level trained with knowledge points [31 AF 03] and pill value
  // stored from study points [31 AF 04]: the amount as a word, an amount
  // above 65,535 sent as 65,535 and a negative one as 0.
  void SendInnerPillTraining(int32_t amount);
  void SendInnerPillStore(int32_t amount);
  // Inner strength gathered [31 AF 05] or released [31 AF 06].
  void SendInnerPillGather();
  void SendInnerPillRelease();
  // The pill strengthened with a bead [31 AF 08] + the bead's item id.
  void SendInnerPillStrengthen(uint16_t bead);
  // The zodiac choice [31 C0 01] + the animal 1..12, 0 for none.
  void SendZodiacChoice(uint8_t animal);

  // --- Guns and repair boxes ----------------------------------------------
  // Least version: only the gun loading window sends SendGunLoad and SendGunUnload, and nothing shows the gun list that opens it
  // One bullet into the gun [A3 07] or out of it [A3 08]: the gun's item id
  // (word), extra (word) and key byte.
  void SendGunLoad(int32_t gun, int32_t extra, int32_t key);
  void SendGunUnload(int32_t gun, int32_t extra, int32_t key);
  // The repair box's request [9B 1D]: the box item (word), a zero word, the
  // uses left (byte), then each ticked item as id (word), extra (word) and
  // key (byte).
  void SendRepairBox(int32_t box, int32_t uses, std::span<const TItemInstance> items);

  // --- Sect feature points and records ---------------------------------------
  // The spent feature points [A1 14]: the free points left (byte), then the
  // ten feature values (signed 16-bit each).
  void SendSectFeatures(int32_t freePoints, std::span<const int16_t> values);
  // The changed sect records [A1 19]: per record its number (byte), then its
  // text with a length byte; nothing is queued without an entry.
  void SendSectRecords(std::span<const std::pair<int32_t, std::string>> records);

  // --- Family senders 0x9A-0xC7 ---------------------------------------------
  void SendNpcNumber(int32_t npc);
  void SendFamily9B(int32_t sub, const std::string& text);
  // Subs 1..70; true when queued.
  bool SendFamily9C(int32_t sub, const std::string& payload);
  void SendFamilyA1(int32_t sub, const std::string& payload);  // subs 1..40
  void SendFamilyA3(int32_t sub, const std::string& payload);  // subs 1..20
  void SendFamilyA4(int32_t sub, const std::string& payload);
  void SendFamilyA5(int32_t sub, const std::string& payload);
  void SendFamilyA6(int32_t sub, const std::string& payload);

  // --- State ----------------------------------------------------------------
  int32_t LastWalkX = 0;  // last walk target; -1 after ResetWalkTarget
  int32_t LastWalkY = 0;
  int32_t WalkOwnX = 0;  // own position when the last walk request was built
  int32_t WalkOwnY = 0;
  int32_t SequenceCounter = 0;
  int32_t ServerValue = 0;      // delivered with a kind-4 system notice
  uint32_t MarkerTime = 0;      // game clock of the last marked scene change
  int32_t WalkRequestCount = 0;  // walk-path requests modulo 4
  std::vector<std::string> ServerList;  // "SERVER.INI", at most 10001 lines
  int32_t ServerListCount = 0;

 private:
  // Each member as uint32 id + uint16 x + uint16 y; a group of fewer than
  // `least` or more than 6 members refuses the request.
  static void PutMembers(TRequestWriter& w, std::span<const TMemberPlace> members, size_t least = 0);
  // [opcode] + uint8 sub + payload, when first <= sub <= last.
  void SendFamilyInRange(int opcode, int32_t sub, const std::string& payload, int first, int last);
  void WriteJailLog(int32_t player, int32_t days);
  std::string ServerNameOf(const std::string& address) const;
};

// The program's message sender; created on the first entry into the login
// stage.
extern Tqo_MsgSender* MsgSender;
