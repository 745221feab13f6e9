// The record and menu kinds: the pet-merchant scroll (11), the nickname and
// name (12), the expulsion of a guild member (14), the special items'
// records (19, 46), the team members (20) and the true-martial effects (45).
// Kind 30 has no filler: it shows nothing.
//
// Each kind installs its own pick and hover handlers or none, so a kind
// called while another kind's list is shown never leaves that kind's
// handlers on its lines.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/TextUtils.h"
#include "windows/lists/CrystalAndShrineChoices.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/pets/PetKeeperChoices.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/TreasureTravelChoices.h"
#include "windows/lists/WeaponChoices.h"
#include "world/items/ItemTable.h"
#include "world/role/Tqo_Role.h"

namespace feature_list_kinds {

namespace feature_kinds_records {

constexpr int32_t kPetServices = 6;
constexpr size_t kItemRecordBytes = 4;
constexpr size_t kTeamNameBytes = 16;
constexpr size_t kItemNameWidth = 26;
constexpr int32_t kItemsReceivedKind = 46;

struct TTrueMartialEffect {
  const char* Name;
  int32_t Maximum;
};

// Effects 1-7; their explanations are the hover's (TrueMartialEffectText).
constexpr std::array<TTrueMartialEffect, 7> kTrueMartialEffects = {{
    {"破甲霹雳式", 800},
    {"玉锁金钟诀", 800},
    {"掷象爆击篇", 650},
    {"御风闪避经", 650},
    {"凌云反击式", 450},
    {"玄修天勤篇", 500},
    {"傲天属性诀", 250},
}};

void Handlers(TDru_Form& d, TDru_Form::TLineHandler click, TDru_Form::TLineHandler hover = nullptr) {
  d.OnLineClick = std::move(click);
  d.OnLineHover = std::move(hover);
}

std::string Decimal(int32_t value) { return std::to_string(value); }

}  // namespace feature_kinds_records

namespace fkr = feature_kinds_records;

// Data: remaining uses "@" bag slot of the scroll. The uses are only shown;
// the slot is the tag the services use the scroll by.
void FillPetMerchantScroll(int32_t, const std::string& data) {
  const size_t at = data.find('@');
  if (at == std::string::npos) return;
  int32_t slot = 0;
  if (!TryStrToInt(data.substr(at + 1), slot)) return;
  TDru_Form* form = Begin(TPreset::Wugon, 30);
  if (!form) return;
  TDru_Form& d = *form;
  d.Title = "Ｑ宝商人呼叫卷";
  SetNote(d, "剩余使用次数:" + data.substr(0, at), kRed, 146, 50);
  SetTag(d, slot);
  fkr::Handlers(d, AskPetService);
  for (int32_t n = 1; n <= fkr::kPetServices; ++n) AddLine(d, PetServiceName(n));
  Show(d, 1);
}

// The data is ignored (the contest message passes its kind byte and rest).
void FillNameChange(int32_t, const std::string&) {
  TDru_Form* form = Begin(TPreset::Small, 20);
  if (!form) return;
  TDru_Form& d = *form;
  d.LargeTitle = true;
  d.Title = "更改外号及名称";
  fkr::Handlers(d, RenameChoice);
  AddLine(d, "1.更改外号");
  AddLine(d, "2.更改名称(需扣除游戏点数100点)");
  Show(d, 1);
}

// Data: records of rank byte, name length byte and the name; a record cut
// short ends the list. The dialog stays open while a member is picked: the
// question stands over it, an OK removes the member's line (the request goes
// by the picked name with id 0, never by a player whose id happens to equal
// the line number) and either answer makes the list modal again.
void FillExpulsion(int32_t, const std::string& data) {
  TDru_Form* form = Begin(TPreset::Lote, 30);
  if (!form) return;
  TDru_Form& d = *form;
  d.LargeTitle = true;
  d.TitleColor = kNearBlack;
  d.TitleTop = 24;
  d.LineColor = kBlue;
  d.SubTitleTop = 55;
  d.CloseOnClick = false;
  d.Title = "请选取所要「开除」的帮众";
  fkr::Handlers(d, ExpelMemberChoice);
  size_t at = 0;
  while (at + 2 <= data.size()) {
    const uint8_t rank = DataByte(data, at);
    const size_t length = DataByte(data, at + 1);
    if (at + 2 + length > data.size()) break;
    const std::string name = data.substr(at + 2, length);
    AddLine(d, "第" + fkr::Decimal(rank) + "位阶" + "  " + name, 0, 0, 0, name);
    at += 2 + length;
  }
  Show(d, 2);
}

// Data: 4-byte records of item id, used and allowed; an allowed count of 0
// means no limit ("N"). A trailing part of a record is not shown.
void FillItemRecord(int32_t kind, const std::string& data) {
  TDru_Form* form = Begin(TPreset::Amuse, 20);
  if (!form) return;
  TDru_Form& d = *form;
  d.LargeTitle = true;
  if (kind == fkr::kItemsReceivedKind) {
    d.Title = "特殊物品领取纪录";
    SetNote(d, "物品名              已领取/可领取", kRed, 50);
  } else {
    d.Title = "特殊物品使用纪录";
    SetNote(d, "物品名               已用/可用", kRed, 50);
  }
  fkr::Handlers(d, nullptr);
  for (size_t at = 0; at + fkr::kItemRecordBytes <= data.size(); at += fkr::kItemRecordBytes) {
    const uint16_t item = DataWord(data, at);
    const uint8_t used = DataByte(data, at + 2);
    const uint8_t allowed = DataByte(data, at + 3);
    AddLine(d, "  " + PadRight(ItemNameOf(item), fkr::kItemNameWidth) + fkr::Decimal(used) + "/" +
                   (allowed == 0 ? std::string("N") : fkr::Decimal(allowed)));
  }
  Show(d, 2);
}

// Data: the members' names, each padded to 16 bytes; a shorter last piece
// is still a line.
void FillTeamMembers(int32_t, const std::string& data) {
  TDru_Form* form = Begin(TPreset::Wugon, 30);
  if (!form) return;
  TDru_Form& d = *form;
  d.LargeTitle = true;
  d.Title = "队伍成员";
  fkr::Handlers(d, nullptr);
  for (size_t at = 0; at < data.size(); at += fkr::kTeamNameBytes) AddLine(d, data.substr(at, fkr::kTeamNameBytes));
  Show(d, 1);
}

// The role's seven values against their maxima; the data is what the
// contest message leaves after its own fields and is not read.
void FillTrueMartial(int32_t, const std::string&) {
  TDru_Form* form = Begin(TPreset::Amuse, 20);
  if (!form) return;
  TDru_Form& d = *form;
  d.LargeTitle = true;
  d.Title = "真武系统";
  SetNote(d, "真武效果            现有值/最大值", kRed, 50);
  fkr::Handlers(d, nullptr, TrueMartialEffectHover);
  for (size_t i = 0; i < fkr::kTrueMartialEffects.size(); ++i) {
    const fkr::TTrueMartialEffect& effect = fkr::kTrueMartialEffects[i];
    const int32_t value = Role ? Role->TrueMartialValues[i + 1] : 0;
    AddLine(d, "    " + PadRight(effect.Name, 20) + fkr::Decimal(value) + "/" + fkr::Decimal(effect.Maximum));
  }
  Show(d, 2);
}

}  // namespace feature_list_kinds
