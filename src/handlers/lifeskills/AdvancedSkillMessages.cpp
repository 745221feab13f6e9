#include "handlers/lifeskills/AdvancedSkillMessages.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ByteCodecs.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "core/Timers.h"
#include "net/TPayloadReader.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Cursor.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lifeskills/Tmek_GoldStoveForm.h"
#include "windows/lifeskills/Tmek_StoneMaker.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace advanced_skill_messages {

constexpr uint8_t kStarted = 1;
constexpr uint8_t kAuthorise = 1, kRevoke = 2;

// The name question: asked only when no text dialog is open (an open one
// is another question the player has not answered).
void AskName(const char* prompt, void (Tmek_HighLevelSkill::*answer)(bool, const std::string&)) {
  if (Dru_TextInputForm) return;
  CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kHouseNames)
      ->AskText(prompt, [answer](bool ok, const std::string& text) {
        if (mek_HighLevelSkill) (mek_HighLevelSkill->*answer)(ok, text);
      }, mek_HighLevelSkill);
}

void ShowNames(const std::array<std::string, Tmek_HighLevelSkill::kAuthorisedNames>& names) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.SetBounds(300, 200, 194, 195);
  d.BackPicture = "add001";
  d.Title = "授权名单";
  d.TitleColor = 1397;
  d.LargeTitle = true;
  d.TitleTop = 22;
  d.LineColor = 31;
  for (const std::string& name : names) d.AddLine(name);
  d.ShowList(1);
  d.SetLineHeight(26);
  d.SetTextTop(58);
}

}  // namespace advanced_skill_messages

void OnDepotPermitNames(const std::string& fields) {
  using namespace advanced_skill_messages;
  if (!mek_HighLevelSkill) return;
  TPayloadReader r(fields);
  std::array<std::string, Tmek_HighLevelSkill::kAuthorisedNames> names{};
  size_t count = 0;
  while (r.Position() < r.Size()) {
    if (count == names.size()) throw TProtocolError("more than five authorised names");
    const uint8_t length = r.ReadByte();
    names[count++] = r.ReadBytes(length);
  }
  Tmek_HighLevelSkill& skill = *mek_HighLevelSkill;
  skill.AuthorisedNames = names;
  if (skill.ExpressKind == kAuthorise) {
    if (count == names.size()) return Notice("授权人数已达上限");
    AskName("请输入对方姓名(授权)", &Tmek_HighLevelSkill::AuthoriseNameEntered);
  } else if (skill.ExpressKind == kRevoke) {
    AskName("请输入对方姓名(取消授权)", &Tmek_HighLevelSkill::RevokeNameEntered);
  } else {
    ShowNames(skill.AuthorisedNames);
  }
}

void OnToolInUse(const std::string& fields) {
  const uint16_t item = TPayloadReader(fields).Word(0);
  if (mek_HighLevelSkill) mek_HighLevelSkill->SetItemInUse(item);
}

void OnDefencePill(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t boost = r.Byte(0), state = r.Byte(1);
  if (mek_HighLevelSkill) mek_HighLevelSkill->BoostChanged(boost, state == advanced_skill_messages::kStarted);
}

void OnTimedItemEffect(const std::string& fields) {
  TPayloadReader r(fields);
  const uint8_t entry = r.Byte(0), state = r.Byte(1);
  if (mek_HighLevelSkill) mek_HighLevelSkill->EffectChanged(entry, state == advanced_skill_messages::kStarted);
}

void OnOwlFound(const std::string& fields) {
  TPayloadReader r(fields);
  const uint16_t item = r.Word(0);
  const uint8_t count = r.Byte(5);
  Notice("你的枭找到了" + std::to_string(count) + "个" + ItemNameOf(item));
}

void OnFurnaceServantFired(const std::string&) {
  Notice("钱不够 仆人已解雇, 需重设炼炉状态");
  if (mek_HighLevelSkill) mek_HighLevelSkill->ServantHired = 0;
  if (mek_GoldStoveForm) mek_GoldStoveForm->BurnStart = 0;
  if (Cursor) {
    Cursor->SetKind(0);
    Cursor->SetActionMode(false);
  }
}

namespace advanced_skill_messages {

// Each whole 4-byte id of the body; the characters on the map take the
// marker, the others are skipped.
void MarkOwlFinds(const std::string& fields, bool marked) {
  if (!qo_Mans) return;
  constexpr size_t kIdBytes = 4;
  TPayloadReader r(fields);
  for (size_t at = 0; r.Has(at, kIdBytes); at += kIdBytes) {
    Tqo_Man* man = ManOfId(r.Int32(at));
    if (!man) continue;
    man->OwlMarked = marked ? 1 : 0;
    if (marked && Role) Role->OwlEvent = 1;
  }
}

constexpr const char* kStoneMakerCursor = "cursor\\cur40_02.ani";
constexpr double kMsPerDay = 86400000.0;

}  // namespace advanced_skill_messages

void OnMarkersCleared(const std::string& fields) { advanced_skill_messages::MarkOwlFinds(fields, false); }
void OnMarkersSet(const std::string& fields) { advanced_skill_messages::MarkOwlFinds(fields, true); }

void OnOwlGone(const std::string&) {
  Notice("你雇用的枭已经飞走了");
  if (Role) Role->OwlEvent = 1;
}

void OnStoneMakerStart(const std::string&) {
  if (mek_StoneMaker) mek_StoneMaker->StartTime = mek_StoneMaker->LastStep = GameClockMs();
  // Loading the file under the number makes it the kind and turns the
  // action mode on.
  if (Cursor) Cursor->LoadCursorFile(0, Tmek_StoneMaker::kRefineCursor, advanced_skill_messages::kStoneMakerCursor);
}

void OnTrainingPillExpiry(const std::string& fields) {
  using namespace advanced_skill_messages;
  const double days = BytesToDouble(TPayloadReader(fields).Bytes(0, 8));
  if (!std::isfinite(days)) throw TProtocolError("training pill expiry: no finite number of days");
  const double expiry = NowDateTime() + days;
  if (!IsCalendarDate(expiry)) throw TProtocolError("training pill expiry outside the calendar");
  if (mek_HighLevelSkill) {
    mek_HighLevelSkill->EffectExpiry = std::llround(expiry * kMsPerDay);
    mek_HighLevelSkill->ExpiryClock = GameClockMs();
  }
  Notice("自修加倍丹(大)期限至" + DateTimeToLocalText(expiry));
}

void OnEffectRemaining(const std::string& fields) {
  TPayloadReader r(fields);
  if (fields.empty()) return;
  const uint8_t token = r.Byte(0);
  if (token < 1 || token > 2) return;
  const uint16_t minutes = r.Word(1);
  Notice(std::string(token == 1 ? "根骨令牌" : "胆识令牌") + "效果剩余约" + std::to_string(minutes / 60) + "小时" +
         std::to_string(minutes % 60) + "分");
}
