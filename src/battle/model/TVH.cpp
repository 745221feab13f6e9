#include "battle/model/TVH.h"

#include <algorithm>
#include <cstring>

#include "battle/model/BattleScreenHooks.h"
#include "battle/model/TVH_Fight.h"
#include "core/FileLog.h"
#include "core/Lifetime.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapDecorations.h"
#include "scene/Tqo_SceneCtrl.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/TROV_PureShow.h"
#include "world/Tqo_Role.h"

TVH* VH = nullptr;
TBattleScreenHooks BattleScreenHooks;

namespace {
constexpr size_t kRandomRowBytes = 256;
constexpr const char* kRandomTableFile = "FightDat\\RandomTab.Dat";
}  // namespace

void TVH::LoadRandomTable() {
  std::string path = platform::JoinPath(dataFolder, kRandomTableFile);
  if (!platform::FileExists(path)) return;
  std::string bytes;
  bool read = platform::ReadWholeFile(path, bytes);
  size_t rows = std::min(bytes.size() / kRandomRowBytes, randomTable.size() / kRandomRowBytes);
  std::memcpy(randomTable.data(), bytes.data(), rows * kRandomRowBytes);
  if (!read || bytes.size() % kRandomRowBytes != 0) {
    WriteErrorLog(std::string(kRandomTableFile) + " is damaged: " + std::to_string(bytes.size()) + " bytes");
    platform::host().MessageBox("RandomTab.Dat Error", "", platform::MsgButtons::Ok);
  }
}

TVH::TVH() = default;
TVH::~TVH() = default;

void TVH::UpdateBattleEffects() {}

void BattleDrawFrame() {
  if (mek_MovingPic) mek_MovingPic->Draw();
}

void BattleTalkFrame(TVH& /*vh*/) {}

bool TVH::InBattle() const { return VH_Fight != nullptr; }

void TVH::EnterBattle() {
  constexpr uint8_t kSectCompetition = 10;
  CreateGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  // A running teleport effect of the own character ends with the battle.
  if (qo_Mans && qo_Mans->MyRole && qo_Mans->MyRole->TeleportOn) qo_Mans->MyRole->SetTeleportEffect(0, 0);
  if (MsgSender) MsgSender->SendDismount();
  if (warKind == kSectCompetition && Role) Role->DropForeignEquippedArts();
}

void TVH::LeaveBattle() {
  FreeGlobal(&VH_Fight);
  TROV_PureShow::Release();
  // The fog belongs to the battle it drifts over.
  FreeGlobal(&mek_MovingPic);
  if (SceneCtrl) SceneCtrl->FightRequestPending = 0;
}

void RequestGmWatch(int32_t sub, int32_t value) {
  if (!MsgSender) return;
  if (sub >= 0 && sub <= 3 && VH) VH->WatchSlots[sub] = 0;
  MsgSender->SendGmWatch(sub, value);
}
