// The notice message (opcode 93): the code bytes, the row of each code and
// the rows of codes 1-4 (reward bag, timed effects, refusals, daily gift).
#include "handlers/NoticeMessages.h"

#include <cstdint>

#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/LBW_BackHandle.h"
#include "windows/TDay_Login.h"
#include "world/Tqo_Role.h"

namespace {

// The codes that carry a second code byte.
bool HasSecondCode(uint8_t code) { return (code >= 1 && code <= 4) || (code >= 8 && code <= 11); }

void LogIgnored(uint8_t code, int second) {
  WriteErrorLog("notice message: code " + std::to_string(code) +
                (second >= 0 ? "/" + std::to_string(second) : std::string()) + " ignored");
}

}  // namespace

void HandleNoticeMessage(const std::string& payload) {
  TPayloadReader reader(payload);
  const uint8_t code = reader.ReadByte();
  const int second = HasSecondCode(code) ? reader.ReadByte() : -1;
  switch (code) {
    case 1:
      HandleRewardBagRow(second, reader);
      return;
    case 2:
      switch (second) {
        case 1: ShowEffectAddFailure(reader); return;
        case 2: ReadEffectList(reader); return;
        case 3: ShowUseRefusal(reader); return;
        case 4: ReadStateFlags(reader); return;
        default: break;
      }
      break;
    case 3:
      if (second == 2) {
        ShowMoveRefusal(reader);
        return;
      }
      break;
    case 4:
      if (second == 1) {
        ReadDailyGiftState(reader);
        return;
      }
      if (second == 2) {
        ShowDailyRewardResult(reader);
        return;
      }
      break;
    case 5: ShowNumberedNotice(reader); return;
    case 6: ShowSkillGain(reader); return;
    case 7: ShowKindedNotice(reader); return;
    case 8:
      switch (second) {
        case 1: ReadOwnKillValue(reader); return;
        case 2: ReadKillTopPlayers(reader); return;
        case 3: ReadKillTopSects(reader); return;
        default: break;
      }
      break;
    case 9:
      if (second == 1) {
        ShowTrainingExchange(reader);
        return;
      }
      if (second == 2) {
        OpenMallCatalogue(reader);
        return;
      }
      break;
    case 10:
      if (second == 1) {
        ShowSparInvitation(reader);
        return;
      }
      break;
    case 11:
      if (second == 1) {
        StartBattleCountdown(reader);
        return;
      }
      break;
    default:
      break;
  }
  LogIgnored(code, second);
}

// --- Reward bag (code 1) ---------------------------------------------------
// The list, the refusal of an early refresh, an entry taken. The handle
// reads on from the reader's position.
void HandleRewardBagRow(int second, TPayloadReader& reader) {
  switch (second) {
    case 1:
      if (BackHandle) BackHandle->ReceiveList(reader);
      return;
    case 2:
      Notice("还未到刷新时间");
      return;
    case 3:
      if (BackHandle) BackHandle->ReceiveTaken(reader);
      return;
    default:
      LogIgnored(1, second);
  }
}

// --- Timed effects and refusals (codes 2 and 3) ----------------------------
void ShowEffectAddFailure(TPayloadReader& reader) {
  reader.ReadByte();
  reader.ReadInt32();
}
void ReadEffectList(TPayloadReader& /*reader*/) {}
void ShowUseRefusal(TPayloadReader& reader) {
  reader.ReadWord();
  reader.ReadInt32();
  reader.ReadInt32();
}
void ReadStateFlags(TPayloadReader& reader) { reader.ReadInt32(); }
void ShowMoveRefusal(TPayloadReader& reader) { reader.ReadByte(); }

// --- Daily gift (code 4) ---------------------------------------------------
// The state (second byte 1): the word and the claim day (zero-extended) go
// to the role; while today's gift is not claimed the daily-login window
// opens, but only the first time since the role was made (the role's flag
// is set by every state message).
void ReadDailyGiftState(TPayloadReader& reader) {
  const uint16_t word = reader.ReadWord();
  const uint16_t day = reader.ReadWord();
  if (!Role) return;
  Role->DailyLoginWord = word;
  Role->DailyLoginDay = day;
  const bool claimed = (word >> 8) != 0;
  if (!claimed && Role->DayLoginFlag == 0) GlobalWindowOnce(Day_Login, "Day_Login").Show();
  Role->DayLoginFlag = 1;
}

// The claim's result (second byte 2): 0 taken, 1 refused, others nothing.
void ShowDailyRewardResult(TPayloadReader& reader) {
  switch (reader.ReadByte()) {
    case 0:
      Notice("领取每日奖励成功");
      return;
    case 1:
      Notice("领取每日奖励失败");
      return;
    default:
      return;
  }
}
