#include "ChatTestSupport.h"

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "media/DataFolders.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "support/PatternFonts.h"
#include "support/WindowFrame.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/dialogs/StandardDialogs.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/controlbar/Tqo_ControlForm.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace chat_test {

const char* const kLongItemName = "一二三四五六七八九十甲乙丙丁戊";  // 30 bytes

std::string Link(uint16_t item, uint16_t value, uint8_t flags) {
  return std::string(1, '\0') + static_cast<char>(item & 0xFF) + static_cast<char>(item >> 8) +
         static_cast<char>(value & 0xFF) + static_cast<char>(value >> 8) + static_cast<char>(flags);
}

std::string LinkTable(const std::vector<std::string>& links) {
  std::string table(1, static_cast<char>(links.size()));
  for (const std::string& link : links) table += link.substr(1, 5);
  return table;
}

namespace {

struct Picture {
  const char* name;
  int32_t width;
  int32_t height;
  uint16_t colour;
};

// Each picture one plain colour (button strips: three frames alike).
const Picture kPictures[] = {
    {"add015", 280, 368, 0x18C3}, {"scr004", 10, 296, 0x4208}, {"scr005", 10, 10, 0x8410}, {"scr007", 36, 12, 0x6318},
    {"scr008", 36, 12, 0x6318},   {"scr009", 36, 12, 0x7BCF},  {"org009", 105, 109, 0xC618}, {"add001", 194, 195, 0x39E7},
    {"add004", 196, 144, 0x39E7}, {"add009", 194, 133, 0x39E7}, {"yes001", 144, 20, 0x0400}, {"yes002", 144, 20, 0x8000},
    {"yes003", 140, 32, 0x1082},  {"crt007", 2, 22, 0xFFFF},
    // The bar's command icons and gauges the bar tests look for.
    {"btn003", 108, 36, 0x2104}, {"btn004", 108, 36, 0x2945}, {"btn091", 108, 36, 0x3186},
    {"yu017", 136, 15, 0xA800},  {"yu048", 136, 15, 0xF800},  {"yu055", 136, 15, 0x001F},
};

// The menu archive every world reads: its pictures encoded once per process,
// the archive written into each world's own folder.
const testkit::MrgWriter& MenuArchive() {
  static const testkit::MrgWriter archive = [] {
    testkit::MrgWriter a;
    for (const Picture& p : kPictures)
      EXPECT_TRUE(a.Add(p.name, testkit::EncodePlainPic(
                                    p.width, p.height, std::vector<uint16_t>(static_cast<size_t>(p.width * p.height), p.colour))));
    return a;
  }();
  return archive;
}

}  // namespace

ChatWorld::ChatWorld() {
  testing_support::ResetHeadlessHost();
  SetDataFolders(data_.Path() + "/");
  data_.Write("prlfile/keep", "");
  data_.Write("Dat\\Item3.dat", testkit::ItemFileHeader() + testkit::ItemFileRecord(kSword, "木剑") +
                                    testkit::ItemFileRecord(kShortItem, "A") +
                                    testkit::ItemFileRecord(kLongItem, kLongItemName) +
                                    testkit::ItemFileRecord(kNamelessItem, ""));
  EXPECT_TRUE(MenuArchive().Write(data_.File("pic/menu.mrg")));
  EXPECT_TRUE(testing_support::WritePatternFonts(data_.File("font/s.fnt"), data_.File("font/l.fnt")));
  EXPECT_TRUE(LoadChineseFonts(data_.File("font/s.fnt"), data_.File("font/l.fnt")));
  CreateGlobal(SurfaceLifetime(), CachePicDB, "CachePicDB", "pic\\menu.mrg");
  CreateGlobal(SurfaceLifetime(), ChineseText, "ChineseText", 64, 64, 64, 64);

  CreateStandardDialogs();
  LoadItemTable();
  BuildItemIdIndex();
  CreateGlobal(ProgramLifetime(), GameSet, "GameSet");
  GameSet->SetDefaults();  // the notice line on, the chat colours of a new character
  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->CreateWorld();
  Role->RoleId = kOwnId;
  CreateGlobalWindow(ControlForm, "ControlForm", true);
  CreateGlobalWindow(CommandForm, "CommandForm", false);
  CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  CreateGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateGlobalWindow(NoteForm, "NoteForm", true);
}

ChatWorld::~ChatWorld() {
  EndAllLifetimes();
  SetDataFolders("");
}

Tqo_NoteForm& ChatWorld::Log() { return *NoteForm; }

TNoteLog& ChatWorld::Notes() { return *NoteLog; }

void ChatWorld::Frame() {
  testing_support::WindowsFrame(frame_);
  MenuHandler->ProcessDeferred();
}

void ChatWorld::MoveTo(int32_t x, int32_t y) {
  MenuHandler->MouseMove(0, x, y);
  Frame();
}

std::vector<std::string> ChatWorld::TakeQueuedHex() {
  std::vector<std::string> out;
  for (const std::string& request : testing_support::TakeQueuedRequests()) out.push_back(testing_support::ToHex(request));
  return out;
}

void ChatWorld::AddPlayer(int32_t id, const std::string& name) {
  const int32_t slot = PlayerManager->AddPlayer(id);
  SetPlayerName(*PlayerManager->PlayerAt(slot), name);
}

int ChatWorld::LitPixels(int32_t left, int32_t top, int32_t width, int32_t height) const {
  int lit = 0;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) lit += frame_.Pixel(x, y) != 0;
  return lit;
}

uint64_t ChatWorld::Hash(int32_t left, int32_t top, int32_t width, int32_t height) const {
  uint64_t h = 1469598103934665603ULL;
  for (int32_t y = top; y < top + height; ++y)
    for (int32_t x = left; x < left + width; ++x) h = (h ^ frame_.Pixel(x, y)) * 1099511628211ULL;
  return h;
}

std::vector<std::string> Notices(const TNoteLog& notes) {
  std::vector<std::string> out;
  for (const TSystemMessage& m : notes.SystemMessages) out.push_back(m.Text);
  return out;
}

}  // namespace chat_test
