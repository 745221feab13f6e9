#include "windows/chat/TDru_NpcTalk.h"

#include <algorithm>

#include "battle/model/EncounterFight.h"
#include "battle/model/TVH.h"
#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "media/Tmainrole.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Chinese.h"
#include "media/Tqo_PlainPic.h"
#include "net/RequestChecks.h"
#include "net/Tqo_Commute.h"
#include "platform/Input.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "ui/StageWindows.h"
#include "ui/TPaintContext.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/chat/NpcTalkTables.h"
#include "windows/services/ServiceWindows.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/housing/HeadquartersNames.h"
#include "world/npcs/NpcTable.h"
#include "world/trade/TZil_Store.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/role/Tqo_Role.h"

TDru_NpcTalk* Dru_NpcTalk = nullptr;

namespace npc_talk {

using namespace npc_talk_tables;

constexpr uint16_t kWhite = 0xFFFF, kRed = 0xF800;
constexpr int32_t kNameFont = 20, kTextFont = 18, kLineFont = 16;
constexpr int32_t kFigureAction = 2, kFigureDirection = 5, kFigureFrame = 0;
constexpr int32_t kNpcFigureFrom = 1000;  // story figures below are players' looks
constexpr int32_t kShopStock = 36;
constexpr uint8_t kMerchantCall = 15;
constexpr uint8_t kContestFamily = 0x9B, kStageEnd = 0x1C, kStageEndKind = 0x02, kFinalStoryStage = 0x05;
constexpr int32_t kFinalStoryKind = 27;
constexpr int32_t kPopupRows = 2;

bool IsSiegeHeadquarters(int32_t hq) { return hq >= 1 && hq <= kLandHeadquartersCount; }

bool InTeam() { return Role && Role->Team.InTeam; }
// The own character's id in the reserved range 71..400 keeps it out of
// the sieges and the merchant.
bool BlockedCharacter() { return IsReservedGmPlayerId(OwnRoleId()); }

std::string OwnName() { return Role ? Role->Name() : std::string(); }

void SetSiegeTarget(int32_t hq) {
  if (MenuHandler) MenuHandler->SiegeTargetMap = TDru_NpcTalk::kSiegeMapBase + hq;
}

void SendStageEnd(int32_t stage) {
  if (!Commute) return;
  Commute->Send(std::string{static_cast<char>(kContestFamily), static_cast<char>(kStageEnd),
                            static_cast<char>(kStageEndKind), static_cast<char>(stage)});
}

}  // namespace npc_talk

TDru_NpcTalk::TDru_NpcTalk(int32_t kind) : TalkKind(kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  PictureId = UiPicture("tlk002");
  if (kind == 4 || (kind >= npc_talk_tables::kFirstEncounterKind && kind <= npc_talk_tables::kLastStoryKind)) {
    NextArrow = new Tqo_Button(this);
    NextArrow->SetBounds(kArrowX, kArrowY, kArrowWidth, kArrowHeight);
    NextArrow->PictureId = UiPicture("arr202");
    NextArrow->OnClick = [this](Tqo_GrBasic*) { NextPage(); };
  }
}

bool TDru_NpcTalk::IsEncounter() const {
  return TalkKind >= npc_talk_tables::kFirstEncounterKind && TalkKind <= npc_talk_tables::kLastEncounterKind;
}
bool TDru_NpcTalk::IsStory() const {
  return TalkKind >= npc_talk_tables::kFirstStoryKind && TalkKind <= npc_talk_tables::kLastStoryKind;
}
bool TDru_NpcTalk::ArrowShown() const { return NextArrow && NextArrow->Visible; }

void TDru_NpcTalk::Open(const std::string& text, uint8_t value) {
  using namespace npc_talk;
  PayloadText = text;
  Value = value;
  Closed = false;
  if (TalkKind == 2 && !IsSiegeHeadquarters(CurrentHeadquarters())) {
    WriteErrorLog("siege talk: headquarters " + std::to_string(CurrentHeadquarters()) +
                  " is not one of 1-8; the talk is closed unfilled");
    return Close();
  }
  Fill();
  uint16_t speaker = CommandPanelState ? static_cast<uint16_t>(CommandPanelState->NpcKind) : 0;
  if (TalkKind == 5) speaker = kMerchantNpc;
  else if (IsStory()) speaker = StoryTalkPortrait(TalkKind, Value);
  SetSpeaker(speaker);
  if (MenuHandler) {
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  if (NextArrow) NextArrow->SetVisible(!IsEncounter());
}

void TDru_NpcTalk::Fill() {
  using namespace npc_talk;
  Lines.clear();
  TalkText.clear();
  ChosenRow = -1;
  CountdownRunning = false;
  switch (TalkKind) {
    case 1:
      TalkText = "您好，想查询什么？";
      Lines = {"1.查询攻坛时间", "2.取消"};
      return;
    case 2:
      TalkText = HeadquartersName(CurrentHeadquarters()) +
                 "总坛攻防战时间已到，欲加入何方？";
      Lines = {"1.加入攻方", "2.加入守方", "3.观战", "4.取消"};
      return;
    case 3:
      TalkText = "光明顶护旗之战正在进行，你要加入战局吗？";
      Lines = {"1.加入护旗之战", "2.观战", "3.取消"};
      return;
    case 4:
      TalkText = "此处是光明顶护旗之战的战场，四处布满机关陷阱，闲杂人等请勿靠近！";
      return;
    case 5:
      TalkText = "旅途还好吗？有什么需要我帮忙的？";
      Lines = {"1.我想休息一下", "2.我想买些必需的物品", "3.我没有什么需要，谢谢你了"};
      return;
    default: break;
  }
  if (IsEncounter()) {
    const int32_t row = TalkKind - 5;
    TalkText = EncounterScene(row);
    for (int32_t i = 1; i <= kEncounterChoices; ++i)
      Lines.push_back(std::to_string(i) + "." + EncounterReaction(kEncounterChoices * (row - 1) + i));
  } else if (IsStory()) {
    Lines = StoryTalkLines(TalkKind);
  } else {
    return;
  }
  CountdownStart = GameClockMs();
  CountdownRunning = true;
}

void TDru_NpcTalk::SetSpeaker(uint16_t npcId) {
  using namespace npc_talk;
  const uint16_t row = NpcIndexOf(npcId);
  const TNpcKindValues values = NpcKindValuesOf(row);
  const std::string npcName = NpcTable && row <= kMaxNpcRows ? NpcTable[row].Name() : std::string();
  PortraitPicture = values.Portrait != 0 ? UiPicture("s" + std::to_string(values.Portrait)) : kNoPicture;
  FigureNumber = values.Sprite;
  OwnFigure = PlayerFigure = false;
  const Tqo_Man* own = OwnMan();
  auto useOwn = [&] {
    OwnFigure = PlayerFigure = true;
    FigureNumber = own ? own->PlayerLook() : -1;
    SetSpeakerName(OwnName());
  };
  if (IsEncounter()) {
    useOwn();
  } else if (TalkKind == 5) {
    SetSpeakerName("商人");
  } else if (TalkKind == 1 || TalkKind == 2) {
    SetSpeakerName("总坛看守员");
  } else if (IsStory()) {
    if (npcId == kNoSpeaker) {
      PortraitPicture = FigureNumber = kNoPicture;
      SetSpeakerName({});
    } else if (values.Sprite > 0) {
      PlayerFigure = values.Sprite < kNpcFigureFrom;
      SetSpeakerName(npcName);
    } else {
      useOwn();
    }
  } else {
    SetSpeakerName(npcName);
  }
}

void TDru_NpcTalk::SetSpeakerName(const std::string& name) {
  SpeakerName = name;
  // trunc(3.4 x bytes), exactly.
  NameLeft = kNameX - static_cast<int32_t>(name.size() * 34 / 10);
  NameTop = kNameY;
}

int32_t TDru_NpcTalk::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowX || x >= Left + kRowRight || y < Top + kRowY) return -1;
  const int32_t offset = y - (Top + kRowY);
  const int32_t row = offset / kRowStep;
  if (offset % kRowStep >= kRowHeight) return -1;
  // A story shows one line a page: its lines are no rows.
  if (IsStory() || row >= static_cast<int32_t>(Lines.size())) return -1;
  return row;
}

void TDru_NpcTalk::MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) {
  Tqo_Form::MouseDown(button, shift, x, y);
  if (Closed || button != platform::mbLeft) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) return;
  ChosenRow = row + 1;
  switch (TalkKind) {
    case 1: return ChooseGuardRow(ChosenRow);
    case 2: return ChooseSiegeRow(ChosenRow);
    case 3: return ChooseSummitRow(ChosenRow);
    case 5: return ChooseMerchantRow(ChosenRow);
    default:
      if (IsEncounter()) ChooseReaction(ChosenRow);
      return;
  }
}

void TDru_NpcTalk::ChooseGuardRow(int32_t row) {
  if (row == 1) {
    if (!Role || Role->HeadquartersLevel < 1) {
      Notice("尚未开放");
    } else if (!Dru_ViewOrgFightDay) {
      CreateGlobalWindow(Dru_ViewOrgFightDay, "Dru_ViewOrgFightDay", false);
      Dru_ViewOrgFightDay->Open(PayloadText);
    }
  }
  Close();
}

void TDru_NpcTalk::ChooseSiegeRow(int32_t row) {
  using namespace npc_talk;
  const int32_t hq = CurrentHeadquarters();
  if (BlockedCharacter() && (row == 1 || row == 2)) return Close();
  switch (row) {
    case 1:
      if (InTeam()) {
        Notice("组队不能进入");
      } else if (IsSiegeHeadquarters(hq)) {
        if (IsOwnHeadquarters(hq)) {
          Notice("守方不能加入攻方");
        } else {
          SetSiegeTarget(hq);
          if (VH) VH->EnterWarMapByPass();
        }
      }
      break;
    case 2:
      if (InTeam()) {
        Notice("组队不能进入");
      } else {
        SetSiegeTarget(hq);
        if (VH) VH->EnterWarMapSide1();
      }
      break;
    case 3:
      SetSiegeTarget(hq);
      if (VH) VH->EnterWarMapSide0();
      break;
    default: break;
  }
  Close();
}

void TDru_NpcTalk::ChooseSummitRow(int32_t row) {
  using namespace npc_talk;
  if (row == 1) {
    if (InTeam()) Notice("组队不能进入");
    else LeaveWarMap();
  } else if (row == 2) {
    if (VH) VH->LeaveWarMapAlt();
  }
  Close();
}

void TDru_NpcTalk::ChooseMerchantRow(int32_t row) {
  using namespace npc_talk;
  if (row == 1) {
    if (MsgSender) MsgSender->SendRestRequest();
    if (CommandPanelState) CommandPanelState->NpcKind = kMerchantItem;
    return Close();
  }
  if (row == 2 && !BlockedCharacter() && OKCancelForm) {
    // The talk waits hidden for the answer, which closes it.
    if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
    if (MenuHandler && MenuHandler->HasWindow(this)) MenuHandler->SetWindowVisible(this, false);
    else SetVisible(false);
    OKCancelForm->AskYesNo(0, "确定现在要呼叫商人购买物品？",
                           [this](bool ok, int32_t tag) { AnswerMerchantCall(ok, tag); }, this);
    return;
  }
  Close();
}

void TDru_NpcTalk::AnswerMerchantCall(bool ok, int32_t /*tag*/) {
  using namespace npc_talk;
  if (Closed) return;
  if (ok) {
    const int32_t slot = CommandPanelState ? CommandPanelState->RememberedBag3Slot : -1;
    if (slot < 0 || slot > 0xFF) {
      // The request carries the slot in one byte: a slot it cannot carry
      // calls no merchant.
      WriteErrorLog("merchant call: bag slot " + std::to_string(slot) + " does not fit the request; nothing sent");
    } else {
      if (MsgSender) MsgSender->SendFamilyA3(kMerchantCall, std::string{'\x01', static_cast<char>(slot)});
      CreateGlobal(StageLifetime(), Zil_Store, "Zil_Store");
      if (MsgSender) MsgSender->SendBuyFromNpc(kShopStock);
      if (CommandPanelState) CommandPanelState->NpcKind = kMerchantItem;
    }
  }
  Close();
}

void TDru_NpcTalk::ChooseReaction(int32_t row) {
  using namespace npc_talk;
  if (ArrowShown() || row < 1 || row > kEncounterChoices) return;
  if (MsgSender) MsgSender->SendNpcTalkChoice(row);
  const int32_t encounter = TalkKind - 5;
  Lines = {EncounterOutcome(kEncounterChoices * (encounter - 1) + Value)};
  if (NextArrow) NextArrow->SetVisible(true);
  CountdownRunning = false;
}

void TDru_NpcTalk::NextPage() {
  using namespace npc_talk;
  // The arrow's press: nothing while the arrow is hidden (an unanswered
  // encounter).
  if (Closed || !ArrowShown()) return;
  if (TalkKind == 4) return Close();
  if (IsEncounter()) {
    if (TalkKind == 6 && Value == 2) StartEncounterFight();
    return Close();
  }
  if (!IsStory()) return;
  if (Value < 0xFF) ++Value;
  if (Value < StoryLineCount(TalkKind)) return SetSpeaker(StoryTalkPortrait(TalkKind, Value));
  EndStory();
}

void TDru_NpcTalk::EndStory() {
  using namespace npc_talk;
  if (Rov_Pop_5) return;
  if (TalkKind == kFinalStoryKind) {
    SendStageEnd(kFinalStoryStage);
    return Close();
  }
  CreateGlobalWindow(Rov_Pop_5, "Rov_Pop_5", false);
  Rov_Pop_5->DecisionStart = CountdownStart;
  const int64_t elapsed = static_cast<int64_t>(GameClockMs() - CountdownStart) / 1000;
  Rov_Pop_5->RemainingSeconds = static_cast<int32_t>(std::max<int64_t>(0, kStoryMs / 1000 - elapsed));
  Rov_Pop_5->Show(kPopupRows, StoryPopupKind(TalkKind));
  Close();
}

int32_t TDru_NpcTalk::SecondsLeft() const {
  if (!CountdownRunning) return 0;
  const int64_t total = IsEncounter() ? kEncounterMs / 1000 : kStoryMs / 1000;
  const int64_t elapsed = static_cast<int64_t>(GameClockMs() - CountdownStart) / 1000;
  return static_cast<int32_t>(std::max<int64_t>(0, total - elapsed));
}

void TDru_NpcTalk::Close() {
  Closed = true;
  WithdrawWindow(this);
  if (Dru_NpcTalk == this) FreeGlobalLater(Dru_NpcTalk);
}

void TDru_NpcTalk::CloseLater() {
  Closed = true;
  if (MenuHandler && MenuHandler->ModalWindow == this) MenuHandler->SetModal(false, nullptr);
  if (MenuHandler) MenuHandler->HideLater(this);
  if (Dru_NpcTalk == this) FreeGlobalLater(Dru_NpcTalk);
}

void TDru_NpcTalk::DrawSpeaker(const TPaintContext& ctx) const {
  using namespace npc_talk;
  if (PortraitPicture != kNoPicture) {
    if (CachePicDB) CachePicDB->DrawPicture(PortraitPicture, ctx.Target, Left + kPortraitX, Top + kPortraitY, 0);
  } else if (FigureNumber >= 0 && Mainrole) {
    Tqo_PlainPic screen;
    screen.Attach(ctx.Target);
    const TRect clip{Left + kPortraitX, Top + kPortraitY, Left + kPortraitRight, Top + kPortraitBottom};
    const Tqo_Man* own = OwnMan();
    if (OwnFigure && own) {
      Mainrole->DrawPlayerOnScreen(screen, Left + kFigureX, Top + kFigureY, clip, own->LookRecord(), kFigureAction,
                                   kFigureDirection, kFigureFrame);
    } else if (PlayerFigure) {
      TPlayerLook look;
      look.BodyKind = FigureNumber;
      Mainrole->DrawPlayerOnScreen(screen, Left + kFigureX, Top + kFigureY, clip, look, kFigureAction,
                                   kFigureDirection, kFigureFrame);
    } else {
      Mainrole->DrawFigureOnScreen(screen, Left + kFigureX, Top + kFigureY, clip, FigureNumber, kFigureAction,
                                   kFigureDirection, kFigureFrame);
    }
  }
  if (ChineseText && !SpeakerName.empty())
    ChineseText->DrawText(Left + NameLeft, Top + NameTop, 1, ctx.Target, SpeakerName, kNameFont, kNameWidth, 0, kWhite,
                          0);
}

void TDru_NpcTalk::Draw(const TPaintContext& ctx) {
  using namespace npc_talk;
  if (CachePicDB) CachePicDB->DrawPicture(PictureId, ctx.Target, Left, Top, 1);
  DrawSpeaker(ctx);
  if (!ChineseText) return;
  if (!TalkText.empty())
    ChineseText->DrawText(Left + kTextX, Top + kTextY, 1, ctx.Target, TalkText, kTextFont, kTextWidth, 0, kWhite, 0);
  if (IsStory()) {
    if (Value < Lines.size())
      ChineseText->DrawText(Left + kRowX, Top + kPageY, 1, ctx.Target, Lines[Value], kLineFont, kTextWidth, 0, kWhite,
                            0);
  } else {
    const int32_t hovered = RowAt(ctx.MouseX, ctx.MouseY);
    for (size_t i = 0; i < Lines.size(); ++i) {
      const int32_t y = Top + kRowY + kRowStep * static_cast<int32_t>(i);
      const uint16_t colour = static_cast<int32_t>(i) == hovered ? kRed : kWhite;
      ChineseText->DrawText(Left + kRowX, y, 1, ctx.Target, Lines[i], kLineFont, kTextWidth, 0, colour, 0);
    }
  }
  if (CountdownRunning)
    ChineseText->DrawText(Left + kCountdownX, Top + kCountdownY, 1, ctx.Target, std::to_string(SecondsLeft()) + "秒",
                          kLineFont, kTextWidth, 0, kWhite, 0);
}

void TDru_NpcTalk::Paint(const TPaintContext& ctx) {
  using namespace npc_talk;
  if (!Visible || Closed) return;
  if (CountdownRunning) {
    const uint32_t elapsed = GameClockMs() - CountdownStart;
    if (IsEncounter() && elapsed >= kEncounterMs) return CloseLater();
    if (IsStory() && elapsed >= kStoryMs) {
      const int32_t stage = StoryStage(TalkKind);
      if (stage != kNoStage) SendStageEnd(stage);
      return CloseLater();
    }
  }
  PaintWindow(ctx);
}

TDru_NpcTalk* OpenNewNpcTalk(int32_t kind, const std::string& text, uint8_t value) {
  if (Dru_NpcTalk) return nullptr;
  CreateGlobalWindow(Dru_NpcTalk, "Dru_NpcTalk", false, kind);
  TDru_NpcTalk* talk = Dru_NpcTalk;
  talk->Open(text, value);
  return Dru_NpcTalk == talk && !talk->Closed ? talk : nullptr;
}
