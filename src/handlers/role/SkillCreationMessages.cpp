// The self-made martial arts (opcode 182): the battle controller's
// self-made state, the catalogue of self-made arts in chunks of 2,700
// 24-byte records and the partner list, the creation wizard's steps, the
// combined-art invitation, the light effects and their preview, and the
// training resumed after the first chunk.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/model/TVH.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "core/ProtocolError.h"
#include "handlers/role/RoleMessages.h"
#include "handlers/WorldMessages.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/MapRules.h"
#include "scene/TGYT_SeaZoneEdit.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TCommandPanelState.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/headquarters/TSea_Build.h"
#include "windows/arts/TROV_EditLight.h"
#include "windows/arts/TROV_KFDemo.h"
#include "windows/arts/TDru_BuildLight.h"
#include "windows/arts/TDru_LightForm.h"
#include "windows/arts/TDru_MainWugon.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "world/arts/LBW_KFManager.h"
#include "world/arts/LightSounds.h"
#include "world/role/RoleRequests.h"
#include "world/arts/SkillCreationRules.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint16_t kLightEffectCost = 10000;

// The end of a combined creation closes everything of it: the wizard, the
// light strip (back to its saved scene mode), the light chooser and then
// the preview.
void EndCreation() {
  if (Role) Role->CreatingArt = 0;
  if (Dru_MainWugon) Dru_MainWugon->Close();
  if (Dru_LightForm) Dru_LightForm->Close();
  FreeGlobal(&Dru_BuildLight);
  if (ROV_KFDemo) ROV_KFDemo->ClosePreview();
  FreeGlobal(&ROV_EditLight);
}

// The partner's wizard gives way to the preview (the creator's to its
// light strip, which the preview hides).
void HideWizardForPreview() {
  if (!Dru_MainWugon) return;
  Dru_MainWugon->SetVisible(false);
  if (MenuHandler && MenuHandler->ModalWindow == Dru_MainWugon) MenuHandler->SetModal(false, nullptr);
}

// The combined art's preview on both partners' clients: creator id, partner
// id, lights 1..4 at offsets 9..12 and the sound number at 13. A sound
// number outside 1..120 names no sound file: the creator's client starts no
// preview (the message is dropped), the partner's makes an idle one.
void LightPreview(const TPayloadReader& r) {
  const int32_t creator = r.Int32(1);
  if (creator < 0) throw TProtocolError("opcode 182/9: an id below 0");
  const int32_t partner = r.Int32(5);
  const int32_t l1 = r.Byte(9), l2 = r.Byte(10), l3 = r.Byte(11), l4 = r.Byte(12);
  const uint8_t sound = r.Byte(13);
  const bool soundKnown = sound >= 1 && sound <= kLightSoundCount;
  if (creator == OwnRoleId()) {
    if (!soundKnown) throw TProtocolError("opcode 182/9: a sound number outside 1..120");
    if (Dru_LightForm) Dru_LightForm->SetVisible(false);
    if (ROV_EditLight) return;
    CreateGlobal(StageLifetime(), ROV_EditLight, "ROV_EditLight");
    ROV_EditLight->SetEffect(creator, partner, 1, LightSoundFile(sound), l1, l2, l3, l4);
    return;
  }
  HideWizardForPreview();
  if (!ROV_EditLight) {
    CreateGlobal(StageLifetime(), ROV_EditLight, "ROV_EditLight");
    if (soundKnown) ROV_EditLight->SetEffect(creator, partner, 1, LightSoundFile(sound), l1, l2, l3, l4);
    return;
  }
  if (soundKnown) ROV_EditLight->SetEffect(creator, partner, 2, LightSoundFile(sound), l1, l2, l3, l4);
}

// The light change of an existing self-made art: the strip and the
// chooser in mode 3, the sounds of its offer, the chooser's scene. A strip
// already open hands over the scene mode it came from, so the change ends
// where it began.
void OpenLightChange() {
  const int32_t cameFrom = Dru_LightForm ? Dru_LightForm->SavedSceneMode : -1;
  CreateGlobalWindow(Dru_LightForm, "Dru_LightForm", true);
  if (cameFrom >= 0) Dru_LightForm->SavedSceneMode = cameFrom;
  CreateGlobal(StageLifetime(), Dru_BuildLight, "Dru_BuildLight");
  Dru_BuildLight->BeginLightChange();
  Dru_LightForm->FillSoundList();
  if (SceneCtrl) SceneCtrl->SceneMode = kLightChooserMode;
}

void StartNewSet(uint8_t created) {
  if (created >= 3) {
    Notice("自创武功套数已满，每个人最多3套");
    return;
  }
  int32_t allowed = 3, failure = 0;
  for (int32_t set = 1; set <= 3; ++set) {
    failure = CheckSkillCreationLevel(set);
    if (failure != 0) {
      allowed = set - 1;
      break;
    }
  }
  if (allowed > created) {
    if (CommandForm) CommandForm->CreationSet = static_cast<uint8_t>(created + 1);
    TDru_MainWugon::OpenStep(1, -1);
    return;
  }
  const std::string notice = SkillCreationShortfallNotice(failure);
  if (!notice.empty()) Notice(notice);
}

// The self-challenge's result: the first byte 1 for a solo challenge, 2
// for the combined one; the second 1 passed, 2 failed.
void SelfChallenge(const TPayloadReader& r) {
  const uint8_t step = r.Byte(1), result = r.Byte(2);
  if (step == 1 && result == 1) {
    if (Dru_MainWugon) Dru_MainWugon->OnChallengePassed();
  } else if (step == 1 && result == 2) {
    Notice("自我挑战失败");
    if (Dru_MainWugon) Dru_MainWugon->Close();
    if (MsgSender) MsgSender->SendSkillCreationCancel();
  } else if (step == 2 && result == 1) {
    const int32_t creator = r.Int32(3);
    r.Int32(7);  // both ids are read before the window changes
    // The hidden step-2 window of the creator is closed by OpenStep.
    TDru_MainWugon::OpenStep(4, creator == OwnRoleId() ? TDru_MainWugon::kCreatorSide : TDru_MainWugon::kPartnerSide,
                             r.Rest(3).substr(0, 8));
  } else if (step == 2 && result == 2) {
    const int32_t creator = r.Int32(3);
    if (creator == OwnRoleId()) {
      Notice("对方自我挑战失败");
    } else {
      Notice("自我挑战失败");
      if (MsgSender) MsgSender->SendSkillCreationCancel();
    }
    if (CommandForm) CommandForm->ComboPartnerId = 0;
  }
}

void InvitationFailed(uint8_t reason) {
  static const char* const kReasons[] = {"被邀请人条件不符", "", "实战经验不足", "基本内功不足", "名声不足",
                                         "江湖历练不足", "悟性不足", "学习点数不足", "精不足", "神不足", "内力不足",
                                         "没有此种类的武功", "对方在自创武功状态", "基本武功不符或等级不足",
                                         "线上同时创合体技人数过多"};
  if (Role) Role->CreatingArt = 0;
  if (reason == 1 || (reason >= 3 && reason <= 15)) Notice(kReasons[reason - 1]);
  if (reason < 3 || reason > 14 || !CommandForm || CommandForm->ReinviteFlag == 0) return;
  if (Dru_MainWugon && OKCancelForm)
    OKCancelForm->AskYesNo(0, "请邀请合体技对象", [](bool ok, int32_t tag) {
      if (Dru_MainWugon) Dru_MainWugon->AnswerInvite(ok, tag);
    }, Dru_MainWugon);
  CommandForm->ReinviteFlag = 0;
}

void UpdateSelfMadeArt(const TPayloadReader& r, size_t size) {
  TSelfMadeArt a;
  a.Id = r.Word(1);
  a.Slot = r.Byte(3);
  a.Unread = r.Byte(4);
  for (size_t i = 0; i < 4; ++i) a.Lights[i] = r.Byte(5 + i);
  a.Sound = r.Byte(9);
  const std::string name = r.Rest(10).substr(0, std::min<size_t>(size - 10, a.Name.size()));
  a.NameLength = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), a.Name.begin());
  if (KFManager) KFManager->PutSelfMadeArt(a);
}

}  // namespace

void OnSkillCreation(const std::string& payload) {
  TPayloadReader r(payload);
  if (payload.empty()) return;
  const uint8_t sub = r.Byte(0);
  if (VH) {
    VH->SelfMade.SubCode = sub;
    if (sub <= 2) VH->SelfMade.Waiting[sub] = 0;
  }
  switch (sub) {
    case 0:
      if (VH) VH->SelfMade.Kind = r.Byte(1);
      return;
    case 1: {
      if (!VH) return;
      VH->SelfMade.Allowed.fill(0);
      for (size_t at = 1; at < payload.size(); ++at) {
        const uint8_t index = r.Byte(at);
        if (index <= 8) VH->SelfMade.Allowed[index] = 1;  // others name no flag
      }
      return;
    }
    case 2:
      if (VH) VH->SelfMade.Value = r.Word(1);
      return;
    case 3:
      if (KFManager) KFManager->LoadSelfMadeChunk(0, r.Rest(1));
      if (StageCtrl) StageCtrl->ResumeTraining();
      return;
    case 4:
      Notice(r.Byte(1) == 1 ? "自创一般武学成功" : "自创一般武学失败");
      return;
    case 5: {
      const int32_t inviter = r.Int32(1);
      const uint8_t kind = r.Byte(5);
      if (inviter < 0) throw TProtocolError("opcode 182/5: an id below 0");
      if (Dru_MainWugon) {  // busy creating: refused at once
        if (MsgSender) MsgSender->SendComboInviteAnswer(inviter, 2);
        return;
      }
      // The invitation's weapon kind: the combined step's reference arts
      // are of this kind.
      if (CommandForm) CommandForm->ComboKind = kind;
      const Tqo_Player* p = DirectoryPlayer(inviter);
      if (p && Dru_OKCancelForm)
        Dru_OKCancelForm->AskWithCountdown(inviter, p->Name() + "想要邀你共创合体技武功", 30, [](bool ok, int32_t tag) {
          if (StageCtrl) StageCtrl->AnswerComboSkillInvite(ok, tag);
        }, StageCtrl);
      return;
    }
    case 6: {
      const int32_t partner = r.Int32(1);
      if (partner < 0) throw TProtocolError("opcode 182/6: an id below 0");
      const uint8_t answer = r.Byte(5);
      if (Role) Role->CreatingArt = 0;
      if (answer != 1) {
        if (CommandForm) CommandForm->ComboKind = 0;
        if (const Tqo_Player* p = DirectoryPlayer(partner)) Notice(p->Name() + "不答应跟你共创合体技");
        return;
      }
      if (CommandForm) CommandForm->ComboPartnerId = partner;
      if (MsgSender)
        SendFightRequest(partner, 1, 0, 1, 9, 2, 6, 11002, ProgramRandom(99999), 0, 0, OwnRoleId());
      if (SceneCtrl) SceneCtrl->CombinedArtFlag = 1;
      return;
    }
    case 7:
      SelfChallenge(r);
      return;
    case 8:
      r.Word(1);  // a message without the reference id is dropped
      if (Dru_MainWugon) Dru_MainWugon->SetPartnerChoice(r.Rest(1));
      return;
    case 9:
      LightPreview(r);
      return;
    case 10:
      Notice(r.Byte(1) == 1 ? "自创合体技成功" : "自创合体技失败");
      EndCreation();
      return;
    case 11: {
      const uint8_t reason = r.Byte(1);
      if (reason == 1) Notice("自创者取消，自创武功失败");
      if (reason == 2) Notice("对方离线，自创武功失败");
      EndCreation();
      return;
    }
    case 12:
      if (r.Byte(1) != 1) {
        Notice("非创始者");
        return;
      }
      OpenLightChange();
      return;
    case 13:
      if (r.Byte(1) != 1) {
        Notice("修改光影失败");
        return;
      }
      Notice("修改光影成功");
      if (Role) {
        Role->LearningPoints = Role->LearningPoints > kLightEffectCost ? static_cast<uint16_t>(Role->LearningPoints - kLightEffectCost) : 0;
        Role->CreationGauges.fill(0);
      }
      return;
    case 14:
      InvitationFailed(r.Byte(1));
      return;
    case 15:
      OnArtLearned(payload);
      if (Role) Role->CreationGauges.fill(1);
      return;
    case 16:
      UpdateSelfMadeArt(r, payload.size());
      return;
    case 17:
      if (SceneCtrl) SceneCtrl->CombinedArtFlag = 0;
      return;
    case 18:
      StartNewSet(r.Byte(1));
      return;
    case 19:
      if (!KFManager) return;
      r.ForEachRecord(1, 8, [](const TPayloadReader& e) {
        if (KFManager->PartnerArts.size() >= LBW_KFManager::kMostPartnerArts) return;  // the list is full
        KFManager->PartnerArts.push_back({e.Int32(0), e.Word(4), e.Word(6)});
      });
      return;
    case 20:
      if (CommandPanelState) CommandPanelState->HqEntryBlock = r.Byte(1) == 1;
      // The headquarters battle began: an open editing is cancelled.
      if (r.Byte(1) == 1 && Sea_Build) {
        if (MsgSender) MsgSender->SendFamilyA6(3, std::string());
        TGYT_SeaZoneEdit::CloseEditor();
        TSea_Build::CloseInstance();
      }
      return;
    default:
      if (sub >= 21 && sub <= 27 && KFManager) KFManager->LoadSelfMadeChunk(sub - 20u, r.Rest(1));
      return;
  }
}
