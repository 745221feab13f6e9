#include "windows/chat/Tqo_TalkForm.h"

#include <algorithm>

#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "scene/TZil_EventPack.h"
#include "scene/TalkFormHooks.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "world/npcs/NpcTable.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/npcs/Tqo_NPC.h"
#include "world/role/Tqo_Role.h"

Tqo_TalkForm* TalkForm = nullptr;

namespace {

using TalkFormW = Tqo_TalkForm;

constexpr int32_t kTextLineHeight = 20;
constexpr int32_t kTalkFormTextWrap = 335;
constexpr int32_t kNameWrap = 200;
constexpr int32_t kChoiceLineHeight = 17;
constexpr int32_t kChoiceTextIndent = 18;
constexpr int32_t kChoiceBytesPerRow = 40;
constexpr int32_t kChoiceRowHeight = 15;
constexpr int32_t kChoiceGap = 2;
constexpr int32_t kUpperBoxX = 205, kUpperBoxY = 48;
constexpr int32_t kPortraitX = 50, kPortraitY = 58, kPortraitRight = 170, kPortraitBottom = 178;
constexpr int32_t kFigureX = 110, kFigureY = 158;
constexpr int32_t kNameCentre = 102, kNameTop = 211;
// The figure's drawing values in the portrait square: action, direction
// and frame.
constexpr int32_t kFigureAction = 2, kFigureDirection = 5, kFigureFrame = 0;

const TChildDecl kTalkFormChildren[] = {
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {490, 190, 36, 20},
     .Slot = ChildSlot<&TalkFormW::UpperArrow>, .Event = Call<&TalkFormW::NextPage>},
    {.Kind = TChildKind::Button, .Picture = {"arr202"}, .Bounds = {490, 300, 36, 20},
     .Slot = ChildSlot<&TalkFormW::LowerArrow>, .Event = Call<&TalkFormW::NextPage>},
};

// The name's left edge: centred on the portrait by 3.4 pixels a byte.
int32_t NameLeft(int32_t left, size_t bytes) { return left + kNameCentre - static_cast<int32_t>(bytes * 34 / 10); }

std::string TalkFormOwnName() {
  const Tqo_Man* own = OwnMan();
  return own ? own->PlayerName() : std::string();
}

}  // namespace

Tqo_TalkForm::Tqo_TalkForm() {
  SetBounds(100, 100, 591, 339);
  PictureId = UiPicture("tlk002");
  BuildChildren(this, kTalkFormChildren);
  ChoiceColors.fill(kWhite);
  for (int32_t n = 0; n < kMaxChoices; ++n)
    ChoiceRects[static_cast<size_t>(n)] = {Left + 205, Top + 228 + 17 * n, Left + 400, Top + 245 + 17 * n};
  Visible = false;
  SetSceneHooks();
}

Tqo_TalkForm::~Tqo_TalkForm() { TalkFormHooks.Clear(); }

void Tqo_TalkForm::SetSceneHooks() {
  TalkFormHooks.ShowTextPages.Set([this](const Tqo_NPC* npc, uint32_t ticket, const std::vector<std::string>& pages) {
    Clear();
    SetNpc(npc);
    SetSpeakerName(npc ? npc->Name : std::string());
    EffectTicket = ticket;
    ShowTextPages(static_cast<int32_t>(pages.size()), pages);
  });
  TalkFormHooks.ShowPages.Set([this](const Tqo_NPC* npc, uint32_t ticket, const std::vector<int32_t>& speakers,
                                     const std::vector<std::string>& pages) {
    Clear();
    SetNpc(npc);
    SetSpeakerName(npc ? npc->Name : std::string());
    EffectTicket = ticket;
    ShowPages(static_cast<int32_t>(pages.size()), speakers, pages);
  });
  TalkFormHooks.FirstPage.Set([this] { return Pages[0]; });
  TalkFormHooks.AskChoice.Set([this](const Tqo_NPC* npc, uint32_t ticket, const std::string& text,
                                     const std::vector<std::string>& choices, std::function<void(int32_t)> choice) {
    Clear();
    SetSpeakerName(npc ? npc->Name : std::string());
    SetText(text);
    SetNpc(npc);
    SetChoices(static_cast<int32_t>(choices.size()), choices);
    EffectTicket = ticket;
    ShowWithCallback([choice](void*, int32_t index) { choice(index); }, nullptr);
  });
}

void Tqo_TalkForm::Clear() {
  for (std::string& text : ChoiceTexts) text.clear();
  SpeakerName.clear();
  for (int32_t p = 0; p < std::min(PageCount, kMaxPages); ++p) Pages[static_cast<size_t>(p)].clear();
  PageCount = 0;
  HasChoices = false;
}

void Tqo_TalkForm::SetSpeakerName(std::string_view name) {
  NameY = Top + kNameTop;
  NameX = NameLeft(Left, name.size());
  SpeakerName = std::string(name);
}

void Tqo_TalkForm::SetNpc(const TMapObject* speaker) {
  Npc = speaker;
  if (!speaker) {
    PortraitPicture = FigureLook = kNoPicture;
  } else if (const auto* npc = dynamic_cast<const Tqo_NPC*>(speaker)) {
    PortraitPicture = npc->Portrait == 0 ? kNoPicture : UiPicture("s" + std::to_string(npc->Portrait));
    FigureLook = npc->Sprite;
  } else {
    PortraitPicture = FigureLook = kOwnPicture;
  }
}

void Tqo_TalkForm::SetPortrait(int32_t number) {
  const uint16_t row = number > 0 && number <= 0xFFFF ? NpcIndexOf(static_cast<uint16_t>(number)) : 0;
  if (row == 0 || row > kMaxNpcRows) {
    PortraitPicture = FigureLook = kNoPicture;
    return;
  }
  const TNpcKindValues values = NpcKindValuesOf(row);
  PortraitPicture = values.Portrait == 0 ? kNoPicture : UiPicture("s" + std::to_string(values.Portrait));
  FigureLook = values.Sprite;
}

void Tqo_TalkForm::SpeakerFromTable(int32_t number) {
  SetPortrait(number);
  const uint16_t row = number > 0 && number <= 0xFFFF ? NpcIndexOf(static_cast<uint16_t>(number)) : 0;
  SetSpeakerName(row == 0 || row > kMaxNpcRows || !NpcTable ? std::string() : NpcTable[row].Name());
}

void Tqo_TalkForm::CopyPages(int32_t count, const std::vector<std::string>& texts) {
  RefreshArrows = true;
  PageCount = std::clamp(count, 0, std::min(kMaxPages, static_cast<int32_t>(texts.size())));
  PageIndex = 0;
  for (int32_t p = 0; p < PageCount; ++p)
    Pages[static_cast<size_t>(p)] = texts[static_cast<size_t>(p)].substr(0, kPageBytes);
}

void Tqo_TalkForm::ShowModal() {
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  if (!MenuHandler->HasWindow(this)) MenuHandler->AddWindow(this);
  MenuHandler->CancelHideLater(this);
  MenuHandler->ShowLater(this);
  MenuHandler->SetModal(true, this);
}

void Tqo_TalkForm::ShowTextPages(int32_t count, const std::vector<std::string>& texts) {
  CopyPages(count, texts);
  ShowModal();
}

void Tqo_TalkForm::ShowPages(int32_t count, const std::vector<int32_t>& speakers,
                             const std::vector<std::string>& texts) {
  SpeakerIds = speakers;
  if (speakers.empty()) {
    PortraitPicture = FigureLook = kNoPicture;
    SetSpeakerName("");
  } else {
    SpeakerFromTable(speakers.front());
  }
  CopyPages(count, texts);
  ShowModal();
}

void Tqo_TalkForm::SetText(std::string_view text) { Pages[0] = std::string(text.substr(0, kPageBytes)); }

void Tqo_TalkForm::SetChoiceLine(int32_t index, std::string_view text) {
  if (index < 0 || index >= kMaxChoices) return;
  const auto rows = static_cast<int32_t>((text.size() + kChoiceBytesPerRow - 1) / kChoiceBytesPerRow);
  const int32_t top =
      index == 0 ? Top + 230 : ChoiceRects[static_cast<size_t>(index - 1)].Bottom + kChoiceGap;
  ChoiceRects[static_cast<size_t>(index)] = {Left + 205, top, Left + 520, top + kChoiceRowHeight * rows};
  ChoiceTexts[static_cast<size_t>(index)] = std::string(text);
  SetChoiceCount(index + 1);
}

void Tqo_TalkForm::SetChoiceCount(int32_t count) {
  ChoiceCount = std::clamp(count, 0, kMaxChoices);
  HasChoices = ChoiceCount > 0;
}

void Tqo_TalkForm::SetChoices(int32_t count, const std::vector<std::string>& texts) {
  const int32_t n = std::min({count, kMaxChoices, static_cast<int32_t>(texts.size())});
  for (int32_t i = 0; i < n; ++i) SetChoiceLine(i, texts[static_cast<size_t>(i)]);
}

void Tqo_TalkForm::ShowWithCallback(TChoiceHandler handler, void* owner) {
  RefreshArrows = true;
  PageCount = 1;
  OnChoice = std::move(handler);
  ChoiceOwner = owner;
  if (!MenuHandler) {
    SetVisible(true);
    return;
  }
  if (!MenuHandler->HasWindow(this)) MenuHandler->AddWindow(this);
  MenuHandler->CancelHideLater(this);
  MenuHandler->SetModal(true, this);
  MenuHandler->SetFocus(this);
}

bool Tqo_TalkForm::NpcSpeaks(int32_t page) const {
  if (PageSpeakers) {
    return page < 0 || static_cast<size_t>(page) >= SpeakerIds.size() || SpeakerIds[static_cast<size_t>(page)] != 0;
  }
  return page % 2 == 1;
}

void Tqo_TalkForm::SetArrowsForPage() {
  const bool npc = NpcSpeaks(PageIndex);
  UpperArrow->SetVisible(npc);
  LowerArrow->SetVisible(!npc);
}

void Tqo_TalkForm::UpdateArrows() {
  PageIndex = 0;
  while (PageIndex < PageCount - 1 && Pages[static_cast<size_t>(PageIndex)].empty()) ++PageIndex;
  if (OnLastPage() && HasChoices) {
    UpperArrow->SetVisible(false);
    LowerArrow->SetVisible(false);
    return;
  }
  SetArrowsForPage();
}

void Tqo_TalkForm::NextPage() {
  if (PageIndex + 1 >= PageCount) {
    Close();
    return;
  }
  ++PageIndex;
  while (PageIndex < PageCount && Pages[static_cast<size_t>(PageIndex)].empty()) ++PageIndex;
  if (PageIndex >= PageCount) {
    Close();
    return;
  }
  SetArrowsForPage();
  if (PageSpeakers && static_cast<size_t>(PageIndex) < SpeakerIds.size() &&
      SpeakerIds[static_cast<size_t>(PageIndex)] != 0)
    SpeakerFromTable(SpeakerIds[static_cast<size_t>(PageIndex)]);
}

void Tqo_TalkForm::Close() {
  if (MenuHandler) {
    MenuHandler->HideLater(this);
    MenuHandler->SetModal(false, this);
  } else {
    SetVisible(false);
  }
  EndEffect();
  // The alternating conversations that follow expect it clear.
  PageSpeakers = false;
}

void Tqo_TalkForm::EndEffect() {
  if (Zil_Event) {
    Zil_Event->DialogueOpen = 0;
    Zil_Event->CloseFight = 0;
  }
  const uint32_t ticket = EffectTicket;
  EffectTicket = 0;
  if (!SceneCtrl) return;
  if (ticket != 0) SceneCtrl->PopEffect(ticket);
  else SceneCtrl->PopEffect();
}

void Tqo_TalkForm::Hide() {
  if (MenuHandler) {
    MenuHandler->SetModal(false, this);
    MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
  Visible = false;
}

// --- Drawing --------------------------------------------------------------------------

int32_t Tqo_TalkForm::OwnPortraitPicture() {
  if (!Role || !CachePicDB || (Role->Sex != 1 && Role->Sex != 2)) return -1;
  const Tqo_Man* own = OwnMan();
  const int32_t status = own ? own->PlayerLook() : 0;
  int32_t style = 4, number = 0;
  if (status == 11 || status == 138) number = 1;
  else if (status == 12 || status == 139) number = 3;
  else if (status >= 13 && status <= 18) number = status - 8;
  else if (status >= 140 && status <= 145) number = status - 135;
  else {
    style = 0;
    number = Role->Sex == 2 ? status - 127 : status;
  }
  if (number < 1 || number > 16) return -1;
  return CachePicDB->GaugePicture(Role->Sex - 1, style, number);
}

Tqo_TalkForm::TPortrait Tqo_TalkForm::PortraitShown() const {
  if (!HasChoices && !NpcSpeaks(PageIndex)) return TPortrait::Own;
  if (PortraitPicture == kNoPicture || (PageSpeakers && PortraitPicture == kOwnPicture))
    return FigureLook >= 0 ? TPortrait::Figure : TPortrait::None;
  if (PortraitPicture == kOwnPicture) return TPortrait::Own;
  return PortraitPicture >= 0 ? TPortrait::Picture : TPortrait::None;
}

void Tqo_TalkForm::Draw(const TPaintContext& ctx) {
  if (RefreshArrows) {
    RefreshArrows = false;
    UpdateArrows();
  }
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  switch (PortraitShown()) {
    case TPortrait::Figure:
      if (Mainrole) {
        Tqo_PlainPic screen;
        screen.Attach(ctx.Target);
        const TRect clip{Left + kPortraitX, Top + kPortraitY, Left + kPortraitRight, Top + kPortraitBottom};
        Mainrole->DrawFigureOnScreen(screen, Left + kFigureX, Top + kFigureY, clip, FigureLook, kFigureAction,
                                     kFigureDirection, kFigureFrame);
      }
      return;
    case TPortrait::Picture:
      if (CachePicDB) CachePicDB->DrawPicture(PortraitPicture, ctx.Target, Left + kPortraitX, Top + kPortraitY, 0);
      return;
    case TPortrait::Own:
      if (CachePicDB) CachePicDB->DrawPicture(OwnPortraitPicture(), ctx.Target, Left + kPortraitX, Top + kPortraitY, 0);
      return;
    case TPortrait::None:
      return;
  }
}

void Tqo_TalkForm::DrawOwnName(const TPaintContext& ctx) const {
  const std::string name = TalkFormOwnName();
  ChineseText->DrawText(NameLeft(Left, name.size()), NameY, 1, ctx.Target, name, kTextLineHeight, kNameWrap, 0, kWhite,
                        0);
}

void Tqo_TalkForm::Paint(const TPaintContext& ctx) {
  const bool choicesShown = HasChoices && OnLastPage();
  if (choicesShown) {
    for (int32_t n = 0; n < ChoiceCount; ++n) {
      const TRect& r = ChoiceRects[static_cast<size_t>(n)];
      const bool in = ctx.MouseX >= r.Left && ctx.MouseX < r.Right && ctx.MouseY >= r.Top && ctx.MouseY < r.Bottom;
      ChoiceColors[static_cast<size_t>(n)] = in ? kRed : kWhite;
    }
  }
  Draw(ctx);
  if (ChineseText) {
    const bool npc = HasChoices || NpcSpeaks(PageIndex);
    if (!npc || PortraitPicture == kOwnPicture) DrawOwnName(ctx);
    else ChineseText->DrawText(NameX, NameY, 1, ctx.Target, SpeakerName, kTextLineHeight, kNameWrap, 0, kWhite, 0);
    const std::string& page = Pages[static_cast<size_t>(HasChoices ? 0 : std::clamp(PageIndex, 0, kMaxPages - 1))];
    if (npc)
      ChineseText->DrawText(Left + kUpperBoxX, Top + kUpperBoxY, 1, ctx.Target, page, kTextLineHeight, kTalkFormTextWrap, 0,
                            kWhite, 0);
    else
      ChineseText->DrawText(ChoiceRects[0].Left, ChoiceRects[0].Top, 1, ctx.Target, page, kTextLineHeight, kTalkFormTextWrap,
                            0, kWhite, 0);
    if (choicesShown) {
      for (int32_t n = 0; n < ChoiceCount; ++n) {
        const TRect& r = ChoiceRects[static_cast<size_t>(n)];
        const uint16_t colour = ChoiceColors[static_cast<size_t>(n)];
        ChineseText->DrawText(r.Left, r.Top, 1, ctx.Target, std::to_string(n + 1) + ".", kChoiceLineHeight,
                              kTalkFormTextWrap, 0, colour, 0);
        ChineseText->DrawText(r.Left + kChoiceTextIndent, r.Top, 1, ctx.Target, ChoiceTexts[static_cast<size_t>(n)],
                              kChoiceLineHeight, kTalkFormTextWrap, 0, colour, 0);
      }
    }
  }
  if (ctx.MouseIn(Left, Top, Width, Height)) ctx.Claim(this);
  PaintChildren(ctx);
}

void Tqo_TalkForm::MouseDown(uint8_t, uint8_t, int32_t x, int32_t y) {
  if (!HasChoices) return;
  ClickedChoice = -1;
  for (int32_t n = 0; n < ChoiceCount; ++n) {
    const TRect& r = ChoiceRects[static_cast<size_t>(n)];
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) ClickedChoice = n;
  }
  if (ClickedChoice < 0) return;
  if (MenuHandler) MenuHandler->SetModal(false, this);
  if (OnChoice) OnChoice(ChoiceOwner, ClickedChoice);
  if (MenuHandler) MenuHandler->HideLater(this);
  else SetVisible(false);
  EndEffect();
  PageSpeakers = false;
}
