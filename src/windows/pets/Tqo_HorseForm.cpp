#include "windows/pets/Tqo_HorseForm.h"

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/TextUtils.h"
#include "media/TRect.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TNoteLog.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/characters/Tqo_Horse.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"

Tqo_HorseForm* HorseForm = nullptr;

namespace {

constexpr uint16_t kHorseFormYellow = 0xFFE0, kHorseFormWhite = 0xFFFF;
constexpr int32_t kFirstLook = 20580;

const TChildDecl kHorseFormChildren[] = {
    {.Kind = TChildKind::ModalButton, .Picture = {"saf001"}, .Bounds = {165, 350, 56, 30},
     .Slot = ChildSlot<&Tqo_HorseForm::OkButton>, .Event = Call<&Tqo_HorseForm::TakeOut>},
    {.Kind = TChildKind::ModalButton, .Picture = {"saf002"}, .Bounds = {365, 350, 56, 30},
     .Slot = ChildSlot<&Tqo_HorseForm::CancelButton>},
    {.Kind = TChildKind::Button, .Picture = {"map011"}, .Bounds = {30, 310, 25, 25},
     .Slot = ChildSlot<&Tqo_HorseForm::PrevButton>, .Event = Call<&Tqo_HorseForm::PrevHorse>},
    {.Kind = TChildKind::Button, .Picture = {"map012"}, .Bounds = {545, 310, 25, 25},
     .Slot = ChildSlot<&Tqo_HorseForm::NextButton>, .Event = Call<&Tqo_HorseForm::NextHorse>},
};

uint16_t HorseFormWord(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

THorseRecord ReadHorse(const std::string& s) {
  THorseRecord h;
  h.Slot = static_cast<uint8_t>(s[0]);
  h.Kind = static_cast<uint8_t>(s[1]);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(s[2]), THorseRecord::kNameBytes);
  // The pad byte makes a lead byte at the field's end a pair that ends past
  // the cut, so a half character is dropped.
  h.Name = CutTextAt(s.substr(3, length) + '\0', length);
  h.Stamina = HorseFormWord(s, 17);
  h.MaxStamina = HorseFormWord(s, 19);
  h.Tameness = static_cast<uint8_t>(s[21]);
  return h;
}

bool KnownKind(uint8_t kind) { return kind >= 1 && kind <= Tqo_Horse::kKinds; }

}  // namespace

Tqo_HorseForm::Tqo_HorseForm() {
  SetBounds(120, 50, 599, 422);
  PictureId = UiPicture("alf001");
  BuildChildren(this, kHorseFormChildren);
  AnimationTime = GameClockMs();
}

void Tqo_HorseForm::SetList(const std::string& text) {
  Count = 0;
  size_t at = 0;
  for (; at + THorseRecord::kBytes <= text.size() && Count < kMostHorses; at += THorseRecord::kBytes) {
    const THorseRecord h = ReadHorse(text.substr(at, THorseRecord::kBytes));
    if (!KnownKind(h.Kind)) WriteErrorLog("horse list: horse kind " + std::to_string(h.Kind) + " is not 1..6");
    Fees[Count] = KnownKind(h.Kind) ? Tqo_Horse::KindFee(h.Kind - 1) : 0;
    Horses[Count] = h;
    ++Count;
  }
  if (at < text.size())
    WriteErrorLog("horse list: " + std::to_string(text.size() - at) + " bytes after " + std::to_string(Count) +
                  " horses dropped");
  LastIndex = static_cast<uint8_t>(Count > 0 ? Count - 1 : 0);
}

void Tqo_HorseForm::Show() {
  CurrentIndex = 0;
  if (MenuHandler) MenuHandler->SetFocus(this);
  else SetVisible(true);
}

void Tqo_HorseForm::PrevHorse() {
  if (CurrentIndex > FirstIndex) --CurrentIndex;
}

void Tqo_HorseForm::NextHorse() {
  if (CurrentIndex < LastIndex) ++CurrentIndex;
}

void Tqo_HorseForm::TakeOut() {
  if (CurrentIndex >= Count) return;
  const uint32_t cash = Role ? Role->Money : 0;
  if (Fees[CurrentIndex] > cash) {
    if (NoteLog) NoteLog->AddSystemMessage("钱不够", 0);
    return;
  }
  if (MsgSender) MsgSender->SendHorseChoose(Horses[CurrentIndex].Slot);
}

std::string Tqo_HorseForm::PageText() const {
  return std::to_string(CurrentIndex + 1) + "/" + std::to_string(LastIndex + 1);
}

int32_t Tqo_HorseForm::FigureLook(uint8_t kind) {
  if (!KnownKind(kind)) return 0;
  const uint8_t status = qo_Mans && qo_Mans->MyRole ? qo_Mans->MyRole->PlayerBattleLook() : 0;
  return kFirstLook + kind + (Tqo_Horse::TakesSecondLook(status) ? Tqo_Horse::kSecondLookStep : 0);
}

void Tqo_HorseForm::Draw(const TPaintContext& ctx) {
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  if (ChineseText) {
    static const char* const kTitle[] = {"领", "取", "马", "匹"};
    for (int32_t i = 0; i < 4; ++i)
      ChineseText->DrawTextLarge(Left + 136 + 100 * i, Top + 20, 1, ctx.Target, kTitle[i], 24, 24, 0, kHorseFormYellow, 1);
  }
  if (CurrentIndex >= Count) return;
  const THorseRecord& h = Horses[CurrentIndex];
  if (ChineseText) {
    const std::string values[] = {h.Name, std::to_string(h.Stamina), std::to_string(h.MaxStamina),
                                  std::to_string(Fees[CurrentIndex]), std::to_string(h.Tameness)};
    static const char* const kCaptions[] = {"马匹姓名", "目前体力", "最大体力", "领取费用", "驯服度"};
    for (int32_t i = 0; i < 5; ++i) {
      ChineseText->DrawText(Left + 80, Top + 100 + 30 * i, 1, ctx.Target, kCaptions[i], 20, Width, 0, kHorseFormYellow, 0);
      ChineseText->DrawText(Left + 160, Top + 100 + 30 * i, 1, ctx.Target, values[i], 20, Width, 0, kHorseFormWhite, 0);
    }
    const std::string page = PageText();
    ChineseText->DrawText(Left + 515 - 8 * static_cast<int32_t>(page.size()), Top + 90, 1, ctx.Target, page, 20,
                          Width, 0, kHorseFormWhite, 0);
  }
  const uint32_t now = GameClockMs();
  if (now - AnimationTime > kFrameMs) {
    AnimationFrame = AnimationFrame + 1 >= kFrames ? 0 : AnimationFrame + 1;
    AnimationTime = now;
  }
  const int32_t look = FigureLook(h.Kind);
  if (look == 0 || !Mainrole) return;
  Tqo_PlainPic screen;
  screen.Attach(ctx.Target);
  Mainrole->DrawFigureOnScreen(screen, kFigureX, kFigureY, TRect{}, look, kFigureAction, kFigureDirection,
                               AnimationFrame);
}

void Tqo_HorseForm::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
