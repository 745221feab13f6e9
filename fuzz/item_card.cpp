// The item card under any item number, value word, condition byte, anchor
// and price, over the sample item table and items of every row of the
// card, with the attribute-weapon, boarding, timer, wound and role values
// the input gives and the item mall and slot machine open or not. The card
// always lies inside 20..464 x 20..292 with height 288; under
// AddressSanitizer no text index leaves its table.
//
// Input, from the front (tools/scripts/make_item_link_seeds.py writes the
// seeds): item number, value word (16-bit little-endian), condition byte,
// x, y, price (32-bit little-endian), then records until the end, each a
// kind byte and its fixed bytes:
//   0 named weapon: slot (any byte, 1..4 used), serial, name index, flags,
//     bonus kinds and values, durability, maximum, base strength;
//   1 ancient weapon: slot (1..40 used), serial, flags, bonuses, durability,
//     maximum, base strength;
//   2 boarding record: slot (0..1 used), pass offset, end day (32-bit);
//   3 item timer: slot (0..1 used), start, duration (32-bit), frozen;
//   4 wound values: damage, maximum, attribute (32-bit), state;
//   5 role values: sex, literacy, trade, GM flag, poison and medicine
//     levels, skills 3607 and 3616;
//   6 windows: item mall shown, slot machine present.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzWorld.h"
#include "core/Lifetime.h"
#include "media/DataFolders.h"
#include "platform/Files.h"
#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "testkit/ItemCardItems.h"
#include "testkit/WorldTableWriters.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TRD_Online_Laba.h"
#include "windows/shops/TFal_store.h"
#include "windows/items/Tqo_ItemInfoForm.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

// Reads little-endian fields off the front; 0 past the end.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool More() const { return at_ < size_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(U8() | U8() << 8); }
  uint32_t U32() { return U16() | static_cast<uint32_t>(U16()) << 16; }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int16_t I16() { return static_cast<int16_t>(U16()); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

testkit::CardItem Item(uint16_t id, uint8_t kind, uint8_t maximum = 100) {
  testkit::CardItem c;
  c.id = id;
  c.name = "物品" + std::to_string(id);
  c.kind = kind;
  c.maximum = maximum;
  c.price = 500;
  c.weight = 2;
  c.description = "说明";
  return c;
}

// The sample items and one item of every row the card has.
std::string ItemFile() {
  std::string file = testkit::ItemFileHeader() + testkit::ItemCardDemoItemFile();
  for (uint16_t id : {24034, 24035, 20029, 14910, 14905, 23045, 23046, 38002, 38003, 38004, 38005, 38006, 38050,
                      37148, 63026, 63027, 11178, 26098, 11186, 61811, 22097, 56001, 58514, 40916, 41014, 37180,
                      37187, 15901, 15904, 15906, 18120, 11180, 18031})
    file += testkit::CardItemRecord(Item(id, id >= 38001 && id <= 38100 ? 28 : 3));
  testkit::CardItem poison = Item(6214, 20);
  poison.effects[0][0] = 6214, poison.effects[0][1] = -3, poison.poisonLevel = 4;
  testkit::CardItem antidote = Item(6018, 18);
  antidote.poisonLevel = 3, antidote.antidote = 4;
  testkit::CardItem food = Item(8002, 20);
  food.effects[0][0] = 8002, food.effects[0][1] = -6;
  testkit::CardItem coated = Item(7003, 3);
  coated.poisonLevel = 5;
  testkit::CardItem hidden = Item(7021, 21);
  hidden.poisonLevel = 1;
  testkit::CardItem goods = Item(7051, 51, 100);
  goods.price = 2147483647;
  testkit::CardItem worn = Item(7002, 2, 0);
  testkit::CardItem skill = Item(7607, 20);
  skill.requiredSkill = 3607, skill.requiredLevel = 30, skill.requiredSex = 1;
  skill.requirementCode = 995, skill.requirementValue = 9;
  testkit::CardItem beast = Item(8004, 5);
  beast.transferClass = 11, beast.effects[0][0] = 8004;
  for (const testkit::CardItem& c : {poison, antidote, food, coated, hidden, goods, worn, skill, beast})
    file += testkit::CardItemRecord(c);
  return file;
}

// A suit stone of 15 levels for item 61811 (kind 4) and one of 200 claimed
// levels (kept to 15) for 61812.
std::string SuitStoneFile() {
  std::string file;
  for (uint16_t key : {61811, 61812}) {
    std::string r(kSuitStoneRecordSize, '\0');
    r[0] = static_cast<char>(key & 0xFF), r[1] = static_cast<char>(key >> 8);
    r[2] = key == 61811 ? 4 : 9;
    r[3] = static_cast<char>(key == 61811 ? 15 : 200);
    for (int i = 0; i < 15; ++i) r[static_cast<size_t>(4 + 4 * i)] = static_cast<char>(i * 3);
    file += r;
  }
  return file + std::string(kSuitStoneRecordSize, '\0');
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  MakeFuzzWorld("item_card");
  const std::string folder = DataFolder() + "/Dat";
  platform::CreateDirectories(folder);
  platform::WriteFileAtomic(folder + "/Item3.dat", ItemFile());
  platform::WriteFileAtomic(folder + "/SuitStone.dat", SuitStoneFile());
  LoadItemTable();
  BuildItemIdIndex();
}

void ApplyRecord(Reader& in) {
  switch (in.U8() % 7) {
    case 0: {
      const uint8_t slot = in.U8();
      TGameSession::TRaisedWeapon w;
      w.Serial = in.U16(), w.NameIndex = in.U8(), w.Flags = in.U8();
      w.Attribute1Kind = in.U8(), w.Attribute1Level = in.U8(), w.Attribute2Kind = in.U8(), w.Attribute2Level = in.U8();
      w.Durability = in.I16(), w.MaxDurability = in.I16(), w.BaseStrength = in.I16();
      if (slot >= 1 && slot <= TGameSession::kRaisedWeapons) Session->RaisedWeapons[slot] = w;
      break;
    }
    case 1: {
      const uint8_t slot = in.U8();
      TGameSession::TAncientWeapon w;
      w.Serial = in.U16(), w.Flags = in.U8();
      w.Attribute1Kind = in.U8(), w.Attribute1Level = in.U8(), w.Attribute2Kind = in.U8(), w.Attribute2Level = in.U8();
      w.Durability = in.I16(), w.MaxDurability = in.I16(), w.BaseStrength = in.I16();
      if (slot >= 1 && slot <= TGameSession::kAncientWeapons) Session->AncientWeapons[slot] = w;
      break;
    }
    case 2: {
      const uint8_t slot = in.U8(), offset = in.U8();
      const int32_t days = in.I32();
      if (slot < Session->BoardingRecords.size()) Session->BoardingRecords[slot] = {offset, days / 7.0};
      break;
    }
    case 3: {
      const uint8_t slot = in.U8();
      TControlBarState::TItemTimer t;
      t.Start = in.U32(), t.Duration = in.I32(), t.Frozen = in.U8();
      if (slot < ControlBarState->ItemTimers.size()) ControlBarState->ItemTimers[slot] = t;
      break;
    }
    case 4: {
      TControlBarState::TWoundValues& w = ControlBarState->Wound;
      w.Damage = in.I32(), w.MaxDamage = in.I32(), w.Attribute = in.I32(), w.State = in.U8();
      break;
    }
    case 5: {
      Role->Sex = in.U8();
      Role->LiteracyLevel = in.U16();
      Role->TradeLevel = in.U16();
      Role->GmFlag = in.U8();
      Role->BasicSkills[8].Level = in.U16();
      Role->BasicSkills[9].Level = in.U16();
      const uint16_t art3607 = in.U16(), art3616 = in.U16();
      Role->Arts[0] = {};
      Role->Arts[1] = {};
      Role->Arts[0].SkillId = 3607, Role->Arts[0].Level = art3607;
      Role->Arts[1].SkillId = 3616, Role->Arts[1].Level = art3616;
      Role->ArtCount = 2;
      break;
    }
    default: {
      const bool mall = in.U8() & 1, machine = in.U8() & 1;
      Fal_store->SetVisible(mall);
      if (machine && !RD_Online_Laba) CreateGlobalWindow(RD_Online_Laba, "RD_Online_Laba", false);
      if (!machine && RD_Online_Laba) FreeGlobal(&RD_Online_Laba);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUpOnce();
  Reader in(data, size);
  CreateGlobal(ProgramLifetime(), MenuHandler, "MenuHandler");
  CreateGlobal(ProgramLifetime(), Session, "Session");
  CreateGlobal(StageLifetime(), PlayerManager, "PlayerManager");
  CreateGlobal(StageLifetime(), Role, "Role");
  CreateGlobal(StageLifetime(), ControlBarState, "ControlBarState");
  CreateGlobalWindow(Fal_store, "Fal_store", false);
  Tqo_ItemInfoForm& card = *CreateGlobalWindow(ItemInfoForm, "ItemInfoForm", false);
  PlayerManager->AddPlayer(65536);

  const uint16_t item = in.U16(), value = in.U16();
  const uint8_t condition = in.U8();
  const int32_t x = in.I32(), y = in.I32(), price = in.I32();
  while (in.More()) ApplyRecord(in);
  MenuHandler->MouseX = x, MenuHandler->MouseY = y;
  card.ShowItemInfo(item, value, price, y, x, condition);
  if (card.Left < 20 || card.Left > 464 || card.Top < 20 || card.Top > 292 || card.Height != 288 || card.Width != 316)
    std::abort();
  EndAllLifetimes();
  return 0;
}
