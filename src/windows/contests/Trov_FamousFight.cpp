#include "windows/contests/Trov_FamousFight.h"

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/CharacterSet.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "net/Tqo_Commute.h"
#include "session/TNoteLog.h"
#include "ui/DoubleByteText.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace famous_fight {

using W = Trov_FamousFight;

constexpr uint8_t kWarRequest = 0x31;
constexpr uint8_t kJoinSub = 0x18, kLeaveSub = 0x19, kFieldSub = 0x1A, kOpenerSub = 0x1B;
constexpr uint8_t kCloseWar = 1, kStartWar = 2;
constexpr size_t kNameBytes = 30;
constexpr uint16_t kGreen = 2016, kBlue = 31, kRed = 63488, kWhite = 65535, kOrange = 64512;
constexpr uint32_t kBlinkShownMs = 2000, kBlinkCycleMs = 3000, kSecondMs = 1000;
constexpr int32_t kMarkerX = 20, kMarkerSize = 18, kCampX = 15, kCampSize = 29, kCampPitch = 107;

const TChildDecl kChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"seaf75"}, .Bounds = {kMarkerX, 0, 0, 0},
     .Slot = ChildSlot<&W::CampMarker>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {765, 10, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Leave>},
    {.Kind = TChildKind::Button, .Picture = {"amuse04"}, .Bounds = {300, 450, 48, 20},
     .Slot = ChildSlot<&W::JoinButton>, .Event = Call<&W::Join>},
    {.Kind = TChildKind::Button, .Picture = {"amuse06"}, .Bounds = {480, 450, 48, 20},
     .Slot = ChildSlot<&W::QuitButton>, .Event = Call<&W::Leave>},
    {.Kind = TChildKind::Button, .Picture = {"amuse07"}, .Bounds = {300, 450, 48, 20},
     .Slot = ChildSlot<&W::StartButton>, .Event = Call<&W::Start>},
    {.Kind = TChildKind::Button, .Picture = {"seaf25"}, .Bounds = {137, 428, 10, 11}, .Tag = 1,
     .Slot = ChildSlotAt<&W::FieldButtons, 0>, .Event = Call<&W::ChooseBattlefield>},
    {.Kind = TChildKind::Button, .Picture = {"seaf26"}, .Bounds = {137, 465, 10, 11}, .Tag = 2,
     .Slot = ChildSlotAt<&W::FieldButtons, 1>, .Event = Call<&W::ChooseBattlefield>},
    {.Kind = TChildKind::Button, .Picture = {"seaf74"}, .Bounds = {kCampX, kCampPitch + 23, kCampSize, kCampSize},
     .Tag = 1, .Slot = ChildSlotAt<&W::CampButtons, 0>, .Event = Call<&W::ChooseCamp>},
    {.Kind = TChildKind::Button, .Picture = {"seaf74"}, .Bounds = {kCampX, 2 * kCampPitch + 23, kCampSize, kCampSize},
     .Tag = 2, .Slot = ChildSlotAt<&W::CampButtons, 1>, .Event = Call<&W::ChooseCamp>},
    {.Kind = TChildKind::Button, .Picture = {"seaf74"}, .Bounds = {kCampX, 3 * kCampPitch + 23, kCampSize, kCampSize},
     .Tag = 3, .Slot = ChildSlotAt<&W::CampButtons, 2>, .Event = Call<&W::ChooseCamp>},
};

const char* const kCampLabels[W::kCamps] = {"《阵营一》", "《阵营二》", "《阵营三》"};

void Send(const std::string& bytes) {
  if (Commute) Commute->Send(bytes);
}
std::string Request(uint8_t sub, uint8_t slot) {
  return std::string{static_cast<char>(kWarRequest), static_cast<char>(sub), static_cast<char>(slot)};
}

// Out of sight and out of reach of the mouse.
void Remove(Tqo_GrBasic* child) {
  if (!child) return;
  child->SetVisible(false);
  child->SetBounds(child->Left, child->Top, 0, 0);
}

// The name of the map character with the id, at most 30 bytes on whole
// characters; empty when none is on the map.
std::string MapName(int32_t id) {
  const Tqo_Man* man = ManOfId(id);
  return man ? CutText(man->PlayerName(), kNameBytes) : std::string();
}

void Text(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
          uint16_t colour, int style = 0) {
  if (ChineseText) ChineseText->DrawText(x, y, 1, ctx.Target, text, line, wrap, 0, colour, style);
}
void BackedText(const TPaintContext& ctx, int32_t x, int32_t y, std::string_view text, int32_t line, int32_t wrap,
                uint16_t back, uint16_t colour) {
  if (ChineseText) ChineseText->DrawText(x, y, 0, ctx.Target, text, line, wrap, back, colour, 0);
}
void Picture(const TPaintContext& ctx, const std::string& name, int32_t x, int32_t y) {
  if (CachePicDB) CachePicDB->DrawPicture(UiPicture(name), ctx.Target, x, y, 1);
}

}  // namespace famous_fight

Trov_FamousFight::Trov_FamousFight() {
  using namespace famous_fight;
  SetBounds(0, 0, kWidth, kHeight);
  FramePicture = UiPicture("ash005");
  BuildChildren(this, kChildren);
  // The window frees itself when it closes; the box need not hide it.
  if (CloseBox) CloseBox->HidesOwner = false;
  for (Tqo_Button* camp : CampButtons)
    if (camp) camp->SetCursorKind(8);
  if (CampMarker) CampMarker->SetVisible(false);
  BlinkBase = GameClockMs();
}

Trov_FamousFight::~Trov_FamousFight() {
  for (auto& camp : Members)
    for (TFamousWarMember& m : camp) m.Name.clear();
}

// A joiner's opener id is 0: without an own character (own id 0) a joiner
// must not count as the opener and close the war for everyone.
bool Trov_FamousFight::IsOpener() const { return OpenerId != 0 && OpenerId == OwnManId(); }

void Trov_FamousFight::Show() {
  if (!Visible) {
    if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, true);
    else SetVisible(true);
  }
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  }
}

void Trov_FamousFight::Leave() {
  using namespace famous_fight;
  if (IsOpener()) Send(Request(kOpenerSub, Slot) + static_cast<char>(kCloseWar));
  else if (ChosenCamp != 0) Send(Request(kLeaveSub, Slot));
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Rov_FamousFight == this) FreeGlobalLater(Rov_FamousFight);
}

void Trov_FamousFight::Join() {
  using namespace famous_fight;
  Send(Request(kJoinSub, Slot) + static_cast<char>(ChosenCamp));
}

bool Trov_FamousFight::OtherCampsManned() const {
  for (int32_t camp = 1; camp < kCamps; ++camp)
    for (const TFamousWarMember& m : Members[camp])
      if (m.Id != 0) return true;
  return false;
}

void Trov_FamousFight::Start() {
  using namespace famous_fight;
  if (!IsOpener()) return;
  if (!OtherCampsManned()) return Notice("其他阵营人数不足");
  Send(Request(kOpenerSub, Slot) + static_cast<char>(kStartWar));
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, this);
  WithdrawWindow(this);
  if (Rov_FamousFight == this) FreeGlobalLater(Rov_FamousFight);
}

void Trov_FamousFight::ChooseBattlefield(int32_t field) {
  using namespace famous_fight;
  if (!IsOpener() || (field != 1 && field != 2) || field == Battlefield) return;
  const uint16_t map = field == 1 ? kFirstFieldMap : kSecondFieldMap;
  Send(Request(kFieldSub, Slot) + static_cast<char>(map & 0xFF) + static_cast<char>(map >> 8));
}

void Trov_FamousFight::ChooseCamp(int32_t camp) {
  if (camp >= 1 && camp <= kCamps) ChosenCamp = static_cast<uint8_t>(camp);
}

bool Trov_FamousFight::SetBattlefieldMap(int32_t map) {
  if (map == kFirstFieldMap) Battlefield = 1;
  else if (map == kSecondFieldMap) Battlefield = 2;
  else return false;
  return true;
}

std::string Trov_FamousFight::BattlefieldName(int32_t field) {
  if (field == 1) return "三叉林";
  if (field == 2) return "冰 原";
  return std::string();
}

std::string Trov_FamousFight::CountdownText(int32_t seconds) {
  return "离开战时间剩余:" + std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

const TFamousWarMember* Trov_FamousFight::Seat(int32_t id, int32_t camp) {
  if (camp < 1 || camp > kCamps) return nullptr;
  for (TFamousWarMember& m : Members[camp - 1]) {
    if (m.Id != 0) continue;
    m.Id = id;
    m.Name = famous_fight::MapName(id);
    return &m;
  }
  return nullptr;
}

std::vector<std::string> Trov_FamousFight::Unseat(int32_t id) {
  std::vector<std::string> names;
  if (id == 0) return names;
  for (auto& camp : Members)
    for (TFamousWarMember& m : camp) {
      if (m.Id != id) continue;
      names.push_back(m.Name);
      m = TFamousWarMember{};
      break;
    }
  return names;
}

void Trov_FamousFight::KeepOnlyCamp(int32_t camp) {
  for (int32_t i = 1; i <= kCamps; ++i)
    if (i != camp) famous_fight::Remove(CampButtons[static_cast<size_t>(i - 1)]);
  famous_fight::Remove(JoinButton);
}

void Trov_FamousFight::Draw(const TPaintContext& ctx) {
  using namespace famous_fight;
  if (IsOpener()) {
    ChosenCamp = 1;
    Remove(JoinButton);
    Remove(CampButtons[1]);
    Remove(CampButtons[2]);
  } else {
    Remove(StartButton);
    Remove(FieldButtons[0]);
    Remove(FieldButtons[1]);
  }
  // The 800 x 500 backdrop from the 500 x 400 picture.
  if (CachePicDB) {
    CachePicDB->DrawPicture(FramePicture, ctx.Target, 0, 0, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, 400, 0, TRect{100, 0, 500, 400}, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, 0, 300, TRect{0, 200, 500, 400}, 1);
    CachePicDB->DrawPictureRect(FramePicture, ctx.Target, 400, 300, TRect{100, 200, 500, 400}, 1);
  }
  Picture(ctx, "bullet01", 0, 0);
  Picture(ctx, "bullet02", 767, 0);
  Picture(ctx, "bullet03", 0, 464);
  Picture(ctx, "bullet04", 767, 464);
  Picture(ctx, "god001", 45, 130);
  Picture(ctx, "god002", 45, 230);
  Picture(ctx, "god003", 45, 336);
  const bool simplified = IsSimplifiedChinese(false);
  for (int32_t n = 1; n <= 4; ++n)
    Picture(ctx, "Famous" + std::to_string(n) + (simplified ? "s" : ""), 130 * n + 30, 30);
  for (int32_t j = 0; j < kCamps; ++j)
    for (int32_t r = 0; r < 2; ++r)
      for (int32_t c = 0; c < 4; ++c) Picture(ctx, "market06", 80 + 180 * c, 135 + 40 * r + 105 * j);
  for (int32_t j = 0; j < kCamps; ++j)
    for (int32_t p = 0; p < kPlaces; ++p) {
      const std::string& name = Members[j][p].Name;
      if (name.empty()) continue;
      Text(ctx, 90 + 180 * (p % 4), 143 + 106 * j + (p >= 4 ? 40 : 0), name, 24, 200, kRed, 1);
    }
  const uint32_t now = GameClockMs();
  if (ChosenCamp != 0) {
    if (CampMarker) {
      CampMarker->SetBounds(kMarkerX, kCampPitch * ChosenCamp + 29, kMarkerSize, kMarkerSize);
      CampMarker->SetVisible(true);
    }
  } else {
    if (CampMarker && CampMarker->Visible) Remove(CampMarker);
    if (ChineseText)
      ChineseText->DrawTextLarge(80, 106, 0, ctx.Target, "请选择欲加入阵营", 16, 260, kRed, kWhite, 0);
    if (now - BlinkBase <= kBlinkShownMs)
      for (int32_t j = 1; j <= kCamps; ++j) BackedText(ctx, 5, 105 * j + 60, kCampLabels[j - 1], 16, 300, kGreen, kBlue);
    if (now - BlinkBase > kBlinkCycleMs) BlinkBase = now;
  }
  if (SecondsToStart > 0 && now - LastTick > kSecondMs) {
    --SecondsToStart;
    LastTick = now;
  }
  const bool hurry = SecondsToStart < kHurrySeconds;
  BackedText(ctx, 550, 450, CountdownText(SecondsToStart), 16, 360, hurry ? kRed : kGreen, hurry ? kWhite : kBlue);
  if (Battlefield == 1 || Battlefield == 2) {
    Text(ctx, 150, 435, "战场名称:", 16, 200, kBlue);
    Text(ctx, 170, 455, BattlefieldName(Battlefield), 16, 200, kOrange, 1);
    Picture(ctx, Battlefield == 1 ? "Scene1750" : "Scene1751", 40, 418);
  }
}

void Trov_FamousFight::Paint(const TPaintContext& ctx) {
  if (!Visible) return;
  Draw(ctx);
  Show();
  if (Contains(ctx.MouseX, ctx.MouseY)) ctx.Claim(this);
  Tqo_Form::Paint(ctx);
}

// All input goes to the buttons.
void Trov_FamousFight::MouseDown(uint8_t, uint8_t, int32_t, int32_t) {}

Trov_FamousFight* OpenFamousFight(int32_t slot, int32_t seconds) {
  if (Rov_FamousFight) return nullptr;
  Trov_FamousFight& w = *CreateGlobalWindow(Rov_FamousFight, "Rov_FamousFight", false);
  w.Slot = static_cast<uint8_t>(slot);
  w.SecondsToStart = seconds;
  w.LastTick = GameClockMs();
  w.BlinkBase = w.LastTick;
  return &w;
}
