// The character records on arbitrary bytes: each input is read, from its
// second byte on, as one full (90-byte) or short (48-byte) record, chosen
// by bit 0 of its first byte, into a character of a fresh registry. The
// names and the cart and pet names are length bytes in fixed fields: a
// length above its field is clamped, so the names stay within their fields
// and nothing is read past the input. A record cut short raises the
// protocol error and leaves the input as it was; a whole one is removed
// from the front of it exactly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCharacters.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "platform/Clock.h"
#include "scene/Tqo_SceneCtrl.h"
#include "testkit/FakeClock.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/pets/Tux_Pet.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool made = (MakeFuzzCharacterFolder("appearance_records"), true);
  (void)made;
  if (size == 0) return 0;
  testkit::FakeClock clock;
  platform::SetClock(&clock);
  CreateGlobal(StageLifetime(), SceneCtrl, "SceneCtrl");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), FactionManager, "FactionManager");
  CreateGlobal(StageLifetime(), OrgManager, "OrgManager");
  CreateGlobal(StageLifetime(), qo_Mans, "qo_Mans");
  const bool full = data[0] & 1;
  std::string message(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string before = message;
  Tqo_Man* man = qo_Mans->ManAt(qo_Mans->AddMan(7001));
  Check(man != nullptr);
  const size_t width = full ? Tqo_Man::kFullRecordBytes : Tqo_Man::kShortRecordBytes;
  try {
    if (full) man->ReadFullRecord(message);
    else man->ReadShortRecord(message);
    Check(before.size() >= width && message == before.substr(width));
  } catch (const TProtocolError&) {
    Check(before.size() < width && message == before);
  }
  if (man->Player) Check(man->Player->Name().size() <= Tqo_Player::kNameBytes);
  if (man->Pet) Check(man->Pet->Name.size() <= 10);
  StageLifetime().End();
  FreshFuzzPictures();
  platform::SetClock(nullptr);
  return 0;
}
