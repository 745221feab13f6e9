#include "CommandTestSupport.h"

#include <set>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/MapMouse.h"
#include "support/PatternFonts.h"
#include "support/ScreenInput.h"
#include "support/WindowFrame.h"
#include "testkit/MapSprites.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/RequestNotation.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "windows/controlbar/Tqo_SysForm.h"
#include "world/CommandTables.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/TMapClick.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace command_test {

namespace {

struct Picture {
  const char* name;
  int32_t width;
  int32_t height;
  uint16_t colour;
};

const Picture kPictures[] = {
    {"frm001", 523, 458, 0x18C3}, {"sys001", 523, 458, 0x18C4}, {"ash004", 300, 400, 0x18C5},
    {"add007", 254, 300, 0x18C6}, {"yes001", 144, 20, 0x0400},  {"yes002", 144, 20, 0x8000},
    {"yes003", 140, 32, 0x1082},  {"crt007", 2, 22, 0xFFFF},    {"cls002", 32, 16, 0x7BEF},
    {"scr001", 26, 18, 0x4208},   {"scr002", 26, 18, 0x4208},   {"scr003", 26, 20, 0x8410},
    {"yu036", 396, 61, 0x07E0},   {"yu037", 396, 61, 0x07E1},   {"yu038", 396, 61, 0x07E2},
    {"yu039", 396, 61, 0x07E3},   {"yu040", 396, 65, 0x07E4},   {"yu031", 396, 61, 0x07E0},
    {"yu032", 396, 61, 0x07E1},   {"yu033", 396, 61, 0x07E2},   {"yu034", 396, 61, 0x07E3},
    {"yu035", 396, 65, 0x07E4},   {"yu013", 216, 24, 0x001F},   {"yu012", 40, 40, 0x0010},
    {"tab005", 168, 20, 0x3333},  {"tab006", 168, 20, 0x3333},  {"tab007", 168, 20, 0x3333},
    {"tab008", 168, 20, 0x3333},  {"tab009", 168, 20, 0x3333},  {"tab021", 168, 20, 0x3333},
    {"tab005s", 168, 20, 0x3333}, {"tab006s", 168, 20, 0x3333}, {"tab007s", 168, 20, 0x3333},
    {"tab008s", 168, 20, 0x3333}, {"tab009s", 168, 20, 0x3333}, {"tab021s", 168, 20, 0x3333},
    {"add031s", 420, 30, 0x2222}, {"sys002", 420, 30, 0x2223},
    // The child functions menu's header strip and entry button (its frame
    // "lote04" stays out: the help window's tests see the bare frame).
    {"Life01", 323, 34, 0x4A49},  {"Child01", 93, 42, 0x6B4D},
    // The organisation rules window's edit buttons: a filled and an empty rule.
    {"org014", 144, 20, 0x5A01},  {"org015", 144, 20, 0x5A02},
};

// The menu archive every world reads: its pictures encoded once per process,
// the archive written into each world's own folder.
const testkit::MrgWriter& MenuArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    std::set<std::string> added;
    for (const Picture& p : kPictures) {
      added.insert(p.name);
      EXPECT_TRUE(a.Add(p.name, testkit::EncodePlainPic(p.width, p.height,
                                                        std::vector<uint16_t>(static_cast<size_t>(p.width * p.height),
                                                                              p.colour))));
    }
    // Every command icon: three frames of 36 x 36.
    for (int32_t tab = 1; tab <= 6; ++tab)
      for (int32_t position = 0; position < CommandPositions(tab); ++position) {
        const std::string name(CommandPictureName(tab, position));
        if (name.empty() || !added.insert(name).second) continue;
        EXPECT_TRUE(a.Add(name, testkit::EncodePlainPic(108, 36, std::vector<uint16_t>(108 * 36, 0x2945))));
      }
    return a;
  }();
  return archive;
}

}  // namespace

CommandWorld::CommandWorld() {
  testing_support::ResetHeadlessHost();
  SetDataFolders(data_.Path() + "/");
  data_.Write("prlfile/keep", "");
  data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader());
  EXPECT_TRUE(MenuArchive().Write(data_.File("pic/menu.mrg")));
  EXPECT_TRUE(testing_support::WritePatternFonts(data_.File("font/s.fnt"), data_.File("font/l.fnt")));
  EXPECT_TRUE(LoadChineseFonts(data_.File("font/s.fnt"), data_.File("font/l.fnt")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);

  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  SceneCtrl->MapNumber = kHomeMap;
  Role->RoleId = kOwnId;
  Own().SetId(kOwnId);
  Own().SetMapNo(kHomeMap);
  CreateGlobalWindow(ControlForm, "ControlForm", true);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(NoteForm, "NoteForm", true);
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  CreateGlobalWindow(SysForm, "SysForm", false);
}

void CommandWorld::AddPictures(std::initializer_list<TPlainPicture> pictures) {
  testkit::MrgWriter archive;
  for (const TPlainPicture& p : pictures)
    EXPECT_TRUE(archive.Add(p.Name, testkit::EncodePlainPic(p.Width, p.Height,
                                                          std::vector<uint16_t>(static_cast<size_t>(p.Width * p.Height),
                                                                                p.Colour))));
  EXPECT_TRUE(archive.Write(data_.File("pic/menu3.mrg")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
}

CommandWorld::~CommandWorld() {
  if (mapClick_) StageHooks.InGameStage.Clear();
  EndAllLifetimes();
  SetDataFolders("");
}

void CommandWorld::Frame() {
  testing_support::WindowsFrame(frame_);
  MenuHandler->ProcessDeferred();
}

void CommandWorld::MoveTo(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  Frame();
}

std::vector<std::string> CommandWorld::TakeRequests() { return testing_support::TakeQueuedRequests(); }

std::string CommandWorld::Request(const std::string& notation) {
  testkit::NotationContext context;
  return testkit::EncodeRequest(notation, context);
}

std::vector<std::string> CommandWorld::TakeNotices() {
  std::vector<std::string> out;
  const size_t count = NoteLog->SystemMessages.size();
  if (noticesSeen_ > count) noticesSeen_ = 0;
  for (size_t i = noticesSeen_; i < count; ++i) out.push_back(NoteLog->SystemMessages[i].Text);
  noticesSeen_ = count;
  return out;
}

Tqo_Man& CommandWorld::Own() { return *qo_Mans->MyRole; }

Tqo_Man& CommandWorld::AddMan(int32_t id, int32_t x, int32_t y, const std::string& name) {
  const int32_t index = qo_Mans->IndexOfId(id);
  Tqo_Man& man = *qo_Mans->ManAt(index >= 0 ? index : qo_Mans->AddMan(id));
  man.SetMapNo(Own().MapNo);
  man.PlaceAt(x, y, 4);
  if (!name.empty()) {
    const int32_t slot = PlayerManager->IndexOfId(id) >= 0 ? PlayerManager->IndexOfId(id) : PlayerManager->AddPlayer(id);
    SetPlayerName(*PlayerManager->PlayerAt(slot), name);
  }
  return man;
}

int CommandWorld::LitPixels(int32_t left, int32_t top, int32_t width, int32_t height) const {
  int lit = 0;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) lit += frame_.Pixel(x, y) != 0;
  return lit;
}

void CommandWorld::EnterMap() {
  if (mapClick_) return;
  std::string error;
  EXPECT_TRUE(testkit::WriteMapSprites(data_.Path(), error)) << error;
  if (!Mainrole) CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
  // A map press reaches the map only in the game stage, and not in the
  // first moments after a scene change.
  StageHooks.InGameStage.Set([] { return true; });
  if (!MapClick) CreateGlobal(StageLifetime(), MapClick, "MapClick");  // the world's, when it made one
  mapClick_ = MapClick;
  MenuHandler->SceneChangeTime = static_cast<uint32_t>(GameTickMs()) - 100000;
}

TPoint CommandWorld::FigurePointOf(Tqo_Man& man) {
  EXPECT_NE(man.Player, nullptr) << "a character without a player record shows no figure";
  if (man.PlayerBattleLook() == 0) man.SetPlayerBattleLook(1);
  const TPoint feet = testing_support::ScreenPointOfMap(man.X(), man.Y());
  return {feet.X, feet.Y - 40};
}

void CommandWorld::MapFrameAt(int32_t sx, int32_t sy) {
  EnterMap();
  testing_support::MapFrameWithMouseAt(sx, sy, frame_);
  MenuHandler->ProcessDeferred();
}

TPoint CommandWorld::HoverFigure(Tqo_Man& man) {
  const TPoint p = FigurePointOf(man);
  MapFrameAt(p.X, p.Y);
  EXPECT_EQ(MenuHandler->HoverObject, static_cast<Tqo_HoverObject*>(&man)) << "the mouse on " << man.Id;
  return p;
}

namespace {
// The option "显示人名": the map's name pass draws the names.
constexpr int kShowNamesOption = 5;
}  // namespace

TPoint CommandWorld::NameLabelOf(const Tqo_NPC& npc) const { return testing_support::NpcNamePoint(npc); }

void CommandWorld::PressObjectAt(TPoint at, Tqo_HoverObject& object) {
  MapFrameAt(at.X, at.Y);
  EXPECT_EQ(MenuHandler->HoverObject, &object) << "the mouse at " << at.X << ", " << at.Y;
  PressMapAt(at.X, at.Y);
}

void CommandWorld::PressFigure(Tqo_Man& man) {
  const TPoint p = HoverFigure(man);
  PressMapAt(p.X, p.Y);
}

void CommandWorld::PressNpc(Tqo_NPC& npc) {
  GameSet->OptionSwitches[kShowNamesOption - 1] = 1;
  PressObjectAt(NameLabelOf(npc), npc);
}

void CommandWorld::PressHoveredByHand(Tqo_HoverObject* object, int32_t sx, int32_t sy, uint8_t button) {
  MenuHandler->HoverObject = object;
  PressMapAt(sx, sy, button);
  MenuHandler->HoverObject = nullptr;
}

void CommandWorld::PressGround(int32_t sx, int32_t sy) {
  MapFrameAt(sx, sy);
  EXPECT_EQ(MenuHandler->HoverObject, nullptr) << "bare ground at " << sx << ", " << sy;
  PressMapAt(sx, sy);
}

void CommandWorld::PressGroundAtMapPoint(TPoint p) {
  EnterMap();
  MapCtrl->ViewLeft = p.X - 400;
  MapCtrl->ViewTop = p.Y - 300;
  const TPoint at = testing_support::ScreenPointOfMap(p.X, p.Y);
  PressGround(at.X, at.Y);
}

void CommandWorld::PressMapAt(int32_t sx, int32_t sy, uint8_t button) {
  EnterMap();
  MenuHandler->MouseMove(0, sx, sy);
  testing_support::PressAndReleaseWhereHovered(sx, sy, button);
}

}  // namespace command_test
