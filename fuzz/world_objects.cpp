// The world-object messages on arbitrary bytes: the camp fires, the
// sandcastles and the wish tree of the multi-feature message (184
// sub-codes 20-25, 90-95, 162, 163), the roasting window's (26-30, with
// the window open and closed, and presses, moves and releases of the mouse
// on it) and the resource nodes, work permits
// and stalls of the resource-area message (189 sub-codes 2, 9, 26, 27, 46,
// 47), between scene entries, ticks and frames. Each input starts with a
// fresh world on an injected clock: the own character and two others on
// map 1000 with their player records (one in an organisation), the own
// role with the wish and sandcastle items in its bags, the ground items,
// the window manager, the map viewport, the chat log, the command panel's
// state and the cursor, the roasting window's hooks; no world-object
// table (the first message that needs one makes it). The picture archives
// of the object groups lie in the data folder, written once: pictures of
// the sizes the drawing expects, smaller ones (frames outside them), tiny
// ones and missing entries, so that every frame rectangle the drawing
// takes is tried against pictures it does not fit.
//
// An input is a sequence of steps: a selector byte, a length byte (255: a
// 16-bit little-endian length follows) and that many body bytes (as many
// as remain). The selector (modulo 32) picks:
// - 0..13: message 184 with the sub-code 20, 21, 22, 23, 24, 25, 90, 91,
//   92, 93, 94, 95, 162 or 163 and the body after it;
// - 14..19: message 189 with the sub-code 2, 9, 26, 27, 46 or 47;
// - 20: the scene entry (message 8: map, x, y, facing), after which the
//   two other characters stand on the map again;
// - 21: the table's Clear, as a scene entry calls it;
// - 22: a tick: the clock advances by the body's first byte x 16 ms and
//   every object animates;
// - 23: a frame: view x, y (16-bit signed), the scene mode (bits 0-1; bit
//   7 draws into an 800 x 600 picture through the production sink, else
//   through the null sink), the mouse x, y (16-bit signed) and the game
//   hour index (modulo 12); the objects enter the draw list, and its
//   entries draw their bodies and overlays, then the hovered object's
//   label;
// - 24: the questions: SpotBlocked at (x, y), CellInNodeSite at (cx, cy)
//   (16-bit signed each), IsRoastable of the first two bytes;
// - 25: a character: id (32-bit), x, y (16-bit), present byte (0 leaves
//   the map, else comes into view or moves there);
// - 26: the table filled to its last slot with objects of the body's first
//   byte's kind (the table made if there is none);
// - 27: the scene's map number and the own character's (16-bit each);
// - 28: message 184 with the sub-code 26 + (the body's first byte modulo
//   5) and the body's rest: the roasting window's list (made when closed),
//   an item put on or taken off its grill, an item gone onto the grill or
//   back roasted;
// - 29: the command panel's remembered object id (32-bit): the fire the
//   next list opens the window at;
// - 30: the mouse at x, y (16-bit signed), then by the third byte's low two
//   bits a move, a left press, a left release or a press and release, each
//   followed by a frame of the windows (their hover pass and painting):
//   clicks on grill places and the close box, drags from the cells;
// - 31: a frame of the windows alone (the roasting window draws its fire).
// A malformed message may raise the protocol error; nothing may be read or
// written out of bounds, and after every step each occupied slot lies
// below highWater (at most 2500), every object is of a kind the messages
// make, a stall keeps at most five lines of at most 50 bytes, the ground
// items and the own bags keep their counts.
// The character registry is kept for the run (KeepFuzzRegistry);
// QO_FUZZ_CHECK_INDEPENDENCE=1 runs each input with it and again with a
// registry made for the input, and traps when the two leave other objects,
// characters, bags, ground items or roasting lists.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCharacters.h"
#include "FuzzWorld.h"
#include "core/GameTickMs.h"
#include "core/ProgramRandom.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "handlers/world/CharacterMessages.h"
#include "handlers/lifeskills/ResourceAreaMessages.h"
#include "handlers/MiscFeatureMessages.h"
#include "media/DataFolders.h"
#include "media/Tqo_PlainPic.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "testkit/FakeClock.h"
#include "testkit/MrgWriter.h"
#include "testkit/WorldTableWriters.h"
#include "testkit/NullDrawSink.h"
#include "testkit/PictureEncoders.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/travel/TDru_Barbecue.h"
#include "windows/chat/Tqo_NoteForm.h"
#include "world/items/ItemTable.h"
#include "world/objects/TDru_ItemNpc.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/map/TMapDrawSink.h"
#include "world/map/Tqo_GdItemManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/objects/WorldObjectDrawing.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 5000;
constexpr int32_t kOtherIds[2] = {10002, 10003};
constexpr uint16_t kOrgId = 7;
constexpr uint16_t kMap = 1000;
constexpr uint8_t kMiscSubs[] = {20, 21, 22, 23, 24, 25, 90, 91, 92, 93, 94, 95, 162, 163};
constexpr uint8_t kAreaSubs[] = {2, 9, 26, 27, 46, 47};
constexpr uint8_t kMiscSelectors = sizeof kMiscSubs, kAreaSelectors = sizeof kAreaSubs;
enum : uint8_t {
  kSceneEntry = kMiscSelectors + kAreaSelectors,
  kClear,
  kTick,
  kFrame,
  kQuestions,
  kCharacter,
  kFill,
  kMaps,
  kRoasting,
  kRemember,
  kMouse,
  kWindowsFrame,
  kSelectors
};
static_assert(kSceneEntry == 20 && kRoasting == 28 && kSelectors == 32, "the seeds' generator counts the selectors so");
constexpr uint8_t kFirstRoastingSub = 26, kRoastingSubs = 5;
constexpr uint16_t kFoods[] = {44051, 44052, 44053, 44270};
constexpr uint8_t kFoodKind = 20;

testkit::FakeClock fuzzClock;

struct TStep {
  uint8_t Selector = 0;
  std::string Body;
};

TStep NextStep(const uint8_t* data, size_t size, size_t& pos) {
  TStep step;
  step.Selector = data[pos++];
  size_t n = pos < size ? data[pos++] : 0;
  if (n == 255 && pos + 2 <= size) {
    n = static_cast<size_t>(data[pos] | data[pos + 1] << 8);
    pos += 2;
  }
  if (n > size - pos) n = size - pos;
  step.Body.assign(reinterpret_cast<const char*>(data + pos), n);
  pos += n;
  return step;
}

// Little-endian fields of a step's body; 0 past its end.
uint8_t ByteAt(const std::string& b, size_t at) { return at < b.size() ? static_cast<uint8_t>(b[at]) : 0; }
uint16_t WordAt(const std::string& b, size_t at) {
  return static_cast<uint16_t>(ByteAt(b, at) | ByteAt(b, at + 1) << 8);
}
int32_t LongAt(const std::string& b, size_t at) {
  return static_cast<int32_t>(WordAt(b, at) | static_cast<uint32_t>(WordAt(b, at + 2)) << 16);
}

// --- The picture archives ---------------------------------------------------------------

// A paletted picture of two colours and the key colour in stripes.
std::string Picture(int width, int height) {
  std::vector<uint16_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 5 == 0 ? 0 : (i % 3 == 0 ? 0x1234 : 0xF800);
  return testkit::EncodeMem8bit(width, height, 0, 0, pixels);
}

struct TEntry {
  const char* Name;
  int Width, Height;
};

void WriteArchive(const std::string& path, const std::vector<TEntry>& entries) {
  testkit::MrgWriter mrg;
  for (const TEntry& e : entries) mrg.Add(e.Name, Picture(e.Width, e.Height));
  if (!mrg.Write(path)) std::abort();
}

// The groups' archives: fires of four 96-pixel frames and grills of six of
// 144 where the drawing expects them, and beside them pictures narrower
// than their frames, one-pixel ones and names left out (the fish grill,
// light 39, the third sandcastle design's last stages, a farm seed, look
// 10 and the sign).
void WriteArchives(const std::string& pic) {
  std::vector<TEntry> first{{"bfire", 384, 96},  {"mfire", 200, 60},  {"sfire", 1, 1},    {"gempty", 864, 100},
                            {"gother", 100, 50}, {"gchick", 864, 120}, {"gpig", 2, 2},     {"XMasTree", 220, 320},
                            {"snowpm4", 40, 60}, {"snowpm5", 1, 1},    {"sun", 60, 60},    {"moon", 300, 60},
                            {"star", 3, 3},      {"rTree1", 200, 240}, {"rTree2", 1000, 240}, {"yTree1", 10, 10},
                            {"yTree2", 200, 240}, {"bTree1", 200, 240}, {"bTree2", 1, 1},  {"yfish", 320, 50},
                            {"rfish", 64, 50},   {"bfish", 1, 1}};
  std::vector<std::string> lights;
  for (int n = 1; n <= 38; ++n) lights.push_back("TL" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  for (size_t n = 0; n < lights.size(); ++n) first.push_back({lights[n].c_str(), n % 2 ? 8 : 1, n % 2 ? 8 : 1});
  WriteArchive(pic + "/ItemNpc1.mrg", first);

  std::vector<TEntry> second{{"ksand00", 100, 150}, {"rSeed", 50, 64}, {"ySeed", 1, 1}, {"Vendor22", 40, 40}};
  std::vector<std::string> names;
  for (int design = 1; design <= 3; ++design)
    for (int stage = 1; stage <= (design == 3 ? 4 : 6); ++stage)
      names.push_back("ksand" + std::to_string(design) + std::to_string(stage));
  for (int look = 1; look <= 20; ++look)
    if (look != 10)
      names.push_back((look <= 10 ? "Vendor" : "goods") + std::string(look < 10 ? "0" : "") + std::to_string(look));
  // Every third one tiny; the others of a castle's or a stall's size, every
  // second of those narrower than its drawing (each group load decodes
  // them all, on every input that loads it).
  for (size_t n = 0; n < names.size(); ++n) {
    const bool tiny = n % 3 == 2, narrow = n % 2 == 1;
    second.push_back({names[n].c_str(), tiny ? 2 : narrow ? 60 : 280, tiny ? 2 : narrow ? 40 : 150});
  }
  WriteArchive(pic + "/ItemNpc2.mrg", second);
  WriteArchive(pic + "/KongFu.mrg", {{"012", 600, 100}, {"014", 50, 50}});
  WriteArchive(pic + "/KongFu6.mrg", {{"374", 1, 1}});
}

// The picture folder with the archives, and the stage lifetime's mark.
uint64_t MakeOnce() {
  platform::SetClock(&fuzzClock);
  SetProgramStartTime();
  MakeFuzzCharacterFolder("world_objects");
  WriteArchives(FuzzPictures().Folder);
  FuzzPictures().Archives = platform::ListDirectory(FuzzPictures().Folder);
  std::sort(FuzzPictures().Archives.begin(), FuzzPictures().Archives.end());
  // The built-in items (the nodes' resource names, the removed items) and
  // the roastable foods the bags hold for the roasting window (bag 3).
  platform::CreateDirectories(DataPath("Dat"));
  std::string foods = testkit::ItemFileHeader();
  for (const uint16_t id : kFoods)
    foods += testkit::ItemFileRecord(id, "food" + std::to_string(id), kFoodKind, 0, 0, 0, 1);
  platform::WriteFileAtomic(DataPath("Dat\\Item4.dat"), foods);
  LoadItemTable(0);
  BuildItemIdIndex();
  return StageLifetime().Mark();
}

void PlaceOthers() {
  for (const int32_t id : kOtherIds) {
    Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id));
    if (!man) man = qo_Mans->ManAt(qo_Mans->AddMan(id));
    if (man) man->SetMapNo(SceneCtrl->MapNumber);
  }
}

// The fresh world of an input; with `newRegistry` a character registry
// made for it instead of the kept one.
void Fresh(bool newRegistry) {
  fuzzClock = testkit::FakeClock();
  platform::SetClock(&fuzzClock);
  SetProgramStartTime();
  // The nodes' varieties and the wish's firework place draw from it.
  SeedProgramRandom(1);
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateFuzzGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  SceneCtrl->MapNumber = kMap;
  CreateFuzzGlobal(StageLifetime(), MapCtrl, "MapCtrl");
  CreateFuzzGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateFuzzGlobal(StageLifetime(), OrgManager, "OrgManager");
  if (Tqo_Organization* org = OrgManager->OrgAt(OrgManager->AddOrg(kOrgId))) org->Name = "org";
  for (const int32_t id : {kOwnId, kOtherIds[0], kOtherIds[1]})
    if (Tqo_Player* p = PlayerManager->PlayerAt(PlayerManager->AddPlayer(id))) {
      SetPlayerName(*p, "p" + std::to_string(id));
      p->OrgId = id == kOtherIds[1] ? 0 : kOrgId;
    }
  if (newRegistry) CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  else KeepFuzzRegistry(StageLifetime());
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  qo_Mans->MyRole->SetMapNo(kMap);
  PlaceOthers();
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = kOwnId;
  Role->AddItem(TDru_ItemNpcManager::kWishItem, 0, 0, 200);
  Role->AddItem(TDru_ItemNpcManager::kSandcastleItem, 0, 0, 200);
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  CreateFuzzGlobal(StageLifetime(), NoteForm, "NoteForm");
  CreateFuzzGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  CreateFuzzGlobal(StageLifetime(), CommandPanelState, "CommandPanelState");
  CreateFuzzGlobal(StageLifetime(), Cursor, "Cursor");
  // The item table goes with the program lifetime at the end of each
  // input: read again, with the foods.
  LoadItemTable(0);
  BuildItemIdIndex();
  // The roastable items of the bags the window lists, the shown and the
  // hidden ones.
  Role->AddItem(44051, 1, 0, 200);
  Role->AddItem(44052, 2, 128, 200);
  Role->AddItem(44270, 3, 5, 200);
  InstallBarbecueHooks();
}

void EndInput(uint64_t mark) {
  StageLifetime().EndAfter(mark);
  ProgramLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
}

// --- The steps ----------------------------------------------------------------------------

void Frame(const std::string& b) {
  const auto viewX = static_cast<int16_t>(WordAt(b, 0)), viewY = static_cast<int16_t>(WordAt(b, 2));
  const uint8_t mode = ByteAt(b, 4);
  SceneCtrl->SceneMode = mode & 3;
  SceneCtrl->Shichen = ByteAt(b, 9) % 12;
  MenuHandler->MouseX = static_cast<int16_t>(WordAt(b, 5));
  MenuHandler->MouseY = static_cast<int16_t>(WordAt(b, 7));
  MenuHandler->HoverObject = nullptr;
  MapCtrl->ViewLeft = viewX;
  MapCtrl->ViewTop = viewY;
  MapCtrl->ClearDrawList();
  if (!Dru_ItemNpcManager) return;
  TDru_ItemNpcManager& table = *Dru_ItemNpcManager;
  table.AddToDrawList(*MapCtrl, viewX, viewY);
  // Only the table's objects enter, once each at most.
  Check(MapCtrl->DrawCount >= 0 && MapCtrl->DrawCount <= table.highWater);
  // A long list is looked up in the table's objects sorted once (a search
  // of the table for each entry was most of a full table's frame).
  constexpr int32_t kShortList = 16;
  std::vector<const TMapObject*> held;
  if (MapCtrl->DrawCount > kShortList) {
    for (int32_t s = 0; s < table.highWater; ++s) held.push_back(table.ObjectAt(s));
    std::sort(held.begin(), held.end());
  }
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i) {
    const TMapObject* object = MapCtrl->Entry(i).Object;
    bool found = false;
    if (MapCtrl->DrawCount > kShortList) found = std::binary_search(held.begin(), held.end(), object);
    else
      for (int32_t s = 0; s < table.highWater && !found; ++s) found = table.ObjectAt(s) == object;
    Check(found);
  }
  static Tqo_PlainPic target(800, 600);
  TTargetDrawSink production;
  production.SetTarget(&target);
  NullSink none;
  TScopedDrawSink sink(mode & 0x80 ? static_cast<TMapDrawSink&>(production) : none);
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
    if (TMapObject* object = MapCtrl->Entry(i).Object) object->DrawOnMap(viewX, viewY);
  for (int32_t i = 0; i < MapCtrl->DrawCount; ++i)
    if (TMapObject* object = MapCtrl->Entry(i).Object) object->DrawOverlayStep(1, viewX, viewY);
  if (auto* hovered = dynamic_cast<TDru_ItemNpc*>(MenuHandler->HoverObject)) {
    Check(hovered->kind != TDru_ItemNpc::kStall);
    DrawWorldObjectLabel(*hovered);
  }
  MapCtrl->ClearDrawList();
}

void Character(const std::string& b) {
  const int32_t id = LongAt(b, 0);
  if (id == kOwnId) return;
  if (ByteAt(b, 8) == 0) {
    qo_Mans->RemoveMan(id);
    return;
  }
  Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id));
  if (!man) man = qo_Mans->ManAt(qo_Mans->AddMan(id));
  if (!man) return;
  man->SetMapNo(SceneCtrl->MapNumber);
  man->PlaceAt(WordAt(b, 4), WordAt(b, 6), 4);
}

void Fill(const std::string& b) {
  constexpr uint8_t kKinds[] = {TDru_ItemNpc::kCampFire, TDru_ItemNpc::kWishTree, TDru_ItemNpc::kSandcastle,
                                TDru_ItemNpc::kResourceNode, TDru_ItemNpc::kStall};
  const uint8_t kind = kKinds[ByteAt(b, 0) % sizeof kKinds];
  TDru_ItemNpcManager& table = EnsureItemNpcManager();
  // Every empty slot takes one (counted once: asking for the free slot
  // before each addition scanned the table again each time).
  int32_t empty = 0;
  for (int32_t s = 0; s < TDru_ItemNpcManager::kSlots; ++s) empty += table.ObjectAt(s) == nullptr;
  for (int32_t n = 0; n < empty; ++n)
    Check(table.AddObject(20000 + n, kind, 1000 + n % 50 * 8, 800 + n / 50 * 8, ByteAt(b, 1), ByteAt(b, 2)) >= 0);
  Check(table.FreeSlot() < 0);
  Check(table.AddObject(1, kind, 0, 0, 0, 0) == -1);
}

// A frame of the windows: the hover pass and their painting, then what
// they left for after the frame (a closed window is freed).
void WindowsFrame() {
  static Tqo_PlainPic frame(800, 600);
  MenuHandler->BeginHoverPass();
  MenuHandler->PaintWindowsOn(frame.View());
  MenuHandler->ProcessDeferred();
}

void Mouse(const std::string& b) {
  const auto x = static_cast<int16_t>(WordAt(b, 0)), y = static_cast<int16_t>(WordAt(b, 2));
  MenuHandler->MouseMove(0, x, y);
  WindowsFrame();
  const uint8_t how = ByteAt(b, 4) & 3;
  if (how & 1) MenuHandler->MouseDown(platform::mbLeft, 0, x, y);
  if (how & 2) MenuHandler->MouseUp(platform::mbLeft, 0, x, y);
  WindowsFrame();
}

void Step(const TStep& step) {
  const uint8_t selector = step.Selector % kSelectors;
  const std::string& b = step.Body;
  if (selector < kMiscSelectors) return OnMiscFeatures(std::string(1, static_cast<char>(kMiscSubs[selector])) + b);
  if (selector < kSceneEntry)
    return OnResourceArea(std::string(1, static_cast<char>(kAreaSubs[selector - kMiscSelectors])) + b);
  switch (selector) {
    case kSceneEntry:
      OnSceneEnter(b);
      PlaceOthers();
      break;
    case kClear:
      if (Dru_ItemNpcManager) Dru_ItemNpcManager->Clear();
      break;
    case kTick:
      fuzzClock.Advance(16 * static_cast<int64_t>(ByteAt(b, 0)));
      if (Dru_ItemNpcManager) Dru_ItemNpcManager->AnimateAll();
      break;
    case kFrame: Frame(b); break;
    case kQuestions:
      if (Dru_ItemNpcManager) {
        (void)Dru_ItemNpcManager->SpotBlocked(static_cast<int16_t>(WordAt(b, 0)), static_cast<int16_t>(WordAt(b, 2)),
                                              ByteAt(b, 8));
        (void)Dru_ItemNpcManager->CellInNodeSite(static_cast<int16_t>(WordAt(b, 4)),
                                                 static_cast<int16_t>(WordAt(b, 6)));
      }
      (void)TDru_ItemNpcManager::IsRoastable(WordAt(b, 0));
      break;
    case kCharacter: Character(b); break;
    case kFill: Fill(b); break;
    case kRoasting:
      OnMiscFeatures(std::string(1, static_cast<char>(kFirstRoastingSub + ByteAt(b, 0) % kRoastingSubs)) +
                     b.substr(b.empty() ? 0 : 1));
      break;
    case kRemember: CommandPanelState->RememberedObjectId = LongAt(b, 0); break;
    case kMouse: Mouse(b); break;
    case kWindowsFrame: WindowsFrame(); break;
    default:
      SceneCtrl->MapNumber = WordAt(b, 0);
      if (qo_Mans->MyRole) qo_Mans->MyRole->SetMapNo(WordAt(b, 2));
      break;
  }
}

// --- The checks ---------------------------------------------------------------------------

void CheckTable() {
  if (!Dru_ItemNpcManager) return;
  const TDru_ItemNpcManager& table = *Dru_ItemNpcManager;
  Check(table.highWater >= 0 && table.highWater <= TDru_ItemNpcManager::kSlots);
  // The slots from highWater on are empty: compared as zero bytes at once.
  static_assert(sizeof(table.objects[0]) == sizeof(void*));
  static const std::array<char, sizeof(table.objects)> zero{};
  const size_t tail = (table.objects.size() - static_cast<size_t>(table.highWater)) * sizeof(void*);
  Check(std::memcmp(table.objects.data() + table.highWater, zero.data(), tail) == 0);
  for (int32_t i = 0; i < table.highWater; ++i) {
    const TDru_ItemNpc* o = table.ObjectAt(i);
    if (!o) continue;
    Check(o->kind == TDru_ItemNpc::kCampFire || o->kind == TDru_ItemNpc::kWishTree ||
          o->kind == TDru_ItemNpc::kSandcastle || o->kind == TDru_ItemNpc::kResourceNode ||
          o->kind == TDru_ItemNpc::kStall);
    Check(o->advertCount <= TDru_ItemNpc::kAdvertLines);
    for (const std::string& line : o->adverts) Check(line.size() <= TDru_ItemNpc::kAdvertBytes);
  }
}

// The open window's lists: names beside numbers, the entries within their
// array, the scroll within its rows.
void CheckWindow() {
  const TDru_Barbecue* w = Dru_Barbecue;
  if (!w) return;
  Check(w->grillNames.size() == w->grillItems.size());
  Check(w->entryCount >= 0 && w->entryCount <= TDru_Barbecue::kMaxEntries);
  Check(w->maxRow >= 0 && w->scrollRow >= 0);
  Check(w->fireSlot >= -1 && w->fireSlot < TDru_ItemNpcManager::kSlots);
}

void CheckGroundAndBags() {
  Check(GdItemManager->Count >= 0 && GdItemManager->Count <= GdItemManager->Top);
  int32_t held = 0;
  for (int32_t i = 0; i < GdItemManager->Top; ++i) held += GdItemManager->ItemAt(i) != nullptr;
  Check(held == GdItemManager->Count);
  int32_t total = 0;
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag) {
    int32_t used = 0;
    for (const TBagSlot& s : Role->Bags[static_cast<size_t>(bag)].Slots) used += s.ItemId != 0;
    Check(used == Role->Bags[static_cast<size_t>(bag)].ItemCount);
    total += used;
  }
  Check(total == Role->TotalItemCount);
}

}  // namespace

namespace {

// What an input leaves: the table's objects, the characters, the bags and
// the ground items, the roasting window's lists.
std::string Outcome() {
  std::string out = "map " + std::to_string(SceneCtrl->MapNumber) + "\n";
  if (const TDru_ItemNpcManager* table = Dru_ItemNpcManager) {
    out += "table " + std::to_string(table->highWater) + "\n";
    for (int32_t i = 0; i < table->highWater; ++i) {
      const TDru_ItemNpc* o = table->ObjectAt(i);
      if (!o) continue;
      out += std::to_string(i) + ": " + std::to_string(o->kind) + " " + std::to_string(o->id) + " " +
             std::to_string(o->left) + "," + std::to_string(o->top) + " " + std::to_string(o->variety) + " " +
             std::to_string(o->state) + " " + std::to_string(o->stage) + " " + std::to_string(o->frameA) + " " +
             std::to_string(o->frameB) + " " + std::to_string(o->shownNumber) + " " + o->name + " " +
             o->stallTitle + " " + std::to_string(o->ownerId) + " " + std::to_string(o->advertCount);
      for (const std::string& line : o->adverts) out += "|" + line;
      out += "\n";
    }
  }
  out += "characters " + std::to_string(qo_Mans->Count);
  for (int32_t i = 0; i < qo_Mans->Top; ++i)
    if (const Tqo_Man* man = qo_Mans->ManAt(i))
      out += " " + std::to_string(man->Id) + "@" + std::to_string(man->MapNo) + ":" + std::to_string(man->X()) +
             "," + std::to_string(man->Y());
  out += "\nground " + std::to_string(GdItemManager->Count) + " bags";
  for (int32_t bag = 1; bag <= Tqo_Role::kBags; ++bag)
    for (const TBagSlot& slot : Role->Bags[static_cast<size_t>(bag)].Slots)
      if (slot.ItemId != 0) out += " " + std::to_string(bag) + ":" + std::to_string(slot.ItemId);
  if (const TDru_Barbecue* w = Dru_Barbecue) {
    out += "\nroasting " + std::to_string(w->entryCount) + " " + std::to_string(w->scrollRow) + " " +
           std::to_string(w->maxRow) + " " + std::to_string(w->fireSlot);
    for (const std::string& name : w->grillNames) out += "|" + name;
  }
  return out;
}

// One input; with `outcome`, what it left is written there.
void RunInput(const uint8_t* data, size_t size, uint64_t mark, bool newRegistry, std::string* outcome) {
  Fresh(newRegistry);
  size_t pos = 0;
  while (pos < size) {
    const TStep step = NextStep(data, size, pos);
    try {
      Step(step);
    } catch (const TProtocolError&) {
      // a malformed message is dropped
    }
    CheckTable();
    CheckWindow();
    CheckGroundAndBags();
  }
  if (outcome) *outcome = Outcome();
  EndInput(mark);
}

}  // namespace

// With QO_FUZZ_CHECK_INDEPENDENCE set, each input runs with the kept
// character registry and again with one made for it, and the two must
// leave the same outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const uint64_t mark = MakeOnce();
  static const bool checking = std::getenv("QO_FUZZ_CHECK_INDEPENDENCE") != nullptr;
  if (!checking) {
    RunInput(data, size, mark, false, nullptr);
    return 0;
  }
  std::string kept, fresh;
  RunInput(data, size, mark, false, &kept);
  RunInput(data, size, mark, true, &fresh);
  if (kept != fresh) {
    std::fprintf(stderr, "the kept registry left:\n%s\na new one left:\n%s\n", kept.c_str(), fresh.c_str());
    __builtin_trap();
  }
  return 0;
}
