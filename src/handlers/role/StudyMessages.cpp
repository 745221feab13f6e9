// The own character's study and training results and energy maxima (99,
// 111, 112), the top-ten board (57), two shared lists (115, 121), the
// fight mark (126) and intimidation (127), which can start a fight. The
// study result (104) is with the role's messages. A field past the end of
// the payload ends the handler there.
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/social/TDru_TenBoard.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/role/RoleRequests.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// The animated busy cursor of a study or training, with the scene
// controller's action timer started.
void StudyMessagesBusyCursor(int32_t slot, const char* file) {
  if (Cursor) Cursor->LoadCursorFile(1, slot, file);
  StartActionTimer();
}

}  // namespace

void StartActionTimer() {
  if (!SceneCtrl) return;
  SceneCtrl->ActionStartTime = GameClockMs();
  SceneCtrl->ActionRunning = 1;
}

void OnTopTenBoard(const std::string& payload) {
  TPayloadReader r(payload);
  if (Dru_TenBoard) return;  // a board is open: the message is ignored
  const uint8_t code = r.ReadByte();
  if (!TDru_TenBoard::HasTitle(code)) {
    WriteErrorLog("top-ten board: code " + std::to_string(code) + " has no title, no window shown");
    return;
  }
  std::array<TTenBoardEntry, 10> entries;
  for (TTenBoardEntry& e : entries) {
    if (r.Position() >= payload.size()) break;
    e.Name = r.ReadShortText();
    if (r.Position() < payload.size()) e.Value = r.Int64(r.Position());  // 1-7 bytes left: a protocol error
    r.Seek(std::min(payload.size(), r.Position() + 8));
  }
  CreateGlobalWindow(Dru_TenBoard, "Dru_TenBoard", false, code);
  Dru_TenBoard->Entries = entries;
  Dru_TenBoard->Show();
}

void OnEnergyMaxima(const std::string& payload) {
  TPayloadReader r(payload);
  const uint16_t stamina = r.Word(0);
  const int32_t qi = r.Int32(2);
  const uint16_t spirit = r.Word(6);
  const uint8_t flag = r.Byte(8);
  if (!Role) return;
  Role->MaxEssence = stamina;
  Role->MaxQi = qi;
  Role->MaxSpirit = spirit;
  Role->RecommendationFlag = flag;
}

void OnInnerPower(const std::string& payload) {
  constexpr int32_t kEquipPlace = 4;
  TPayloadReader r(payload);
  const int32_t qi = r.Int32(0);
  const int32_t inner = r.Int32(4);
  const int32_t attr28 = r.Int32(8);
  const bool hasItem = payload.size() >= 13;
  const uint16_t item = hasItem ? r.Word(12) : 0;  // a 13th byte alone is a protocol error
  if (Role) {
    Role->Qi = qi;
    Role->InnerForce = inner;
    Role->MaxInnerForce = attr28;
    if (hasItem) Role->Equipment[kEquipPlace].ItemId = item;
  }
  Notice("内力:" + std::to_string(inner));
  StudyMessagesBusyCursor(15, "cursor\\cur33_02.ani");
}

void OnTrainingResult(const std::string& payload) {
  constexpr uint16_t kFirstBasic = 8001, kLastBasic = 8015, kJadeMaidenManual = 2501;
  TPayloadReader r(payload);
  const uint16_t points = r.Word(0);
  const uint16_t stamina = r.Word(2);
  const uint16_t skill = r.Word(4);
  const uint16_t level = r.Word(6);
  const int32_t proficiency = r.Int32(8);
  if (!Role) return;
  Role->LearningPoints = points;
  Role->Essence = stamina;
  if (Dru_DrillWugon) Dru_DrillWugon->UpdateProgress(skill, level, proficiency);
  if (skill >= kFirstBasic && skill <= kLastBasic) {
    TBasicSkill& basic = Role->BasicSkills[static_cast<size_t>(skill - kFirstBasic)];
    basic.Level = level;
    basic.Exp = proficiency;
  } else {
    for (TArt& art : Role->Arts)
      if (art.SkillId == skill) {
        art.Level = level;
        art.Exp = proficiency;
        break;
      }
  }
  if (skill == kJadeMaidenManual) {
    Notice("修练玉女心经等级：" + std::to_string(level) + "，熟练度：" + std::to_string(proficiency));
    return;
  }
  if (!Dru_DrillWugon) return;
  if (Dru_DrillWugon->Idle == 0 && !(Cursor && Cursor->ToolMode == 1) && Cursor) Cursor->LoadCursorFile(1, 45, "cursor\\cur36_02.ani");
  StartActionTimer();
}

void OnBountyList(const std::string& payload) { FillListWindow(115, 0, payload); }
void OnGmOnlineList(const std::string& payload) { FillListWindow(121, 0, payload); }

void OnFightMark(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  if (!qo_Mans) return;
  if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id))) man->ShowBattleMark();
}

void OnIntimidate(const std::string& payload) {
  TPayloadReader r(payload);
  if (r.Byte(0) == 1) {
    const uint16_t stamina = r.Word(1);
    const uint16_t spirit = r.Word(3);
    if (Role) {
      Role->Essence = stamina;
      Role->Spirit = spirit;
    }
    if (payload.size() > 5) Notice("威吓成功");
    // Record by record: a cut record ends the handling, the items before it
    // are in the bags already.
    for (size_t at = 5; at < payload.size(); at += 5) {
      const uint16_t item = r.Word(at);
      const int16_t extra = static_cast<int16_t>(r.Word(at + 2));
      const uint8_t key = r.Byte(at + 4);
      if (Role) Role->AddItem(item, extra, Tqo_Role::kNormal, key);
      const uint16_t place = ItemTable ? ItemIndexOf(item) : 0;
      if (place) Notice(CutTextAt("已获得" + ItemTable[place].Name(), 70));
    }
    return;
  }
  Notice("威吓失败");
  if (Cursor) Cursor->Reset();
  constexpr int32_t kLowestFightNpc = 10000;
  const int32_t npc = CommandForm ? CommandForm->PendingNpcId : 0;
  const int32_t number = CommandForm ? CommandForm->PendingNpcNumber : 0;
  if (npc < kLowestFightNpc || !SceneCtrl) return;
  if (Tqo_Man* own = OwnMan()) own->StopWalking();
  int32_t opponent = npc;
  SceneCtrl->PrepareBattleRequest(opponent, 1, 0, 0, 0, 1);
  const Tqo_SceneCtrl::TBattleRequest& b = SceneCtrl->BattleRequest;
  if (MsgSender)
    SendFightRequest(opponent, b.Side, b.Field, b.OpponentKind, b.FlagB, b.FlagC, b.Purpose, npc, number, 0, 0,
                     OwnRoleId());
}
