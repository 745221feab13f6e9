#include "windows/lists/FeatureListWindow.h"

#include "core/Lifetime.h"
#include "core/TextUtils.h"
#include "windows/lists/FeatureListKinds.h"
#include "windows/dialogs/TDru_Form.h"
#include "world/FeatureListHooks.h"

namespace feature_list_kinds {

namespace {

struct TPresetPlace {
  const char* Picture;
  int32_t Left, Top, Width, Height;
};

constexpr TPresetPlace kPresetPlaces[] = {
    {"amuse21", 280, 150, 353, 217}, {"cwugon2", 285, 85, 295, 326}, {"cwugon1", 290, 115, 274, 184},
    {"child02", 280, 120, 290, 340}, {"maze", 282, 100, 464, 325},   {"lote06", 150, 50, 570, 449},
};

struct TKindFiller {
  int32_t Kind;
  TFiller Fill;
};

const TKindFiller kKindFillers[] = {
    {1, FillTreasure},          {2, FillPuppets},          {3, FillPrizes},
    {4, FillBonusPrizes},       {5, FillWeaponCategories}, {6, FillWeaponAttributes},
    {7, FillBurstSkills},       {8, FillQuickStep},        {9, FillMemoryPoints},
    {10, FillCrystallise},      {11, FillPetMerchantScroll}, {12, FillNameChange},
    {13, FillVirtualGoods},     {14, FillExpulsion},       {15, FillRebirthTreasure},
    {16, FillPokeJackpot},      {17, FillIslands},         {18, FillServerMove},
    {19, FillItemRecord},       {20, FillTeamMembers},     {21, FillMaterialsToStore},
    {22, FillMaterialBox},      {23, FillAncientBurstSkills}, {24, FillForgetAttribute},
    {25, FillStorageBox},       {26, FillExtraPrizes},     {27, FillCrystalsToKnock},
    {28, FillCrystalsToKnock},  {29, FillCrystalTargets},  {32, FillOfferings},
    {33, FillFlowers},          {34, FillDeities},         {35, FillDeities},
    {36, FillDeities},          {37, FillLifeSkills},      {38, FillLifeSkills},
    {39, FillLifeSkills},       {40, FillLifeSkills},      {41, FillLifeSkills},
    {42, FillLifeSkills},       {43, FillLifeSkills},      {44, RunLuckyDraw},
    {45, FillTrueMartial},      {46, FillItemRecord},
};

constexpr int32_t kLuckyDrawKind = 44;

const TKindFiller* FillerOf(int32_t kind) {
  for (const TKindFiller& k : kKindFillers)
    if (k.Kind == kind) return &k;
  return nullptr;
}

}  // namespace

TDru_Form* Begin(TPreset preset, int32_t indent) {
  if (!Dru_Form) return nullptr;
  TDru_Form& d = *Dru_Form;
  const TPresetPlace& place = kPresetPlaces[static_cast<size_t>(preset) - 1];
  d.SetBounds(place.Left, place.Top, place.Width, place.Height);
  d.BackPicture = place.Picture;
  d.TitleColor = kBlue;
  d.LineColor = kNearBlack;
  d.LargeTitle = false;
  d.SubTitle.clear();
  // A kind installs its own handlers: one without a pick, hover or tab
  // handler has none, also on a dialog another kind shows.
  d.OnLineClick = nullptr;
  d.OnLineHover = nullptr;
  d.OnTabChosen = nullptr;
  d.CloseOnClick = true;
  d.LineLeft = static_cast<uint8_t>(indent);
  return &d;
}

void SetNote(TDru_Form& d, const std::string& text, uint16_t colour, int32_t left, int32_t top) {
  d.SubTitle = text;
  d.SubTitleColor = colour;
  d.SubTitleLeft = static_cast<uint8_t>(left);
  if (top >= 0) d.SubTitleTop = static_cast<uint8_t>(top);
}

void SetTag(TDru_Form& d, int32_t value) { d.UserValue1 = value; }

bool SetTagFrom(TDru_Form& d, const std::string& text) {
  d.UserValue1 = -1;
  int32_t value = 0;
  if (!TryStrToInt(text, value)) return false;
  d.UserValue1 = value;
  return true;
}

void AddLine(TDru_Form& d, const std::string& text, int32_t value1, int32_t value2, int32_t value3,
             const std::string& name) {
  const size_t lines = d.Lines.size();
  d.Tags1.resize(lines);
  d.Tags2.resize(lines);
  d.Tags3.resize(lines);
  d.LineData.resize(lines);
  d.AddLine(text);
  d.Tags1.push_back(value1);
  d.Tags2.push_back(value2);
  d.Tags3.push_back(value3);
  d.LineData.push_back(name);
}

void Show(TDru_Form& d, uint8_t mode) { d.ShowList(mode); }

uint16_t DataWord(const std::string& data, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1]) << 8);
}

uint8_t DataByte(const std::string& data, size_t at) { return static_cast<uint8_t>(data[at]); }

}  // namespace feature_list_kinds

void FillFeatureListWindow(int32_t, int32_t kind, const std::string& text) {
  using namespace feature_list_kinds;
  const TKindFiller* filler = FillerOf(kind);
  if (!filler) return;
  if (!Dru_Form && kind != kLuckyDrawKind) return;
  filler->Fill(kind, text);
}

void InstallFeatureListHooks() {
  FreeGlobal(&FeatureListHooks);
  FeatureListHooks.Fill.Set(FillFeatureListWindow);
  StageLifetime().Record("FeatureListHooks", &FeatureListHooks,
                         [](void* hooks) { static_cast<TFeatureListHooks*>(hooks)->Clear(); });
}
