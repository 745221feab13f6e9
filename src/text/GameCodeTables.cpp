#include "text/GameCodeTables.h"

#include <array>

#include "text/StringConstants.h"

namespace {

struct Profession {
  int32_t code;
  const char* name;
};

// Position 14 is a clan of the game world; its name is ours and the same as
// the clan's faction name.
constexpr std::array<Profession, 17> kProfessions = {{
    {25, "古墓派"}, {36, "灵鹫宫"}, {32, "血刀门"}, {26, "丐帮"},   {33, "星宿派"}, {21, "桃花岛"},
    {22, "明教"},   {10, "少林派"}, {11, "武当派"}, {12, "峨嵋派"}, {15, "华山派"}, {19, "恒山派"},
    {23, "全真教"}, {27, kFirstClanName}, {14, "昆仑派"}, {13, "逍遥派"}, {101, "江湖武学"},
}};

// Inclusive id ranges.
struct IdRange {
  int32_t first;
  int32_t last;
};

constexpr IdRange kUnexchangeableBooks[] = {
    {57003, 57003}, {57027, 57027}, {57031, 57032}, {57034, 57035}, {57037, 57039}, {57055, 57060},
    {57087, 57089}, {57092, 57093}, {57113, 57113}, {57122, 57122}, {57130, 57130}, {57137, 57137},
    {57159, 57160}, {57163, 57163}};

// Canon ids first..last map to the secret books target, target + 1, ...
struct CanonRun {
  int32_t first;
  int32_t last;
  uint16_t target;
};

constexpr CanonRun kCanonRuns[] = {
    {33553, 33557, 57237}, {33624, 33635, 57242}, {33742, 33742, 57254}, {33788, 33813, 57255},
    {57701, 57701, 57001}, {57702, 57702, 57004}, {57703, 57714, 57007}, {57715, 57720, 57021},
    {57721, 57721, 57040}, {57722, 57722, 57043}, {57723, 57724, 57045}, {57725, 57726, 57048},
    {57727, 57729, 57051}, {57730, 57730, 57062}, {57731, 57732, 57065}, {57733, 57734, 57068},
    {57735, 57735, 57071}, {57736, 57736, 57074}, {57737, 57737, 57169}, {57738, 57745, 57075},
    {57746, 57748, 57084}, {57749, 57750, 57094}, {57751, 57752, 57097}, {57753, 57754, 57101},
    {57755, 57759, 57104}, {57760, 57761, 57111}, {57762, 57765, 57114}, {57766, 57768, 57119},
    {57769, 57769, 57123}, {57770, 57772, 57170}, {57773, 57777, 57124}, {57778, 57781, 57131},
    {57782, 57782, 57136}, {57783, 57783, 57138}, {57784, 57785, 57140}, {57786, 57791, 57143},
    {57792, 57792, 57150}, {57793, 57797, 57152}, {57798, 57798, 57158}, {57799, 57800, 57161},
    {57801, 57802, 57164}, {57803, 57803, 57168}, {57804, 57804, 57002}, {57805, 57806, 57005},
    {57807, 57808, 57019}, {57809, 57811, 57028}, {57812, 57812, 57033}, {57813, 57813, 57036},
    {57814, 57815, 57041}, {57816, 57816, 57044}, {57817, 57817, 57047}, {57818, 57818, 57050},
    {57819, 57819, 57064}, {57820, 57820, 57067}, {57821, 57821, 57070}, {57822, 57823, 57072},
    {57824, 57825, 57090}, {57826, 57826, 57173}, {57827, 57827, 57096}, {57828, 57828, 57103},
    {57829, 57830, 57109}, {57831, 57835, 57174}, {57836, 57836, 57129}, {57837, 57837, 57139},
    {57838, 57838, 57142}, {57839, 57839, 57149}, {57840, 57854, 57179}, {57855, 57855, 57151},
    {57856, 57856, 57157}, {57858, 57860, 57194}, {57862, 57900, 57198}};

}  // namespace

int ProfessionIndex(int32_t code) {
  if (code == 0) return 0;
  for (size_t i = 0; i < kProfessions.size(); ++i)
    if (kProfessions[i].code == code) return static_cast<int>(i) + 1;
  return 0;
}

std::string ProfessionName(int32_t code) {
  int index = ProfessionIndex(code);
  return index == 0 ? std::string() : kProfessions[static_cast<size_t>(index - 1)].name;
}

int ServerGroup(int32_t serverNumber) {
  if (serverNumber < 1 || serverNumber > 400) return 0;
  return (serverNumber - 1) / 100 + 1;
}

bool IsUnexchangeableSecretBook(int32_t itemId) {
  for (const IdRange& r : kUnexchangeableBooks)
    if (itemId >= r.first && itemId <= r.last) return true;
  return false;
}

uint16_t SecretBookOfCanon(int32_t itemId) {
  for (const CanonRun& r : kCanonRuns)
    if (itemId >= r.first && itemId <= r.last) return static_cast<uint16_t>(r.target + (itemId - r.first));
  return 0;
}
