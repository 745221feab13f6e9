#include "world/crafting/CraftRecipeLists.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "session/TControlBarState.h"
#include "session/TGameSession.h"
#include "world/crafting/HiddenCraftProducts.h"
#include "world/items/ItemTable.h"
#include "world/npcs/NpcRules.h"
#include "world/crafting/TZil_ComPos.h"
#include "world/lifeskills/Tmek_HighLevelSkill.h"
#include "world/role/Tqo_Role.h"

namespace craft_recipe_lists {

struct TSpan {
  int32_t first, last;
};
bool InSpans(std::initializer_list<TSpan> spans, int32_t v) {
  return std::any_of(spans.begin(), spans.end(), [v](const TSpan& s) { return v >= s.first && v <= s.last; });
}
bool InList(std::initializer_list<int32_t> ids, int32_t v) { return std::find(ids.begin(), ids.end(), v) != ids.end(); }

// The offset window (strictly between) of the advanced tools.
struct TToolWindow {
  std::initializer_list<int32_t> tools;
  int32_t lower, upper;
};
const TToolWindow kToolWindows[] = {
    {{45205, 45260, 45312}, 100, 131}, {{45209, 45264, 45316}, 400, 431}, {{45212, 45267, 45319}, 566, 597},
    {{45213, 45268, 45320}, 533, 564}, {{45215, 45270, 45322}, 166, 200}, {{45216, 45271, 45323}, 133, 164},
    {{45217, 45272, 45324}, 230, 261}, {{45218, 45273, 45325}, 900, 932}, {{45219, 45274, 45326}, 933, 965},
    {{45220, 45275, 45327}, 966, 998}, {{45224, 45279, 45331}, 200, 232}, {{45225, 45280, 45332}, 233, 265},
    {{45226, 45281, 45333}, 266, 298}, {{45239, 45294, 45346}, 800, 831}, {{45240, 45295, 45347}, 833, 864},
    {{45241, 45296, 45348}, 866, 897}, {{45242, 45297, 45349}, 600, 634}, {{45243, 45298, 45350}, 500, 537},
    {{45244}, 200, 362},                {{45252, 45303, 45355}, 133, 164}, {{45253, 45304, 45356}, 166, 197},
    {{45254, 45305, 45357}, 433, 464}, {{45255, 45306, 45358}, 466, 497},
};
const TToolWindow* ToolWindowOf(int32_t kind) {
  for (const TToolWindow& w : kToolWindows)
    if (InList(w.tools, kind)) return &w;
  return nullptr;
}

// The animated cursor of automatic crafting by kind.
struct TCursorKinds {
  const char* file;
  std::initializer_list<TSpan> kinds;
};
const TCursorKinds kCursors[] = {
    {"cursor\\cur09_02.ani",
     {{45205, 45205}, {45252, 45253}, {45260, 45260}, {45303, 45304}, {45312, 45312}, {45355, 45356}, {45402, 45402},
      {45422, 45422}, {42003, 42003}, {42115, 42115}}},
    {"cursor\\cur03_02.ani",
     {{45209, 45209}, {45254, 45255}, {45264, 45264}, {45305, 45306}, {45316, 45316}, {45357, 45358}, {45404, 45404},
      {45424, 45424}, {42001, 42002}, {42116, 42116}, {45411, 45411}, {45431, 45431}}},
    {"cursor\\cur02_02.ani",
     {{45212, 45213}, {45215, 45217}, {45267, 45268}, {45270, 45272}, {45319, 45320}, {45322, 45324}, {45406, 45407},
      {45409, 45410}, {45426, 45427}, {45429, 45430}, {45011, 45011}, {45024, 45024}}},
    {"cursor\\cur04_02.ani",
     {{45218, 45220}, {45239, 45241}, {45273, 45275}, {45294, 45296}, {45325, 45327}, {45346, 45348}, {45412, 45413},
      {45432, 45433}, {20, 20}, {22, 22}, {25, 27}, {107, 113}, {41003, 41003}, {41006, 41006}, {41027, 41027},
      {41011, 41011}}},
    {"cursor\\cur10_02.ani",
     {{45224, 45226}, {45244, 45244}, {45279, 45281}, {45331, 45333}, {45414, 45414}, {45419, 45419}, {45434, 45434},
      {45439, 45439}, {41001, 41001}, {41037, 41037}}},
    {"cursor\\cur15_02.ani", {{45242, 45243}, {45297, 45298}, {45349, 45350}, {45418, 45418}, {45438, 45438}}},
    {"cursor\\cur11_02.ani", {{11, 15}, {18, 18}, {23, 24}, {101, 106}}},
    {"cursor\\cur51_02.ani", {{40145, 40145}, {45017, 45017}, {45031, 45031}, {58098, 58098}}},
};
constexpr const char* kClothingCursor = "cursor\\cur04_02.ani";
constexpr const char* kWeaponCursor = "cursor\\cur11_02.ani";

std::string CursorFileOf(int32_t kind, int32_t tool) {
  if (kind == 41010 || kind == 41055) {
    if (tool == 45003 || tool == 45019) return "cursor\\cur15_02.ani";
    if (tool == 45004) return "cursor\\cur16_02.ani";
    if (tool == 45009 || tool == 45022) return kClothingCursor;
    if (tool == 45012) return "cursor\\cur02_02.ani";
    return "";
  }
  for (const TCursorKinds& c : kCursors)
    if (InSpans(c.kinds, kind)) return c.file;
  return "";
}

int32_t ShownWorkSkillOf(int32_t kind) {
  if (InList({41003, 41006, 41027, 41011}, kind)) return 3;
  if (InList({42001, 42116}, kind)) return 1;
  if (InList({42002, 45411, 45431}, kind)) return 5;
  if (InList({42003, 42115}, kind)) return 6;
  return -1;
}

// One recipe as the rules see it.
struct TRec {
  int32_t number;
  const TRecipe& r;
  int32_t Product() const { return r.Product(); }
  int32_t Class() const { return r.Product() / 1000; }
  int32_t Offset() const { return r.Product() % 1000; }
  bool Material() const { return r.FirstMaterial() != 0; }
  int32_t Key() const { return r.GroupKey(); }
  int32_t FirstRequirement() const { return r.ClassCode(); }
  bool Plain() const { return Material() && Key() == 0; }
  bool Advanced() const { return Tmek_HighLevelSkill::HasAdvancedSkill(FirstRequirement(), r.FirstLevel()); }
};

// Builds the rows of one list, at most kMaxRecipeRows.
class TBuilder {
 public:
  explicit TBuilder(TRecipeList& list) : list_(list) {}
  bool Full() const { return list_.Rows.size() >= kMaxRecipeRows; }
  void Add(uint16_t product, std::string name) {
    if (!Full()) list_.Rows.push_back({product, std::move(name)});
  }
  void AddItem(int32_t product) {
    if (product > 0 && product <= 0xFFFF) Add(static_cast<uint16_t>(product), ItemRecord(static_cast<uint16_t>(product)).Name());
  }
  // Recipes 1..16999 in order, each that passes listed by its product.
  void Walk(const std::function<bool(const TRec&)>& pass) {
    if (!CraftRecipeTable) return;
    const int32_t last = std::min(CraftRecipeTable->Count(), kLastWalkedRecipe);
    for (int32_t n = 1; n <= last && !Full(); ++n) {
      const TRecipe* r = CraftRecipeTable->Recipe(n);
      const TRec rec{n, *r};
      if (pass(rec)) AddItem(r->Product());
    }
  }
  void Fixed(std::initializer_list<std::pair<const char*, uint16_t>> rows) {
    for (const auto& [name, product] : rows) Add(product, name);
  }

 private:
  TRecipeList& list_;
};

// The tools of the extended families count as their base tools while the
// list is built (same place in the family).
int32_t ListingTool(int32_t tool) {
  if ((tool >= 45285 && tool <= 45287) || (tool >= 45291 && tool <= 45293)) return tool - 55;
  if ((tool >= 45337 && tool <= 45339) || (tool >= 45343 && tool <= 45345)) return tool - 107;
  if (tool == 45299 || tool == 45351) return 45245;
  if (tool == 45300 || tool == 45352) return 45246;
  if (tool == 45301 || tool == 45353) return 45247;
  return tool;
}

void CategoryRule(TBuilder& b, TRecipeList& list, int32_t kind, int32_t tool) {
  if (tool >= 45236 && tool <= 45238) {
    const int32_t t = (tool - 45236) * 100;
    b.Walk([&](const TRec& r) {
      const int32_t d = r.Offset();
      const bool window = (d >= t + 501 && d <= t + 600) || d >= 801 ||
                          (d >= t + 201 && d <= t + 300 && r.Material() && (r.Key() == 0 || r.Key() == 24000));
      return r.Class() == kind && window && r.Advanced();
    });
    list.CursorFile = kWeaponCursor;
  } else if (tool >= 45230 && tool <= 45232) {
    const int32_t t = (tool - 45230) * 100;
    b.Walk([&](const TRec& r) {
      const int32_t d = r.Offset();
      return r.Class() == kind && ((d >= t + 501 && d <= t + 599) || d >= 801) && r.Plain() && r.Advanced();
    });
    list.CursorFile = kClothingCursor;
  } else {
    b.Walk([&](const TRec& r) {
      return r.Class() == kind && r.FirstRequirement() != 190011 && IsListedForKind(kind, r.number);
    });
  }
}

void JewelleryRule(TBuilder& b, int32_t kind, int32_t tool) {
  if (tool < 45245 || tool > 45247) return;
  const int32_t t = (tool - 45245) * 100;
  b.Walk([&](const TRec& r) {
    const int32_t d = r.Offset();
    const bool ranged = r.Class() == kind && d >= t + 501 && d <= t + 599;
    const bool extra = r.Product() >= 23047 && r.Product() <= 23050 && r.Plain();
    return (ranged || extra) && r.Advanced();
  });
}

void HeadquartersRule(TBuilder& b, int32_t kind) {
  if (kind == 96 || kind == 160) kind = 97;
  else if (kind == 97 || kind == 162) kind = 96;
  else if (kind == 161) kind = 95;
  const int32_t key = kind + 24908;
  b.Walk([&](const TRec& r) { return r.Key() == key && r.Material() && r.FirstRequirement() <= 200000; });
  int32_t m = npc_rules::OwnMap() % 9600;
  if (m > 5) m -= 5;
  if (m < 1 || m > 8 || !Session) return;
  const TGameSession::THeadquartersRecord& e = Session->HeadquartersRecords[static_cast<size_t>(m)];
  const int32_t p = e.BeastLine, q = e.Level;
  if (p == 0) return;
  const int32_t own = 25000 + q * 100 + p * 10 + (kind - 92);
  const int32_t c = (own - 25000) / 100;
  b.Walk([&](const TRec& r) {
    if (!r.Material()) return false;
    for (int32_t i = 1; i <= c; ++i)
      if (r.Key() == own - c * 100 + i * 100) return true;
    return false;
  });
}

void AdvancedChooserRule(TBuilder& b, int32_t kind) {
  struct TRange {
    int32_t first;
    std::array<int32_t, 3> extra;
  };
  static const TRange kRanges[13] = {
      {34101, {34361, 34362, 34363}}, {34121, {34381, 34382, 34383}}, {34141, {34401, 34402, 34403}},
      {34161, {34421, 34422, 34423}}, {34181, {34441, 34442, 34443}}, {34201, {34461, 34462, 34463}},
      {34301, {34721, 34741, 34761}}, {34341, {34841, 34861, 34881}}, {34221, {34481, 34501, 34521}},
      {34241, {34541, 34561, 34581}}, {34321, {34781, 34801, 34821}}, {34261, {34601, 34621, 34641}},
      {34281, {34661, 34681, 34701}}};
  const TRange& range = kRanges[kind - 101];
  b.Walk([&](const TRec& r) {
    const int32_t p = r.Product();
    return (p >= range.first && p <= range.first + 9) ||
           std::find(range.extra.begin(), range.extra.end(), p) != range.extra.end();
  });
}

// The products of the rotating lists by kind and cycle code.
bool InCycleList(int32_t kind, int32_t code, int32_t p) {
  switch (kind * 10 + code) {
    case 412622:
      return InList({63860, 63861, 63862, 63864, 63865, 63867, 63868, 63872, 63879, 63880, 63883, 63885, 63888, 63906}, p);
    case 412624: return InList({63602, 63644, 63645}, p);
    case 412627:
      return InSpans({{41126, 41147}, {41192, 41200}}, p) || InList({41180, 41182, 41183, 41186, 41188, 41190}, p);
    case 412631: return p == 63757;
    case 412632: return InList({63908, 63858}, p);
    case 412633: return InList({41064, 41065, 41068, 63977, 63978, 63980, 63981, 63983, 63985}, p);
    case 412634: return InList({63622, 63621}, p);
    case 412635: return InList({63827, 63837, 63797, 63815}, p);
    case 412641:
      return InList({63735, 63737, 63739, 63741, 63746, 63758, 63759, 63760, 63762, 63763, 63764, 63771, 63772, 63776,
                     63779, 63787},
                    p);
    case 412642: return p == 63881;
    case 412643:
      return InSpans({{41054, 41059}}, p) ||
             InList({41061, 41062, 41067, 63951, 63952, 63954, 63956, 63958, 63959, 63963, 63964, 63966, 63967, 63970,
                     63971, 63974, 63975},
                    p);
    case 412644: return InList({63617, 63619, 63646, 63647, 63648}, p);
    case 412645: return InSpans({{63846, 63849}}, p);
    case 412646: return InList({63670, 63671, 63681}, p);
    case 412647: return InList({41107, 41109, 41111, 41112, 41114, 41115, 41117, 41119, 41122, 41124}, p);
    case 412653: return InList({41063, 41066, 41066 + 3, 63990, 63991, 63993, 63995, 63998}, p);
    case 412654: return InList({63610, 63614}, p);
    case 412655: return InSpans({{63838, 63841}}, p);
    case 412656: return InList({63653, 63657, 63667, 63669, 63674, 63677}, p);
    case 412657: return InSpans({{41096, 41099}}, p) || p == 41125;
    case 412661: return InList({63761, 63765, 63766, 63768, 63769, 63770, 63778, 63785, 63790}, p);
    case 412663: return InList({41051, 41052, 41053, 41060, 63996, 63997, 63999, 64000}, p);
    case 412664: return InList({63611, 63612, 63615}, p);
    case 412665: return InSpans({{63791, 63796}, {63798, 63814}, {63816, 63826}, {63842, 63845}}, p);
    case 412666: return InList({63661, 63663, 63665, 63666, 63668, 63672, 63673, 63675, 63676}, p);
    case 412667: return InSpans({{41100, 41106}}, p) || InList({41121, 41123}, p);
    case 412671: return InSpans({{63714, 63733}}, p);
    case 412672: return InSpans({{63930, 63949}}, p);
    case 412673: return InSpans({{41070, 41089}}, p);
    case 412674: return InSpans({{63624, 63643}}, p);
    case 412675: return InSpans({{63910, 63929}}, p);
    case 412676: return InSpans({{63694, 63713}}, p);
    case 412677: return InSpans({{41201, 41220}}, p);
    default: return false;
  }
}

// The first ids of the practice blocks with their stage and practice kind.
struct TPracticeBlock {
  int32_t first;
  uint8_t stage, kind;
};
constexpr TPracticeBlock kPracticeBlocks[] = {
    {61262, 1, 8}, {61292, 2, 8}, {61322, 3, 8}, {61352, 1, 4}, {61382, 2, 4}, {61412, 3, 4}, {61442, 1, 2}, {61472, 2, 2},
    {61502, 3, 2}, {61544, 1, 7}, {61574, 2, 7}, {61604, 3, 7}, {61634, 1, 3}, {61664, 2, 3}, {61694, 3, 3}};
constexpr int32_t kPracticeBlockSize = 30;

void PracticeRule(TBuilder& b, const TPracticeBlock& block) {
  if (!CraftRecipeTable) return;
  const uint16_t v = Role ? Role->PracticeValue(block.kind, block.stage) : 0;
  for (int32_t o = 0; o < kPracticeBlockSize; ++o) {
    const auto product = static_cast<uint16_t>(block.first + o);
    const TRecipe* r = CraftRecipeTable->Recipe(CraftRecipeTable->RecipeOf(product));
    if (r && v >= r->FirstLevel()) b.AddItem(product);
  }
}

// The advanced-tool rules 22 to 25 (the tool has an offset window).
void AdvancedToolRule(TBuilder& b, int32_t kind, const TToolWindow& w) {
  const auto inside = [&w](const TRec& r) { return r.Offset() > w.lower && r.Offset() < w.upper; };
  if (kind == 45244) {
    b.Walk([&](const TRec& r) {
      const bool ranged = r.Class() == 45 && inside(r) && r.Plain();
      const bool extra = r.Product() == 58214 || InSpans({{58535, 58538}, {45033, 45040}}, r.Product());
      return (ranged || extra) && r.Advanced();
    });
  } else if (InList({45242, 45243, 45297, 45298, 45349, 45350}, kind)) {
    b.Walk([&](const TRec& r) {
      return r.Class() == 31 && (inside(r) || r.Product() > 31900) && r.Plain() && r.Advanced();
    });
  } else {
    const int32_t cls = InList({45215, 45216, 45217, 45270, 45271, 45272, 45322, 45323, 45324}, kind) ? 61 : 59;
    b.Walk([&](const TRec& r) { return r.Class() == cls && inside(r) && r.Plain() && r.Advanced(); });
  }
}

// Rule 26: advanced work tools with fixed product ranges.
bool FixedRangeOf(int32_t kind, TSpan& span) {
  struct TEntry {
    int32_t a, b;
    TSpan products;
  };
  static const TEntry kEntries[] = {
      {45402, 45422, {16171, 16175}}, {45404, 45424, {16111, 16115}}, {45406, 45426, {16221, 16225}},
      {45407, 45427, {16211, 16215}}, {45409, 45429, {16261, 16265}}, {45410, 45430, {16241, 16245}},
      {45411, 45431, {16271, 16275}}, {45412, 45432, {16151, 16155}}, {45413, 45433, {16141, 16145}},
      {45414, 45434, {16181, 16185}}, {45418, 45438, {31701, 31708}}, {45419, 45439, {45401, 45440}}};
  for (const TEntry& e : kEntries)
    if (kind == e.a || kind == e.b) return span = e.products, true;
  return false;
}

void FillRows(TBuilder& b, TRecipeList& list, int32_t kind, int32_t tool) {
  const auto productIn = [&b](std::initializer_list<TSpan> spans) {
    b.Walk([spans](const TRec& r) { return InSpans(spans, r.Product()); });
  };
  if (InList({11, 12, 13, 14, 15, 18, 20, 22, 25, 26, 27}, kind)) return CategoryRule(b, list, kind, tool);
  if (kind == 23 || kind == 24) return JewelleryRule(b, kind, tool);
  if (InSpans({{93, 97}, {160, 162}}, kind)) return HeadquartersRule(b, kind);
  if (kind == 99) {
    list.IgnoreMaterials = true;
    return b.Walk([](const TRec& r) { return r.Product() >= 49053 && r.Product() <= 49063 && r.Plain(); });
  }
  if (kind >= 101 && kind <= 113) return AdvancedChooserRule(b, kind);
  if (kind == 201)
    return b.Walk([](const TRec& r) { return r.Key() == 27001 && r.Material() && r.FirstRequirement() <= 200000; });
  if (kind == 40145)
    return b.Walk([](const TRec& r) {
      return InSpans({{28045, 28051}, {28100, 28142}}, r.Product()) || r.Class() == 42 || r.Class() == 46 ||
             (r.Class() == 43 && r.Plain());
    });
  if (kind == 41001)
    return b.Walk([](const TRec& r) { return IsListedForKind(41001, r.number) && !IsHiddenCraftProduct(r.Product()); });
  if (InList({41003, 41006, 41027}, kind))
    return b.Fixed({{"麻线线轴", 44314}, {"棉线线轴", 44315}, {"羊毛线线轴", 44316}, {"五行草纤维线轴", 44334},
                    {"格纹地毯", 49510}, {"熊皮地毯", 49511}});
  if (kind == 41010 || kind == 41055) {
    for (const int32_t cls : {31, 32})
      b.Walk([cls](const TRec& r) { return r.Class() == cls && r.Plain() && r.FirstRequirement() <= 200000; });
    return;
  }
  if (kind == 41011) return b.Fixed({{"棉布", 44329}, {"麻布", 44330}, {"羊毛布", 44331}, {"五行天丝绸缎", 44335}});
  if (kind == 41037) {
    list.IgnoreMaterials = true;
    return b.Walk([](const TRec& r) {
      const int32_t p = r.Product();
      return p >= 49000 && p <= 49499 && r.Plain() && !InSpans({{49001, 49006}, {49008, 49008}, {49053, 49063}}, p);
    });
  }
  if (kind >= 41262 && kind <= 41267) {
    const int32_t code = ControlBarState ? ControlBarState->CycleCode : 0;
    return b.Walk([kind, code](const TRec& r) { return InCycleList(kind, code, r.Product()); });
  }
  if (kind == 42001)
    return b.Fixed({{"木炭", 44157}, {"焦炭", 44158}, {"黑炭", 44159}, {"无烟炭", 44160}, {"白炭", 44161},
                    {"赤炭", 44168}, {"千年桃花木炭", 44170}});
  if (kind == 42002)
    return b.Fixed({{"兔皮皮革", 44317}, {"鹿皮皮革", 44318}, {"貂皮皮革", 44319}, {"鳄鱼皮皮革", 44320},
                    {"蛇皮皮革", 44321}, {"狼皮皮革", 44322}, {"豹皮皮革", 44323}, {"虎皮皮革", 44324},
                    {"熊皮皮革", 44325}, {"狐皮皮革", 44326}, {"羊皮皮革", 44327}, {"牛皮皮革", 44328},
                    {"千年蛇皮皮革", 44333}});
  if (kind == 42003)
    return b.Fixed({{"玄铁矿", 44008}, {"乌金矿", 44009}, {"白金矿", 44010}, {"红石矿", 44011}, {"紫石矿", 44012},
                    {"绿石矿", 44013}, {"青铜矿", 44014}, {"玄冰离火矿", 44024}});
  if (kind == 42115 || kind == 42116) {
    const int32_t base = kind == 42115 ? 59001 : 59301;
    for (const int32_t block : {0, 33, 66})
      for (int32_t i = 0; i < 7; ++i) b.AddItem(base + block + i);
    return;
  }
  if (kind == 45011 || kind == 45024)
    return b.Walk([kind](const TRec& r) {
      const int32_t p = r.Product();
      if (p == 48024 || IsHiddenCraftProduct(p) || !IsListedForKind(kind, r.number)) return false;
      return p > 49499 || ItemRecord(static_cast<uint16_t>(p)).Kind() != 39;
    });
  if (kind == 45017) return productIn({{28063, 28098}, {29008, 29016}});
  if (kind == 45031) return productIn({{58027, 58031}});
  if (const TToolWindow* w = ToolWindowOf(kind)) return AdvancedToolRule(b, kind, *w);
  if (TSpan span{}; FixedRangeOf(kind, span)) return productIn({span});
  if (kind == 58098)
    return productIn({{28005, 28005}, {28007, 28007}, {28027, 28027}, {28048, 28048}, {28144, 28154}, {28256, 28256},
                      {58032, 58097}});
  for (const TPracticeBlock& block : kPracticeBlocks)
    if (kind == block.first) return PracticeRule(b, block);
}

}  // namespace craft_recipe_lists

bool IsListedForKind(int32_t kind, int32_t recipe) {
  const TRecipe* r = CraftRecipeTable ? CraftRecipeTable->Recipe(recipe) : nullptr;
  if (!r) return false;
  const int32_t t = CraftRecipeTable->RecipeSkillTier(recipe);
  const int32_t n = (r->ClassCode() % 1000) / 10;
  int32_t highest = 1;
  if (kind == 41001) {
    if (n != 6) return false;
    highest = 2;
  } else if (kind == 45011 || kind == 45024) {
    if (n != 1) return false;
  }
  if (t > highest) return false;
  if (ToolAllowsRecipe(kind, recipe) >= 0) return true;
  return r->FirstMaterial() != 0 && r->GroupKey() == 0;
}

int32_t ToolAllowsRecipe(int32_t kind, int32_t recipe) {
  const TRecipe* r = CraftRecipeTable ? CraftRecipeTable->Recipe(recipe) : nullptr;
  if (!r || r->Product() == 0) return -1;
  uint16_t index = 0;
  const TItemRecord& item = ItemRecord(r->Product(), &index);
  if (index == 0 || item.UseClass() != 2 || item.UseValue() != 1) return -1;
  const int32_t cls = r->Product() / 1000;
  const bool fits = (kind == 45011 || kind == 45024) ? (cls == 23 || cls == 24)
                                                      : (craft_recipe_lists::InList({11, 12, 13, 14, 15, 18, 20, 22, 25, 26, 27}, kind) && cls == kind);
  return fits ? index : -1;
}

TRecipeList ListRecipesForKind(int32_t kind) {
  namespace c = craft_recipe_lists;
  TRecipeList list;
  const int32_t tool = Role ? Role->AdvancedToolId : 0;
  if (const c::TToolWindow* w = c::ToolWindowOf(kind)) list.ToolLower = w->lower, list.ToolUpper = w->upper;
  list.CursorFile = c::CursorFileOf(kind, tool);
  list.ShownWorkSkill = c::ShownWorkSkillOf(kind);
  c::TBuilder builder(list);
  c::FillRows(builder, list, kind, c::ListingTool(tool));
  return list;
}
