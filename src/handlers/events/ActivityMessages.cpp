// The activity message (opcode 50, sub-codes 12 and above): one switch
// over the sub-code. Sub-codes 30, 73, 76, 80, 89, 111, 122, 124, 126-129
// and every one above 130 do nothing. The sub-codes of no family (the own
// role's values, the fixed replies, the notices, the tournament pop-up's
// answers, the player markers and the deletion notice) are
// handlers/events/ActivityRoleMessages.h; the families go to their routines
// (handlers/events/ActivityFamilies.h: the quiz event and the famous-sect war are
// handlers/events/QuizWarMessages.h, the cross-server tables
// handlers/events/CrossServerMessages.h, the event NPCs, battle effects and
// attribute weapons handlers/events/EventNpcMessages.h,
// handlers/events/BattleEffectMessages.h and handlers/role/AttributeWeaponMessages.h,
// the exchange result handlers/events/LotteryMessages.h). Here: the
// sub-codes that move the client to another game server (66, 67, 69), the
// home servers and records of the characters in a cross-server area (56)
// and the organisation names of the other servers (63), and the flashing
// pictures of characters (130). Sub-code 66 also puts the chat in WCG mode,
// whose channels and rules the chat bar reads from the connection, and
// clears the 17 timed effect records of the advanced skills. Sub-codes 72
// (the extra prize or its refusal), 94 (the virtual goods' exchange), 100
// (the poke game's jackpot) and 114 open the feature list. The slot
// machines' rows (96-99, 112, 113) are handlers/events/SlotMachineMessages.h.
// Sub-codes 101-104 load, update, answer and close the poke board, 115, 116
// and 119 run the treasure boxes and 120 fills the box ranking
// (handlers/events/RewardBoxMessages.h).
//
// A message cut short, or a value outside its table, is a protocol error:
// every field is read before anything changes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/ProtocolError.h"
#include "handlers/events/ActivityFamilies.h"
#include "handlers/events/ActivityRoleMessages.h"
#include "handlers/events/CrossServerMessages.h"
#include "handlers/MessageRoutines.h"
#include "handlers/events/RewardBoxMessages.h"
#include "handlers/events/SlotMachineMessages.h"
#include "net/TPayloadReader.h"
#include "net/Tqo_Commute.h"
#include "scene/TFlashPicManager.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "world/FeatureListHooks.h"
#include "world/characters/ManFlashSlots.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr uint8_t kCharacterRecords = 56;
constexpr uint8_t kServerOrgNames = 63;
constexpr uint8_t kCrossServer = 66;
constexpr uint8_t kMoveToServer = 67;
constexpr uint8_t kTransferAnswered = 69;
constexpr size_t kAddressCapacity = 15;
constexpr uint8_t kFlashPictures = 130;
// Mall purchase result.
constexpr uint8_t kMallPurchaseResult = 95;
// The sub-codes that open the feature list, and their kinds.
constexpr uint8_t kExtraPrize = 72, kExchangeList = 94, kJackpotList = 100, kClosedList = 114;
constexpr int32_t kExtraPrizeKind = 26, kExchangeKind = 13, kJackpotKind = 16, kClosedListKind = 30;

// Sub-code 72: byte 1 offers the extra prize; 2 and 3 refuse it.
void OnExtraPrize(const TPayloadReader& p) {
  switch (p.Byte(1)) {
    case 1: FeatureListHooks.Fill(0, kExtraPrizeKind, std::string()); break;
    case 2: Notice("资格不符"); break;
    case 3: Notice("已领过奖品.."); break;
    default: break;
  }
}

// Sub-code 130: flashing pictures on a character. Decoded whole before
// anything changes.
void OnFlashPictures(const TPayloadReader& p) {
  const uint8_t kind = p.Byte(1);
  if (kind == 0 || kind > 4) return;
  const int32_t id = p.Int32(2);
  struct TPair {
    uint16_t picture;
    uint32_t durationMs;
  };
  std::vector<TPair> pairs;
  if (kind == 3) {
    pairs.push_back({p.Word(6), 0});
  } else {
    const int count = kind == 1 ? 3 : 1;
    for (int i = 0; i < count; ++i) {
      const int32_t duration = p.Int32(8 + 6 * static_cast<size_t>(i));
      // A negative duration would become a time of nearly 50 days.
      if (duration < 0) throw TProtocolError("activity 130: a negative flashing duration");
      pairs.push_back({p.Word(6 + 6 * static_cast<size_t>(i)), static_cast<uint32_t>(duration)});
    }
  }
  Tqo_Man* man = nullptr;
  const Tqo_Man* own = OwnMan();
  if (own && own->Id == id) man = OwnMan();
  else if (qo_Mans) man = qo_Mans->ManAt(qo_Mans->IndexOfId(id));
  if (!man) return;
  const bool isOwn = man == own;
  const TSingleFlashPicDef* def = FlashPicManager ? FlashPicManager->FindDefinition(pairs[0].picture) : nullptr;
  if (kind == 3) {
    const bool stopped = StopManFlash(*man, pairs[0].picture);
    if (isOwn && stopped && def && NoteLog) NoteLog->AddSystemMessage("你已删除光影[" + def->Name + "]", 0);
    return;
  }
  for (const TPair& pair : pairs) {
    if (pair.picture == 0) continue;
    const bool started = StartManFlash(*man, pair.picture, pair.durationMs);
    if (kind == 2 && isOwn && started && def && NoteLog)
      NoteLog->AddSystemMessage("恭喜你！获得光影[" + def->Name + "]", 0);
  }
}

Tqo_Man* ActivityMessagesManOnMap(int32_t id) {
  Tqo_Man* own = OwnMan();
  if (own && own->Id == id) return own;
  return qo_Mans ? qo_Mans->ManAt(qo_Mans->IndexOfId(id)) : nullptr;
}

// Sub-code 56: word n, then n records of 34 bytes: long id, long wins, long
// losses, long rank, word home server, text[15] server name. Decoded whole
// before anything changes; a character not on the map is passed over.
void OnCharacterRecords(const TPayloadReader& p) {
  constexpr size_t kRecord = 34, kServerNameCapacity = 15;
  const uint16_t n = p.Word(1);
  struct TRecord {
    int32_t id, wins, losses, rank;
    uint16_t server;
    std::string serverName;
  };
  std::vector<TRecord> records;
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 3 + kRecord * i;
    records.push_back({p.Int32(at), p.Int32(at + 4), p.Int32(at + 8), p.Int32(at + 12), p.Word(at + 16),
                       ActivityFieldText(p, at + 18, kServerNameCapacity)});
  }
  for (const TRecord& r : records) {
    Tqo_Man* man = ActivityMessagesManOnMap(r.id);
    if (!man) continue;
    man->CrossServerValue = {r.wins, r.losses, r.rank};
    man->ServerName = r.serverName;
    if (r.server >= 1 && r.server <= 200) man->ServerIndex = r.server;
  }
}

// Sub-code 63: word server (1..200), a word not used, then 9-byte records
// text[8] to the end: the names of the server's organisations 101, 102, ...
// A server outside 1..200 drops the message; a record past organisation 240
// ends it (the names before it are kept).
void OnServerOrgNames(const TPayloadReader& p) {
  constexpr size_t kRecord = 9, kNameCapacity = 8;
  constexpr int32_t kFirstOrg = 101, kLastOrg = 240;
  const uint16_t server = p.Word(1);
  p.Word(3);
  if (server < 1 || server > 200) throw TProtocolError("activity 63: server " + std::to_string(server) + " outside 1-200");
  int32_t org = kFirstOrg;
  std::vector<std::pair<int32_t, std::string>> names;
  bool past = false;
  p.ForEachRecord(5, kRecord, [&](const TPayloadReader& r) {
    if (org > kLastOrg) past = true;
    if (past) return;
    names.emplace_back(org++, ActivityFieldText(r, 0, kNameCapacity));
  });
  if (Session)
    for (const auto& [number, name] : names) Session->SetServerOrgName(server, number, name);
  if (past) throw TProtocolError("activity 63: a name past organisation 240");
}

// Sub-code 67: the ticket for the other server and its address.
struct TServerMove {
  int32_t ticket = 0;
  std::string address;
};

TServerMove DecodeServerMove(const TPayloadReader& p) {
  // long ticket, then text[15]: a length byte and up to 15 characters (as
  // many as the message holds).
  TServerMove move;
  move.ticket = p.Int32(1);
  size_t length = std::min<size_t>(p.Byte(5), kAddressCapacity);
  move.address = p.Rest(6).substr(0, length);
  return move;
}

}  // namespace

// The server's answer to a mall purchase [9F 33]: one notice per result
// 1..8, nothing for another value.
void ShowMallPurchaseResult(uint8_t result) {
  static const char* const kTexts[8] = {"购买成功",         "剩余点数不足,或商品已售完",
                                        "该物品已超过单日购买上限", "尚未开放",
                                        "商城购买人数太拥挤了，请等待", "点数不足",
                                        "购买失败",         "物品信息有误"};
  if (result >= 1 && result <= 8) Notice(kTexts[result - 1]);
}

void HandleActivityMessage(const std::string& payload) {
  TPayloadReader p(payload);
  switch (p.Byte(0)) {
    case kCharacterRecords:
      OnCharacterRecords(p);
      break;
    case kServerOrgNames:
      OnServerOrgNames(p);
      break;
    case kCrossServer:
      // Only the mode: the move to the battle server (67) is what switches
      // the connection, and a switch here would leave the connection that
      // carried this message.
      if (Commute) Commute->WcgMode = 1;
      // The timed effects of this server do not run on the battle server.
      if (mek_HighLevelSkill) mek_HighLevelSkill->Pills = {};
      break;
    case kMoveToServer: {
      const TServerMove move = DecodeServerMove(p);
      if (Form1) Form1->TransferKey = move.ticket;
      if (StageCtrl) {
        Session->ServerHost = move.address;
        StageCtrl->TransferPending = true;
      }
      if (Commute) {
        Commute->SwitchToAlternate = false;
        Commute->ClosePrimarySocket();
      }
      break;
    }
    case kTransferAnswered:
      if (StageCtrl) StageCtrl->TransferPending = false;
      break;
    case kFlashPictures:
      OnFlashPictures(p);
      break;
    case kExtraPrize:
      OnExtraPrize(p);
      break;
    // Mall purchase result.
    case kMallPurchaseResult:
      ShowMallPurchaseResult(p.Byte(1));
      break;
    case kExchangeList:
      FeatureListHooks.Fill(0, kExchangeKind, p.Rest(1));
      break;
    case kJackpotList:
      FeatureListHooks.Fill(0, kJackpotKind, p.Rest(1));
      break;
    case kClosedList:
      FeatureListHooks.Fill(0, kClosedListKind, std::string());
      break;
    // The poke board, the treasure boxes and their ranking.
    case 101: OnPokeBoard(p); break;
    case 102: OnPokeCellTaken(p); break;
    case 103: OnPokeResult(p); break;
    case 104: OnPokeClosed(p); break;
    case 115: OnBoxCells(p); break;
    case 116: OnBoxPrize(p); break;
    case 119: OnBoxKeysRaised(p); break;
    case 120: OnBoxRanking(p); break;
    // The slot machines.
    case 96: HandleSlotMachineOpened(p); break;
    case 97: HandleSlotMachinePrize(p); break;
    case 98: HandleSlotMachineDouble(p); break;
    case 99: HandleSlotMachinePurchase(p); break;
    case 112: HandleOnlineSlotCells(p); break;
    case 113: HandleOnlineSlotPrize(p); break;
    // The own role's values, the fixed replies and the notices.
    case 24: OnSkillRecords(p); break;
    case 25: OnBattleCarryValue(p); break;
    case 26:
    case 27:
    case 28:
    case 29: SendActivityFixedReply(p.Byte(0)); break;
    case 42: OnSpecialSkillPermit(p); break;
    case 43: OnUniqueSkillPoints(p); break;
    case 44: OnUniqueSkillPointsLeft(p); break;
    case 70: OnMartialArtCapacity(p); break;
    case 71: OnInMatch(p); break;
    case 78: OnAttributeSetting(p); break;
    case 82: OnItemEffect(p); break;
    case 86: OnTournamentAnswer(p); break;
    case 109: OnPlayerMarkers(p); break;
    case 110: OnPlayerMarker(p); break;
    case 117: OnMartialArtGained(p); break;
    case 118: OnMartialArtExperience(p); break;
    case 121: OnCombatExperienceUnits(p); break;
    case 123: OnDeletionDate(p); break;
    // The families.
    case 12: case 13: case 14: case 15: case 16: case 17: case 45:
    case 31: case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41: case 46:
      HandleQuizAndWarMessage(p);
      break;
    case 47: case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55:
    case 57: case 58: case 59: case 60: case 61: case 62: case 64: case 65: case 68:
      HandleCrossServerMessage(p);
      break;
    case 18: case 19: case 20: case 21: case 22: case 23: case 90: case 92: case 93:
    case 79: case 81: case 84: case 85: case 87: case 88: case 91:
    case 74: case 75: case 77: case 83: case 105: case 106: case 107: case 108:
      HandleEventNpcMessage(p);
      break;
    case 125:
      HandleLotteryMessage(p);
      break;
    // 30, 73, 76, 80, 89, 111, 122, 124, 126-129 and everything above 130.
    default:
      break;
  }
}
