// The handlers of the own character's placement on a map, the overnight
// rest, the world map's marks and the server's answers to the map events
// that wait for it. Each reads the fields it needs before it changes
// anything, so a message cut short is dropped whole.
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TFal_MapForm.h"
#include "windows/travel/TZil_MapForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace {

void SetActionMode(bool on) {
  if (Cursor) Cursor->SetActionMode(on);
}

void PopSceneEffect() {
  if (SceneCtrl) SceneCtrl->PopEffect();
}

}  // namespace

void OnCharacterPlaced(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t id = r.Int32(0);
  const uint16_t map = r.Word(4), x = r.Word(6), y = r.Word(8);
  const uint8_t facing = r.Byte(10);
  const bool own = IsOwnRoleId(id);
  if (own && SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode) SceneCtrl->ReturnFromBattle();
  if (Tqo_Man* man = ManOfId(id)) {
    if (own) man->EndTeleportWhenPlaced();
    man->PlaceAt(x, y, facing);
    man->SetMapNo(map);
  }
  if (!own) return;
  if (MsgSender) MsgSender->ResetWalkTarget();
  if (SceneCtrl) SceneCtrl->ChangeScene(map);  // which cancels the pending actions
  if (MenuHandler) {
    MenuHandler->HoverObject = nullptr;
    MenuHandler->SceneChangeTime = GameClockMs();
  }
}

void OnRest(const std::string& payload) {
  constexpr uint8_t kNight = 1, kWake = 2, kFailed = 2;
  constexpr int32_t kRestCursor = 15;
  TPayloadReader r(payload);
  const uint8_t kind = r.Byte(0);
  const uint8_t result = r.Byte(1);
  if (kind == kNight) {
    if (result == kFailed) {
      Notice("休息失败");
      PopSceneEffect();
      return;
    }
    Notice("过夜休息...");
    if (SceneCtrl) SceneCtrl->RestStartTime = static_cast<uint32_t>(GameClockMs());
    Resting = 1;
    RestRecovering = 1;
    if (Cursor) {
      Cursor->LoadCursorFile(1, kRestCursor, "cursor\\cur40_02.ani");
      Cursor->SetKind(kRestCursor);
    }
    SetActionMode(true);
    if (ControlForm && ControlForm->Visible && ControlForm->ChatEditor && MenuHandler)
      MenuHandler->SetFocus(ControlForm->ChatEditor);
    return;
  }
  if (kind != kWake) return;
  // The money follows the result; a message without it leaves none.
  const uint32_t money = r.Has(2, 4) ? static_cast<uint32_t>(r.Int32(2)) : 0;
  if (Role) Role->Money = money;
  if (result == kFailed) {
    Notice("休息失败");
    SetActionMode(false);
    PopSceneEffect();
    return;
  }
  if (Role) {
    Role->Essence = Role->MaxEssence;
    Role->Spirit = Role->MaxSpirit;
    Role->Qi = Role->MaxQi;
    Role->InnerForce = Role->MaxInnerForce;
  }
  SetActionMode(false);
  Notice("结束休息,你感到精神饱满.");
  Resting = Resting ? 0 : 1;
  PopSceneEffect();
}

void OnMapMarks(const std::string& payload) {
  TPayloadReader r(payload);
  std::vector<std::array<uint16_t, 3>> marks;
  r.ForEachRecord(0, 6, [&](const TPayloadReader& rec) {
    if (marks.size() < static_cast<size_t>(TZil_MapForm::kMaxMarks)) marks.push_back({rec.Word(0), rec.Word(2), rec.Word(4)});
  });
  if (!Zil_MapForm) return;
  Zil_MapForm->MarkCount = static_cast<int32_t>(marks.size());
  for (size_t i = 0; i < marks.size(); ++i) Zil_MapForm->Marks[i] = marks[i];
  if (Fal_MapForm) Fal_MapForm->PlaceMarks();
}

void OnEventResult(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t result = r.Byte(0);
  if (!SceneCtrl) return;
  if (result == 1) SceneCtrl->RunDecisionResult(1);
  else if (result == 2 || result == 3) SceneCtrl->RunDecisionResult(0);
}

// The server's decision on the event the client sent: a 32-bit event index,
// then the chosen 16-bit effect ids (an odd last byte is ignored). Fewer
// than four bytes is a malformed message and changes nothing.
void OnEventDecision(const std::string& payload) {
  TPayloadReader r(payload);
  const uint32_t event = static_cast<uint32_t>(r.Int32(0));
  if (Zil_Event) Zil_Event->OnDecisionReply(event, payload.substr(4));
}
