#include "handlers/world/EffectMessages.h"

#include "handlers/WorldMessages.h"

#include <vector>

#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "net/TPayloadReader.h"
#include "scene/TParticleSystem.h"
#include "session/TNoteLog.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/characters/KongFuPictures.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"
#include "world/social/Tux_AirLight.h"
#include "world/pets/Tux_Pet.h"

namespace {

constexpr const char* kFlightCursor = "cursor\\Cur25_02.ani";
constexpr int32_t kWeddingPetKind = 52016;

}  // namespace

// --- Teleport and kung-fu --------------------------------------------------------------------

void HandleTeleportEffect(const std::string& body) {
  TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  const uint8_t value = r.Byte(4);
  static constexpr uint8_t kKinds[4] = {3, 0, 1, 2};
  if (value > 3) return;
  Tqo_Man* man = ManOfId(id);
  if (!man || man->TeleportOn) return;
  // The own character is held until its effect ends (SetTeleportEffect
  // lets go again when the effect cannot start).
  if (man->IsOwn() && MenuHandler) MenuHandler->SetModal(true, nullptr);
  man->SetTeleportEffect(1, kKinds[value]);
}

void HandleKongFuSequence(const std::string& body) {
  TPayloadReader r(body);
  const int32_t id = r.Int32(0);
  if (id < 0) throw TProtocolError("kung-fu sequence: negative character id");
  Tqo_Man* man = ManOfId(id);
  if (!man) return;
  man->KongFuOn = 1;
  LoadKongFuPictures(*man);
}

// --- The couple flight -------------------------------------------------------------------------

void HandleFlightAnswer(const std::string& body) {
  TPayloadReader r(body);
  const int32_t partner = r.Int32(0);
  if (partner < 0) throw TProtocolError("couple flight answer: negative partner id");
  const uint8_t accepted = r.Byte(4);
  if (accepted != 1) {
    if (PlayerManager && PlayerManager->PlayerOfId(partner)) Notice(DirectoryName(partner) + "感到很抱歉，无法接受你的请求");
    return;
  }
  if (Cursor) Cursor->LoadCursorFile(0, 54, kFlightCursor);
  if (qo_Mans && OwnMan()) qo_Mans->JoinFlight(OwnMan()->Id, partner);
}

void HandleFlightEntries(const std::string& body) {
  constexpr size_t kEntry = 9;
  TPayloadReader r(body);
  for (size_t at = 0; at < body.size(); at += kEntry) {
    // Each entry is read whole before it is applied; a cut entry ends the
    // message with the entries before it applied.
    const int32_t first = r.Int32(at);
    const int32_t second = r.Int32(at + 4);
    const uint8_t action = r.Byte(at + 8);
    if (first < 0 || second < 0) return;
    if (!qo_Mans || (Role && Role->CoachId != 0)) return;
    const Tqo_Man* own = OwnMan();
    if (const Tqo_Man* man = ManOfId(first); man && man->AboardBoat) {
      if (!own || !own->AboardBoat || man->BoatOwnerId != own->BoatOwnerId) return;
    }
    const bool ownAmong = IsOwnManId(first) || IsOwnManId(second);
    if (action == 1) {
      const int32_t index = qo_Mans->IndexOfId(first);
      if (index >= 0) qo_Mans->StartFlight(index);
      if (IsOwnManId(first) && Cursor) {
        Cursor->LoadCursorFile(0, 61, kFlightCursor);
        Cursor->SetClickHandler([](TPoint) { if (CommandForm) CommandForm->CoupleActionClick(); }, CommandForm);
      }
    } else if (action == 2) {
      qo_Mans->JoinFlight(first, second);
      if (ownAmong && Cursor) Cursor->FlightFlag = 1;
    } else if (action == 3) {
      if (OKCancelForm && OKCancelForm->Visible && OKCancelForm->TagKind == Tqo_OKCancelForm::kIntTag &&
          OKCancelForm->IntTag == first) {
        OKCancelForm->Cancel();
        Notice("对方结束爱的请求");
      }
      if (ownAmong && Cursor) Cursor->FlightFlag = 0;
      qo_Mans->LandFlight(first, second);
    }
  }
}

// --- Fireworks ------------------------------------------------------------------------------------

void OnFireEffect(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.SubCode();
  struct THeader {
    int32_t X = 0, Y = 0;
    uint8_t Mark = 0, Style = 0;
  } h;
  std::string text;
  if (sub == 1 || sub == 2 || sub == 5) {
    h = {r.Int32(1), r.Int32(5), r.Byte(9), r.Byte(10)};
    text = r.Rest(11);
  } else {
    text = r.Rest(1);
  }
  if (!MapCtrl) return;
  MapCtrl->FireworkStyle = 0;
  switch (sub) {
    case 1: {
      // The map point on the screen, in 64 bits: a far point ends the message.
      const int64_t sx = int64_t{h.X} - MapCtrl->ViewLeft, sy = int64_t{h.Y} - MapCtrl->ViewTop;
      if (sx < INT32_MIN || sx > INT32_MAX || sy < INT32_MIN || sy > INT32_MAX)
        throw TProtocolError("opcode 177/1: the screen point overflows");
      // The first byte is the motion kind, the second the picture type.
      MapCtrl->AddFireworkEffect(static_cast<int32_t>(sx), static_cast<int32_t>(sy), h.Style, h.Mark);
      break;
    }
    case 2:
      if (ParticleSystem) ParticleSystem->StartCharFirework(TDru_LetCharFire::kSmall, h.X, h.Y, text, h.Mark, 8);
      break;
    case 3: {
      const Tqo_Man* own = OwnMan();
      if (!own) break;
      const size_t n = text.size();
      const int32_t particles = n < 32 ? 8 : n < 64 ? 16 : n < 96 ? 24 : 32;
      if (ParticleSystem) ParticleSystem->StartCharFirework(TDru_LetCharFire::kLarge, own->X(), own->Y(), text, 5, particles);
      break;
    }
    case 4: MapCtrl->StartShow(0, 0); break;
    case 5: MapCtrl->StartShow(0, h.Style); break;
    case 6: MapCtrl->StartShow(0, static_cast<uint8_t>(ProgramRandom(3) + 1)); break;
    default: break;
  }
}

void HandleWeddingAnnouncement(const std::string& body) {
  TPayloadReader r(body);
  const int32_t first = r.Int32(0);
  const int32_t second = r.Int32(4);
  if (!PlayerManager || !PlayerManager->PlayerOfId(first) || !PlayerManager->PlayerOfId(second)) return;
  Notice("恭喜" + DirectoryName(first) + "与" + DirectoryName(second) + "结婚");
  auto hasWeddingPet = [](int32_t id) {
    const Tqo_Man* man = ManOfId(id);
    return man && man->Pet && man->Pet->Kind == kWeddingPetKind;
  };
  if (MapCtrl) MapCtrl->StartWeddingShow(hasWeddingPet(first) || hasWeddingPet(second));
}

// --- Sky lanterns ------------------------------------------------------------------------------

void HandleSkyLantern(const std::string& body) { AddSkyLantern(TSkyLanternMessage::Read(body)); }
