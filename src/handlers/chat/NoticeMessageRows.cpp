// The rows of the notice message's codes 5-11: numbered, skill-gain and
// kinded notices, the kill-value board, the training-point exchange list
// and the item mall, the one-on-one sparring invitation with its answer,
// and the battle countdown. Each row reads all its fields before it acts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/model/BattleClocks.h"
#include "battle/model/TVH_Fight.h"
#include "handlers/chat/ChatMessages.h"
#include "handlers/chat/NoticeMessages.h"
#include "handlers/chat/NoticeTable.h"
#include "handlers/SmallSecondLevelMessages.h"
#include "net/TPayloadReader.h"
#include "requests/SmallRequests.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/GameCodeTables.h"
#include "ui/Tqo_Button.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/shops/TFal_store.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/GameRules.h"
#include "world/items/ItemTable.h"
#include "world/arts/LBW_KFManager.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// Notice 20 names an item by its first parameter; notice 21 is silent;
// notice 22 names a sect by its first parameter.
constexpr uint16_t kItemStillWorkingNotice = 20, kSilentNotice = 21, kSectNotice = 22;
// The kinded notice of kind 4 carries nothing after its number.
constexpr uint8_t kNoticeRowsKindWithoutParams = 4;
// The kill-value board is the second of the role's rankings; ranks 1-5.
constexpr size_t kNoticeRowsKillBoard = 1;
constexpr int32_t kNoticeRowsFirstRank = 1, kNoticeRowsLastRank = 5;
constexpr int32_t kNoticeRowsSparSeconds = 60;
constexpr int32_t kNoticeRowsSparNoLeft = 100;
constexpr int32_t kNoticeRowsSparAccept = 1, kNoticeRowsSparRefuse = 2;

// Reads a parameter count and that many parameters (value, 16-bit-length
// text); every parameter is read, the first five are kept.
std::vector<TNetSimpleMessage> ReadNoticeParams(TPayloadReader& reader) {
  const uint8_t count = reader.ReadByte();
  std::vector<TNetSimpleMessage> params;
  for (uint8_t i = 0; i < count; ++i) {
    TNetSimpleMessage p;
    p.Value = reader.ReadInt32();
    p.Text = reader.ReadLongText();
    if (params.size() < kNoticeParamCount) params.push_back(std::move(p));
  }
  return params;
}

// The list cleared, then records 1 to n.
void StoreNoticeParams(const std::vector<TNetSimpleMessage>& params) {
  ClearNoticeParams();
  std::copy(params.begin(), params.end(), NoticeParams.begin());
}

// A board value of 32 bits kept in the board's 16-bit field.
uint16_t NoticeRowsBoardValue(int32_t value) { return static_cast<uint16_t>(std::clamp<int32_t>(value, 0, 0xFFFF)); }

bool IsNoticeRowsBoardRank(int32_t rank) { return rank >= kNoticeRowsFirstRank && rank <= kNoticeRowsLastRank; }

// The own map character's second status byte; 0 without the character.
uint8_t NoticeRowsOwnSecondStatusByte() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerBattleLook() : 0;
}

}  // namespace

// --- Numbered, skill-gain and kinded notices (codes 5-7) -------------------

void ShowNumberedNotice(TPayloadReader& reader) {
  const uint16_t number = reader.ReadWord();
  const std::vector<TNetSimpleMessage> params = ReadNoticeParams(reader);
  StoreNoticeParams(params);
  if (number == kSilentNotice) return;
  if (number == kItemStillWorkingNotice) {
    // An id beyond the 16-bit item ids names no item of the table.
    const int32_t item = NoticeParams[0].Value;
    const TItemRecord* record = item > 0 && item <= 0xFFFF ? FindItemRecord(static_cast<uint16_t>(item)) : nullptr;
    if (record) Notice(record->Name() + NoticeText(number));
    return;
  }
  const std::string text = NoticeText(number);
  if (!text.empty()) Notice(text);
}

void ShowSkillGain(TPayloadReader& reader) {
  const int32_t skill = reader.ReadInt32();
  const int32_t gain = reader.ReadInt32();
  if (skill <= 0 || gain <= 0 || !KFManager) return;
  const std::string name = KFManager->SkillName(skill, 0);
  if (!name.empty()) Notice("武功<" + name + ">获得熟练度" + std::to_string(gain));
}

void ShowKindedNotice(TPayloadReader& reader) {
  const uint8_t kind = reader.ReadByte();
  const uint16_t number = reader.ReadWord();
  if (kind == kNoticeRowsKindWithoutParams) return;
  const std::vector<TNetSimpleMessage> params = ReadNoticeParams(reader);
  StoreNoticeParams(params);
  std::string text = NoticeText(number);
  if (number == kSectNotice) text = "<" + ProfessionName(NoticeParams[0].Value) + ">" + text;
  else if (text.empty()) return;
  ShowServerNotice(kind, text, 0, 0, 0);
}

// --- Kill-value board (code 8) ---------------------------------------------
// Entries may come in any order; ranks a message does not name keep what
// they held, and a rank outside 1-5 is skipped.

void ReadOwnKillValue(TPayloadReader& reader) {
  const uint16_t value = reader.ReadWord();
  if (Role) Role->Rankings[kNoticeRowsKillBoard].OwnValue = value;
}

void ReadKillTopPlayers(TPayloadReader& reader) {
  struct Entry {
    uint8_t rank;
    int32_t value;
    std::string name;
  };
  const uint8_t count = reader.ReadByte();
  std::vector<Entry> entries;
  for (uint8_t i = 0; i < count; ++i) {
    Entry e;
    e.rank = reader.ReadByte();
    e.value = reader.ReadInt32();
    e.name = reader.ReadLongText();
    entries.push_back(std::move(e));
  }
  if (!Role) return;
  for (Entry& e : entries) {
    if (!IsNoticeRowsBoardRank(e.rank)) continue;
    TRankingEntry& slot = Role->Rankings[kNoticeRowsKillBoard].Entries[static_cast<size_t>(e.rank - kNoticeRowsFirstRank)];
    slot.Name = std::move(e.name);
    slot.Value = NoticeRowsBoardValue(e.value);
  }
}

void ReadKillTopSects(TPayloadReader& reader) {
  struct Entry {
    uint8_t rank;
    int32_t value;
    uint8_t sect;
  };
  const uint8_t count = reader.ReadByte();
  std::vector<Entry> entries;
  for (uint8_t i = 0; i < count; ++i) {
    Entry e{};
    e.rank = reader.ReadByte();
    e.value = reader.ReadInt32();
    e.sect = reader.ReadByte();
    entries.push_back(e);
  }
  if (!Role) return;
  for (const Entry& e : entries) {
    if (!IsNoticeRowsBoardRank(e.rank)) continue;
    TSectRankingEntry& slot = Role->SectRanking[static_cast<size_t>(e.rank - kNoticeRowsFirstRank)];
    slot.SectCode = e.sect;
    slot.Value = NoticeRowsBoardValue(e.value);
  }
}

// --- Training-point exchange list and item mall (code 9) -------------------

// The exchange list (second byte 1): stored whole and marked as received (a
// count beyond the message raises TProtocolError and keeps the old list),
// then shown in the list dialog as the panel's command 8022 shows it.
void ShowTrainingExchange(TPayloadReader& reader) {
  const std::string rest = reader.ReadRest();
  if (!Role || !Role->SyncInfo) return;
  Role->SyncInfo->ReadExchangeList(rest);
  if (CommandForm) CommandForm->ShowExchangeList();
}

// The item-mall catalogue (second byte 2): stored whole (a malformed
// catalogue raises TProtocolError and changes nothing), then the mall made
// when absent, its pages built from the new catalogue and opened.
void OpenMallCatalogue(TPayloadReader& reader) {
  const std::string rest = reader.ReadRest();
  if (!Role || !Role->SyncInfo) return;
  Role->SyncInfo->ReadBrackets(rest);
  ShowMallCatalogue();
}

// --- Sparring invitation and battle countdown (codes 10 and 11) ------------

// Another player asks the own character to spar one on one. An inviter
// missing from the player directory asks nothing. The pending challenge of
// this client is forgotten; a merchant (the own second status byte) sees
// no question and sends no answer. Otherwise the countdown dialog asks for
// 60 seconds, its No button moved to Left 100, and its answer (No when the
// time runs out) goes to AnswerCardSparringInvite; a shown list dialog closes.
void ShowSparInvitation(TPayloadReader& reader) {
  const int32_t inviter = reader.ReadInt32();
  reader.ReadByte();  // not used
  const Tqo_Player* player = PlayerManager ? PlayerManager->PlayerOfId(inviter) : nullptr;
  if (!player) return;
  const std::string question = PlayerName(*player) + "邀请你单人切磋" + "，需扣除一张比武帖";
  if (CommandForm) CommandForm->ChallengeKind = 0;
  if (IsMerchantStatusByte(NoticeRowsOwnSecondStatusByte())) return;
  if (Dru_OKCancelForm) {
    if (Session) Session->ChallengeDialogOpen = 1;
    Dru_OKCancelForm->Counting = 1;
    Dru_OKCancelForm->AskWithCountdown(inviter, question, kNoticeRowsSparSeconds, &Tqo_StageCtrl::AnswerCardSparringInvite,
                                       StageCtrl);
    if (Dru_OKCancelForm->CancelButton) Dru_OKCancelForm->CancelButton->SetLeft(kNoticeRowsSparNoLeft);
  }
  if (Dru_Form && Dru_Form->Visible) Dru_Form->Close();
}

void Tqo_StageCtrl::AnswerCardSparringInvite(bool ok, int32_t inviterId) {
  const bool accept = ok && !SparringAnswerRefused(inviterId);
  if (Session) Session->ChallengeDialogOpen = 0;
  SendSparReply(inviterId, accept ? kNoticeRowsSparAccept : kNoticeRowsSparRefuse);
}

// The battle's countdown text (kind, seconds); outside a battle nothing.
void StartBattleCountdown(TPayloadReader& reader) {
  const uint8_t kind = reader.ReadByte();
  const int32_t seconds = reader.ReadInt32();
  if (VH_Fight && VH_Fight->jumpText) VH_Fight->jumpText->Start(kind, seconds);
}
