#include "handlers/pets/MercenaryMessages.h"

#include <vector>

#include "battle/model/TVH.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/pets/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/MercenaryTables.h"
#include "windows/pets/TN_DevilForm.h"
#include "windows/dialogs/Tqo_MessageForm.h"
#include "windows/social/Tux_MercenaryForm.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace mercenary_messages {

constexpr uint8_t kHire = 1, kStore = 2, kListShown = 3, kCurrent = 4, kDismiss = 5, kAttribute = 6, kListHidden = 7,
                  kValues = 8, kFollowers = 9;
constexpr uint8_t kFirstPetSubCode = 10, kLastPetSubCode = 55, kDevilValue = 50, kDevilName = 51;
constexpr int32_t kRecords = 4;
constexpr uint8_t kSuccess = 1, kFailure = 2;
constexpr size_t kFollowerNameBytes = 10;

void Box(const std::string& text) {
  if (MessageForm) MessageForm->ShowMessage(text);
}

// The empty list's notice by the window's requested mode, then the end of
// the running scene effect.
void EmptyList() {
  if (Tux_MercenaryFormWindow) {
    if (Tux_MercenaryFormWindow->RequestedMode == Tux_MercenaryForm::kCollectMode) Notice("目前无多余佣兵可供领取...");
    else if (Tux_MercenaryFormWindow->RequestedMode == Tux_MercenaryForm::kDismissMode) Notice("目前无佣兵可解雇");
  }
  if (SceneCtrl) SceneCtrl->PopEffect();
}

int32_t NotNegative(int32_t value, const char* what) {
  if (value < 0) throw TProtocolError(std::string("mercenary message: negative ") + what);
  return value;
}

// 1: byte (passed over), result, money, the name (the rest).
void OnHire(TPayloadReader& r) {
  r.ReadByte();
  const uint8_t result = r.ReadByte();
  const int32_t money = NotNegative(r.ReadInt32(), "money");
  const std::string name = r.ReadRest();
  std::string text;
  if (result == kSuccess) {
    if (Role) {
      Role->Money = static_cast<uint32_t>(money);
      for (int32_t i = 1; i <= kRecords; ++i)
        if (Role->Mercenaries[static_cast<size_t>(i)].Used == 0) {
          Role->Mercenaries[static_cast<size_t>(i)].Used = 1;
          break;
        }
    }
    text = "雇用佣兵" + name + "成功" + "," + "欲使用佣兵请至佣兵商人处领取";
  } else if (result == kFailure) {
    if (Role) Role->Money = static_cast<uint32_t>(money);
    text = "雇用佣兵" + name + "失败" + "!";
  }
  Box(text);
}

// 2: result. The running scene effect ends either way.
void OnStore(TPayloadReader& r) {
  const uint8_t result = r.ReadByte();
  if (result == kSuccess && Role) Role->CurrentMercenary = 0;
  if (result == kFailure) Box("存放佣兵失败");
  if (SceneCtrl) SceneCtrl->PopEffect();
}

// 4: the current mercenary's number (0 none, 1..4).
void OnCurrent(TPayloadReader& r) {
  const uint8_t number = r.ReadByte();
  if (number > kRecords) throw TProtocolError("mercenary number outside 0..4");
  if (Role) Role->CurrentMercenary = number;
}

// 5: record number, result.
void OnDismiss(TPayloadReader& r) {
  const uint8_t number = r.ReadByte();
  const uint8_t result = r.ReadByte();
  std::string text;
  if (result == kSuccess) {
    if (number < 1 || number > kRecords) throw TProtocolError("dismissed mercenary outside 1..4");
    text = "解雇佣兵成功";
    if (Role) {
      if (number == Role->CurrentMercenary) Role->CurrentMercenary = 0;
      else if (number < Role->CurrentMercenary) --Role->CurrentMercenary;
      Role->RemoveMercenary(number);
    }
  } else if (result == kFailure) {
    text = "解雇佣兵失败";
  }
  Box(text);
}

// 6: attribute, result.
void OnAttribute(TPayloadReader& r) {
  const uint8_t value = r.ReadByte();
  const uint8_t result = r.ReadByte();
  std::string text;
  if (result == kSuccess) {
    text = "更改佣兵属性成功";
    if (Role) Role->SetCurrentMercenaryByte(value);
    if (VH) VH->SetCompanionFollowMode(value);
  } else if (result == kFailure) {
    text = "更改佣兵属性失败";
  }
  Box(text);
}

// 8: level byte, experience, hit points, maximum (none negative).
void OnValues(TPayloadReader& r) {
  if (r.Size() == 0) return;
  const uint8_t level = r.ReadByte();
  const int32_t exp = NotNegative(r.ReadInt32(), "experience");
  const int32_t hp = NotNegative(r.ReadInt32(), "hit points");
  const int32_t maxHp = NotNegative(r.ReadInt32(), "maximum hit points");
  if (Role) {
    Role->SetMercenaryLevel(level);
    Role->SetMercenaryExp(exp);
    Role->SetMercenaryHp(hp);
    Role->SetMercenaryMaxHp(maxHp);
  }
  if (Tux_MercenaryFormWindow && !Tux_MercenaryFormWindow->Entries.empty() && Role) {
    TMercenaryEntry& first = Tux_MercenaryFormWindow->Entries.front();
    first.Level = Role->MercenaryLevel();
    first.Exp = Role->MercenaryExp();
    first.Hp = Role->MercenaryHp();
    first.MaxHp = Role->MercenaryMaxHp();
  }
}

// 9: records of character id, 16-bit kind and a 10-byte name while bytes
// remain; a record cut short ends the message (the records before it stay).
void OnFollowers(TPayloadReader& r) {
  while (r.Position() < r.Size()) {
    const int32_t id = r.ReadInt32();
    const uint16_t kind = r.ReadWord();
    const std::string name = r.ReadBytes(kFollowerNameBytes);
    Tqo_Man* man = ManOfId(id);
    if (!man) continue;
    if (kind != 0) man->AttachSecondCar(kind, CutTextAt(name, kFollowerNameBytes));
    else man->DetachSecondCar();
  }
}

}  // namespace mercenary_messages

void OnMercenary(const std::string& payload) {
  using namespace mercenary_messages;
  if (payload.empty()) return;
  const uint8_t sub = static_cast<uint8_t>(payload[0]);
  const std::string body = payload.substr(1);
  TPayloadReader r(body);
  switch (sub) {
    case kHire: return OnHire(r);
    case kStore: return OnStore(r);
    case kListShown:
    case kListHidden: return OnMercenaryList(body, sub == kListShown);
    case kCurrent: return OnCurrent(r);
    case kDismiss: return OnDismiss(r);
    case kAttribute: return OnAttribute(r);
    case kValues: return OnValues(r);
    case kFollowers: return OnFollowers(r);
    case kDevilValue:
    case kDevilName: return OnDevilPet(sub, body);
    default: break;
  }
  if (sub >= kFirstPetSubCode && sub <= kLastPetSubCode) RouteQPetMessage(payload);
}

void OnMercenaryList(const std::string& body, bool show) {
  using namespace mercenary_messages;
  if (body.empty()) {
    if (show) EmptyList();
    return;
  }
  Tux_MercenaryForm& form = Tux_MercenaryForm::Open();
  TPayloadReader r(body);
  const uint8_t count = r.ReadByte();
  if (count == 0) {
    if (show) EmptyList();
    return;
  }
  // The window's list has `count` entries from here on: the ones a cut
  // message leaves unread stay empty, never the last list's.
  form.SetEntries(std::vector<TMercenaryEntry>(count));
  for (int32_t i = 1; i <= count; ++i) {
    if (i > kRecords) throw TProtocolError("mercenary list: more than four records");
    const TMercenaryKind* kind = MercenaryKindOfNumber(r.ReadByte());
    if (!kind) throw TProtocolError("mercenary list: kind number outside 1..10");
    TMercenaryEntry e;
    e.Kind = kind->Id;
    e.Name = CutTextAt(r.ReadShortText(), Tux_MercenaryForm::kNameBytes);
    e.Level = r.ReadByte();
    e.Exp = NotNegative(r.ReadInt32(), "experience");
    e.Hp = NotNegative(r.ReadInt32(), "hit points");
    e.MaxHp = NotNegative(r.ReadInt32(), "maximum hit points");
    e.State = r.ReadByte();
    if (Role) {
      // The record keeps at most 10 bytes, cut on a character boundary.
      TMercenaryRecord& m = Role->Mercenaries[static_cast<size_t>(i)];
      m.Name = e.Name;
      m.Kind = e.Kind;
      m.Level = static_cast<uint16_t>(e.Level);
      m.Exp = e.Exp;
      m.Hp = e.Hp;
      m.MaxHp = e.MaxHp;
      m.State = e.State;
      m.Used = 1;
    }
    form.Entries[static_cast<size_t>(i - 1)] = e;
  }
  std::vector<TMercenaryEntry> entries = form.Entries;
  form.TakeServerList(std::move(entries), show);
}

void OnDevilPet(uint8_t sub, const std::string& body) {
  using namespace mercenary_messages;
  TN_DevilForm& ghost = TN_DevilForm::Open();
  if (sub == kDevilName) return ghost.SetName(body);
  TPayloadReader r(body);
  if (r.Size() == 0) return;
  // Each value is read whole before the window hears of it.
  switch (r.ReadByte()) {
    case TN_DevilForm::kGrowthField: return ghost.SetGrowth(r.ReadWord());
    case TN_DevilForm::kHpField: return ghost.SetHp(r.ReadInt32());
    case TN_DevilForm::kHungerField: return ghost.SetHunger(r.ReadByte());
    case TN_DevilForm::kSkillField: return ghost.SetSkill(r.ReadByte());
    case TN_DevilForm::kExperienceField: return ghost.SetExperience(r.ReadInt32());
    case TN_DevilForm::kMaxHpField: return ghost.SetMaxHp(r.ReadInt32());
    default: return;
  }
}
