// The handlers of the own character's state messages. Each reads its
// payload through TPayloadReader; the role's operations raise
// TProtocolError at the first field the data does not hold or a value its
// field cannot take, and the dispatcher drops the rest of the message with a
// log line (what was stored before stays, as the server's order has it).
#include "handlers/role/RoleMessages.h"

#include "handlers/WorldMessages.h"

#include <algorithm>
#include <string>

#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/arts/TDru_StudyWugon.h"
#include "windows/arts/Tqo_WugonForm.h"
#include "world/map/Tqo_BodyManager.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

int64_t WideValue(const std::string& payload, size_t offset) {
  TPayloadReader r(payload);
  return r.WideInt(offset);
}

namespace {
constexpr size_t kDeathHeaderBytes = 12;  // id, item id, extra, x, y
constexpr size_t kCutBlockBytes = 50;
constexpr size_t kBagEntryBytes = 5;

}  // namespace

void OnCharacterDied(const std::string& payload) {
  // The whole message is checked before anything changes: the death
  // record, the bag record's count and entries, and the 50-byte block after
  // them that is cut out unread.
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint16_t item = r.Word(4);
  const int16_t extra = static_cast<int16_t>(r.Word(6));
  const uint16_t x = r.Word(8), y = r.Word(10);
  const uint16_t count = r.Word(kDeathHeaderBytes);
  const size_t entriesEnd = kDeathHeaderBytes + 2 + kBagEntryBytes * count;
  const std::string entries = r.Bytes(kDeathHeaderBytes, entriesEnd - kDeathHeaderBytes);
  r.Bytes(entriesEnd, kCutBlockBytes);  // removed unread; a message without it is dropped
  const std::string data = entries + r.Rest(entriesEnd + kCutBlockBytes);
  if (item != 0 && BodyManager) BodyManager->AddBody(id, static_cast<int16_t>(item), extra, x, y);
  if (!Role || id != Role->RoleId) {
    // Another character leaves the map; its corpse stays.
    if (qo_Mans) qo_Mans->RemoveMan(id);
    return;
  }
  // The own character: the bag record without the cut block is the role data.
  Role->ClearBags();
  Role->LoadRoleData(data);
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  if (MenuHandler) MenuHandler->HoverObject = nullptr;
}

void OnStudyResult(const std::string& payload) {
  TPayloadReader r(payload);
  const std::string text = std::to_string(r.Word(0)) + "@" + std::to_string(r.Word(2)) + "@" +
                           std::to_string(r.Int32(4)) + "@" + std::to_string(r.Word(8)) + "@" +
                           std::to_string(r.Word(10)) + "@";
  if (Dru_StudyWugon) {
    Dru_StudyWugon->ApplyStudyResult(text);
    return;
  }
  if (Role) Role->ApplyStudyResult(text, false);
  // The busy cursor of a study: the inner-force manual has its own.
  constexpr int32_t kStudyCursor = 15;
  constexpr uint16_t kInnerForceManual = 1007;
  if (Cursor)
    Cursor->LoadCursorFile(1, kStudyCursor, r.Word(0) == kInnerForceManual ? "cursor\\cur36_02.ani" : "cursor\\cur29_02.ani");
  StartActionTimer();  // the busy cursor runs on the scene's action timer
}

void OnIndexedValues(const std::string& payload) {
  constexpr uint8_t kCondition = 62, kArtPlace = 85;
  TPayloadReader r(payload);
  for (size_t at = 0; at < payload.size(); at += 7) {
    const uint8_t code = r.Byte(at);
    const uint8_t index = r.Byte(at + 1);
    const int64_t value = WideValue(payload, at + 2);
    // A place outside its table is ignored; the records after it still count.
    if (code == kCondition && index >= Tqo_Role::kConditions) continue;
    if (code == kArtPlace && index >= Tqo_Role::kEquippedArts) continue;
    if (Role) Role->SetIndexed(code, index, value);
  }
}

void OnTableValues(const std::string& payload) {
  TPayloadReader r(payload);
  for (size_t at = 0; at < payload.size(); at += 8) {
    const uint8_t table = r.Byte(at);
    const uint8_t entry = r.Byte(at + 1);
    const uint8_t field = r.Byte(at + 2);
    const int64_t value = WideValue(payload, at + 3);
    // An entry outside its table is ignored with its field (nothing sent).
    const int32_t entries = table == 100 ? Tqo_Role::kBasicSkills
                            : table == 181 ? Tqo_Role::kArts
                            : table == 190 ? Tqo_Role::kWorkSkills
                                           : 256;
    if (entry >= entries) continue;
    if (Role) Role->SetSkillValue(table, entry, value, field);
  }
}

void OnSkillTable(const std::string& payload) {
  // Whole records of skill id, level and experience fill the table from its
  // first entry; the records past its end are ignored.
  constexpr size_t kRecordBytes = 8;
  TPayloadReader r(payload);
  const size_t count = std::min<size_t>(payload.size() / kRecordBytes, Tqo_Role::kArts);
  if (!Role) return;
  Role->Arts.fill(TArt{});
  for (size_t i = 0; i < count; ++i) {
    TArt& a = Role->Arts[i];
    a.SkillId = r.Word(i * kRecordBytes);
    a.Level = r.Word(i * kRecordBytes + 2);
    a.Exp = r.Int32(i * kRecordBytes + 4);
  }
  Role->ArtCount = static_cast<uint8_t>(count);
}

void OnSkillSwitched(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t slot = r.Byte(0);
  const int16_t skill = static_cast<int16_t>(r.Word(1));
  if (!Role) return;
  if (slot < Tqo_Role::kEquippedArts) {
    if (Role->EquippedArts[slot] == skill) Notice("武功切换失败, 请稍候再试");
    Role->EquippedArts[slot] = skill;
    if (WugonForm) WugonForm->RefreshSkills();
  } else {
    // A slot outside the table stores nothing; the answer still ends a
    // battle's wait for a hot-key skill (a sect hot key asks with slot 16).
    WriteErrorLog("skill switch: slot " + std::to_string(slot) + " is outside the equipped arts; nothing stored");
  }
  if (VH_Fight) VH_Fight->AssignSkillsToButtons();
}

void OnAttributes(const std::string& payload) {
  TPayloadReader r(payload);
  for (size_t at = 0; at < payload.size(); at += 6) {
    const uint8_t code = r.Byte(at);
    const int64_t value = WideValue(payload, at + 1);
    if (Role) Role->SetAttribute(code, value);
  }
}

namespace {
constexpr uint16_t kSectToken = 58137;
constexpr int32_t kSectTokenSlots = 4;

// The own character belongs to no sect any more: its record, the role and
// the sect table forget it.
void ClearOwnSect() {
  if (Tqo_Player* own = OwnPlayer()) {
    own->SectId = 0;
    SetPlayerSectName(*own, std::string());
    SetPlayerSectTitle(*own, std::string());
  }
  if (Role) Role->OwnSectFlag = 0;
  if (FactionManager) FactionManager->OwnSectState = {};
}

void ClearOwnSectMark() {
  if (FactionManager) FactionManager->OwnSectState = {};
}

void RemoveSectTokens() {
  if (Role) Role->RemoveItemsInState(kSectToken, Tqo_Role::kNormal, kSectTokenSlots);
}

void RemoveSectItems() {
  if (StageCtrl) StageCtrl->RemoveSectItems();
}
}  // namespace

void OnLeaveSect(const std::string& payload) {
  switch (TPayloadReader(payload).Byte(0)) {
    case 1:
      RemoveSectTokens();
      Notice("你已经脱离门派");
      RemoveSectItems();
      if (Role) Role->ScaleArts(1, 2);
      ClearOwnSect();
      break;
    case 2:
      Notice("无法背叛门派");
      break;
    case 3:
      if (Role) Role->ScaleArts(4, 5);
      ClearOwnSectMark();
      break;
    case 4:
      if (Role) Role->ScaleArts(1, 2);
      ClearOwnSectMark();
      RemoveSectItems();
      Notice("你已经脱离门派");
      break;
    case 5:
      RemoveSectTokens();
      Notice("你已经脱离门派");
      RemoveSectItems();
      ClearOwnSect();
      break;
    default:
      break;
  }
}

void OnSkillRecord(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t id = r.Word(0);
  const uint16_t level = r.Word(2);
  const int32_t exp = r.Int32(4);
  if (Role) Role->SetArt(id, level, exp);
}

void OnMainValues(const std::string& payload) {
  if (Role) Role->LoadRoleAttributes(payload);
}

void OnArtLearned(const std::string& payload) {
  constexpr uint16_t kPointsOfALearnedArt = 65200;
  TPayloadReader r(payload);
  const uint16_t art = r.Word(1);
  const uint16_t value = r.Word(3);
  if (!Role) return;
  Role->AddToArt(art, value, 0);
  Role->LearningPoints = Role->LearningPoints > kPointsOfALearnedArt
                             ? static_cast<uint16_t>(Role->LearningPoints - kPointsOfALearnedArt)
                             : 0;
}

void OnArtsScaled(const std::string& /*payload*/) {
  if (Role) Role->ScaleArts(4, 5);
}
