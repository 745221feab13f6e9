#include "handlers/MercenaryMessages.h"

#include <vector>

#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/QPetMessages.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "text/MercenaryTables.h"
#include "windows/TN_DevilForm.h"
#include "windows/Tux_MercenaryForm.h"
#include "world/Tqo_Role.h"

namespace mercenary_messages {

constexpr uint8_t kListShown = 3, kListHidden = 7, kDevilValue = 50, kDevilName = 51;
constexpr size_t kRecords = 4;

// The empty list's notice by the window's requested mode, then the end of
// the running scene effect.
void EmptyList() {
  if (Tux_MercenaryFormWindow) {
    if (Tux_MercenaryFormWindow->RequestedMode == Tux_MercenaryForm::kCollectMode) Notice("目前无多余佣兵可供领取...");
    else if (Tux_MercenaryFormWindow->RequestedMode == 3) Notice("目前无佣兵可解雇");
  }
  if (SceneCtrl) SceneCtrl->PopEffect();
}

int32_t NotNegative(int32_t value) {
  if (value < 0) throw TProtocolError("mercenary list: negative value");
  return value;
}

}  // namespace mercenary_messages

void OnMercenary(const std::string& payload) {
  using namespace mercenary_messages;
  TPayloadReader r(payload);
  if (r.Size() == 0) return;
  const uint8_t sub = r.SubCode();
  if (sub == kListShown || sub == kListHidden) return OnMercenaryList(r.Rest(1), sub == kListShown);
  if (sub == kDevilValue || sub == kDevilName) return OnDevilPet(sub, r.Rest(1));
  RouteQPetMessage(payload);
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
  std::vector<TMercenaryEntry> entries;
  for (size_t i = 1; i <= count; ++i) {
    if (i > kRecords) throw TProtocolError("mercenary list: more than four records");
    const TMercenaryKind* kind = MercenaryKindOfNumber(r.ReadByte());
    if (!kind) throw TProtocolError("mercenary list: kind number outside 1..10");
    TMercenaryEntry e;
    e.Kind = kind->Id;
    e.Name = r.ReadShortText();
    e.Level = r.ReadByte();
    e.Exp = NotNegative(r.ReadInt32());
    e.Hp = NotNegative(r.ReadInt32());
    e.MaxHp = NotNegative(r.ReadInt32());
    e.State = r.ReadByte();
    if (Role) {
      TMercenaryRecord& m = Role->Mercenaries[i];
      // The record keeps at most 10 bytes, cut on a character boundary.
      m.Name = CutTextAt(e.Name, Tux_MercenaryForm::kNameBytes);
      m.Kind = e.Kind;
      m.Level = static_cast<uint16_t>(e.Level);
      m.Exp = e.Exp;
      m.Hp = e.Hp;
      m.MaxHp = e.MaxHp;
      m.State = e.State;
      m.Used = 1;
    }
    entries.push_back(e);
  }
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
