#include "world/characters/Tqo_ManManager.h"

#include <exception>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_PlainPic.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "world/objects/TDru_ItemNpcManager.h"
#include "world/characters/Tqo_Car.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/social/Tqo_GroupManager.h"
#include "world/characters/Tqo_Horse.h"
#include "world/map/TMapObject.h"
#include "world/characters/Tqo_Man.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/role/Tqo_Role.h"
#include "world/pets/Tux_Pet.h"

Tqo_ManManager* qo_Mans = nullptr;

namespace {

// The game masters' characters, which walk at speed 1000 while the game
// master's switch is on.
constexpr int32_t kGameMasterIds[] = {341, 342, 345, 347, 1020, 1050, 1051, 1066, 3948};
constexpr int32_t kGameMasterSpeed = 1000;
constexpr size_t kHorseNameBytes = 10;
constexpr uint8_t kGlowFrameTime = 180;

bool ManManagerIsGameMaster(int32_t id) {
  for (int32_t gm : kGameMasterIds)
    if (gm == id) return true;
  return false;
}

int32_t ManManagerOwnRoleId() { return Role ? Role->RoleId : Session ? Session->OwnId : 0; }

}  // namespace

Tqo_ManManager::Tqo_ManManager() : mans_(kCapacity) {
  LoadSharedPictures();
  InstallWalkLinks();
  LinkPlayerDirectory();
}

void Tqo_ManManager::LinkPlayerDirectory() {
  if (!PlayerManager) return;
  linkedDirectory_ = PlayerManager;
  TPlayerDirectoryLinks& links = PlayerManager->Links;
  links.SetEffectMark = [this](int32_t id) { SetEffectMark(id); };
  links.ClearEffectMark = [this](int32_t id) { ClearEffectMark(IndexOfId(id)); };
  // A record about to be freed: the characters that hold it let go.
  releaseHook_ = links.ReleaseRecord.Add([this](const Tqo_Player& record) {
    for (int32_t i = 0; i < Top; ++i)
      if (Tqo_Man* man = mans_[static_cast<size_t>(i)].get(); man && man->Player == &record) man->Player = nullptr;
  });
}

void Tqo_ManManager::UnlinkPlayerDirectory() {
  if (PlayerManager && PlayerManager == linkedDirectory_) {
    TPlayerDirectoryLinks& links = PlayerManager->Links;
    links.SetEffectMark = nullptr;
    links.ClearEffectMark = nullptr;
    links.ReleaseRecord.Remove(releaseHook_);
  }
  linkedDirectory_ = nullptr;
  releaseHook_ = 0;
}

Tqo_ManManager::~Tqo_ManManager() { FreeEveryCharacter(); }

void Tqo_ManManager::FreeEveryCharacter() {
  UnlinkPlayerDirectory();
  MyRole = nullptr;
  for (int32_t i = 0; i < Top; ++i)
    if (mans_[static_cast<size_t>(i)]) FreeSlot(i);
}

void Tqo_ManManager::Clear() {
  FreeEveryCharacter();
  Top = 0;
  Count = 0;
  slotOfId_.clear();
  KeptSpeed = 0;
  PathStep = 0;
  PathTargetX = PathTargetY = 0;
  PathOriginCol = PathOriginRow = 0;
  deckPath_ = false;
  KeptTrainingKind = 0;
  KeptTrainingStart = KeptTrainingDuration = 0;
  KeptCarKind = 0;
  KeptSkillEffect = TKeptSkillEffect{};
  KeptSecondCarKind = 0;
  KeptPetKind = 0;
  ShapeCounter = 0;
  RankCounters = {};
  LeaderCounter = 0;
  ShapeCounterClock = 0;
  RankCounterClocks = {};
  LeaderCounterClock = 0;
  GodCounterClock = 0;
  GodCounter = 0;
  KeptHorseKind = 0;
  KeptHorseName.clear();
  KeptHorseValueA = 0;
  KeptHorseValueB = 0;
  KeptHorseRoleByte = 0;
  HorseKept = 0;
  KeptRiding = 0;
  LightFootMode = 0;
  LightFootRange = 0;
  ProjectileKind = 0;
  Links = TCharacterLinks{};
  InstallWalkLinks();
  ForgetSheetsLoadedOnUse();
}

// --- The table ------------------------------------------------------------------------

int32_t Tqo_ManManager::IndexOfId(int32_t id) const {
  if (const auto it = slotOfId_.find(id); it != slotOfId_.end() && it->second < Top) {
    // AddMan gives an id one slot; the table is walked only when the slot no
    // longer holds it.
    const Tqo_Man* man = mans_[static_cast<size_t>(it->second)].get();
    if (man && man->Id == id) return it->second;
  }
  for (int32_t i = 0; i < Top; ++i)
    if (const Tqo_Man* man = mans_[static_cast<size_t>(i)].get(); man && man->Id == id) return i;
  return -1;
}

Tqo_Man* Tqo_ManManager::ManAt(int32_t index) const {
  if (index < 0 || index >= Top) return nullptr;
  return mans_[static_cast<size_t>(index)].get();
}

bool Tqo_ManManager::FindSlot(int32_t id, int32_t& index) const {
  const int32_t held = IndexOfId(id);
  if (held >= 0) {
    index = held;
    return false;
  }
  // One slot beyond the used part is tried too, but never past the table.
  const int32_t last = Top < kCapacity ? Top : kCapacity - 1;
  for (int32_t i = 0; i <= last; ++i)
    if (!mans_[static_cast<size_t>(i)]) {
      index = i;
      return true;
    }
  index = -1;
  return true;
}

int32_t Tqo_ManManager::AddMan(int32_t id) {
  int32_t slot = -1;
  if (!FindSlot(id, slot)) return slot;
  if (slot < 0) {
    WriteErrorLog("the character table is full (" + std::to_string(kCapacity) + "); character " + std::to_string(id) +
                  " is not shown");
    return -1;
  }
  ++Count;
  if (slot == Top) ++Top;
  auto& man = mans_[static_cast<size_t>(slot)];
  man = std::make_unique<Tqo_Man>();
  man->SetId(id);
  slotOfId_[id] = slot;
  // A player marked before it came into view shows its mark at once.
  if (PlayerManager) PlayerManager->ApplyMark(id);
  if (Session && Session->GmSwitch && ManManagerIsGameMaster(id)) man->Speed = kGameMasterSpeed;
  return slot;
}

void Tqo_ManManager::LeaveGroup(Tqo_Man& man) {
  // A member leaves its group, a leader takes its group with it; every
  // group is asked, whichever the character names.
  if (GroupManager) GroupManager->ReleaseMan(man);
  man.Group = nullptr;
}

void Tqo_ManManager::FreeSlot(int32_t index) {
  auto& man = mans_[static_cast<size_t>(index)];
  man->FreeChildren();
  LeaveGroup(*man);
  if (man.get() == MyRole) MyRole = nullptr;
  if (const auto it = slotOfId_.find(man->Id); it != slotOfId_.end() && it->second == index) slotOfId_.erase(it);
  man.reset();
  --Count;
}

void Tqo_ManManager::RemoveMan(int32_t id) {
  const int32_t index = IndexOfId(id);
  if (index < 0) return;
  FreeSlot(index);
  if (index == Top - 1)
    while (Top > 0 && !mans_[static_cast<size_t>(Top - 1)]) --Top;
}

void Tqo_ManManager::SaveMyRoleAndClear() {
  if (const Tqo_Man* own = MyRole) {
    KeptSpeed = own->Speed;
    KeptTrainingKind = own->TrainingKind;
    KeptTrainingStart = own->TrainingStart;
    KeptTrainingDuration = own->TrainingDuration;
    KeptSkillEffect = {own->SkillEffectId,    own->SkillEffectDX,    own->SkillEffectDY,
                       own->SkillEffectMode,  own->SkillEffectStart, own->SkillEffectDuration};
    KeptCarKind = own->Car ? own->Car->Kind : 0;
    KeptSecondCarKind = own->SecondCar ? own->SecondCar->Kind : 0;
    KeptPetKind = own->Pet ? own->Pet->Kind : 0;
  }
  MyRole = nullptr;
  for (int32_t i = 0; i < Top; ++i)
    if (mans_[static_cast<size_t>(i)]) FreeSlot(i);
  Count = 0;
  Top = 0;
}

void Tqo_ManManager::RestoreMyRole(uint16_t x, uint16_t y) {
  MyRole = ManAt(AddMan(ManManagerOwnRoleId()));
  Tqo_Man* own = MyRole;
  if (!own) return;
  if (Role) {
    own->SetPlayerLook(Role->Look);
    own->SetPlayerBattleLook(Role->BattleLook);
    own->GoodEvil = Role->GoodEvil;
    own->PkValue = Role->PkValue;
    own->Uniform = Role->Uniform;
    own->RankTitle = Role->WorkTitle;
  }
  own->SetX(x);
  own->SetY(y);
  if (KeptSpeed != 0) own->Speed = KeptSpeed;
  if (KeptTrainingKind != 0) {
    own->TrainingKind = KeptTrainingKind;
    own->TrainingStart = KeptTrainingStart;
    own->TrainingDuration = KeptTrainingDuration;
  }
  if (Links.SetOwnChildSpeed) Links.SetOwnChildSpeed(KeptSpeed);
  if (KeptCarKind != 0) own->AttachCar(KeptCarKind);
  if (KeptSecondCarKind != 0)
    own->AttachSecondCar(Role ? Role->MercenaryKind() : 0, Role ? Role->CurrentMercenaryName() : std::string());
  if (KeptPetKind > 0) own->AttachPet(KeptPetKind, std::string());
  if (Role)
    for (uint8_t place = 1; place <= Tqo_Role::kEquipmentPlaces; ++place) {
      const TRoleEquipment& e = Role->Equipment[place];
      if (e.ItemId != 0)
        own->SetCharacterPiece(place, static_cast<int16_t>(e.ItemId), static_cast<int16_t>(e.Extra), e.Key);
    }
  PathStep = -1;
  own->SetSkillEffect(KeptSkillEffect.DX, KeptSkillEffect.DY, KeptSkillEffect.Mode, KeptSkillEffect.Id,
                      KeptSkillEffect.Start, KeptSkillEffect.Duration);
  if (HorseKept) {
    own->Mount(KeptHorseKind);
    own->Horse->Name = KeptHorseName;
    own->Horse->ValueB = KeptHorseValueB;
    own->Horse->ValueA = KeptHorseValueA;
    own->Horse->Kind = KeptHorseKind;
    if (Role) Role->HorseByte = KeptHorseRoleByte;
    HorseKept = 0;
    own->Riding = KeptRiding;
    if (own->Riding) own->Horse->SetRidden(true);
  }
}

int32_t Tqo_ManManager::MyWalkDirection() const {
  return MyRole && MyRole->State == Tqo_Man::kWalking ? MyRole->Direction : -1;
}

void Tqo_ManManager::KeepHorse() {
  if (!MyRole || !MyRole->Horse) return;
  const Tqo_Horse& horse = *MyRole->Horse;
  KeptHorseKind = static_cast<uint8_t>(horse.Kind);
  KeptHorseName = horse.Name.substr(0, kHorseNameBytes);
  KeptHorseValueA = horse.ValueA;
  KeptHorseValueB = horse.ValueB;
  KeptHorseRoleByte = Role ? Role->HorseByte : 0;
  KeptRiding = MyRole->Riding;
  HorseKept = 1;
}

// --- Per frame ------------------------------------------------------------------------------

void Tqo_ManManager::StepCounters(Tqo_Man& man, uint32_t now) {
  if (now - man.GlowClock > 80 && man.HasGlowPiece()) {
    if (++man.GlowFrame1 >= 11) man.GlowFrame1 = 0;
    if (++man.GlowFrame2 >= 29) man.GlowFrame2 = 0;
    man.GlowClock = now;
  }
  if (now - man.BannerClock > 80 && man.HasActivityBanner()) {
    static constexpr int16_t kBannerFrames[7] = {15, 17, 18, 14, 28, 17, 16};
    for (size_t i = 0; i < man.BannerFrames.size(); ++i)
      if (++man.BannerFrames[i] >= kBannerFrames[i]) man.BannerFrames[i] = 0;
    man.BannerClock = now;
  }
  for (size_t i = 0; i < man.Badges.size(); ++i) {
    TBadge& badge = man.Badges[i];
    const TGenFlash& flash = GenFlash[i + 1];
    if (!badge.On || now - badge.Clock <= static_cast<uint32_t>(flash.FrameTime)) continue;
    badge.Clock = now;
    if (++badge.Frame >= flash.FrameCount) {
      badge.Frame = 0;
      if (badge.Mode == 1) badge.On = 0;
    }
  }
}

void Tqo_ManManager::Update() {
  const uint32_t now = GameClockMs();
  if (now - ShapeCounterClock > 200) {
    ShapeCounter = (ShapeCounter + 1) % 6;
    ShapeCounterClock = now;
  }
  for (size_t n = 1; n <= 3; ++n) {
    const int32_t ranked = PlayerManager ? PlayerManager->FirstMarkedIds[n - 1] : 0;
    if (ranked == 0 || now - RankCounterClocks[n] <= 200) continue;
    if (++RankCounters[n] > 12) RankCounters[n] = 5;
    RankCounterClocks[n] = now;
  }
  if (RankUnion && RankUnion->ChampionId > 0 && now - LeaderCounterClock > 100) {
    if (++LeaderCounter > 16) LeaderCounter = 1;
    LeaderCounterClock = now;
  }
  if (now - GodCounterClock > 200) {
    GodCounter = GodCounter >= 3 ? 0 : GodCounter + 1;
    GodCounterClock = now;
  }
  const bool deck = BoatViewActive();
  for (int32_t i = 0; i < Top; ++i) {
    Tqo_Man* man = mans_[static_cast<size_t>(i)].get();
    if (!man) continue;
    try {
      if (deck) man->UpdateOnDeck();
      else man->Update();
      StepCounters(*man, now);
    } catch (const std::exception& e) {
      WriteErrorLog("character " + std::to_string(man->Id) + " skipped this frame: " + e.what());
    }
  }
  if (Links.StepClickPath) Links.StepClickPath();
}

// --- Lookups ----------------------------------------------------------------------------------

uint8_t Tqo_ManManager::ListNearbyIds(std::array<int32_t, kNearbyListMax>& ids) const {
  const Tqo_Man* own = MyRole;
  if (!own) return 0;
  const uint8_t mode = SceneCtrl ? SceneCtrl->SceneMode : 0;
  size_t n = 0;
  if (mode == 2 || mode == 3 || mode == 5) {
    // These modes draw no map list: the square around the own character.
    const int64_t left = own->X() - 400, right = own->X() + 400, top = own->Y() - 300, bottom = own->Y() + 300;
    for (int32_t i = 0; i < Top && n < 250; ++i) {
      const Tqo_Man* man = mans_[static_cast<size_t>(i)].get();
      if (!man || man == own || man->ShipId != 0 || man->MapNo != own->MapNo) continue;
      if (man->X() < left || man->X() >= right || man->Y() < top || man->Y() >= bottom) continue;
      ids[n++] = man->Id;
    }
    return static_cast<uint8_t>(n);
  }
  // Elsewhere the characters the map view drew last, in their draw order.
  if (!MapCtrl) return 0;
  for (int32_t i = 0; i < MapCtrl->DrawCount && n < 251; ++i) {
    const TMapObject* object = MapCtrl->Entry(i).Object;
    if (!object || object->ClassTag() != TMapObjectClass::Man) continue;
    const auto* man = static_cast<const Tqo_Man*>(object);
    if (man == own || man->ShipId != 0) continue;
    ids[n++] = man->Id;
  }
  return static_cast<uint8_t>(n);
}

std::string Tqo_ManManager::FactionName(int32_t factionId) {
  return factionId < 0 || factionId > 0xFFFF ? std::string() : ::FactionName(static_cast<uint16_t>(factionId));
}

bool Tqo_ManManager::ItemNpcAt(int32_t column, int32_t row) const {
  const TDru_ItemNpcManager* objects = Dru_ItemNpcManager;
  return objects && objects->NodeSitesActive() && objects->CellInNodeSite(column, row);
}

// --- Marks -------------------------------------------------------------------------------------

void Tqo_ManManager::StartMark(Tqo_Man& man, uint8_t bit) {
  man.EffectMarks = static_cast<uint8_t>(man.EffectMarks | bit);
  man.EffectFrame = 0;
  man.EffectFrameCount = 0;
  man.EffectStart = GameClockMs();
  man.EffectKind = static_cast<uint8_t>(ProjectileKind);
}

void Tqo_ManManager::SetEffectMark(int32_t id) {
  LoadGlowSheet();
  Tqo_Man* man = ManAt(IndexOfId(id));
  if (!man) return;
  StartMark(*man, Tqo_Man::kGroundGlow);
  man->EffectFrameTime = kGlowFrameTime;
  man->EffectHeight = 0;
}

void Tqo_ManManager::ClearEffectMark(int32_t index) {
  if (Tqo_Man* man = ManAt(index)) man->EffectMarks = static_cast<uint8_t>(man->EffectMarks & ~Tqo_Man::kGroundGlow);
}

void Tqo_ManManager::SetItemNpcHitMark(int32_t index) {
  LoadHitMarkSheets(false);
  Tqo_Man* man = ManAt(index);
  if (!man) return;
  StartMark(*man, Tqo_Man::kItemNpcHitMark);
  man->EffectFrameTime = ProjectileKind == 1 ? 250 : 180;
  man->EffectHeight = ProjectileKind == 1 ? 125 : 100;
}

void Tqo_ManManager::SetKongFuHitMark(int32_t index) {
  LoadHitMarkSheets(true);
  Tqo_Man* man = ManAt(index);
  if (!man) return;
  StartMark(*man, Tqo_Man::kKongFuHitMark);
  if (ProjectileKind >= 1 && ProjectileKind <= 4) {
    man->EffectFrameTime = 80;
    man->EffectHeight = 0;
  }
}

void Tqo_ManManager::ClearFlight(int32_t index) {
  Tqo_Man* man = ManAt(index);
  if (!man) return;
  man->EffectMarks = static_cast<uint8_t>(man->EffectMarks & ~Tqo_Man::kFlyingCircle);
  man->AnchorA = man->AnchorB = 0;
  man->FlightFrame = 0;
  man->FlightStart = 0;
  man->FlightFrameTime = 0;
  man->FlightPoint = 0;
  man->FlightHeight = 0;
  man->FlightSpeedFactor = 0;
  man->FlightSeconds = 0;
  man->FlightLanding = 0;
  man->FlightOn = 0;
  man->FlightClock = 0;
  man->FlightVisible = 0;
}

bool IsGameMasterId(int32_t id) { return ManManagerIsGameMaster(id); }

int32_t OwnManId() {
  const Tqo_Man* own = OwnMan();
  return own ? own->Id : 0;
}

bool IsOwnManId(int32_t id) {
  const Tqo_Man* own = OwnMan();
  return own && own->Id == id;
}
