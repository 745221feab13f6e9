#include "windows/arts/Tmek_WuGonTrainInfo.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/Tqo_CachePicDB.h"
#include "requests/Tqo_MsgSender.h"
#include "session/TGameSession.h"
#include "ui/StageWindows.h"
#include "ui/TDru_ScrollBar.h"
#include "ui/TPaintContext.h"
#include "ui/TWindowLayout.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_MenuHandler.h"
#include "ui/WidgetRoutines.h"
#include "windows/arts/Tmek_WuGonTrain.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/TeachingLists.h"
#include "world/social/SectStatusRecord.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

Tmek_WuGonTrainInfo* mek_WuGonTrainInfo = nullptr;

namespace wugon_train_info {

using W = Tmek_WuGonTrainInfo;

constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kPlainOutline = 0;
constexpr int32_t kTitleX = 64, kTitleY = 28, kTraitsY = 52, kTraitColumnX = 350, kTraitStep = 18;
constexpr int32_t kTraitValueOffset = 48, kTraitsPerColumn = 5, kIntroY = 148, kIntroWidth = 590;
constexpr int32_t kHeadY = 182, kLeftLevelHeadX = 290, kRightLevelHeadX = 600;
const auto& kTraitLabels = SectFeatureKinds;

const TChildDecl kWuGonTrainInfoChildren[] = {
    {.Bounds = {328, 198, 16, 186}, .Slot = ChildSlot<&W::OfferedBar>, .Create = NewChild<TDru_ScrollBar>},
    {.Bounds = {657, 198, 16, 186}, .Slot = ChildSlot<&W::LearnableBar>, .Create = NewChild<TDru_ScrollBar>},
    {.Kind = TChildKind::CloseButton, .Picture = {"cls002"}, .Bounds = {726, 6, 16, 16},
     .Slot = ChildSlot<&W::CloseBox>, .Event = Call<&W::Close>},
};
const TChildDecl kWuGonTrainInfoAnswers[] = {
    {.Kind = TChildKind::Button, .Picture = {"yes001"}, .Bounds = {670, 300, 48, 20},
     .Slot = ChildSlot<&W::AcceptButton>, .Event = Call<&W::Accept>},
    {.Kind = TChildKind::Button, .Picture = {"yes002"}, .Bounds = {670, 335, 48, 20},
     .Slot = ChildSlot<&W::DeclineButton>, .Event = Call<&W::Decline>},
};

void DressInfoBar(TDru_ScrollBar* bar) {
  if (!bar) return;
  bar->SetUpPicture("bok003");
  bar->SetDownPicture("bok004");
  bar->SetThumbPicture("scr005");
}

void DrawInfoText(const TPaintContext& ctx, int32_t x, int32_t y, const std::string& text, uint16_t colour) {
  DrawOutlinedText(ctx.Target, x, y, text, colour, kPlainOutline);
}

}  // namespace wugon_train_info

Tmek_WuGonTrainInfo::Tmek_WuGonTrainInfo() {
  using namespace wugon_train_info;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Background = UiPicture("teach01");
  BuildChildren(this, kWuGonTrainInfoChildren);
  Invitation = CommandForm && CommandForm->MentorInvitePending != 0;
  if (Invitation) BuildChildren(this, kWuGonTrainInfoAnswers);
  DressInfoBar(OfferedBar);
  DressInfoBar(LearnableBar);
  ShowCounts();
}

void Tmek_WuGonTrainInfo::Open(const std::string& text) {
  const int32_t master = CommandForm ? CommandForm->ChosenPlayerId : 0;
  if (const Tqo_Player* p = PlayerManager ? PlayerManager->PlayerOfId(master) : nullptr) {
    MasterName = CutTextAt(PlayerName(*p), kMasterNameBytes);
    MasterTitle = PlayerSectName(*p);
  }
  Intro = CutTextAt(text, kIntroBytes);
  if (MenuHandler) {
    MenuHandler->SetWindowVisible(this, true);
    MenuHandler->SetFocus(this);
    MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
  BuildLearnable();
}

void Tmek_WuGonTrainInfo::BuildLearnable() {
  Learnable.clear();
  const uint32_t combatExp = Role ? Role->CombatExp : 0;
  const int32_t offered = OfferedCount();
  for (int32_t i = 0; i < offered && KFManager; ++i) {
    if (static_cast<int32_t>(Learnable.size()) >= kMostLearnable) break;
    const TOfferedArt& art = KFManager->OfferedList[static_cast<size_t>(i)];
    const bool byPower = LearnableByPower(TeachingArtPower(art.SkillId), combatExp);
    const int32_t own = OwnArtLevel(art.SkillId);
    const int32_t basicRow = BasicArtRowOfName(art.Name);
    if (own >= 0) {
      if (byPower) Learnable.push_back({art.Name, static_cast<uint16_t>(own)});
    } else if (basicRow >= 0) {
      Learnable.push_back({art.Name, static_cast<uint16_t>(OwnBasicLevel(basicRow))});
    } else if (byPower) {
      Learnable.push_back({KFManager->SkillName(art.SkillId), 0});
    }
  }
  LearnableCount = static_cast<int32_t>(Learnable.size());
  ShowCounts();
}

void Tmek_WuGonTrainInfo::ShowCounts() {
  if (OfferedBar) OfferedBar->SetCount(OfferedCount());
  if (LearnableBar) LearnableBar->SetCount(LearnableCount);
}

void Tmek_WuGonTrainInfo::Answer(uint8_t answer) {
  Answered = 1;
  const uint32_t master = Session ? Session->MentorId : 0;
  if (MsgSender) MsgSender->SendTeachingOfferAnswer(Int32ToBytes(master) + std::string(1, static_cast<char>(answer)));
}

void Tmek_WuGonTrainInfo::Accept() {
  Answer(kAccept);
  Close();
}

void Tmek_WuGonTrainInfo::Decline() {
  Answer(kDecline);
  Close();
}

void Tmek_WuGonTrainInfo::Close() {
  WithdrawWindow(this);
  if (CommandForm) CommandForm->MentorInvitePending = 0;
  if (Session) Session->SectTraitsKnown = false;
  if (!Answered) Answer(kDecline);
  if (mek_WuGonTrainInfo == this) FreeGlobalLater(mek_WuGonTrainInfo);
}

std::string Tmek_WuGonTrainInfo::TaughtRowText(int32_t index) const {
  if (!KFManager || index < 0 || index >= OfferedCount()) return std::string();
  const TOfferedArt& art = KFManager->OfferedList[static_cast<size_t>(index)];
  return Tmek_WuGonTrain::RowText(art.Name, art.Level);
}

std::string Tmek_WuGonTrainInfo::LearnableRowText(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(Learnable.size())) return std::string();
  const Rmek_LearnableTransWugon& art = Learnable[static_cast<size_t>(index)];
  return Tmek_WuGonTrain::RowText(art.Name, art.Level);
}

void Tmek_WuGonTrainInfo::Draw(const TPaintContext& ctx) {
  using namespace wugon_train_info;
  if (CachePicDB) CachePicDB->DrawPicture(Background, ctx.Target, Left, Top, 1);
  if (CommandForm && CommandForm->MentorInvitePending) {
    const std::string name = Session ? Session->MentorName : std::string();
    DrawInfoText(ctx, Left + kTitleX, Top + kTitleY, name + "要收你为徒 请点选愿意或不愿意", kYellow);
  } else {
    DrawInfoText(ctx, Left + kTitleX, Top + kTitleY, MasterName, kYellow);
    DrawInfoText(ctx, Left + kTitleX + 140, Top + kTitleY, MasterTitle.empty() ? std::string("尚无门派") : MasterTitle,
                 kYellow);
  }
  DrawInfoText(ctx, Left + kTitleX, Top + kTraitsY, "门派特色:", kYellow);
  if (Session && Session->SectTraitsKnown) {
    for (int32_t i = 0; i < static_cast<int32_t>(Session->SectTraits.size()); ++i) {
      const int32_t x = Left + kTitleX + 80 + (i / kTraitsPerColumn) * kTraitColumnX / 2;
      const int32_t y = Top + kTraitsY + (i % kTraitsPerColumn) * kTraitStep;
      DrawInfoText(ctx, x, y, kTraitLabels[i], kWhite);
      DrawInfoText(ctx, x + kTraitValueOffset, y, std::to_string(Session->SectTraits[static_cast<size_t>(i)]), kWhite);
    }
  } else {
    DrawInfoText(ctx, Left + kTitleX + 80, Top + kTraitsY, "尚无门派特色", kWhite);
  }
  DrawWidgetText(ctx.Target, 0, Left + kTitleX, Top + kIntroY, Intro, kWhite, 0, true, kIntroWidth);
  DrawInfoText(ctx, Left + kLeftListLeft, Top + kHeadY, "师父所传授的武功", kYellow);
  DrawInfoText(ctx, Left + kLeftLevelHeadX, Top + kHeadY, "传授等级", kYellow);
  DrawInfoText(ctx, Left + kRightListLeft, Top + kHeadY, "目前能学到的武功", kYellow);
  DrawInfoText(ctx, Left + kRightLevelHeadX, Top + kHeadY, "目前等级", kYellow);
  if (OfferedBar)
    for (int32_t i = 0; i < OfferedBar->VisibleRows && i < kVisibleRows; ++i)
      DrawInfoText(ctx, Left + kLeftListLeft, Top + kRowTop + kRowStep * i, TaughtRowText(OfferedBar->Position + i), kWhite);
  if (LearnableBar)
    for (int32_t i = 0; i < LearnableBar->VisibleRows && i < kVisibleRows; ++i)
      DrawInfoText(ctx, Left + kRightListLeft, Top + kRowTop + kRowStep * i, LearnableRowText(LearnableBar->Position + i),
                   kWhite);
}

void Tmek_WuGonTrainInfo::Paint(const TPaintContext& ctx) { PaintWindow(ctx); }
