#pragma once
// The window targets' world without a kept stage: a data folder with the
// two bitmap fonts (made once), and the windows' world made for each input
// (the standard dialogs, the fonts, the options, the connection's queues
// and the message sender, the scene with its world and the own character,
// the chat log and the command panel), ended with the stage and surface
// lifetimes.
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "platform/Clock.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/FontWriter.h"
#include "ui/StageWindows.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

// The target's data folder (named after `name`) with the small and large
// bitmap fonts loaded from it, and `clock` installed; returns the folder,
// without its closing slash.
inline std::string MakeFuzzFontFolder(const char* name, testkit::FakeClock& clock) {
  std::string dir = MakeFuzzDataFolder(name);  // removed at exit
  dir.pop_back();
  testkit::BitmapFontWriter fonts;
  fonts.SetStripedDots(1, 1, 3);
  fonts.Write(dir + "/s.fnt", dir + "/l.fnt");
  LoadChineseFonts(dir + "/s.fnt", dir + "/l.fnt");
  SetDataFolders(dir + "/");
  platform::SetClock(&clock);
  return dir;
}

// One input's windows' world, the own character `ownId`.
inline void MakeFuzzWindowWorld(int32_t ownId) {
  CreateStandardDialogs();
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = ownId;
  qo_Mans->MyRole->SetId(ownId);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(CommandForm, "CommandForm", false);
}
