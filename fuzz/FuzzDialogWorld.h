#pragma once
// The windows' world of a fuzz target, made once after MakeFuzzWorld: the
// menu picture cache, the standard dialogs, the options (their defaults),
// the connection's queues and the message sender, the session and the
// scene with its world, the own character `ownId` as the session's, the
// role's and the own map character's id.
#include <cstdint>

#include "core/Lifetime.h"
#include "media/Tqo_CachePicDB.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "windows/StandardDialogs.h"
#include "world/Tqo_Man.h"
#include "world/Tqo_ManManager.h"
#include "world/Tqo_Role.h"

inline void MakeFuzzDialogWorld(int32_t ownId) {
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = ownId;
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = ownId;
  qo_Mans->MyRole->SetId(ownId);
}
