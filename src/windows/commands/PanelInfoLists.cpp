#include "windows/commands/PanelInfoLists.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "core/Timers.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TFlashPicManager.h"
#include "scene/TSingleFlashPicDraw.h"
#include "session/StageFeatureRecords.h"
#include "ui/Tqo_Button.h"
#include "windows/lists/ExchangeLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/items/ItemTable.h"
#include "world/role/TEffectManager.h"
#include "world/role/TEffectTBManager.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

namespace panel_info_lists {

constexpr const char* kTipFile = "dat\\tip.dat";
constexpr size_t kTipHeader = 4;
constexpr size_t kTipRecord = 559;
constexpr int64_t kTipFileLimit = kTipHeader + 0xFFFF * kTipRecord;
constexpr size_t kLightShadows = 3;

// A short string of `room` characters at `offset` of the record; a length
// byte past the room is held to the room.
std::string TipField(std::string_view record, size_t offset, size_t room) {
  const size_t length = std::min<size_t>(static_cast<uint8_t>(record[offset]), room);
  return std::string(record.substr(offset + 1, length));
}

// The own character's flashing picture playing definition `id`; nullptr
// when none does.
const TSingleFlashPicDraw* OwnFlashPicture(int32_t id) {
  const Tqo_Man* own = OwnMan();
  if (!own) return nullptr;
  for (const auto& picture : own->FlashPictures)
    if (picture && picture->Definition() && picture->Definition()->Id == id) return picture.get();
  return nullptr;
}

}  // namespace panel_info_lists

std::vector<Tqo_CommandForm::TTip> Tqo_CommandForm::ReadTips(std::string_view data) {
  using panel_info_lists::kTipHeader, panel_info_lists::kTipRecord, panel_info_lists::TipField;
  std::vector<TTip> tips;
  if (data.size() < kTipHeader) {
    WriteErrorLog("the tips file has no count");
    return tips;
  }
  const size_t count = static_cast<uint8_t>(data[2]) | static_cast<size_t>(static_cast<uint8_t>(data[3])) << 8;
  const size_t held = (data.size() - kTipHeader) / kTipRecord;
  if (held < count)
    WriteErrorLog("the tips file holds " + std::to_string(held) + " of its " + std::to_string(count) + " tips");
  const size_t n = std::min(count, held);
  tips.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string_view record = data.substr(kTipHeader + i * kTipRecord, kTipRecord);
    tips.push_back({TipField(record, 0, 5), TipField(record, 6, 40), TipField(record, 47, 255)});
  }
  return tips;
}

int32_t Tqo_CommandForm::LoadTips() {
  if (!Tips.empty()) return static_cast<int32_t>(Tips.size());
  const std::string path = ProgramPath(panel_info_lists::kTipFile);
  if (!platform::FileExists(path)) return 0;
  std::string data, fault;
  if (!platform::ReadBoundedFile(path, panel_info_lists::kTipFileLimit, data, fault)) {
    WriteErrorLog("the tips file " + fault);
    return 0;
  }
  Tips = ReadTips(data);
  return static_cast<int32_t>(Tips.size());
}

void Tqo_CommandForm::ShowTip(int32_t line) {
  TFal_NormalForm::CloseInstance();
  const TTip* tip = TDru_Form::LineEntry(Tips, line);
  if (!tip || tip->Text.empty()) return;
  TFal_NormalForm& note = *TFal_NormalForm::ShowNew(0, 0);
  note.SetBounds(280, 112, 316, 288);
  note.BackPicture = "add014";
  note.TextOption = 10;
  if (note.CloseBox) note.CloseBox->SetBounds(292, 8, 16, 16);
  note.SetNoteText(tip->Text, 0xFFE0, 0, 10, 10);
}

int32_t FillTipRows(TDru_Form& d) {
  if (!CommandForm) return 0;
  CommandForm->LoadTips();
  for (const Tqo_CommandForm::TTip& tip : CommandForm->Tips) {
    char line[64];
    std::snprintf(line, sizeof line, "%s.%-35s", tip.Number.c_str(), tip.Title.c_str());
    d.AddLine(line);
  }
  return static_cast<int32_t>(CommandForm->Tips.size());
}

int32_t FillLightShadowList(TDru_Form& d) {
  d.ClearLines();
  d.Tags1.clear();
  if (const Tqo_Man* own = OwnMan())
    for (const auto& picture : own->FlashPictures) {
      if (d.Tags1.size() == panel_info_lists::kLightShadows) break;
      if (!picture || !picture->Definition()) continue;
      const TSingleFlashPicDef& def = *picture->Definition();
      d.AddLine(def.Name + "  " + picture->RemainingText());
      d.Tags1.push_back(def.Id);
    }
  d.OnLineClick = [&d](int32_t line) { LightShadowChosen(d, line); };
  return static_cast<int32_t>(d.Tags1.size());
}

void LightShadowChosen(TDru_Form& d, int32_t line) {
  if (line < 1 || line > static_cast<int32_t>(panel_info_lists::kLightShadows)) return;
  const int32_t* id = TDru_Form::LineEntry(d.Tags1, line);
  if (!id || *id == 0) return;
  const TSingleFlashPicDraw* picture = panel_info_lists::OwnFlashPicture(*id);
  if (!picture || !OKCancelForm) return;
  OKCancelForm->AskYesNo(
      *id, "是否要删除光影[" + picture->Definition()->Name + "]",
      [owner = &d](bool ok, int32_t tag) { ConfirmDeleteLightShadow(owner, ok, tag); }, &d);
}

void ConfirmDeleteLightShadow(TDru_Form* owner, bool ok, int32_t id) {
  if (!ok) return;
  TNetCommon_Write w;
  w.WriteByte(0x3A);
  w.WriteByte(0x03);
  w.WriteWord(static_cast<uint16_t>(id));
  if (MsgSender) MsgSender->SendFamily9F(w.GetData());
  if (owner) owner->Close();
}

bool AddTimedLine(std::string name, int64_t ms, TDru_Form& d) {
  if (name.size() > 20) return false;
  if (name.size() < 15) name.resize(16, ' ');
  d.AddLine(name + LbwTime_New::FormatDuration(ms));
  return true;
}

int32_t FillActiveEffectsList(TDru_Form& d) {
  if (!Role) return 0;
  int32_t rows = 0;
  const std::pair<const char*, const Tqo_Role::TTimedEffect*> pills[] = {
      {"杀气不减丹", &Role->KillingSpiritPill},
      {"练功丹", &Role->TrainingPillTimer},
      {"内力不减丹", &Role->InnerTrainingPillTimer},
  };
  for (const auto& [name, pill] : pills) {
    if (!pill->Armed) continue;
    const int64_t elapsed = (NowMs64() - pill->StartMs) / 1000;
    if (elapsed < pill->Seconds && AddTimedLine(name, (pill->Seconds - elapsed) * 1000, d)) ++rows;
  }
  if (EffectManager)
    for (int32_t n = 1; n <= EffectManager->Count(); ++n) {
      const TEffectOperator* slot = EffectManager->SlotAt(n);
      if (!slot || !slot->Active || slot->EffectId == 0 || !slot->Record) continue;
      if (AddTimedLine(slot->Record->EffectName(), slot->Remaining, d)) ++rows;
    }
  return rows;
}

void Tqo_CommandForm::ShowExchangeList() {
  constexpr uint16_t kTitleColour = 0x0575, kLineColour = 0x001F;
  constexpr uint8_t kColumnsLeft = 32, kLayout = 18, kScrollingList = 2;
  constexpr int32_t kLineHeight = 21;
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (d.Shown) d.Close();
  d.BackPicture = "lote02";
  d.SetBounds(250, 80, 263, 312);
  d.Title = "娱乐币兑换";
  d.TitleColor = kTitleColour;
  const std::string header = std::string("奖品") + std::string(12, ' ') + "所需点数";
  d.SubTitle = header;
  d.SubTitleLeft = kColumnsLeft;
  d.SubTitleColor = kLineColour;
  d.LineLeft = kColumnsLeft;
  d.LineColor = kLineColour;
  d.Layout = kLayout;
  d.HoverHighlight = true;
  d.CloseOnClick = true;
  d.OnLineClick = ExchangePointChoice;
  for (const TExchangePrice& prize : ExchangeList) {
    std::string name = ItemRecord(prize.ItemId).Name();
    const std::string cost = std::to_string(prize.Points);
    if (name.size() + cost.size() < header.size()) name.resize(header.size() - cost.size(), ' ');
    d.AddLine(name + cost);
  }
  d.ShowList(kScrollingList);
  d.SetLineHeight(kLineHeight);
}
