// The reward and prize kinds: the treasures (1, 15), the training puppets
// (2), the prizes (3, 4, 26), the poke jackpot (16), the virtual-goods
// exchange (13) and the lucky draw (44).
//
// The treasures show one line per box choice with its count used and its
// total; a choice of kind 1 that is used up cannot be picked. The prize
// lists name the prize items of the weapon choices' tables. The poke
// jackpot lists the server's prizes with their points per cell; the
// exchange keeps the server's records as the dialog's exchange data and
// lets its tab row filter them (tab 1 first). The lucky draw shows nothing:
// it shuffles the ten draw items over the 18 cells of the key box and hands
// the box the cells as the activity message the server sends for a box.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "core/TextUtils.h"
#include "net/Tqo_Commute.h"
#include "windows/lists/ExchangeLists.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/items/ItemUseChoices.h"
#include "windows/lists/ServerMoveList.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/lists/TreasureTravelChoices.h"
#include "windows/lists/WeaponChoices.h"
#include "world/items/ItemTable.h"

namespace feature_list_kinds {

namespace feature_kinds_rewards {

constexpr const char* kTreasureTitle = "宝藏      剩余次数/总数";
// The five counted choices of the treasure box, padded to one width.
constexpr std::array<const char*, 5> kTreasureLines = {
    "1.任督丹              ", "2.生日祝福            ", "3.属性提升            ",
    "4.气血涌现            ", "5.浴火重生            ",
};
constexpr const char* kTreasureFreeLine = "6.随机财富           不 限";

constexpr const char* kRebirthTreasureTitle = "宝藏      使用次数/总数";
constexpr std::array<const char*, 2> kRebirthTreasureLines = {"1.人物三转            ", "2.属性提升            "};
constexpr const char* kRebirthTreasureFreeLine = "3.随机财富           不 限";

constexpr const char* kPuppetTitle = "请选择练功木偶";
constexpr int32_t kPuppetGrades = 6;
constexpr std::array<const char*, kPuppetGrades> kPuppetAdvice = {
    "适合实战10万玩家",  "适合实战500万玩家", "适合实战1千万玩家",
    "适合实战5千万玩家", "适合实战1亿玩家",   "适合实战1亿5千万玩家",
};

constexpr const char* kPrizeTitle = "请选择要兑换的奖品";
// The lines of the weapon choices' prize tables (PrizeName, BonusPrizeName).
constexpr int32_t kPrizeLines = 10;
constexpr int32_t kBonusPrizeLines = 2;

constexpr const char* kJackpotTitle = "Veskar戳戳乐";
constexpr const char* kJackpotNote = "请选择「戳戳乐」的「头奖」物品";
constexpr size_t kJackpotRecordBytes = 4;

constexpr int32_t kFirstExchangeTab = 1;

// The lucky draw: the key box's 18 cells and the ten items drawn into them.
constexpr size_t kDrawCells = 18;
constexpr int32_t kDrawItemCount = 10;
constexpr std::array<uint16_t, kDrawItemCount> kDrawItems = {37269, 37270, 37271, 37272, 37273,
                                                             37274, 37275, 37276, 37510, 37511};
constexpr int32_t kDrawSwaps = 10;
constexpr uint8_t kActivityOpcode = 50;
// The box cells' sub-code of the activity message, 115: the letter "s".
constexpr char kBoxCellsSubCode = 's';
constexpr char kDrawCellKey = 1, kDrawCellCount = 1;

// Marks dialog line `index` (0-based) as one a click ignores, or not; the
// flags cover the first ten lines.
void SetLineDisabled(TDru_Form& d, size_t index, bool disabled) {
  if (index < d.DisabledLines.size()) d.DisabledLines[index] = disabled;
}

// "first/second" of the count pair at byte `at` of the data.
std::string CountPair(const std::string& data, size_t at) {
  return std::to_string(DataByte(data, at)) + "/" + std::to_string(DataByte(data, at + 1));
}

// The dialog placed for a kind whose data is its tag in decimal, the tag
// stored; nullptr (nothing placed) when the data is no number.
TDru_Form* BeginTagged(TPreset preset, int32_t indent, const std::string& data) {
  int32_t tag = 0;
  if (!TryStrToInt(data, tag)) return nullptr;
  TDru_Form* d = Begin(preset, indent);
  if (d) SetTagFrom(*d, data);
  return d;
}

// A treasure box: its counted choices, each followed by the count pair of
// the data (one pair a choice), then the free choice. With `LockUsedUp` a
// choice whose count has reached its total cannot be picked: the flag of
// the dialog line it lands on (lines appended to a shown list land further
// down); without, no line is locked.
struct TTreasureBox {
  const char* Title;
  std::span<const char* const> Counted;
  const char* FreeLine;
  void (*Pick)(int32_t line);
  bool LockUsedUp;
};

void ShowTreasure(const std::string& data, const TTreasureBox& box) {
  if (data.size() < 2 * box.Counted.size()) return;
  TDru_Form* d = Begin(TPreset::Amuse, 50);
  if (!d) return;
  d->Title = box.Title;
  d->OnLineClick = box.Pick;
  d->DisableLines = box.LockUsedUp;
  for (size_t n = 0; n < box.Counted.size(); ++n) {
    if (box.LockUsedUp) SetLineDisabled(*d, d->Lines.size(), DataByte(data, 2 * n) >= DataByte(data, 2 * n + 1));
    AddLine(*d, box.Counted[n] + CountPair(data, 2 * n));
  }
  if (box.LockUsedUp) SetLineDisabled(*d, d->Lines.size(), false);
  AddLine(*d, box.FreeLine);
  Show(*d, 1);
}

// The prize lists' common look: the title, the lines of a prize table and
// the pick, shown as message lines.
void ShowPrizeLines(TDru_Form& d, int32_t lines, std::string (*name)(int32_t), void (*pick)(int32_t)) {
  d.Title = kPrizeTitle;
  d.OnLineClick = pick;
  for (int32_t line = 1; line <= lines; ++line) AddLine(d, name(line));
  Show(d, 1);
}

// The 18 cell values 1-10: the ten items once each, eight more at random,
// then ten swaps of two random cells.
std::array<int32_t, kDrawCells> DrawCells() {
  std::array<int32_t, kDrawCells> cells{};
  for (size_t i = 0; i < cells.size(); ++i)
    cells[i] = i < kDrawItemCount ? static_cast<int32_t>(i) + 1 : ProgramRandom(kDrawItemCount) + 1;
  for (int32_t swap = 0; swap < kDrawSwaps; ++swap) {
    const auto a = static_cast<size_t>(ProgramRandom(static_cast<int32_t>(kDrawCells)));
    const auto b = static_cast<size_t>(ProgramRandom(static_cast<int32_t>(kDrawCells)));
    std::swap(cells[a], cells[b]);
  }
  return cells;
}

}  // namespace feature_kinds_rewards

void FillTreasure(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  ShowTreasure(data, {kTreasureTitle, kTreasureLines, kTreasureFreeLine, TreasureChoice, true});
}

void FillRebirthTreasure(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  ShowTreasure(data,
               {kRebirthTreasureTitle, kRebirthTreasureLines, kRebirthTreasureFreeLine, RebirthTreasureChoice, false});
}

void FillPuppets(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  TDru_Form* d = BeginTagged(TPreset::Amuse, 30, data);
  if (!d) return;
  d->Title = kPuppetTitle;
  d->OnLineClick = PuppetChoice;
  for (int32_t grade = 1; grade <= kPuppetGrades; ++grade)
    AddLine(*d, std::string(PuppetGrade(grade)) + "级" + "练功木偶" + "  (" +
                    kPuppetAdvice[static_cast<size_t>(grade) - 1] + ")");
  Show(*d, 1);
}

void FillPrizes(int32_t, const std::string&) {
  using namespace feature_kinds_rewards;
  if (TDru_Form* d = Begin(TPreset::Wugon, 30)) ShowPrizeLines(*d, kPrizeLines, PrizeName, AskPrize);
}

void FillBonusPrizes(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  if (TDru_Form* d = BeginTagged(TPreset::Small, 30, data))
    ShowPrizeLines(*d, kBonusPrizeLines, BonusPrizeName, AskBonusPrize);
}

void FillExtraPrizes(int32_t, const std::string&) {
  using namespace feature_kinds_rewards;
  if (TDru_Form* d = Begin(TPreset::Small, 30))
    ShowPrizeLines(*d, kBonusPrizeLines, BonusPrizeName, AskFixedBonusPrize);
}

void FillPokeJackpot(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  TDru_Form* d = Begin(TPreset::Amuse, 20);
  if (!d) return;
  d->LargeTitle = true;
  d->Title = kJackpotTitle;
  SetNote(*d, kJackpotNote, kRed, 50);
  d->OnLineClick = PokePrizeChoice;
  int32_t r = 0;
  for (size_t at = 0; at + kJackpotRecordBytes <= data.size(); at += kJackpotRecordBytes) {
    const uint16_t item = DataWord(data, at);
    const std::string name = ItemNameOf(item);
    AddLine(*d,
            std::to_string(++r) + "." + name + " (" + "「每格」所需点数:" + std::to_string(DataWord(data, at + 2)) +
                "点" + ")",
            item, 0, 0, name);
  }
  Show(*d, 2);
}

void FillVirtualGoods(int32_t, const std::string& data) {
  using namespace feature_kinds_rewards;
  TDru_Form* d = Begin(TPreset::Maze, 50);
  if (!d) return;
  d->Title = kVirtualGoodsTitle;
  SetNote(*d, kVirtualGoodsHeader, kRed, 54);
  d->Layout = 2;
  ServerText(*d, 0) = data;
  d->OnTabChosen = [](int32_t tab) {
    if (Dru_Form) ExchangeTabFilter(*Dru_Form, tab);
  };
  d->OnLineClick = VirtualGoodsChoice;
  d->OnLineHover = TagsItemHintHover;
  // Tab 1 chosen as its click would choose it (the lines of the tab),
  // without the click going on to the lines under the tab row.
  d->SelectedTab = kFirstExchangeTab;
  d->OnTabChosen(kFirstExchangeTab);
  Show(*d, 2);
  d->Layout = 2;
}

void RunLuckyDraw(int32_t, const std::string&) {
  using namespace feature_kinds_rewards;
  std::string cells(1, kBoxCellsSubCode);
  for (const int32_t value : DrawCells()) {
    cells += kDrawCellKey;
    cells += Int16ToBytes(kDrawItems[static_cast<size_t>(value) - 1]);
    cells += kDrawCellCount;
  }
  // The activity handler takes it from the received messages, as it takes
  // the box cells the server sends.
  if (!Commute) return;
  Commute->ReceivedOpcodes.push_back(kActivityOpcode);
  Commute->ReceivedPayloads.push_back(cells);
}

}  // namespace feature_list_kinds
