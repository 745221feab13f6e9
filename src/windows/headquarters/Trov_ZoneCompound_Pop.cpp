#include "windows/headquarters/Trov_ZoneCompound_Pop.h"

#include "core/Lifetime.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/HeadquartersZoneHooks.h"
#include "scene/MapRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/headquarters/HeadquartersWindows.h"
#include "windows/crafting/TZil_ComChooseForm2.h"
#include "windows/headquarters/Trov_NewHoly.h"
#include "windows/headquarters/Trov_WeapPowerAdd.h"
#include "windows/headquarters/Trov_ZoneCompound.h"
#include "world/housing/HeadquartersItems.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

Trov_ZoneCompound_Pop* rov_ZoneCompound_Pop = nullptr;

const std::array<const char*, Trov_ZoneCompound_Pop::kEntries> Trov_ZoneCompound_Pop::kEntryTexts = {
    "1. 制作武器装备", "2. 升级装备", "3. 圣兽升级", "4. 圣兽养成", "5. 领取总坛戒指", "6. 属性提升"};
const std::array<const char*, Trov_ZoneCompound_Pop::kLines> Trov_ZoneCompound_Pop::kLineTexts = {
    "1. 升级为《日系》", "2. 升级为《月系》", "3. 升级为《星系》"};

namespace zone_compound_pop {

using P = Trov_ZoneCompound_Pop;

constexpr int32_t kFirstHqMap = 9601, kLastHqMap = 9613;
// Entry 5's headquarters: h = map - 9605 on the maps of the second row.
constexpr int32_t kRingMapBase = 9605;
constexpr uint8_t kTopBeastLevel = 5;
constexpr int32_t kRingClaim = 20;  // the [94] type that claims the ring
constexpr int32_t kWrapWidth = 4096;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {223, 5, 16, 16},
     .Slot = ChildSlot<&P::CloseBox>, .Event = Call<&P::Close>},
};

int32_t OwnMapNumber() {
  const Tqo_Man* own = OwnMan();
  return own ? own->MapNo : 0;
}

bool Holds(uint16_t ring) { return Role && ring != 0 && Role->CheckItemCount(ring, 0, 1); }

}  // namespace zone_compound_pop

Trov_ZoneCompound_Pop::Trov_ZoneCompound_Pop() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  BackgroundPicture = UiPicture("ash002");
  BuildChildren(this, zone_compound_pop::kChildren);
  // The menu closes itself; the box need not hide it afterwards.
  if (CloseBox) CloseBox->HidesOwner = false;
}

// Runs inside the menu's own handlers: it leaves the manager at once and is
// freed after the handler.
void Trov_ZoneCompound_Pop::Close() {
  WithdrawWindow(this);
  if (rov_ZoneCompound_Pop == this) FreeGlobalLater(rov_ZoneCompound_Pop);
}

int32_t Trov_ZoneCompound_Pop::EntryCount() const { return Mode == kLineMode ? kLines : kEntries; }

const char* Trov_ZoneCompound_Pop::EntryText(int32_t entry) const {
  if (entry < 0 || entry >= EntryCount()) return "";
  return Mode == kLineMode ? kLineTexts[static_cast<size_t>(entry)] : kEntryTexts[static_cast<size_t>(entry)];
}

int32_t Trov_ZoneCompound_Pop::EntryAt(int32_t x, int32_t y, int32_t above) const {
  int32_t found = -1;
  for (int32_t i = 0; i < EntryCount(); ++i) {
    const auto bytes = static_cast<int32_t>(std::char_traits<char>::length(EntryText(i)));
    const int32_t left = Left + kEntryX, right = Left + kBytePixels * bytes;
    const int32_t top = Top + kEntryY + kEntryPitch * i - above, bottom = Top + kEntryY + kEntryHeight + kEntryPitch * i;
    if (x >= left && x < right && y >= top && y < bottom) found = i;
  }
  return found;
}

int32_t Trov_ZoneCompound_Pop::HoveredEntry(int32_t x, int32_t y) const { return EntryAt(x, y, 0); }

int32_t Trov_ZoneCompound_Pop::ClickedEntry(int32_t x, int32_t y) const { return EntryAt(x, y, kClickAbove); }

void Trov_ZoneCompound_Pop::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  const int32_t entry = ClickedEntry(x, y);
  if (entry < 0) return Close();
  if (Mode == kLineMode) return ChooseLine(entry + 1);
  RunAction(entry + 1);
}

void Trov_ZoneCompound_Pop::RunAction(int32_t action) {
  switch (action) {
    case 1: return OpenCrafting();
    case 2: return OpenNecklaceUpgrade();
    case 3: return UpgradeLine();
    case 4: return OpenHolyBeast();
    case 5: return ClaimRing();
    case 6: return OpenWeaponUpgrade();
    default: return;
  }
}

void Trov_ZoneCompound_Pop::ChooseLine(int32_t line) {
  if (line < 1 || line > kLines) return;
  if (MsgSender) MsgSender->SendHolyBeastLine(line);
  Close();
}

void Trov_ZoneCompound_Pop::OpenCrafting() {
  OpenRecipeWindow(BuildingKind);
  Close();
  if (MenuHandler && Zil_ComChooseForm2) MenuHandler->SetModal(true, Zil_ComChooseForm2);
}

void Trov_ZoneCompound_Pop::OpenNecklaceUpgrade() {
  Close();
  if (!rov_ZoneCompound) CreateGlobalWindow(rov_ZoneCompound, "rov_ZoneCompound", true)->Show();
}

void Trov_ZoneCompound_Pop::UpgradeLine() {
  if (OrgManager && OrgManager->OwnRankTitle() == 1) {
    if (MsgSender) MsgSender->SendHolyBeastLine(kLeaderLine);
    return;
  }
  Notice("您不是帮主,无法使用此指令");
  Close();
}

void Trov_ZoneCompound_Pop::OpenHolyBeast() {
  using namespace zone_compound_pop;
  const int32_t map = OwnMapNumber();
  if (map < kFirstHqMap || map > kLastHqMap) return;
  const auto hq = static_cast<size_t>(HeadquartersSlot(static_cast<uint32_t>(map)));
  if (Session && hq < Session->HeadquartersRecords.size() && Session->HeadquartersRecords[hq].BeastLine != 0) {
    if (MsgSender) MsgSender->SendHolyBeastQuery();
    if (!rov_NewHoly) OpenHolyBeastWindow();
  } else {
    Notice("圣兽尚未升级");
  }
  Close();
}

void Trov_ZoneCompound_Pop::ClaimRing() {
  using namespace zone_compound_pop;
  const int32_t h = OwnMapNumber() - kRingMapBase;
  const bool inBattle = SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kBattleMode;
  if (!inBattle && !Zil_ZoneWorkForm && HeadquartersSingleRing(h) != 0 && Session) {
    const bool topLevel = Session->HeadquartersRecords[static_cast<size_t>(h)].Level == kTopBeastLevel;
    const std::array<uint16_t, 2> pair = HeadquartersRingPair(h);
    const bool held = topLevel ? Holds(HeadquartersSingleRing(h)) : Holds(pair[0]) || Holds(pair[1]);
    if (held) Notice("已领过总坛戒指");
    else if (MsgSender) MsgSender->SendFamily94(kRingClaim, 0, std::string(), 0);
  }
  Close();
}

void Trov_ZoneCompound_Pop::OpenWeaponUpgrade() {
  if (!rov_WeapPowerAdd) CreateGlobalWindow(rov_WeapPowerAdd, "rov_WeapPowerAdd", true)->Show();
  Close();
}

void Trov_ZoneCompound_Pop::DrawEntry(const TPaintContext& ctx, int32_t entry, bool hovered) const {
  using namespace zone_compound_pop;
  const int32_t x = Left + kEntryX, y = Top + kEntryY + kEntryPitch * entry;
  if (hovered)
    ChineseText->DrawText(x, y, 0, ctx.Target, EntryText(entry), kEntryHeight, kWrapWidth, kHighlightBack,
                          kHighlightColour, 0);
  else
    ChineseText->DrawText(x, y, 1, ctx.Target, EntryText(entry), kEntryHeight, kWrapWidth, 0, kTextColour, 0);
}

void Trov_ZoneCompound_Pop::Draw(const TPaintContext& ctx) {
  using namespace zone_compound_pop;
  if (CachePicDB) {
    CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top, TRect{0, 0, Width, kPieceRows}, 1);
    CachePicDB->DrawPictureRect(BackgroundPicture, ctx.Target, Left, Top + kPieceRows,
                                TRect{0, Height - kPieceRows, Width, Height}, 1);
  }
  if (!ChineseText) return;
  if (Mode == kLineMode)
    ChineseText->DrawText(Left + kEntryX, Top + kTitleY, 1, ctx.Target, kLineTitle, kEntryHeight, kWrapWidth, 0,
                          kTextColour, 0);
  const int32_t hovered = HoveredEntry(ctx.MouseX, ctx.MouseY);
  for (int32_t i = 0; i < EntryCount(); ++i) DrawEntry(ctx, i, i == hovered);
}

void Trov_ZoneCompound_Pop::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
  PaintWindow(ctx);
}

bool OpenHeadquartersMenu(int32_t buildingKind) {
  if (rov_NewHoly || rov_ZoneCompound_Pop) return false;
  CreateGlobalWindow(rov_ZoneCompound_Pop, "rov_ZoneCompound_Pop", true)->BuildingKind =
      static_cast<int16_t>(buildingKind);
  return true;
}

void InstallHeadquartersZoneHooks() {
  HeadquartersZoneHooks.OpenBuildingMenu.Set([](int32_t kind) { OpenHeadquartersMenu(kind); });
  HeadquartersZoneHooks.StockChanged.Set([] {
    if (Zil_ZoneWorkForm) Zil_ZoneWorkForm->FillList();
  });
  StageLifetime().Record("HeadquartersZoneHooks", &HeadquartersZoneHooks,
                         [](void* hooks) { static_cast<THeadquartersZoneHooks*>(hooks)->Clear(); });
}
