// The battle screen's per-frame entry points on arbitrary battle models:
// each input makes a new battle controller and model and fills them from a
// header (bytes past the input's end read as 0), then runs one
// BattleLogicFrame() and two BattleDrawFrame() through a sink that draws
// nothing, then the draw list's routines once more on a scene list of any
// length, and last sets the fighters' labels, bars and numbers and sends
// keys and mouse actions through the battle's input entry points between
// further frames. The battle pictures (every frame the layers ask for, at
// full size), an NPC table, a scene map with 200 depth-sorted elements, the
// effect pictures and the floating numbers' digit pictures are made once;
// an input picks which of them it sees.
//
// The header, in order:
//   the war kind (byte: mod 33, past 230 the byte itself), the battle map
//   (byte: one of the maps the layers treat apart, past 239 any 32-bit
//   value), the own character's map (byte: mod 8 of 0, 17128, 17129, 17001,
//   17334, 17152, 1101 or any 16-bit value), the scene controller's map
//   (0, 9801, 9899, 1101 or any 16-bit value);
//   two flag bytes: the scene attached, the headquarters zone, the point
//   lists, the war effect pictures, the serpent pictures, the overlay
//   picture, the serpent effect on, the control key held, the items
//   announced, the labels hidden, the war-map set-up pending, the battle
//   map set-up due (only without the scene), the thinker, the battle over,
//   the combined list left unbuilt, the fog flag;
//   the local fighter's id (byte: the own id, the game-master band 90..400
//   and its edges, none, or any 32-bit value), the shared random seed
//   (32-bit), the frame counter (32-bit), the game clock's advance (16-bit
//   ms), the program random seed (32-bit);
//   the view origin and the scene offset (a mode byte, then each a 16-bit
//   value, or any 32-bit value; a bit of the mode byte puts the view back
//   after the logic frame, which holds it to the map's bounds), the map's
//   pixel size (16-bit each, or any 32-bit), the backdrop stage (small or
//   any 32-bit),
//   its variant (byte), the object style (byte: mod 6, past 239 any 32-bit);
//   the controller's camp scores (32-bit), cooperation mark frame (byte),
//   serpent step (byte, past 239 any 32-bit) and frame (byte), the effect
//   counters (bytes);
//   the grid: its last index (byte), a layout byte (anchors packed onto the
//   screen, on a diamond lattice, or stepped by the input), the anchors'
//   origin and steps (16-bit each, or any 32-bit), the pattern of cells in
//   play and their first byte, the cell objects' kinds and looks and the
//   ground items (a pattern each), then up to 15 cell patches (row, column,
//   in play, kind, look, item id and value, anchor);
//   the crowd: side-A and side-B counts (byte mod 251) and a layout byte
//   (fallen share, kinds, spread), then the side counts themselves (raw
//   bytes, or those of the crowd);
//   up to 23 fighters: side and slot, flags, kind, fighter id, owner id,
//   owner and companion slots, camp, hit points, cell, drawn point, facing,
//   frame and body look, action state and phase, NPC row, ground-mark kind, state
//   codes, aura style and frame, effect frame B, overlay C and its frame,
//   the tournament effects with their counters and stamp, the run height,
//   the fade level and a timed effect;
//   up to 7 pokes of combined entries (side, owner slot, fallen, in use);
//   marks: up to 31 adds (list byte, column, row, picture) and up to 7
//   pictures set (list, entry, any 32-bit picture);
//   up to 31 fallen marks (entry, column, row, kind, random index);
//   up to 31 cell effects (row, column, kind, active flag, age);
//   the supply cells (count byte, each column and row), the ten item slots,
//   the flag cell, the role's bomb field pattern;
//   up to 15 battle objects (index, kind, state, anchor, frame, height,
//   durability, flags), up to 7 map structures;
//   the headquarters zone: up to 31 zone items and a count of visible items
//   (byte, past 239 any 16-bit count), each naming a zone item and a
//   battle object by a first value and a step, with a depth;
//   the point lists (mode, start, 15 points of one list);
//   the draw list's second pass: N, the element count, the list's length
//   (0..255) with a pattern of elements and depths; the slots given to the
//   scene entry and fighter drawers, a cell-effect shape (kind, row,
//   column), a map-object look and a lit-point query (any 32-bit values);
//   last, the labels and the battle input (an input that ends before them
//   runs as it did before they came): a mode byte (0: nothing more; bit 0
//   builds the combined list again after the fighters' labels, bit 1 makes
//   the game options with the floating numbers on, as digit pictures with
//   bit 5, bit 2 the text-input dialog with its editor's text, bit 3 the
//   war-mode panel, bit 4 the mercenary window, bit 6 a second last
//   frame, bit 7 the scene in its battle mode); a flag byte (the control key held, watching, the labels
//   hidden, the local fighter's reveal and see-labels flags, the AI paused,
//   the game-master mode, the armed click), the local fighter's id (the
//   own one, the staff band and its edges, the fixed game masters, the
//   reserved ids, none, or any 32-bit value), the target-id filter, the
//   guardians A and B, the own guardian kind, the end code, the three flag
//   cells, the "+" text (character, running, age, text, rise count), the
//   six buff timers' ages, up to 15 heroes' item slots, the siege
//   structures' levels, the hero aura and overlay counters, the role's
//   weapon, a unique art and its hot-key tables by a pattern; up to 31
//   fighters' label states (a side-A, side-B or combined record: flags,
//   name, kills remaining, sign, title and hero indexes, gauge, score,
//   weapon and reload timer, number popups A..D, split state, the number
//   list by a first value and a step, the hit text and floating texts with
//   their frames and places, the art name, the damage and counter popups);
//   up to 63 events through the battle's entry points (key down, up and
//   press with any key code, mouse down, up and move at any point, double
//   click; with the event byte's high bit these go through the battle's
//   input filter instead, with a shift byte; the weapon and sect hot-key
//   skills with any key and kind), a
//   drawn frame, a logic frame, the labels alone, a poke of the command,
//   exit, hot-key, cell, enemy, local-fighter or clock state, or the
//   server's skill refresh (slot, skill id); then one or two drawn frames.
// Checked on the way: after each frame and each build the draw list spans
// slots 0..N + F with its last slot empty, N lies within the table, and
// every slot names an empty entry, a fighter below F or a scene entry below
// N; the mark lists hold at most 100 entries; an arrow is held once its key
// went down, Ctrl going up ends the detail view and the armed click, and
// only a game master's keys change the target-id filter.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "FuzzWorld.h"
#include "battle/model/BattleEndRules.h"
#include "battle/model/TVH.h"
#include "battle/model/TVH_Fight.h"
#include "battle/model/WarModeHeroState.h"
#include "battle/screen/BattleFrames.h"
#include "battle/screen/BattleInput.h"
#include "battle/screen/BattlePictures.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "handlers/WorldMessages.h"
#include "media/DataFolders.h"
#include "media/TRect.h"
#include "media/Tqo_Mem8bit.h"
#include "net/Tqo_Commute.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/LBW_SceneHandle.h"
#include "scene/TZil_KBuildingNPC.h"
#include "scene/TZil_KDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/TProgramSettings.h"
#include "session/Tqo_GameSet.h"
#include "testkit/FakeClock.h"
#include "testkit/NullDrawSink.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "testkit/SceneMapWriter.h"
#include "testkit/WorldTableWriters.h"
#include "ui/Tqo_Editor.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/gm/Trov_Warkind_19_Form.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/GameRules.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace battle_frame_fuzz {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

constexpr int32_t kOwnId = 7;
constexpr int32_t kSide = TVH_Fight::kSideSlots;
constexpr int32_t kFirstNpcId = 100000000;
constexpr int32_t kFirstPlayer = 1000, kPlayers = 16;

constexpr int32_t kMaps[] = {0,       136,     9601,    9602,    9603,    9606,    9607,   9608,   9609,
                             9610,    9611,    9612,    9613,    211200,  211400,  1713300, 1713400, 1736603,
                             1739700, 1739900, 990200,  990300,  17128,   17129,   9600,   9614,   1101};
constexpr uint16_t kOwnMaps[] = {0, 17128, 17129, 17001, 17334, 17152, 1101};
constexpr uint16_t kSceneMaps[] = {0, 9801, 9899, 1101};
// The NPC kinds the layers treat apart, and a plain one.
constexpr int32_t kKinds[] = {700,   38179, 38520, 50001, 50002, 50003, 50004, 50005, 40000, 40500, 40999,
                              60443, 60720, 60721, 60722, 60723, 44003, 41391, 58120, 0};
constexpr uint16_t kObjectKinds[] = {45001, 45002, 45006, 45019, 45023, 45024, 45025, 45026, 45027,
                                     45028, 45029, 44003, 44007, 44009, 41391, 41399, 46001, 0};
constexpr int32_t kHitPoints[] = {0, 1, 100, 500, -1, std::numeric_limits<int32_t>::min(),
                                  std::numeric_limits<int32_t>::max()};
constexpr int32_t kOddSlots[] = {kSide, 300, 499, 500, -2, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()};


// A paletted picture of one colour, as an archive entry and as a picture.
// Its rows are alike, so one row is encoded and repeated (encoding each
// pixel of several million took most of the target's start).
constexpr size_t kMem8bitHead = 11;  // width, height, origin, one palette colour
std::string PlainEntry(int32_t w, int32_t h) {
  const std::string one = testkit::EncodeMem8bit(w, 1, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w), 0x07E0));
  std::string out = one.substr(0, kMem8bitHead);
  out[2] = static_cast<char>(h & 0xFF);
  out[3] = static_cast<char>(h >> 8);
  for (int32_t y = 0; y < h; ++y) out.append(one, kMem8bitHead, std::string::npos);
  return out;
}
void CheckPlainEntry() {
  Check(PlainEntry(7, 5) == testkit::EncodeMem8bit(7, 5, 0, 0, std::vector<uint16_t>(35, 0x07E0)));
}
std::unique_ptr<Tqo_Mem8bit> OwnPlainPicture(int32_t w, int32_t h) {
  const std::string bytes = PlainEntry(w, h);
  auto picture = std::make_unique<Tqo_Mem8bit>();
  size_t used = 0;
  picture->Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), used);
  picture->SetColorKey(0);
  picture->SetColorKeyEnabled(1);
  return picture;
}
std::shared_ptr<Tqo_Mem8bit> PlainPicture(int32_t w, int32_t h) { return OwnPlainPicture(w, h); }

// What is made once and lent to the inputs that ask for it.
struct TKept {
  std::unique_ptr<LBW_SceneHandle> scene;
  std::array<std::shared_ptr<Tqo_Mem8bit>, TVH::kWarEffectPictures> warEffects;
  std::array<std::shared_ptr<Tqo_Mem8bit>, 4> snakes;
  std::shared_ptr<Tqo_Mem8bit> overlay, timedStrip;
  NullSink sink;
  // The battle's input filter, never attached (no window manager): the
  // events call it as the window manager would.
  TBattleInput input;
  // The scene controller's scene mode as made, put back before each input.
  uint8_t sceneMode = 0;
  uint64_t mark = 0;
};
TKept& Kept() {
  static TKept kept;
  return kept;
}

// The pictures of the battle slots the layers draw, each large enough for
// the frames asked of it (a frame past its picture draws nothing).
void WriteBattlePictures() {
  testkit::MrgWriter a;
  a.Add("Chip2", PlainEntry(960, 132));
  a.Add("bone", PlainEntry(160, 4 * 72));
  a.Add("aBone", PlainEntry(398, 2 * 68));
  a.Add("Bk916", PlainEntry(105, 56));
  a.Add("Obj0", PlainEntry(1200, 850));
  a.Add("T010", PlainEntry(366, 353));
  a.Add("B10200", PlainEntry(728, 407));
  a.Add("B11200", PlainEntry(728, 407));
  a.Add("048", PlainEntry(150, 8 * 150));
  a.Add("092", PlainEntry(150, 8 * 150));
  a.Add("110", PlainEntry(160, 8 * 160));
  a.Add("217", PlainEntry(200, 8 * 200));
  a.Add("003", PlainEntry(150, 9 * 150));
  a.Add("Bar1", PlainEntry(48, 12));
  a.Add("Break3", PlainEntry(108, 4 * 57));
  a.Add("t00920", PlainEntry(96, 4 * 48));
  a.Add("t00921", PlainEntry(190, 4 * 97));
  a.Add("t00923", PlainEntry(190, 4 * 96));
  a.Write(DataPath("FightPic\\FightPic.mrg"));
}

// A scene of 1600 x 1200 pixels with 200 depth-sorted elements whose
// picture names are the element codes war kind 8 reads.
std::unique_ptr<LBW_SceneHandle> MakeScene() {
  constexpr int32_t kCodes[] = {107, 100, 150, 199, 8, 9, 6, 7, 18, 19, 25, 1, 2, 3, 200, 1107};
  testkit::SceneMapEntry m;
  m.GroundName = "none";
  m.WidthPx = 1600;
  m.HeightPx = 1200;
  m.Rows = 60;
  m.Cols = 80;
  for (int32_t i = 0; i < LBW_SceneHandle::kMaxElements; ++i) {
    testkit::SceneElementRecord e;
    e.PicName = std::to_string(kCodes[static_cast<size_t>(i) % std::size(kCodes)]);
    e.FrameWidth = e.FrameHeight = 40;
    e.X = static_cast<uint16_t>((i * 37) % 1600);
    e.Y = static_cast<uint16_t>((i * 53) % 1200);
    e.BaseRow = static_cast<uint16_t>(i % 7 == 0 ? 60000 : e.Y / 20);
    m.Layers[1].push_back(e);
  }
  auto scene = std::make_unique<LBW_SceneHandle>();
  scene->LoadSceneEntry("fuzz", testkit::EncodeSceneMap(m));
  return scene;
}

void MakeOnce() {
  TKept& k = Kept();
  MakeFuzzWorld("battle_frame");
  CheckPlainEntry();
  std::string npcs = testkit::NpcFileHeader();
  for (int32_t kind : kKinds)
    if (kind != 0) npcs += testkit::NpcFileRecord(static_cast<uint16_t>(kind), "npc", 10600, 3, 0, 100, 0, 0, kind % 9);
  platform::CreateDirectories(DataPath("Dat"));
  platform::WriteFileAtomic(DataPath("Dat\\Npc3.Dat"), npcs);
  platform::WriteFileAtomic(DataPath("Dat\\Npc4.Dat"), testkit::NpcFileHeader());
  LoadNpcTable(0);
  BuildNpcIdIndex();
  platform::CreateDirectories(DataPath("FightPic"));
  WriteBattlePictures();
  LoadBattlePictures();
  k.scene = MakeScene();
  // "twelve_5".."twelve_7" hold the animated marks' 12, 10 and 20 frames.
  k.warEffects[36] = PlainPicture(12 * 194, 410);
  k.warEffects[37] = PlainPicture(10 * 194, 410);
  k.warEffects[38] = PlainPicture(20 * 194, 410);
  k.warEffects[40] = PlainPicture(4 * 250, 390);
  k.snakes[0] = PlainPicture(144, 4 * 144);
  for (size_t n = 1; n < k.snakes.size(); ++n) k.snakes[n] = PlainPicture(144, 4 * 96);
  k.overlay = k.warEffects[40];
  k.timedStrip = PlainPicture(150, 13 * 149);

  CreateGlobal(ProgramLifetime(), Commute, "Commute");
  CreateGlobal(ProgramLifetime(), MsgSender, "MsgSender");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  Session->OwnId = kOwnId;
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  qo_Mans->MyRole = qo_Mans->ManAt(qo_Mans->AddMan(kOwnId));
  for (int32_t n = 1; n < kPlayers; ++n) {
    Tqo_Man* man = qo_Mans->ManAt(qo_Mans->AddMan(kFirstPlayer + n));
    man->Pieces[0].ItemId = static_cast<uint16_t>(500 + n);
  }
  // The digit pictures of the floating numbers, colours 1..14: a column of
  // twelve 15 x 15 cells each.
  for (size_t n = 1; n <= 14; ++n) qo_Mans->FlashSheets[n] = OwnPlainPicture(15, 12 * 15);
  k.sceneMode = SceneCtrl->SceneMode;
  k.mark = StageLifetime().Mark();
}

class TInput : public TFuzzInput {
 public:
  using TFuzzInput::TFuzzInput;
  int32_t WarKind() {
    const uint8_t b = U8();
    return b < 231 ? b % 33 : b;
  }
  int32_t Map() {
    const uint8_t b = U8();
    return b < 240 ? kMaps[b % std::size(kMaps)] : I32();
  }
  // Mostly small, now and then any 32-bit value.
  int32_t Wide() {
    const uint8_t b = U8();
    return b < 240 ? static_cast<int32_t>(I16()) : I32();
  }
  int32_t SmallOrAny(uint8_t mod) {
    const uint8_t b = U8();
    return b < 240 ? b % mod : I32();
  }
  int32_t Kind() {
    const uint8_t b = U8();
    if (b < 240) return kKinds[b % std::size(kKinds)];
    return b < 250 ? U16() : I32();
  }
  // A player's id, an NPC's, the own one, none, the border, or any value.
  int32_t FighterId(int32_t kind) {
    const uint8_t b = U8();
    if (b < 16) return kOwnId;
    if (b < 100) return kFirstPlayer + b % kPlayers;
    if (b < 200) return kFirstNpcId + (b - 100) * 100000 + (kind & 0xFFFF) % 100000;
    if (b < 220) return 0;
    if (b < 230) return kFirstNpcId;
    if (b < 240) return 90 + (b - 230) * 40;
    return I32();
  }
  int32_t LinkSlot() {
    const uint8_t b = U8();
    if (b < 60) return -1;
    if (b < 240) return b - 60;
    if (b < 247) return kOddSlots[b - 240];
    return I32();
  }
  int32_t HitPoints() {
    const uint8_t b = U8();
    return b < 240 ? kHitPoints[b % std::size(kHitPoints)] : I32();
  }
  // A slot of the draw list, the ends of the table, or any value.
  int32_t DrawSlot() {
    const uint8_t b = U8();
    if (b < 200) return b;
    if (b < 220) return U16() % (TVH_Fight::kDrawSlots + 2) - 1;
    return I32();
  }
};

// --- Filling the model ------------------------------------------------------------------

struct THeader {
  uint8_t flags1 = 0, flags2 = 0;
  bool Scene() const { return flags1 & 0x01; }
  bool Zone() const { return flags1 & 0x02; }
  bool Points() const { return flags1 & 0x04; }
  bool WarEffects() const { return flags1 & 0x08; }
  bool Snakes() const { return flags1 & 0x10; }
  bool Overlay() const { return flags1 & 0x20; }
  bool SnakeOn() const { return flags1 & 0x40; }
  bool CtrlHeld() const { return flags1 & 0x80; }
  bool ItemsShown() const { return flags2 & 0x01; }
  bool LabelsHidden() const { return (flags2 & 0x06) == 0x06; }
  bool WarMapSetUp() const { return flags2 & 0x08; }
  bool MapSetUp() const { return (flags2 & 0x30) == 0x30; }
  bool Thinker() const { return flags2 & 0x40; }
  bool Over() const { return (flags2 & 0x82) == 0x82; }
  bool Unbuilt() const { return (flags2 & 0x84) == 0x84; }
  bool Fog() const { return (flags2 & 0x88) == 0x88; }
};

int32_t OwnFighterId(TInput& in) {
  const uint8_t b = in.U8();
  if (b < 128) return kOwnId;
  if (b < 200) return 89 + (b - 128) * 4;  // 89..373: the band and below it
  if (b < 210) return b < 205 ? 400 : 401;
  if (b < 240) return 0;
  return in.I32();
}

void FillController(TInput& in, TVH& vh) {
  vh.campScore1 = in.I32();
  vh.campScore2 = in.I32();
  vh.coopMarkFrame = in.U8();
  vh.snakeStep = in.SmallOrAny(60);
  vh.snakeFrame = in.U8();
  vh.counter300 = in.U8() % 8;
  vh.counter80a = static_cast<int16_t>(in.U8() % 16);
  vh.counter80b = static_cast<int16_t>(in.U8() % 32);
  vh.warMode13300Counter = in.U8() % 8;
  vh.warMode13200Counter = in.U8() % 16;
}

// The cells' anchors: packed onto the screen (3 x 4 pixels a cell from the
// origin), on the battle grid's diamond lattice, or stepped by the input;
// 32-bit sums that wrap.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

void FillGrid(TInput& in, TVH_Fight& f) {
  f.areaSizeMinus1 = in.U8();
  const uint8_t layout = in.U8();
  const int32_t ox = in.Wide(), oy = in.Wide();
  const int32_t cx = in.Wide(), rx = in.Wide(), cy = in.Wide(), ry = in.Wide();
  const uint8_t playMul = in.U8(), playCut = in.U8(), playValue = in.U8();
  const uint8_t kindMul = in.U8(), kindMode = in.U8(), lookXor = in.U8();
  const uint8_t itemMul = in.U8(), itemCut = in.U8();
  const uint16_t itemId = in.U16(), itemWord = in.U16();
  // The last index may lie past the grid (251..255): the layers must stop
  // at its end.
  const int32_t last = std::min<int32_t>(f.areaSizeMinus1, TVH_Fight::kTerrainSide - 1);
  for (int32_t r = 0; r <= last; ++r)
    for (int32_t c = 0; c <= last; ++c) {
      TTerrainCell& t = *f.TerrainAt(r, c);
      TBattleCell& cell = *f.CellAt(r, c);
      const uint8_t h = static_cast<uint8_t>(r * playMul + c * (playMul | 1) + r * c);
      t.inPlay = h >= playCut ? (playValue == 0 ? 1 : playValue) : 0;
      switch (layout % 3) {
        case 0:
          cell.anchorX = Wrap(int64_t{ox} + 16 * int64_t{c} - 8 * int64_t{r});
          cell.anchorY = Wrap(int64_t{oy} + 6 * int64_t{r} + 3 * int64_t{c});
          break;
        case 1:
          cell.anchorX = Wrap(int64_t{ox} + 48 * (int64_t{c} - r));
          cell.anchorY = Wrap(int64_t{oy} + 16 * (int64_t{c} + r));
          break;
        default:
          cell.anchorX = Wrap(int64_t{ox} + int64_t{cx} * c + int64_t{rx} * r);
          cell.anchorY = Wrap(int64_t{oy} + int64_t{cy} * c + int64_t{ry} * r);
          break;
      }
      cell.screenX = cell.anchorX;
      cell.screenY = cell.anchorY;
      cell.onScreen = (layout & 0x80) ? 1 : 0;
      const uint8_t k = static_cast<uint8_t>(r * kindMul + c * 3 + (r ^ c));
      cell.terrainKind = kindMode < 128 ? static_cast<uint8_t>(k % (1 + kindMode % 12)) : k;
      cell.featureValue = static_cast<uint8_t>(k ^ lookXor);
      if (static_cast<uint8_t>(r * itemMul + c) < itemCut) {
        cell.itemId = static_cast<uint16_t>(itemId + (r + c) % 5);
        cell.itemWord = static_cast<uint16_t>(itemWord + r % 3);
      }
    }
  for (int32_t n = in.U8() % 16; n > 0; --n) {
    const int32_t row = in.Coord(), col = in.Coord();
    const uint8_t inPlay = in.U8(), kind = in.U8(), look = in.U8();
    const uint16_t id = in.U16(), word = in.U16();
    const int32_t ax = in.Wide(), ay = in.Wide();
    if (TTerrainCell* t = f.TerrainAt(row, col)) t->inPlay = inPlay;
    if (TBattleCell* cell = f.CellAt(row, col)) {
      cell->terrainKind = kind;
      cell->featureValue = look;
      cell->itemId = id;
      cell->itemWord = word;
      cell->anchorX = ax;
      cell->anchorY = ay;
    }
  }
}

void StandCrowd(TInput& in, TVH_Fight& f) {
  const int32_t a = in.U8() % (kSide + 1), b = in.U8() % (kSide + 1);
  const uint8_t layout = in.U8(), spread = in.U8();
  const int32_t span = std::max<int32_t>(1, f.areaSizeMinus1 + 1);
  auto place = [&](Human& h, int32_t n) {
    h.inUse = 1;
    h.curHp = h.maxHp = 100;
    h.cellX = static_cast<uint8_t>((n * (1 + spread % 7)) % span);
    h.cellY = static_cast<uint8_t>((n * (1 + spread % 5) / span + n) % span);
    h.drawX = (n * 37 + spread) % 1100 - 150;
    h.drawY = (n * 53 + spread * 3) % 900 - 150;
    h.facing = static_cast<uint8_t>(n % 8);
    h.drawFrame = static_cast<uint8_t>(n * 3);
    h.actionState = static_cast<uint8_t>((layout & 0x40) ? n % 8 : 0);
    // The fallen share: none, a fifth, half or all.
    const int32_t share = layout % 4;
    h.fallen = share == 3 || (share == 1 && n % 5 == 4) || (share == 2 && n % 2 == 1) ? 1 : 0;
    h.npcSizeUnits = static_cast<uint8_t>((n + spread) % 10);
  };
  for (int32_t s = 0; s < a; ++s) {
    Human& h = f.sideA[static_cast<size_t>(s)];
    place(h, s);
    h.camp = 1;
    h.characterId = h.fighterId = s == 0 ? f.sideA[0].fighterId : kFirstPlayer + s % kPlayers;
    h.look1 = static_cast<int16_t>((layout & 0x08) ? 0 : 1 + s % 3);
    if (s == 0 && h.fighterId == 0) h.fighterId = kOwnId;
  }
  for (int32_t s = 0; s < b; ++s) {
    Human& h = f.sideB[static_cast<size_t>(s)];
    place(h, a + s);
    h.camp = 2;
    h.characterId = (layout & 0x80) ? kKinds[static_cast<size_t>(s + spread) % std::size(kKinds)] : 700;
    h.npcIndex = NpcIndexOf(static_cast<uint16_t>(h.characterId));
    h.fighterId = kFirstNpcId + s * 100000 + (h.characterId & 0xFFFF) % 100000;
    h.ownerSlot = (layout & 0x20) ? s % 300 - 20 : -1;
    h.ownerId = (layout & 0x10) ? f.sideA[0].fighterId : 0;
  }
  const uint8_t counts = in.U8();
  f.countA = counts < 128 ? static_cast<uint8_t>(a) : in.U8();
  f.countB = counts < 128 ? static_cast<uint8_t>(b) : in.U8();
}

void FillFighter(TInput& in, TVH_Fight& f, const TKept& k) {
  const uint8_t where = in.U8();
  const bool sideB = where & 0x80;
  Human& h = (sideB ? f.sideB : f.sideA)[static_cast<size_t>(in.U8() % kSide)];
  const uint8_t flags = in.U8(), more = in.U8();
  h.inUse = flags & 1;
  h.fallen = (flags >> 1) & 1;
  h.escaped = (flags >> 2) & 1;
  h.placement = (flags >> 3) & 1;
  h.runKind = (flags >> 4) & 1;
  h.overlayC1 = (flags >> 5) & 1;
  h.overlayC2 = (flags >> 6) & 1;
  h.effectA = (flags >> 7) & 1;
  h.effectB = more & 1;
  h.glowLook = (more >> 1) & 1;
  h.characterId = in.Kind();
  h.fighterId = in.FighterId(h.characterId);
  h.ownerId = in.FighterId(700);
  h.ownerSlot = in.LinkSlot();
  h.companionSlot = in.LinkSlot();
  h.camp = in.U8() % 5;
  h.curHp = in.HitPoints();
  h.maxHp = in.HitPoints();
  h.cellY = in.U8();
  h.cellX = in.U8();
  h.drawX = in.Wide();
  h.drawY = in.Wide();
  h.facing = in.U8();
  h.drawFrame = in.U8();
  h.look1 = in.I16();
  h.actionState = in.U8();
  h.actionPhase = in.U8();
  h.effectFrameCounter = in.Wide();
  const uint8_t row = in.U8();
  h.npcIndex = row < 200 ? NpcIndexOf(static_cast<uint16_t>(h.characterId)) : row < 240 ? row - 245 : in.I32();
  h.npcSizeUnits = in.U8();
  h.hitEffectCode = in.U8();
  h.auraEffectCode = in.U8();
  h.effect4Kind = in.U8();
  h.effect4Cycle = in.SmallOrAny(12);
  h.effectFrameB = in.U8();
  h.overlayCFrame = in.SmallOrAny(12);
  h.effectAFrame = in.I16();
  h.effectB1Frame = in.I16();
  h.effectB2Frame = in.I16();
  h.effectStepStamp = static_cast<uint32_t>(in.I32());
  h.runHeight = in.Wide();
  h.fadeLevel = in.U8();
  h.status[static_cast<size_t>(in.U8() % h.status.size())] = in.I16();
  if (more & 0x04) {
    auto e = std::make_shared<TFighterTimedEffect>();
    e->running = in.U8();
    e->startMs = static_cast<uint32_t>(in.I32());
    e->seconds = in.SmallOrAny(30);
    e->frame = in.U8();
    e->frameStamp = static_cast<uint32_t>(in.I32());
    if (more & 0x08) e->picture = k.timedStrip;
    h.timedEffect = e;
  }
}

void PokeCombined(TInput& in, TVH_Fight& f) {
  Human& h = f.combined[static_cast<size_t>(in.U16() % TVH_Fight::kCombinedSlots)];
  const uint8_t what = in.U8();
  switch (what % 5) {
    case 0: h.combinedSide = in.U8() % 4; break;
    case 1: h.ownerSlot = in.LinkSlot(); break;
    case 2: h.fallen = !h.fallen; break;
    case 3: h.inUse = !h.inUse; break;
    default: h.drawY = in.I32(); break;
  }
}

void FillMarks(TInput& in, TVH_Fight& f) {
  for (int32_t n = in.U8() % 32; n > 0; --n) {
    const uint8_t list = in.U8();
    const uint8_t col = in.U8(), row = in.U8();
    const uint16_t picture = in.U16();
    f.SetCellMark(col, row, (list & 0x80) != 0, picture, static_cast<uint8_t>(list & 0x7F) % 5);
  }
  for (int32_t n = in.U8() % 8; n > 0; --n) {
    const uint8_t list = in.U8() % 5;
    const int32_t entry = in.SmallOrAny(110);
    f.SetCellMarkPicture(list, entry, in.I32());
  }
  for (int32_t n = in.U8() % 32; n > 0; --n) {
    TFallenMark& m = f.fallenMarks[in.U8() % TVH_Fight::kFallenMarks];
    m.cellX = in.U8();
    m.cellY = in.U8();
    m.sizeUnits = in.U8();
    m.variant = in.U8();
  }
  for (int32_t n = in.U8() % 32; n > 0; --n) {
    const int32_t row = in.Coord(), col = in.Coord();
    const uint8_t kind = in.U8(), active = in.U8(), age = in.U8();
    if (TCellEffect* e = f.CellEffectAt(row, col)) {
      e->kind = kind;
      e->active = active;
      e->age = age;
    }
  }
}

void FillItems(TInput& in, TVH_Fight& f) {
  f.supplyCells.resize(in.U8());
  for (TVH_Fight::TSupplyCell& c : f.supplyCells) {
    c.col = in.U8();
    c.row = in.U8();
  }
  for (TVH_Fight::TWarItemSlot& s : f.warItemSlots) {
    s.row = in.U8();
    s.col = in.U8();
    s.itemId = in.U16();
  }
  f.itemCellA.row = in.U8();
  f.itemCellA.col = in.U8();
  // The bomb field of war kind 15: two codes a cell by a pattern.
  const uint8_t mul = in.U8(), cut = in.U8();
  if (Role && cut != 0)
    for (size_t r = 0; r < Role->BattleCellMarks.size(); ++r)
      for (size_t c = 0; c < Role->BattleCellMarks[r].size(); ++c) {
        const uint8_t h = static_cast<uint8_t>(r * mul + c);
        if (h >= cut) continue;
        Role->BattleCellMarks[r][c] = TBattleCellMark{static_cast<uint8_t>(h % 11), static_cast<uint8_t>(h % 12)};
      }
  if (Role) {
    Role->KillCountA = in.U16();
    Role->KillCountB = in.U16();
    Role->KillCountC = in.U16();
    Role->InnerForce = in.I32();
  }
}

void FillObjects(TInput& in, TVH_Fight& f) {
  f.objectCount = in.SmallOrAny(40);
  for (int32_t n = in.U8() % 16; n > 0; --n) {
    const uint8_t b = in.U8();
    TBattleObject& o = f.objects[b < 240 ? b % 40 : in.U16() % TVH_Fight::kObjects];
    const uint8_t flags = in.U8();
    o.inUse = flags & 1;
    o.underCursor = (flags >> 1) & 1;
    o.reach = (flags >> 2) & 1;
    o.nearLinked = (flags >> 3) & 3;
    o.attackHit = (flags >> 5) & 1;
    o.animState = (flags >> 6) & 3;
    const uint8_t kind = in.U8();
    o.kind = kind < 200 ? kObjectKinds[kind % std::size(kObjectKinds)] : in.U16();
    o.state = in.U8() % 4;
    o.anchorRow = in.U16();
    o.anchorCol = in.U16();
    o.frame = in.U8();
    o.heightLevel = in.U8();
    o.durability = in.I32();
  }
  f.mapStructureCount = in.SmallOrAny(20);
  for (int32_t n = in.U8() % 8; n > 0; --n) {
    TMapStructure& s = f.mapStructures[in.U8()];
    s.inUse = 1;
    s.state = in.U8() % 4;
    s.underCursor = in.U8() & 1;
    s.targetable = in.U8() & 1;
  }
}

void FillZone(TInput& in) {
  if (!Zil_KDraw || !Zil_KBuildingNPC) return;
  TZil_KDraw& z = *Zil_KDraw;
  // The battle's items: the first records of the store's shown list.
  const int32_t items = in.U8() % 32;
  for (int32_t i = 0; i < TZil_KBuildingNPC::kRecords; ++i) {
    TZil_Item& item = Zil_KBuildingNPC->RecordRef(TZil_KBuildingNPC::kShown, i);
    item = TZil_Item{};
    if (i >= items) continue;
    item.Kind = in.U8();
    item.V = in.U8();
    item.U = in.U8();
    item.State = in.U8() % 5;
  }
  const uint8_t b = in.U8();
  const size_t visible = b < 240 ? b : in.U16();
  const int32_t zoneFirst = static_cast<int8_t>(in.U8()), zoneMul = in.U8();
  const int32_t objectFirst = in.Wide(), objectMul = in.U8();
  const int32_t y0 = in.Wide();
  z.VisibleItems.resize(visible);
  for (size_t i = 0; i < visible; ++i) {
    const int64_t n = static_cast<int64_t>(i);
    z.VisibleItems[i] = TZil_KDraw::TVisibleItem{Wrap(zoneFirst + n * zoneMul % 40), Wrap(objectFirst + n * objectMul),
                                                 Wrap(int64_t{y0} + n * 7)};
  }
}

void FillPoints(TInput& in) {
  if (!ControlBarState) return;
  TControlBarState& bar = *ControlBarState;
  bar.PointMode = in.U8() % 3;
  bar.ContestFlag = in.U8() & 1;
  bar.PointListStart = static_cast<uint32_t>(in.I32());
  auto& list = bar.PointLists[in.U8() % TControlBarState::kPointLists];
  for (auto& p : list) {
    p.Column = in.U8();
    p.Row = in.U8();
    p.On = in.U8() & 1;
  }
}

// --- Checks -------------------------------------------------------------------------------

int32_t FighterCount(const TVH_Fight& f) {
  return std::min<int32_t>(int32_t{f.countA} + f.countB, TVH_Fight::kCombinedSlots);
}

// The list spans slots 0..N + F, its last slot empty; each slot is empty,
// a fighter below F or a scene entry below N.
void CheckDrawList(const TVH_Fight& f) {
  const int32_t fighters = FighterCount(f), n = f.sceneEntryCount;
  Check(n >= 0 && n <= TVH_Fight::kDrawSlots - 1 - fighters);
  Check(f.drawSlots[static_cast<size_t>(n + fighters)].entry == -1);
  for (int32_t s = 0; s < n + fighters; ++s) {
    const int32_t e = f.drawSlots[static_cast<size_t>(s)].entry;
    Check(e == -1 || (e >= 0 && e < fighters) || (e >= 1000 && e < 1000 + n));
  }
}

// The mark lists stay within their 100 entries (the war-map set-up adds
// 36 to a list that may be full).
void CheckModel(const TVH_Fight& f) {
  for (uint8_t list = 1; list <= 3; ++list)
    Check(f.CellMarkCount(list) >= 0 && f.CellMarkCount(list) <= TVH_Fight::kMarkEntries);
}

// A drawn frame and the list it left.
void DrawFrame() {
  BattleDrawFrame();
  if (VH_Fight) CheckDrawList(*VH_Fight);
}

// The draw list's routines again, on a scene list of any length and
// count, then the single-entry drawers with any slot.
void SecondPass(TInput& in, TVH& vh, TVH_Fight& f) {
  f.sceneEntryCount = in.SmallOrAny(250);
  f.sceneElementCount = in.SmallOrAny(250);
  const size_t length = in.U8();
  const int32_t indexMul = in.U8(), depthMul = in.U8();
  f.sceneElements.resize(length);
  for (size_t i = 0; i < length; ++i) {
    const int32_t n = static_cast<int32_t>(i);
    f.sceneElements[i] = TSceneElement{n * indexMul % 260 - 30, n * depthMul * 5 - 300};
  }
  vh.BuildDrawList();
  CheckDrawList(f);
  vh.DrawFighterList();
  CheckDrawList(f);
  for (int32_t n = in.U8() % 4; n > 0; --n) {
    vh.DrawSceneEntry(in.DrawSlot());
    vh.DrawListEntry(in.DrawSlot());
  }
  const int32_t kind = in.SmallOrAny(11), row = in.Wide(), column = in.Wide();
  vh.DrawCellEffectShape(kind, row, column);
  const int32_t war = in.SmallOrAny(33), map = in.Map();
  const int32_t lookRow = in.Wide(), lookColumn = in.Wide();
  Check(TVH::MapObjectLook(war, lookColumn, map, lookRow) >= 0);
  TVH::IsLitPoint(in.Wide(), in.Wide());
}

// --- The labels and the battle input ------------------------------------------------------

// Texts of the labels: the ones the walk treats apart, a number, the
// minus mark of the digit pictures, a lone lead byte of a GBK character,
// one longer than any label holds, or the input's own bytes.
constexpr const char* kLabelTexts[] = {"",     "Miss", "会心一击", "@",  "-125", "1500", "@@7", "+",
                                       "\xB0", "#123", "abc",      "-0", "2147483648",
                                       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二"};
// Keys: Ctrl, Shift, Alt, the arrows, the command letters and the war-mode
// panel's, the function keys, Insert, Pause, and a few others.
constexpr uint16_t kKeys[] = {17,  16,  18,  37,  38,  39,  40,  'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I',
                              'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y',
                              'Z', 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 45,  19,  13,
                              27,  8,   32,  '0', '9', 0,   124, 111};
// Local fighters: the own character, the staff band and its edges, the
// fixed game masters, the reserved characters, none.
constexpr int32_t kLocalIds[] = {kOwnId, 150, 100, 300, 99, 301, 341, 1020, 3948, 1, 2, 3, 4, 0};
// Guardian kinds and the items the hero figure and the labels look for.
constexpr uint16_t kGuardianKinds[] = {0, 44003, 44004, 44005, 44006, 44007, 41391, 41392, 41393, 22074};
constexpr uint16_t kHeroItems[] = {4082, 4102, 4111, 4213, 4228, 4087, 4104, 4121, 4123, 4110, 4126,
                                   4167, 4222, 4153, 4159, 4164, 4171, 4176, 4177, 4192, 4201, 4220,
                                   4221, 4245, 0};
// Result codes: none, the marked ones, others and the reported offset.
constexpr uint16_t kEndCodes[] = {0, 1, 11, 22, 101, 111, 222, 2, 33, 999, 1000, 1001, 1011};
// The role's equipment place of the weapon in hand.
constexpr size_t kWeaponPlace = 6;
// Weapons: none, the firearms and the guns of the sect rule.
constexpr uint16_t kWeapons[] = {0, 14901, 14905, 14911, 15901, 15902, 15903, 15904, 15905, 15906, 14900, 14912};
// Skill codes of the art name: arts, the arena's list, plain attacks and
// their edges.
constexpr int32_t kSkillCodes[] = {210305, 231601, 220599, 800000, 850000, 900000, 900001, 799999, 0, -1};

std::string LabelText(TInput& in) {
  const uint8_t b = in.U8();
  if (b < 240) return kLabelTexts[b % std::size(kLabelTexts)];
  std::string s(in.U8() % 48, '\0');
  for (char& c : s) c = static_cast<char>(in.U8());
  return s;
}
uint16_t Key(TInput& in) {
  const uint8_t b = in.U8();
  return b < 240 ? kKeys[b % std::size(kKeys)] : in.U16();
}
// A value of a popup or number list: small, signed, or any 32-bit value.
int32_t Value(TInput& in) {
  const uint8_t b = in.U8();
  if (b < 128) return b - 64;
  return b < 240 ? static_cast<int32_t>(in.I16()) : in.I32();
}
// A fighter's id or character id by its combined entry, none, or any.
int32_t EntryId(TInput& in, const TVH_Fight& f, bool character) {
  const uint8_t b = in.U8();
  if (b < 200) {
    const Human& h = f.combined[static_cast<size_t>(b) * TVH_Fight::kCombinedSlots / 200];
    return character ? h.characterId : h.fighterId;
  }
  return b < 240 ? b - 220 : in.I32();
}

// The label state of the model and the controller, the role's weapon, arts
// and hot keys, and the options and windows the labels and keys read.
void FillLabelState(TInput& in, TVH& vh, TVH_Fight& f, uint8_t mode) {
  const uint8_t flags = in.U8();
  f.gmViewFlag = flags & 0x01;
  if (flags & 0x02) f.viewMode = 6;
  f.labelsHidden = (flags >> 2) & 1;
  f.sideA[0].seesHiddenLabels = (flags >> 3) & 1;
  f.sideA[0].warModeEffects[35] = (flags >> 4) & 1;
  f.gmMark = (flags >> 5) & 1;
  GmMode = (flags >> 6) & 1;
  f.ctrlClickArmed = (flags >> 7) & 1;
  const uint8_t local = in.U8();
  if (local < 240) f.sideA[0].fighterId = kLocalIds[local % std::size(kLocalIds)];
  else f.sideA[0].fighterId = in.I32();
  f.combined[0].fighterId = f.sideA[0].fighterId;
  const uint8_t filter = in.U8();
  f.TargetIdFilter = filter < 64 ? 0 : filter < 128 ? 1 : filter < 240 ? EntryId(in, f, false) : in.I32();
  f.guardianA = EntryId(in, f, true);
  f.guardianB = EntryId(in, f, true);
  const uint8_t guardian = in.U8();
  f.guardianKind = guardian < 240 ? kGuardianKinds[guardian % std::size(kGuardianKinds)] : in.U16();
  const uint8_t end = in.U8();
  f.endCode = end < 240 ? kEndCodes[end % std::size(kEndCodes)] : in.U16();
  for (TVH_Fight::TItemCell* c : {&f.itemCellA, &f.itemCellB, &f.itemCellC}) {
    c->row = in.U8();
    c->col = in.U8();
  }
  // The "+" text and the buff timers, on the game clock.
  const uint32_t now = GameClockMs();
  vh.PlusText.CharacterId = EntryId(in, f, true);
  vh.PlusText.Running = in.U8() & 1;
  vh.PlusText.StartMs = now - in.U16();
  vh.PlusText.Text = LabelText(in);
  vh.PlusText.Rise = in.SmallOrAny(30);
  for (size_t t = 1; t < vh.BuffStarts.size(); ++t) {
    const uint8_t b = in.U8();
    vh.BuffStarts[t] = b == 0 ? 0 : b < 240 ? now - b * 250u : static_cast<uint32_t>(in.I32());
  }
  // The heroes' item slots, the siege structures' levels and the hero
  // aura and overlay counters.
  TWarModeHeroState& heroes = WarModeHeroState();
  for (int32_t n = in.U8() % 16; n > 0; --n) {
    auto& hero = heroes.Heroes[in.U8() % heroes.Heroes.size()];
    auto& slot = hero.Skills[in.U8() % hero.Skills.size()];
    const uint8_t b = in.U8();
    slot.Flag = b & 1;
    slot.SkillId = b < 240 ? kHeroItems[b % std::size(kHeroItems)] : in.U16();
  }
  if (Session)
    for (uint8_t& level : Session->SiegeStructureLevels) level = in.U8() % 8;
  for (size_t e = TVH::kEntryWarKind19First; e <= TVH::kEntryWarKind19First + 5; ++e) vh.screenState[e] = in.SmallOrAny(12);
  vh.screenState[TVH::kEntryWarModeCounter] = in.SmallOrAny(12);
  // The role's weapon, a unique art (or none) and the hot-key tables by
  // a pattern.
  if (Role) {
    const uint8_t weapon = in.U8();
    Role->Equipment[kWeaponPlace].ItemId = weapon < 240 ? kWeapons[weapon % std::size(kWeapons)] : in.U16();
    const uint8_t art = in.U8();
    Role->Arts[0].SkillId = art < 128 ? static_cast<uint16_t>(5500 + art % 32) : art < 240 ? 0 : in.U16();
    const uint16_t first = in.U16();
    const uint8_t step = in.U8(), cut = in.U8();
    for (size_t s = 0; s < Role->WeaponHotkeys.size(); ++s)
      for (size_t e = 0; e < Role->WeaponHotkeys[s].size(); ++e)
        Role->WeaponHotkeys[s][e] = (s * 7 + e) % 256 < cut ? static_cast<uint16_t>(first + (s * 50 + e) * step) : 0;
    for (size_t e = 0; e < Role->SectHotkeys.size(); ++e)
      Role->SectHotkeys[e] = e * 5 % 256 < cut ? static_cast<uint16_t>(first + e * step % 32) : 0;
  }
  // The floating numbers as text or digit pictures, and the windows the
  // keys reach.
  if (mode & 0x02) {
    CreateFuzzGlobal(StageLifetime(), GameSet, "GameSet");
    GameSet->OptionSwitches[Tqo_GameSet::kJumpNumbersSwitch - 1] = 1;
    GameSet->OptionSwitches[Tqo_GameSet::kPictureNumbersSwitch - 1] = (mode >> 5) & 1;
  }
  if (mode & 0x04) {
    CreateFuzzGlobal(StageLifetime(), TextInputForm, "TextInputForm");
    TextInputForm->Editor->Text = LabelText(in);
  }
  if (mode & 0x08) CreateFuzzGlobal(StageLifetime(), rov_Warkind_19_Form, "rov_Warkind_19_Form");
  if (mode & 0x10) CreateFuzzGlobal(StageLifetime(), Tux_MercenaryFormWindow, "Tux_MercenaryFormWindow");
}

// One fighter's labels, bars, popups and numbers.
void FillFighterLabels(TInput& in, TVH_Fight& f) {
  const uint8_t where = in.U8();
  Human& h = where & 0x80   ? f.combined[in.U16() % TVH_Fight::kCombinedSlots]
             : where & 0x40 ? f.sideB[static_cast<size_t>(in.U8() % kSide)]
                            : f.sideA[static_cast<size_t>(in.U8() % kSide)];
  const uint8_t flags = in.U8(), more = in.U8();
  h.underCursor = flags & 1;
  h.inActionArea = (flags >> 1) & 1;
  h.holdsTally = (flags >> 2) & 1;
  h.teamMember = (flags >> 3) & 1;
  h.warByte1 = (flags >> 4) & 1;
  h.labelsHidden = (flags >> 5) & 1;
  h.hpChanged = (flags >> 6) & 1;
  h.warModeEffects[36] = (flags >> 7) & 1;
  h.warModeEffects[35] = more & 1;
  h.fallen = (more >> 1) & 1;
  h.name = LabelText(in);
  h.killsRemaining = in.U16();
  h.signKind = in.U8() % 10;
  h.signLift = in.Wide();
  h.classIndex = in.U8();
  h.warModeHero = in.U8() % 17;
  h.actionGauge = in.U8();
  h.score = in.I32();
  const uint8_t weapon = in.U8();
  h.weaponItem = weapon < 240 ? kWeapons[weapon % std::size(kWeapons)] : in.U16();
  if (more & 0x04) {
    if (!h.reloadTimer) h.reloadTimer.Make();
    h.reloadTimer->start -= in.U8() / 86400.0;
    h.reloadTimer->countdownDone = (more >> 3) & 1;
  }
  for (Human::TNumberPopup& p : h.numberPopups) {
    p.age = in.U8();
    p.value = Value(in);
  }
  const uint8_t split = in.U8();
  h.splitState = split & 1 ? 20 : split;
  // The number list: a first value and a step, every second one negated.
  const int32_t first = Value(in), step = Value(in);
  const bool alternate = (more >> 4) & 1;
  for (size_t j = 0; j < h.hitTrail.size(); ++j) {
    const int32_t v = Wrap(int64_t{first} + int64_t{step} * static_cast<int64_t>(j));
    h.hitTrail[j] = alternate && j % 2 ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
  }
  // The hit text and the four floating texts, each with its frame.
  struct TLabel {
    std::string* text;
    int32_t *x, *y;
    uint8_t* frame;
  };
  const TLabel labels[] = {{&h.label1Text, &h.label1X, &h.label1Y, &h.label1Frame},
                           {&h.label2Text, &h.label2X, &h.label2Y, &h.label2Frame},
                           {&h.label3Text, &h.label3X, &h.label3Y, &h.label3Frame},
                           {&h.label4Text, &h.label4X, &h.label4Y, &h.label4Frame},
                           {&h.label5Text, &h.label5X, &h.label5Y, &h.label5Frame}};
  for (const TLabel& l : labels) {
    *l.frame = in.U8();
    *l.text = LabelText(in);
    *l.x = in.Wide();
    *l.y = in.Wide();
  }
  h.skillLabelFrame = in.U8();
  h.skillLabel = LabelText(in);
  const uint8_t code = in.U8();
  h.skillLabelCode = code < 240 ? kSkillCodes[code % std::size(kSkillCodes)] : in.I32();
  h.skillLabelX = in.Wide();
  h.skillLabelY = in.Wide();
  // The damage popup (its attached NPC kind and value) and the counter popup.
  const uint8_t kind = in.U8();
  h.tallyLabelCode = static_cast<int16_t>(kind < 240 ? kKinds[kind % std::size(kKinds)] : in.U16());
  h.tallyLabelValue = Value(in);
  h.tallyLabelFrame = in.U8();
  h.tallyLabelTotal = Value(in);
  h.gainLabelFrame = in.U8();
  h.gainLabelValue = Value(in);
}

testkit::FakeClock& FuzzClock();

// A poke of the command and view state the keys read between events.
void PokeInputState(TInput& in, TVH_Fight& f) {
  const uint8_t what = in.U8();
  switch (what % 10) {
    case 0: f.commandUi.uiState = in.U8() % 4; break;
    case 1: f.commandUi.pendingCommand = in.U8() % 40; break;
    case 2: f.sideA[0].actionGauge = in.U8() & 1 ? 35 : in.U8(); break;
    case 3: f.viewMode = in.U8() & 1 ? 6 : 0; break;
    case 4: f.endCode = in.U8() < 240 ? kEndCodes[in.U8() % std::size(kEndCodes)] : in.U16(); break;
    case 5:
      f.hotkeySelectA = in.U8() & 1;
      f.hotkeySelectB = in.U8() & 1;
      break;
    case 6:
      f.clickedCellX = in.U8();
      f.clickedCellY = in.U8();
      if (TBattleCell* cell = f.CellAt(f.clickedCellY, f.clickedCellX)) cell->aimMark = in.U8();
      break;
    case 7: {
      // A selected enemy, now and then with the pointer on its cell.
      const uint8_t b = in.U8();
      f.SelectedEnemy = b < 200 ? in.U8() : in.I32();
      if (const Human* enemy = (b & 1) ? f.SideB(f.SelectedEnemy) : nullptr) {
        f.clickedCellX = enemy->cellX;
        f.clickedCellY = enemy->cellY;
      }
      break;
    }
    case 8:
      f.sideA[0].hotkeyBlock = in.U16();
      f.sideA[0].warRole = in.U8() % 4;
      f.sideA[0].actionState = in.U8() % 3;
      break;
    default: FuzzClock().Advance(in.U16()); break;
  }
}

// The key and mouse events, frames and pokes, each through its entry
// point while the battle model lives. A key may end the battle (F11 as a
// watcher, a pending exit request): the model is read again after each.
void RunEvents(TInput& in, TVH& vh) {
  for (int32_t n = in.U8() % 64; n > 0 && VH_Fight; --n) {
    TVH_Fight& f = *VH_Fight;
    const uint64_t battle = f.battleStamp;
    const bool gameMaster = IsStaffBandId(f.sideA[0].fighterId);
    const int32_t filter = f.TargetIdFilter;
    const uint8_t what = in.U8();
    // The high bit sends a key or mouse event through the battle's input
    // filter (with a shift byte) instead of straight to its entry point.
    const bool filtered = what & 0x80;
    TBattleInput& input = Kept().input;
    uint16_t key = 0;
    switch ((what & 0x7F) % 14) {
      case 0: {
        key = Key(in);
        const bool exitPending = f.endCode != 0;
        if (filtered) {
          uint16_t k = key;
          input.FilterKeyDown(k, in.U8());
          break;
        }
        vh.KeyDown(key);
        // The arrows are held once their key went down (unless a pending
        // exit request went on first).
        if (VH_Fight == &f && !exitPending && key >= 37 && key <= 40) {
          const uint8_t held[] = {f.arrowLeftHeld, f.arrowUpHeld, f.arrowRightHeld, f.arrowDownHeld};
          Check(held[key - 37] == 1);
        }
        break;
      }
      case 1:
        key = Key(in);
        if (filtered) {
          uint16_t k = key;
          input.FilterKeyUp(k, in.U8());
        } else {
          vh.KeyUp(key);
        }
        // Ctrl going up ends the detail view and the armed click.
        if (VH_Fight == &f && key == 17) Check(f.gmViewFlag == 0 && f.ctrlClickArmed == 0);
        break;
      case 2:
        if (filtered) input.FilterKeyPress(LabelText(in));
        else vh.KeyPress(LabelText(in));
        break;
      case 3: {
        const int32_t x = in.Wide(), y = in.Wide();
        const uint8_t button = in.U8() % 4;
        if (filtered) input.FilterMouseDown(button, in.U8(), x, y);
        else vh.MouseDown(x, y, button);
        break;
      }
      case 4: {
        const int32_t x = in.Wide(), y = in.Wide();
        const uint8_t button = in.U8() % 4;
        if (filtered) input.FilterMouseUp(button, in.U8(), x, y);
        else vh.MouseUp(x, y, button);
        break;
      }
      case 5: {
        const int32_t x = in.Wide(), y = in.Wide();
        if (filtered) input.FilterMouseMove(in.U8(), x, y);
        else vh.MouseMove(x, y);
        break;
      }
      case 6:
        if (filtered) input.FilterDblClick();
        else vh.DblClick();
        break;
      case 7: vh.SelectWeaponHotkeySkill(Key(in)); break;
      case 8: {
        const uint16_t k = Key(in);
        vh.SelectHotkeySkill(k, in.U8() % 5);
        break;
      }
      case 9: DrawFrame(); break;
      case 10:
        BattleLogicFrame();
        if (VH_Fight) CheckModel(*VH_Fight);
        break;
      case 11: vh.DrawFighterLabels(); break;
      case 12: PokeInputState(in, f); break;
      default: {
        // The server's skill refresh [110] (slot, skill id), which runs the
        // command of a pending hot-key skill.
        std::string refresh(1, static_cast<char>(in.U8()));
        const uint16_t skill = in.U16();
        refresh += static_cast<char>(skill & 0xFF);
        refresh += static_cast<char>(skill >> 8);
        OnSkillSwitched(refresh);
        break;
      }
    }
    // Only a game master's keys change the target-id filter.
    if (VH_Fight == &f && f.battleStamp == battle && !gameMaster) Check(f.TargetIdFilter == filter);
  }
}

// The last part of an input: label states and the battle input. A mode
// byte of 0 (or an input that ends before it) leaves the input as it ran
// before this part came.
void LabelsAndInput(TInput& in, TVH& vh) {
  const uint8_t mode = in.U8();
  if (mode == 0 || !VH_Fight) return;
  TVH_Fight& f = *VH_Fight;
  if (mode & 0x80) SceneCtrl->SceneMode = Tqo_SceneCtrl::kBattleMode;
  FillLabelState(in, vh, f, mode);
  for (int32_t n = in.U8() % 32; n > 0; --n) FillFighterLabels(in, f);
  if (mode & 0x01) f.BuildCombinedList();
  RunEvents(in, vh);
  if (!VH_Fight) return;
  DrawFrame();
  if (mode & 0x40) DrawFrame();
}

// --- One input --------------------------------------------------------------------------

testkit::FakeClock& FuzzClock() {
  static testkit::FakeClock clock;
  return clock;
}

void RunInput(TInput& in) {
  TKept& k = Kept();
  const int32_t war = in.WarKind();
  const int32_t map = in.Map();
  const uint8_t ownMap = in.U8(), sceneMap = in.U8();
  THeader hd;
  hd.flags1 = in.U8();
  hd.flags2 = in.U8();
  qo_Mans->MyRole->MapNo = ownMap % 8 < 7 ? kOwnMaps[ownMap % 8] : in.U16();
  SceneCtrl->MapNumber = sceneMap % 5 < 4 ? kSceneMaps[sceneMap % 5] : in.U16();
  SceneHandle = hd.Scene() ? k.scene.get() : nullptr;
  if (hd.Zone()) {
    CreateFuzzGlobal(StageLifetime(), Zil_KDraw, "Zil_KDraw");
    Zil_KDraw->Create();  // the placed-item store holds the battle's items
  }
  if (hd.Points()) CreateFuzzGlobal(StageLifetime(), ControlBarState, "ControlBarState");

  TVH& vh = *CreateFuzzGlobal(StageLifetime(), VH, "VH");
  vh.warKind = static_cast<uint8_t>(war);
  vh.battleMapId = map;
  TVH_Fight& f = *CreateFuzzGlobal(StageLifetime(), VH_Fight, "VH_Fight");
  f.warKind = static_cast<uint8_t>(war);
  f.battleMapId = map;
  f.sideA[0].fighterId = OwnFighterId(in);
  f.battleSeed = in.I32();
  f.animCounter = in.I32();
  FuzzClock().Advance(in.U16());
  SeedProgramRandom(static_cast<uint32_t>(in.I32()));
  for (size_t i = 0; i < vh.randomTable.size(); i += 257) vh.randomTable[i] = static_cast<uint8_t>(i * 31 + 7);

  const uint8_t viewMode = in.U8();
  const int32_t viewX = viewMode & 1 ? in.I32() : in.I16();
  const int32_t viewY = viewMode & 2 ? in.I32() : in.I16();
  f.viewX = viewX;
  f.viewY = viewY;
  f.sceneOffsetX = viewMode & 4 ? in.I32() : in.I16();
  f.sceneOffsetY = viewMode & 8 ? in.I32() : in.I16();
  f.mapPixelWidth = in.Wide();
  f.mapPixelHeight = in.Wide();
  f.backdropStage = in.SmallOrAny(4);
  f.backdropVariant = in.U8();
  f.objectStyle = in.SmallOrAny(6);
  FillController(in, vh);

  f.gmViewFlag = hd.CtrlHeld();
  f.cellOverlayShown = hd.ItemsShown();
  f.labelsHidden = hd.LabelsHidden();
  f.isThinker = hd.Thinker();
  f.battleEnded = hd.Over();
  vh.warMapSetUpPending = hd.WarMapSetUp();
  vh.movingPictureActive = hd.Fog();
  // Loading the battle map reads the scene: only when no kept scene is lent.
  vh.sceneReady = vh.rosterReady = hd.MapSetUp() && !hd.Scene();
  if (hd.WarEffects()) vh.warEffectPictures = k.warEffects;
  if (hd.Snakes()) vh.snakePictures = k.snakes;
  if (hd.Overlay()) {
    vh.extraPicture = k.overlay;
    vh.overlayLoaded = 1;
  }
  f.SnakeEffectOn = hd.SnakeOn();

  FillGrid(in, f);
  StandCrowd(in, f);
  for (int32_t n = in.U8() % 24; n > 0; --n) FillFighter(in, f, k);
  if (!hd.Unbuilt()) f.BuildCombinedList();
  for (int32_t n = in.U8() % 8; n > 0; --n) PokeCombined(in, f);
  FillMarks(in, f);
  FillItems(in, f);
  FillObjects(in, f);
  FillZone(in);
  FillPoints(in);

  BattleLogicFrame();
  if (VH_Fight) CheckModel(*VH_Fight);
  // The logic frame held the view to the map's bounds; the frames may be
  // drawn from the input's view instead.
  if ((viewMode & 0x10) && VH_Fight) {
    VH_Fight->viewX = viewX;
    VH_Fight->viewY = viewY;
  }
  DrawFrame();
  DrawFrame();
  if (VH_Fight) {
    CheckModel(*VH_Fight);
    SecondPass(in, vh, *VH_Fight);
    LabelsAndInput(in, vh);
  }
}

}  // namespace battle_frame_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace z = battle_frame_fuzz;
  static const bool made = (z::MakeOnce(), true);
  (void)made;
  z::TKept& k = z::Kept();
  // Each input starts on the same clock.
  z::FuzzClock() = testkit::FakeClock();
  platform::SetClock(&z::FuzzClock());
  SetProgramStartTime();
  CreateFuzzGlobal(StageLifetime(), Role, "Role");
  Role->RoleId = z::kOwnId;
  CreateFuzzGlobal(StageLifetime(), NoteLog, "NoteLog");
  // What lives for the run but an input may set: back to a new run's.
  GmMode = 0;
  SceneCtrl->SceneMode = k.sceneMode;
  WarModeHeroState() = TWarModeHeroState{};
  Session->SiegeStructureLevels = {};
  Commute->NormalQueue.clear();
  Commute->PriorityQueue.clear();
  {
    TScopedDrawSink sink(k.sink);
    z::TInput in(data, size);
    z::RunInput(in);
  }
  SceneHandle = nullptr;
  StageLifetime().EndAfter(k.mark);
  return 0;
}
