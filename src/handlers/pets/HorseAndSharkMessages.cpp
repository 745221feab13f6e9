#include "handlers/pets/HorseAndSharkMessages.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "games/model/TMiniGame.h"
#include "games/windows/TableGameWindows.h"
#include "handlers/pets/HorseMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "windows/trade/LBW_PlayerTradeItemForm.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace horse_and_shark {

constexpr int32_t kSharkRaceGame = 59;
constexpr uint8_t kStableCode = 5;
constexpr size_t kSharkNameBytes = 16;
constexpr size_t kFullnessAt = 25, kAttributesAt = 21, kDegreeAt = 27, kFurtherAt = 29, kTrainingsAt = 32, kGamesAt = 33,
                 kDoubleAt = 54;

std::array<uint8_t, TGameSession::kSharkRecordBytes>* Shark() { return Session ? &Session->SharkRecord : nullptr; }

bool SharkRaceRuns() { return MiniGames && MiniGames->Get(TMiniGameSlot::SharkRace); }

// A name field to the end of the message.
std::string NameFrom(const TPayloadReader& r, size_t at) { return at < r.Size() ? r.Rest(at) : std::string(); }

void SetRun(Tqo_Man& man, uint8_t state) {
  if (state == 1) man.StartRiding();
  else if (state == 2) man.StopRiding();
}

void MountOrDismount(Tqo_Man& man, uint8_t code, const std::string& name) {
  if (code == 0 || code > Tqo_Horse::kKinds) {
    if (code != 0) WriteErrorLog("opcode 172: horse code " + std::to_string(code) + " names no kind");
    man.Dismount();
    return;
  }
  man.Mount(code - 1);
  if (man.Horse) man.Horse->SetName(name);
}

void OnOwnHunger(uint16_t hunger) {
  if (!Role) return;
  Role->SetHorseHunger(hunger);
  Tqo_Man* own = OwnMan();
  if (own && own->Horse) own->Horse->Points = hunger;
  if (hunger != 0) {
    if (own && own->Horse && hunger * 10 < own->Horse->HorseValue) Notice("马儿快饿死了");
    return;
  }
  const uint8_t code = Role->HorseCode();
  if (own) own->Dismount();
  Notice(code == kStableCode ? "马儿回马厩" : "马儿死亡");
}

void OnStop(Tqo_Man& man) {
  // Dismount recomputes the walk timing and sets speed level 20 for a
  // character in the horse-run state.
  man.Dismount();
}

void OnRecords(const TPayloadReader& r) {
  constexpr size_t kRecordBytes = 17, kNameField = 11;
  for (size_t at = 1; r.Has(at, kRecordBytes); at += kRecordBytes) {
    Tqo_Man* man = ManOfId(r.Int32(at));
    if (!man) continue;
    const uint8_t run = r.Byte(at + 4), code = r.Byte(at + 5);
    const size_t length = r.Byte(at + 6) > kNameField - 1 ? kNameField - 1 : r.Byte(at + 6);
    MountOrDismount(*man, code, r.Bytes(at + 7, length));
    SetRun(*man, run);
  }
}

void OnOwnBlock(const TPayloadReader& r) {
  if (!Role) return;
  const std::string block = r.Bytes(1, Tqo_Role::kHorseBlockBytes);
  std::memcpy(Role->HorseBlock.data(), block.data(), Tqo_Role::kHorseBlockBytes);
  Role->ApplyHorse();
}

void OnRunTo(const TPayloadReader& r) {
  const int32_t id = r.Int32(1);
  const int32_t x = r.Word(5), y = r.Word(7), tx = r.Word(9), ty = r.Word(11);
  if (IsOwnRoleId(id)) Role->HorseRunValue = r.UIntLE(13, 4);
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  man->PlaceAtAndFace(x, y);
  man->WalkTo(tx, ty);
}

uint16_t Word(const std::array<uint8_t, TGameSession::kSharkRecordBytes>& s, size_t at) {
  return static_cast<uint16_t>(s[at] | (s[at + 1] << 8));
}

void OnTraining(const TPayloadReader& r, size_t todayAt) {
  auto* s = Shark();
  if (!s) return;
  const uint16_t degree = r.Word(1);
  const uint16_t old = Word(*s, kDegreeAt);
  (*s)[kDegreeAt] = static_cast<uint8_t>(degree & 0xFF);
  (*s)[kDegreeAt + 1] = static_cast<uint8_t>(degree >> 8);
  if (degree != old) Notice("训练度上升" + std::to_string(static_cast<uint16_t>(degree - old)));
  (*s)[todayAt] = r.Byte(3);
  (*s)[kFurtherAt] = r.Byte(4);
  if (SharkMenu) SharkMenu->SetTrainingLabels(degree, (*s)[kFurtherAt]);
}

void OnFullness(const TPayloadReader& r, bool withDouble) {
  auto* s = Shark();
  if (!s) return;
  const uint8_t fullness = r.Byte(1);
  if (withDouble) {
    const std::string value = r.Bytes(2, 8);
    std::memcpy(s->data() + kDoubleAt, value.data(), 8);
  }
  (*s)[kFullnessAt] = fullness;
  if (SharkMenu) SharkMenu->SetFullnessLabel(fullness);
}

void OnSharkGone() {
  if (auto* s = Shark()) s->fill(0);
  if (SharkMenu) SharkMenu->Close();
}

void OnSharkName(const TPayloadReader& r) {
  auto* s = Shark();
  if (!s) return;
  const std::string name = CutTextAt(NameFrom(r, 1), kSharkNameBytes);
  std::fill(s->begin(), s->begin() + 1 + kSharkNameBytes, 0);
  (*s)[0] = static_cast<uint8_t>(name.size());
  std::memcpy(s->data() + 1, name.data(), name.size());
}

void OnSharkStats(const TPayloadReader& r) {
  auto* s = Shark();
  if (!s) return;
  const std::string four = r.Bytes(1, 4);
  const uint8_t further = r.Byte(5);
  std::memcpy(s->data() + kAttributesAt, four.data(), 4);
  (*s)[kFurtherAt] = further;
  if (SharkMenu) SharkMenu->ShowStats();
}

void OnArenaData(uint8_t sub, const TPayloadReader& r) {
  if (SharkRaceRuns()) return;
  if (!SharkRaceMenu) CreateGlobalWindow(SharkRaceMenu, "SharkRaceMenu", false);
  SharkRaceMenu->HandleServerData(sub, NameFrom(r, 1));
}

void OnRaceData(uint8_t sub, const TPayloadReader& r) {
  constexpr uint8_t kRaceStart = 28;
  if (sub == kRaceStart && !SharkRaceRuns()) {
    if (SceneCtrl) SceneCtrl->StartMiniGame(kSharkRaceGame);
    if (SharkRaceMenu) {
      SharkRaceMenu->SubMenuDone = true;
      SharkRaceMenu->Done = true;
      SharkRaceMenu->CloseDialogs();
    }
  }
  if (MiniGames)
    if (TMiniGame* race = MiniGames->Get(TMiniGameSlot::SharkRace)) race->HandleServerData(sub, NameFrom(r, 1));
}

void OnSharkWindowData(uint8_t sub, const TPayloadReader& r) {
  if (SharkMenu && SharkMenu->Visible) SharkMenu->HandleServerData(sub, NameFrom(r, 1));
}

// The trade's coins follow under the same rule as its points (188/93).
void OnTradeCoins(const TPayloadReader& r) {
  const int32_t id = r.Int32(1);
  const uint32_t amount = r.UIntLE(5, 4);
  if (!PlayerTradeTakesServerNumbers() || !PlayerTradeItemForm) return;
  if (IsOwnRoleId(id)) PlayerTradeItemForm->OwnCoins = amount;
  else PlayerTradeItemForm->PartnerCoins = amount;
}

void OnSharkValues(const TPayloadReader& r) {
  const uint16_t a = r.Word(1), b = r.Word(3), c = r.Word(5);
  if (Session) Session->SharkValues = {a, b, c};
}

}  // namespace horse_and_shark

void OnHorseAndShark(const std::string& payload) {
  using namespace horse_and_shark;
  const TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  switch (sub) {
    case 2:
      if (Tqo_Man* man = ManOfId(r.Int32(1)); man && man->Horse) man->Horse->SetName(NameFrom(r, 5));
      return;
    case 3: {
      const uint8_t state = r.Byte(5);
      if (Tqo_Man* man = ManOfId(r.Int32(1))) SetRun(*man, state);
      return;
    }
    case 4: return OnOwnHunger(r.Word(1));
    case 5:
      if (Tqo_Man* man = ManOfId(r.Int32(1))) OnStop(*man);
      return;
    case 6: {
      const uint8_t code = r.Byte(5);
      if (Tqo_Man* man = ManOfId(r.Int32(1))) MountOrDismount(*man, code, NameFrom(r, 6));
      return;
    }
    case 7: return OnRecords(r);
    case 8: return OnHorseList(NameFrom(r, 1));
    case 9: return OnOwnBlock(r);
    case 10: return Notice("马厩中的马儿 " + NameFrom(r, 1) + " 老死");
    case 11: return OnRunTo(r);
    case 12: return Notice("马儿正在休息，需" + std::to_string(r.Byte(1)) + "秒才能领");
    case 13: {
      const uint8_t last = r.Byte(1);
      if (Role) Role->HorseBlock[Tqo_Role::kHorseBlockBytes - 1] = Role->HorseByte = last;
      return;
    }
    case 14: {
      const std::string record = r.Bytes(1, TGameSession::kSharkRecordBytes);
      if (auto* s = Shark()) std::memcpy(s->data(), record.data(), record.size());
      return;
    }
    case 15: return OnTraining(r, kTrainingsAt);
    case 19: return OnTraining(r, kGamesAt);
    case 16: return OnFullness(r, false);
    case 18: return OnFullness(r, true);
    case 17: case 21: return OnSharkGone();
    case 20: return OnSharkName(r);
    case 22: return OnSharkStats(r);
    case 23: case 24: case 25: case 26: case 27: case 29: case 30: case 34: case 35: return OnArenaData(sub, r);
    case 28: case 31: case 32: case 33: case 36: case 37: return OnRaceData(sub, r);
    case 38: case 39: case 40: return OnSharkWindowData(sub, r);
    case 50: {
      const uint32_t value = r.UIntLE(1, 4);
      if (Role) Role->SmallRoleValue = value;
      return;
    }
    case 51: return OnTradeCoins(r);
    case 52: return OnSharkValues(r);
    case 53: {
      const uint16_t item = r.Word(1);
      const auto extra = static_cast<int16_t>(r.Word(3));
      const uint8_t key = r.Byte(5);
      if (Role) Role->AddItem(item, extra, 0, key);
      return;
    }
    default: return;
  }
}
