#include "SessionTestSupport.h"

#include "session/TGameSession.h"
#include "windows/chat/Tqo_NoteForm.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "media/DataFolders.h"
#include "media/Tmainrole.h"
#include "media/Tqo_DXSurItemDB.h"
#include "media/SharedPictures.h"
#include "media/Tqo_CachePicDB.h"
#include "net/TPing.h"
#include "net/Tqo_Commute.h"
#include "net/WireTables.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/TcpSocket.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "shell/ClientMain.h"
#include "shell/TForm1.h"
#include "shell/Tqo_StageCtrl.h"
#include "shell/TransferReconnect.h"
#include "support/ScreenInput.h"
#include "testkit/GroundPictures.h"
#include "testkit/MapSprites.h"
#include "testkit/MrgWriter.h"
#include "testkit/RequestNotation.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/StagePictures.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/assistant/TForm3.h"
#include "windows/items/Tqo_ItemForm.h"
#include "windows/items/Tqo_ItemImage.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/PlugInEnabled.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/items/ItemTable.h"
#include "world/map/TMapClick.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/role/Tqo_Role.h"

namespace session_test {

const std::vector<std::string>& ChecksumFileNames() {
  static const std::vector<std::string> names = {
      "pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg", "Dat\\NPc3.Dat",  "Dat\\Item3.Dat",   "Dat\\Cmpnent.Dat",
      "FightDat\\RandomTab.Dat", "rol\\beh.mrg", "rol\\Lim.mrg", "rol\\Rol.mrg", "rol\\Sce.mrg",
      "rol\\Tlk.mrg",     "Dat\\NPc4.Dat",   "Dat\\Item4.Dat",  "pic\\EvtMrg3.Mrg", "pic\\NpcMrg3.Mrg",
      "Dat\\Effect.dat",  "Dat\\PlugIn_MoveMap.dat"};
  return names;
}

SessionWorld::SessionWorld(bool checksumFiles) {
  testing_support::ResetHeadlessHost();
  SetDataFolders(data_.Path());
  if (checksumFiles) {
    int i = 0;
    for (const std::string& name : ChecksumFileNames()) data_.Write(name, std::string(10 + i++, 'a'));
  }
  // The scene map the world entry enters (1001) is an open field of
  // 4800 x 3600 pixels.
  testkit::SceneMapEntry open;
  open.WidthPx = 4800;
  open.HeightPx = 3600;
  open.Cols = 240;
  open.Rows = 180;
  testkit::MrgWriter maps;
  maps.Add("1001", testkit::EncodeSceneMap(open));
  data_.Write("dat/WSG.dat", maps.Build());
  SetProgramStartTime();
  SetProgramRandomHook([](int32_t) { return 0; });
  MarkerRow = MarkerColumn = 0;
  SessionCheckByte = 0;
  CreateSharedPictures();
  CreateForm1();
  CreateStandardDialogs();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  CreateGlobal(ProgramLifetime(), Ping, "Ping");
  CreateGlobal(ProgramLifetime(), Form3, "Form3");
  CreateGlobal(ProgramLifetime(), StageCtrl, "StageCtrl");
}

SessionWorld::~SessionWorld() {
  // The program's end: the stage controller with its stage, then the rest.
  FinalizeProgramUnits();
  PlugInEnabled = 0;
  MarkerRow = MarkerColumn = 0;
  SessionCheckByte = 0;
  SetProgramRandomHook(nullptr);
  SetItemPictureResolver(nullptr);
}

Tqo_StageCtrl& SessionWorld::Stage() { return *StageCtrl; }

uint32_t SessionWorld::GameClock() const { return static_cast<uint32_t>(GameTickMs()); }

void SessionWorld::Tick() {
  TransferReconnectTick();
  StageCtrl->Tick();
}

void SessionWorld::PumpInput() {
  platform::InputEvent e;
  while (platform::host().PollEvent(e)) Form1->WndProc(e);
}

void SessionWorld::TickAfter(int64_t ms) {
  Advance(ms);
  Tick();
}

void SessionWorld::LoopbackStep(int64_t ms, const std::function<void()>& between) {
  TickAfter(ms);
  platform::PollSockets(2);
  if (between) between();
  platform::PollSockets(2);
  Tick();
}

bool SessionWorld::StepUntil(const std::function<bool()>& done, int64_t ms, const std::function<void()>& between) {
  for (int i = 0; i < 400 && !done(); ++i) LoopbackStep(ms, between);
  return done();
}

void SessionWorld::LoginAtLoopback(int port) {
  Tqo_StageCtrl& stage = Stage();
  stage.LeaveStage();
  Session->ServerHost = "127.0.0.1";
  Session->ServerPort = port;
  stage.ConnectAndLogin("player", "secret1");
}

void SessionWorld::EnterGame() {
  Tqo_StageCtrl& s = *StageCtrl;
  if (s.CurrentStage == Tqo_StageCtrl::kNewsStage) s.LeaveStage();
  Session->OwnId = 5000;
  s.NextStage = Tqo_StageCtrl::kGameStage;
  s.EnteringGame = true;
  s.DispatchMessage(30, EnterWorldPayload(36000, 5000, "own", 1001));
  // The map counts as ready (the tests of the scene-ready message send it
  // themselves).
  if (SceneCtrl) SceneCtrl->EndSceneChange();
}

void SessionWorld::EnsureInGame() {
  Tqo_StageCtrl& s = *StageCtrl;
  if (s.CurrentStage == Tqo_StageCtrl::kGameStage && SceneCtrl) return;
  s.NextStage = Tqo_StageCtrl::kGameStage;
  s.LeaveStage();
  if (!MsgSender) CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
}

std::vector<std::string> SessionWorld::TakeQueued() {
  std::vector<std::string> out(Commute->PriorityQueue.begin(), Commute->PriorityQueue.end());
  out.insert(out.end(), Commute->NormalQueue.begin(), Commute->NormalQueue.end());
  Commute->PriorityQueue.clear();
  Commute->NormalQueue.clear();
  return out;
}

std::vector<std::string> SessionWorld::TakeQueuedHex() {
  std::vector<std::string> hex;
  for (const std::string& r : TakeQueued()) hex.push_back(testing_support::ToHex(r));
  return hex;
}

std::vector<std::string> ExpectedHex(const std::string& notation, const std::string& links) {
  testkit::NotationContext context;
  context.links = links;
  std::vector<std::string> hex;
  for (const std::string& r : testkit::EncodeRequests(notation, context)) hex.push_back(testing_support::ToHex(r));
  return hex;
}

std::string EnterWorldPayload(int32_t clock, int32_t id, const std::string& name, uint16_t map) {
  std::string identity(50, '\0');
  identity.replace(0, 4, Int32ToBytes(static_cast<uint32_t>(id)));
  identity[4] = static_cast<char>(name.size());
  identity.replace(5, name.size(), name);
  identity.replace(38, 2, Int16ToBytes(map));
  return Int32ToBytes(static_cast<uint32_t>(clock)) + Int16ToBytes(0) + std::string(45, 'r') + identity + "tail";
}

std::string LoginAcceptedPayload(uint32_t seed, const std::string& role, int32_t ownId, int classByte) {
  std::string p(1, '\x01');
  p += Int32ToBytes(seed);
  p.push_back(static_cast<char>(role.size()));
  p += role;
  p += std::string(1, '\x03') + "abc";                  // login text
  p += testing_support::Bytes({1, 2, 3, 4, 5, 6, 7});  // seven bytes
  p += Int32ToBytes(static_cast<uint32_t>(ownId));
  p.push_back('\0');
  if (classByte >= 0) p.push_back(static_cast<char>(classByte));
  return p;
}

bool NoticeQueued(const std::string& text) {
  if (!NoteLog) return false;
  for (const TSystemMessage& m : NoteLog->SystemMessages)
    if (m.Text == text) return true;
  return false;
}

int32_t Bag3SlotOf(uint16_t item) {
  if (!Role) return -1;
  for (int32_t i = 0; i < Role->Bags[3].Length; ++i)
    if (Role->Bags[3].Slots[static_cast<size_t>(i)].ItemId == item) return i;
  return -1;
}

Tqo_ItemImage* ShownInventoryCellOf(int32_t bag, uint16_t item) {
  if (!ItemForm || !Role || bag < 1 || bag > Tqo_Role::kBags) return nullptr;
  const auto b = static_cast<size_t>(bag);
  ItemForm->Tag = bag;
  ItemForm->TabClicked();
  const Tqo_Role::TBag& slots = Role->Bags[b];
  for (int32_t i = 0; i < slots.Length; ++i) {
    if (slots.Slots[static_cast<size_t>(i)].ItemId != item) continue;
    ItemForm->FirstRow[b] = i / Tqo_ItemForm::kSlotsPerRow;
    ItemForm->RefreshScrollRange();
    const int32_t cell = i - ItemForm->FirstRow[b] * Tqo_ItemForm::kSlotsPerRow;
    if (cell >= 0 && cell < Tqo_ItemForm::kSlots) return ItemForm->Slots[static_cast<size_t>(cell)];
  }
  return nullptr;
}

uint16_t BackPixel(int x, int y) { return platform::host().BackBuffer().pixels[y * platform::kScreenWidth + x]; }

void UseMenuPictures(SessionWorld& world, const std::vector<testkit::UiPicture>& pictures) {
  EXPECT_TRUE(testkit::WriteUiArchive(world.Data().File("pic/menu.mrg"), pictures));
  FreeGlobal(&CachePicDB);
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
}

void UseMapSprites(SessionWorld& world) {
  std::string error;
  EXPECT_TRUE(testkit::WriteMapSprites(world.Data().Path(), error)) << error;
  // The compositor the display's start-up makes (the headless host skips it).
  if (!Mainrole) CreateGlobal(ProgramLifetime(), Mainrole, "Mainrole");
}

void UseGroundPictures(SessionWorld& world) {
  std::string error;
  EXPECT_TRUE(testkit::WriteGroundPictures(world.Data().Path(), error)) << error;
  SetItemPictureResolver(&ItemPictureNumberOfRecord);
}

TPoint FigurePointOf(const Tqo_Man& man) { return TPoint{man.X(), man.Y() - 40}; }

void DrawnFrameWithMouseAt(SessionWorld& world, int32_t x, int32_t y) {
  MenuHandler->ProcessDeferred();
  MenuHandler->MouseMove(0, x, y);
  world.Stage().Draw();
}

Tqo_HoverObject* HoverAtMapPoint(SessionWorld& world, int32_t x, int32_t y) {
  // The frame's tick first: the view follows the own character there.
  world.Tick();
  const TPoint at = testing_support::ScreenPointOfMap(x, y);
  DrawnFrameWithMouseAt(world, at.X, at.Y);
  return MenuHandler->HoverObject;
}

void PressAndReleaseAt(int32_t x, int32_t y, uint8_t button) {
  MenuHandler->MouseDown(button, 0, x, y);
  MenuHandler->MouseUp(button, 0, x, y);
  MenuHandler->ProcessDeferred();
}

void CarryGroundItemOntoOwn(SessionWorld& world, Tqo_GroundItem& item) {
  ASSERT_EQ(HoverAtMapPoint(world, item.X, item.Y), &item);
  const TPoint on = testing_support::ScreenPointOfMap(item.X, item.Y);
  MenuHandler->MouseDown(platform::mbLeft, 0, on.X, on.Y);
  ASSERT_EQ(Cursor->CarriedObject, &item);
  const TPoint own = FigurePointOf(*qo_Mans->MyRole);
  ASSERT_EQ(HoverAtMapPoint(world, own.X, own.Y), qo_Mans->MyRole);
  const TPoint onOwn = testing_support::ScreenPointOfMap(own.X, own.Y);
  MenuHandler->MouseUp(platform::mbLeft, 0, onOwn.X, onOwn.Y);
}

void PressAndReleaseAtMapPoint(int32_t x, int32_t y, uint8_t button) {
  const TPoint at = testing_support::ScreenPointOfMap(x, y);
  PressAndReleaseAt(at.X, at.Y, button);
}

}  // namespace session_test
