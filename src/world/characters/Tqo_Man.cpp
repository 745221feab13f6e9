#include "world/characters/Tqo_Man.h"

#include <algorithm>
#include <initializer_list>

#include "core/GameTickMs.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "net/Tqo_Commute.h"
#include "scene/TSingleFlashPicDraw.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "world/characters/TCompanionFigure.h"
#include "world/NameCharRules.h"
#include "world/PlacementRoutines.h"
#include "world/children/TDru_ChildManager.h"
#include "world/characters/Tqo_Car.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"
#include "world/map/Tqo_MapCtrl.h"

TPieceChangedHook Tqo_Man::PieceChangedHook;

namespace {

constexpr uint8_t kPutOn = 0;
constexpr uint8_t kTakenOff = 1;
constexpr char kMiddleDot[] = "\xA1\xB7";
constexpr char kLineBreak = 10;

// Item ids of the worn pieces that give a glow.
constexpr uint16_t kGlowPieces[] = {
    12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137,
    12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135,
    12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
    14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847,
};

// A range of ids (first..last) and the squared reach that goes with them.
struct TReach {
  int32_t First;
  int32_t Last;
  int64_t Limit;
};

constexpr TReach kArtReach[] = {
    {16121, 16125, 3600}, {44201, 44205, 3600}, {44211, 44211, 3600}, {44218, 44222, 3600},
    {44226, 44229, 3600}, {44231, 44231, 3600}, {45014, 45014, 3600}, {45026, 45026, 3600},
    {45036, 45036, 3600}, {45040, 45040, 3600}, {45214, 45214, 3600}, {45269, 45269, 3600},
    {45321, 45321, 3600}, {45408, 45408, 3600}, {45428, 45428, 3600}, {55001, 55003, 3600},
    {55028, 55048, 3600}, {59601, 59630, 3600}, {59634, 59663, 3600}, {59667, 59696, 3600},
    {45001, 45001, 22500}, {45018, 45018, 22500}, {45033, 45033, 22500}, {45037, 45037, 22500},
    {45002, 45002, 32400}, {45405, 45405, 32400}, {45425, 45425, 32400},
    {45007, 45007, 6400}, {45010, 45010, 6400}, {45021, 45021, 6400}, {45023, 45023, 6400},
    {45034, 45035, 6400}, {45038, 45039, 6400}, {45401, 45401, 6400}, {45403, 45403, 6400},
    {45421, 45421, 6400}, {45423, 45423, 6400},
};
constexpr TReach kSecondArtReach[] = {
    {45003, 45004, 25600}, {45009, 45009, 25600}, {45012, 45013, 25600},
    {45019, 45019, 25600}, {45022, 45022, 25600}, {45025, 45025, 25600},
};
constexpr TReach kItemReach[] = {
    {41003, 41003, 25600}, {41006, 41006, 25600}, {41027, 41027, 25600}, {41262, 41268, 25600},
    {42001, 42003, 25600}, {42115, 42116, 25600}, {45411, 45411, 25600}, {45431, 45431, 25600},
};

template <size_t N>
int64_t ReachOf(const TReach (&table)[N], int32_t id) {
  for (const TReach& r : table)
    if (id >= r.First && id <= r.Last) return r.Limit;
  return -1;
}

// Place 1, 3 or 6 is piece 0, 1 or 2; -1 for any other place.
int32_t PieceOfPlace(uint8_t place) {
  switch (place) {
    case 1:
      return 0;
    case 3:
      return 1;
    case 6:
      return 2;
    default:
      return -1;
  }
}

TCharacterLinks* ManLinks() { return qo_Mans ? &qo_Mans->Links : nullptr; }

// Whether the text holds a double-byte pair starting at `i`.
bool PairAt(const std::string& s, size_t i) { return static_cast<uint8_t>(s[i]) >= 128 && i + 1 < s.size(); }

}  // namespace

Tqo_Man::Tqo_Man() {
  FrameClock = GameClockMs();
  Badges[0].Mode = 1;
  for (auto& flash : FlashPictures) flash = std::make_unique<TSingleFlashPicDraw>();
}

Tqo_Man::~Tqo_Man() = default;

// --- State and speed ------------------------------------------------------------

void Tqo_Man::SetState(uint8_t state, uint8_t frame, uint16_t interval, uint8_t frameCount) {
  if (State == state) return;
  State = state;
  Frame = frame;
  FrameInterval = interval;
  FrameCount = frameCount;
}

void Tqo_Man::SetSpeed(uint8_t level) {
  Speed = level < 3 ? 20 : level * 14 - 20;
  FrameTimeWalking = std::min<uint32_t>(26000 / static_cast<uint32_t>(Speed), 100);
  if (TCharacterLinks* links = ManLinks(); links && links->SetChildrenSpeed) links->SetChildrenSpeed(*this, Speed);
}

// --- Identity, look and names ----------------------------------------------------------

void Tqo_Man::SetId(int32_t id) {
  Id = id;
  Player = nullptr;
  if (!PlayerManager) return;
  int32_t slot = PlayerManager->IndexOfId(id);
  if (slot < 0) slot = PlayerManager->AddPlayer(id);
  Player = PlayerManager->PlayerAt(slot);
}

bool Tqo_Man::IsOwn() const { return qo_Mans && qo_Mans->MyRole == this; }

std::string Tqo_Man::PlayerName() const { return Player ? Player->Name() : std::string(); }

std::string Tqo_Man::DisplayName() const {
  if (!Player) return {};
  std::string name = Player->Name();
  if (!name.empty()) {
    // The first character.
    if (PairAt(name, 0)) {
      if (IsBlankLookingNameChar(static_cast<uint8_t>(name[0]), static_cast<uint8_t>(name[1])))
        name.replace(0, 2, kMiddleDot);
    } else if (name[0] == '\0' || name[0] == ' ') {
      name[0] = kLineBreak;
    }
    // The last character (found by walking the characters).
    size_t last = 0;
    for (size_t i = 0; i < name.size(); i += PairAt(name, i) ? 2 : 1) last = i;
    if (PairAt(name, last)) {
      if (IsBlankLookingNameChar(static_cast<uint8_t>(name[last]), static_cast<uint8_t>(name[last + 1])))
        name.replace(last, 2, kMiddleDot);
    } else if (name[last] == '\0' || name[last] == ' ') {
      name[last] = kLineBreak;
    }
  }
  if (InCrossServerArea()) name = ShortenName(ServerName) + " " + name;
  return name;
}

bool Tqo_Man::InCrossServerArea() { return Commute && Commute->WcgMode != 0; }

std::string Tqo_Man::SecondName() const { return Player ? Player->SecondName : std::string(); }

void Tqo_Man::SetPlayerName(const std::string& text) {
  if (Player) ::SetPlayerName(*Player, text);
}

uint8_t Tqo_Man::PlayerLook() const { return Player ? Player->Look : 0; }
uint8_t Tqo_Man::PlayerBattleLook() const { return Player ? Player->BattleLook : 0; }

void Tqo_Man::SetPlayerLook(uint8_t look) {
  if (Player) Player->Look = look;
}

void Tqo_Man::SetPlayerBattleLook(uint8_t look) {
  if (Player) Player->BattleLook = look;
}

uint32_t Tqo_Man::BattleValue() const {
  if (IsOwn() && Role) return Role->BattleValue;
  return Player ? Player->BattleValue : 0;
}

// --- Worn pieces ------------------------------------------------------------------------

void Tqo_Man::SetCharacterPiece(uint8_t place, int16_t itemId, int16_t extra, uint8_t key) {
  const int32_t piece = PieceOfPlace(place);
  if (piece < 0) return;
  if (PieceChangedHook) PieceChangedHook(*this, itemId, extra, key, kPutOn);
  Pieces[static_cast<size_t>(piece)] = {itemId, extra, key};
}

void Tqo_Man::ClearCharacterPiece(uint8_t place) {
  const int32_t piece = PieceOfPlace(place);
  if (piece < 0) return;
  const TCharacterPiece p = Pieces[static_cast<size_t>(piece)];
  if (PieceChangedHook) PieceChangedHook(*this, p.ItemId, p.Extra, p.Key, kTakenOff);
  Pieces[static_cast<size_t>(piece)] = {};
}

void Tqo_Man::ClearCharacterPieces() { Pieces = {}; }

bool IsGlowPieceItem(int32_t itemId) {
  return itemId != 0 && std::find(std::begin(kGlowPieces), std::end(kGlowPieces), itemId) != std::end(kGlowPieces);
}

bool Tqo_Man::HasGlowPiece() const {
  for (const TCharacterPiece& p : Pieces)
    if (IsGlowPieceItem(p.ItemId)) return true;
  return false;
}

bool Tqo_Man::HasActivityBanner() const { return Player && Player->MarkerByte >= 4 && Player->MarkerByte <= 10; }

// --- Target ids --------------------------------------------------------------------------

namespace {

bool Untargetable(uint8_t state) { return state == 2 || state == 3; }

// -1 when the chosen id is the own character's or its group's.
int32_t NotOwnOrOwnGroup(int32_t id) {
  const Tqo_Man* own = OwnMan();
  if (own && (id == own->Id || (own->Group && id == own->GroupId))) return -1;
  return id;
}

}  // namespace

int32_t Tqo_Man::ClickTargetId() const {
  if (IsOwn() || MapState() != 0 || Group || Untargetable(State) || Id == 0) return -1;
  return Id;
}

int32_t Tqo_Man::TargetIdOfMan() const {
  if ((Id >= 100 && Id <= 300) || IsOwn() || MapState() != 0 || Untargetable(State)) return -1;
  return NotOwnOrOwnGroup(Group ? GroupId : Id);
}

int32_t Tqo_Man::StallTargetId() const {
  if (IsOwn() || MapState() != 2 || Untargetable(State)) return -1;
  return NotOwnOrOwnGroup(Group ? GroupId : Id);
}

int32_t Tqo_Man::IdUnlessStall() const { return MapState() == 2 ? -1 : Id; }

bool Tqo_Man::CanActAlone() const { return !Untargetable(State) && (!Group || GroupLeader != 0); }

// --- Convoy places --------------------------------------------------------------------------

Tqo_Man::TConvoy Tqo_Man::ConvoyCount() const {
  const int32_t n = (Car ? 1 : 0) + (SecondCar ? 1 : 0) + (Horse ? 1 : 0) + (ThirdCar ? 1 : 0);
  return {n, n - 1};
}

Tqo_Man::TConvoy Tqo_Man::ConvoyCountNoPlace() const { return {ConvoyCount().Count, 0}; }

Tqo_Man::TConvoy Tqo_Man::ConvoyPlaceFirst() const { return {ConvoyCount().Count, Car ? 1 : 0}; }

Tqo_Man::TConvoy Tqo_Man::ConvoyPlacePair() const {
  return {ConvoyCount().Count, (Car ? 1 : 0) + (SecondCar ? 1 : 0)};
}

Tqo_Man::TConvoy Tqo_Man::ConvoyPlaceFull() const {
  const int32_t n = ConvoyCount().Count + (FourthCar ? 1 : 0);
  return {n, (Car ? 3 : 2) - (SecondCar ? 0 : 1) - (ThirdCar ? 0 : 1)};
}

// --- What travels with the character ---------------------------------------------------------

namespace {

std::unique_ptr<Tqo_Car> NewCar(Tqo_Man* owner, int32_t kind, int32_t x, int32_t y) {
  auto car = std::make_unique<Tqo_Car>(owner);
  car->SetKind(kind);
  car->PlaceAt(x, y);
  return car;
}

}  // namespace

void Tqo_Man::AttachCar(int32_t kind) {
  Car.reset();
  Car = NewCar(this, kind, FX, FY);
}

void Tqo_Man::AttachSecondCar(int32_t kind, const std::string& name) {
  SecondCar.reset();
  SecondCar = NewCar(this, kind, FX, FY);
  SecondCar->Name = name;
}

void Tqo_Man::AttachThirdCar(int32_t kind) {
  ThirdCar.reset();
  ThirdCar = NewCar(this, kind, FX, FY);
}

void Tqo_Man::AttachFourthCar(int32_t kind) {
  FourthCar.reset();
  FourthCar = NewCar(this, kind, FX, FY);
}

void Tqo_Man::DetachCar() { Car.reset(); }
void Tqo_Man::DetachSecondCar() { SecondCar.reset(); }
void Tqo_Man::DetachThirdCar() { ThirdCar.reset(); }
void Tqo_Man::DetachFourthCar() { FourthCar.reset(); }

void Tqo_Man::AttachPet(int32_t kind, const std::string& name) {
  if (!Pet) Pet = std::make_unique<Tux_Pet>(this);
  Pet->SetKind(kind);
  Pet->Name = name;
  Pet->PlaceAt(FX, FY);
}

void Tqo_Man::DetachPet() { Pet.reset(); }

void Tqo_Man::SetCompanion(uint16_t kind) { Companion = std::make_unique<TCompanionFigure>(kind); }
void Tqo_Man::SetSecondCompanion(uint16_t kind) { SecondCompanion = std::make_unique<TCompanionFigure>(kind); }
void Tqo_Man::FreeCompanion() { Companion.reset(); }
void Tqo_Man::FreeSecondCompanion() { SecondCompanion.reset(); }

void Tqo_Man::Mount(int32_t kind) {
  Dismount();
  Horse = std::make_unique<Tqo_Horse>(this);
  Horse->SetKind(kind);
  if (Tqo_Horse::TakesSecondLook(PlayerBattleLook()))
    Horse->Sprite = static_cast<uint16_t>(Tqo_Horse::KindSprite(kind) + Tqo_Horse::kSecondLookStep);
  Horse->PlaceAt(FX, FY);
}

void Tqo_Man::Dismount() {
  Horse.reset();
  if (Riding) {
    UpdateWalkTiming();
    SetSpeed(20);
  }
  Riding = 0;
}

void Tqo_Man::StartRiding() {
  if (!Horse) return;
  RestartLeg();
  Riding = 1;
  Horse->SetRidden(true);
}

void Tqo_Man::StopRiding() {
  Riding = 0;
  RestartLeg();
  UpdateWalkTiming();
  SetSpeed(20);
  if (Horse) {
    Horse->SetRidden(false);
    Horse->Halt();
  }
}

void Tqo_Man::FreeChildren() {
  // The own character's child stays: also while a map change has already
  // let go of MyRole and frees the own character with the others.
  if (!HasChildren || IsOwn() || (Role && Id == Role->RoleId)) return;
  int32_t childId = 0;
  if (!ChildIdOfOwner(Id, childId)) return;  // an owner id with no room for a child id
  if (TCharacterLinks* links = ManLinks(); links && links->RemoveChild) links->RemoveChild(childId);
}

// --- Expressions, marks, speech, effects, training ----------------------------------------------

namespace {

constexpr int32_t kLastEmoteRow = 27;
constexpr int kEmoteLineKind = 7;

int32_t ManFindUiPicture(const std::string& name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

}  // namespace

std::string Tqo_Man::EmotePictureName(int32_t kind) {
  return (kind >= 0 && kind <= 8 ? "fce00" : "fce0") + std::to_string(kind + 1);
}

void Tqo_Man::ShowEmote(int32_t kind, int32_t targetId) {
  EmotePicture = ManFindUiPicture(EmotePictureName(kind));
  EmoteFrames = (kind >= 0 && kind <= 15) || kind == 22 || kind == 25 ? 4 : 5;
  EmoteOn = 1;
  EmoteStart = GameClockMs();
  if (kind < 0 || kind > kLastEmoteRow || !NoteLog) return;

  const std::array<const char*, 9>& t = EmoteTextRow(kind);
  const Tqo_Man* own = OwnMan();
  const int32_t ownId = own ? own->Id : 0;
  std::string targetName;
  if (qo_Mans)
    if (const Tqo_Man* target = qo_Mans->ManAt(qo_Mans->IndexOfId(targetId))) targetName = target->DisplayName();
  std::string line;
  if (IsOwn()) {
    if (targetId == ownId) line = t[7];
    else if (targetId == 0) line = t[0];
    else line = std::string(t[2]) + targetName + t[3];
  } else {
    const std::string actor = DisplayName();
    if (targetId == ownId) line = actor + t[6];
    else if (targetId == 0) line = actor + t[1];
    else if (targetId == Id) line = actor + t[8];
    else {
      line = actor + t[4] + targetName + t[5];
      if (kind == 4) line += targetName + "的肩膀都哭湿了。";
    }
  }
  NoteLog->AddChatLine(line, kEmoteLineKind, false, -1);
}

void Tqo_Man::ShowBattleMark() {
  BattleMarkOn = 1;
  BattleMarkStart = GameClockMs();
  BattleMarkPicture = ManFindUiPicture("FGT002");
}

void Tqo_Man::SetSpeech(const std::string& text, bool checkLinks) {
  SpeechOffsetX = -83;
  SpeechOffsetY = -118;
  SpeechOn = 1;
  SpeechTime = GameClockMs();
  SpeechText = ExpandItemLinks(text, checkLinks);
}

void Tqo_Man::SetSkillEffect(int32_t dx, int32_t dy, uint8_t mode, int32_t skillId, uint32_t start,
                             uint32_t duration) {
  SkillEffectDX = dx;
  SkillEffectDY = dy;
  SkillEffectMode = mode;
  SkillEffectId = skillId;
  SkillEffectStart = start;
  SkillEffectDuration = duration;
}

void Tqo_Man::SetItemSkillEffect(int32_t itemId) {
  struct TItemEffect {
    int32_t Item, Move, DX, DY;
  };
  static constexpr TItemEffect kEffects[] = {
      {40304, 900001, -5, -40}, {40305, 900004, -1, -35}, {40306, 900005, 0, -40}, {58509, 900011, 0, -40},
      {58510, 900012, 0, -40},  {58511, 900013, 0, -40},  {58512, 900014, 0, -40},
  };
  for (const TItemEffect& e : kEffects) {
    if (e.Item != itemId) continue;
    SkillEffectOn = 1;
    SetSkillEffect(e.DX, e.DY, 0, e.Move, GameClockMs(), 45000);
    return;
  }
}

void Tqo_Man::StartTraining(int32_t level) {
  TrainingStart = GameClockMs();
  static constexpr int32_t kKindOfLevel[] = {0, 1, 1, 4, 3, 2};
  if (level < 1 || level > 5) return;
  TrainingKind = kKindOfLevel[level];
  TrainingDuration = 1000000;
}

void Tqo_Man::StartTrainingByItem(int32_t itemId) {
  TrainingStart = GameClockMs();
  struct TTrainingItem {
    int32_t Item;
    uint32_t Duration;
    int32_t Kind;
  };
  static constexpr TTrainingItem kItems[] = {
      {37001, 600000, 1}, {37002, 900000, 1}, {37003, 900000, 4},
      {37004, 900000, 3}, {37005, 900000, 2}, {37006, 300000, 1},
  };
  for (const TTrainingItem& t : kItems)
    if (t.Item == itemId) {
      TrainingDuration = t.Duration;
      TrainingKind = t.Kind;
      return;
    }
}

namespace {

// The character's screen point is its map point less the map view's
// top-left corner, the same origin the pointer's screen point has.
bool WithinReach(const Tqo_Man& man, int64_t limit, int32_t sx, int32_t sy) {
  if (limit < 0) return false;
  const int64_t vx = MapCtrl ? MapCtrl->ViewLeft : 0, vy = MapCtrl ? MapCtrl->ViewTop : 0;
  const int64_t dx = man.X() - vx - sx, dy = man.Y() - vy - sy;
  return dx * dx + dy * dy <= limit;
}

}  // namespace

bool Tqo_Man::InSkillRange(int32_t sx, int32_t sy) const {
  return WithinReach(*this, ReachOf(kArtReach, Role ? Role->CurrentArt : 0), sx, sy);
}

bool Tqo_Man::InSecondSkillRange(int32_t sx, int32_t sy) const {
  return WithinReach(*this, ReachOf(kSecondArtReach, Role ? Role->SecondArt : 0), sx, sy);
}

bool Tqo_Man::InItemRange(int32_t itemId, int32_t sx, int32_t sy) const {
  return WithinReach(*this, ReachOf(kItemReach, itemId), sx, sy);
}

bool Tqo_Man::WithinScreenReach(int64_t limit, int32_t sx, int32_t sy) const { return WithinReach(*this, limit, sx, sy); }

void Tqo_Man::SetKongFuEffect(bool on) {
  if (on) {
    if (!KongFuEffectState) KongFuEffectRow = Y();
    KongFuEffectState = 1;
  } else {
    if (!KongFuEffectState) return;
    KongFuEffectState = 0;
    SetY(KongFuEffectRow);
    Changed = true;
  }
  if (Role && IsOwn()) Role->KongFuEffectShown = on ? 1 : 0;
}
