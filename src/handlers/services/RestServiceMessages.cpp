// The service results of opcode 181 (joint training, inn rests and their
// side effects, the organisation fight days, bookings, quizzes and lantern
// riddles, auction look-ups, renaming after a name clash, the sales lists,
// the organisation ranking and one probe) and the inn-rest price question
// of opcode 139. A field past the end of the body ends the handler there.
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/WorldMessages.h"
#include "net/RequestChecks.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/TZil_EventPack.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/trade/LBW_SellsMainForm.h"
#include "windows/events/TDru_StitchQA.h"
#include "world/events/TDru_GuessLight.h"
#include "windows/services/ServiceWindows.h"
#include "windows/arts/TDru_DrillWugon.h"
#include "windows/headquarters/TDru_IntegrationRankOrg.h"
#include "windows/chat/TDru_NpcTalk.h"
#include "windows/headquarters/TDru_SetOrgFightDay.h"
#include "windows/headquarters/TDru_ViewOrgFightDay.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "world/items/ItemTable.h"
#include "world/housing/HeadquartersNames.h"
#include "world/TextFilters.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr size_t kNameBytes = 16;
constexpr size_t kPoisonCondition = 5;  // 中毒
const char kRenamePrompt[] = "您的姓名跟其他的玩家重复，必须更名";

// The busy cursor of a rest or a training: the cursor file under the slot,
// action mode on, and the scene controller's busy state from now.
void RestServiceMessagesBusyCursor(int32_t slot, const char* file) {
  if (Cursor) {
    Cursor->LoadCursorFile(1, slot, file);
    Cursor->SetActionMode(true);
  }
  StartActionTimer();
}

void ShowRenameCancel(bool shown) {
  if (TextInputForm && TextInputForm->CancelButton) TextInputForm->CancelButton->SetVisible(shown);
}

void AskRename() {
  if (!TextInputForm) return;
  TextInputForm->AskText(kRenamePrompt, [](bool ok, const std::string& text) {
    if (StageCtrl) StageCtrl->OnRenameAfterClash(ok, text);
  }, StageCtrl);
  ShowRenameCancel(false);
}

// A name a player may take: printable bytes or double-byte characters, not
// empty, not a half character at the end.
bool RestServiceMessagesIsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(c)) {
      if (i + 1 >= text.size()) return false;
      ++i;
      continue;
    }
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

// The end of a rest: the three energies, then poison and coma when set.
struct TRestEnd {
  uint16_t Stamina = 0;
  int32_t Qi = 0;
  uint16_t Spirit = 0;
  int32_t Poison = 0;
  int32_t Coma = 0;
};

void EndRest(const TRestEnd& e) {
  if (Role) {
    Role->Essence = e.Stamina;
    Role->Qi = e.Qi;
    Role->Spirit = e.Spirit;
    if (e.Poison != 0) Role->Conditions[kPoisonCondition] = static_cast<int16_t>(e.Poison);
    if (e.Coma != 0) Role->Conditions[Tqo_Role::kComaCondition] = static_cast<int16_t>(e.Coma);
    Role->PushLookToAvatar();
  }
  Notice("休息结束，目前的精：" + std::to_string(e.Stamina) + "  气：" + std::to_string(e.Qi) + "  神：" +
         std::to_string(e.Spirit));
  if (e.Poison != 0 && e.Coma == 0) Notice("因为被小毒虫咬到以致中毒");
  if (e.Coma != 0 && e.Poison == 0) Notice("刚刚睡觉时受到风寒现在昏迷中");
}

bool FitsShort(int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; }

void FillSalesLists(const TPayloadReader& r, size_t size) {
  if (!SellsMainForm) return;  // the sales window is closed: nothing changes
  struct TSale {
    uint8_t List;
    uint16_t Item;
    uint8_t Count;
  };
  std::vector<TSale> sales;
  for (size_t at = 1; at < size; at += 4) sales.push_back({r.Byte(at), r.Word(at + 1), r.Byte(at + 3)});
  SellsMainForm->ClearLists();
  for (const TSale& s : sales) {
    if (s.List < 1 || s.List > 4) continue;
    const uint16_t index = ItemTable ? ItemIndexOf(s.Item) : 0;
    if (index > 30000) throw TProtocolError("opcode 181/32: an item index above 30000");
    char line[64];
    const std::string name = index ? ItemTable[index].Name() : std::string();
    std::snprintf(line, sizeof line, "%-22s%3s", name.c_str(), std::to_string(s.Count).c_str());
    SellsMainForm->Lists[s.List - 1u].push_back(line);
    SellsMainForm->Queues[s.List - 1u].push_back({name, s.Count});
  }
  SellsMainForm->ShowOwnQueue();
}

}  // namespace

void OnServiceMessage(const std::string& payload) {
  const auto& kChannels = NumeralTexts;
  TPayloadReader r(payload);
  if (payload.empty()) return;
  const uint8_t sub = r.Byte(0);
  switch (sub) {
    case 1: {
      const int32_t id = r.Int32(1);
      const Tqo_Player* p = DirectoryPlayer(id);
      if (!p) return;
      if (CommandForm) CommandForm->PendingRequest = id;
      // The question about training together with the partner ends the
      // own training: its window closes as the question is shown.
      if (Dru_DrillWugon && OKCancelForm) Dru_DrillWugon->Close();
      if (OKCancelForm)
        OKCancelForm->AskYesNo(id, p->Name() + "问你现在要一起修练玉女心经吗？", [](bool ok, int32_t tag) {
          if (CommandForm) CommandForm->JointTrainingAnswer(ok, tag);
        }, CommandForm);
      return;
    }
    case 2:
      RestServiceMessagesBusyCursor(78, "cursor\\cur31_02.ani");
      return;
    case 3:
      if (const Tqo_Player* p = DirectoryPlayer(r.Int32(1))) Notice(p->Name() + "拒绝与你修练玉女心经");
      return;
    case 4:
      if (Dru_DrillWugon) Dru_DrillWugon->Close();
      return;
    case 5:
      if (r.Byte(1) == 1) {
        RestServiceMessagesBusyCursor(66, "cursor\\cur40_02.ani");
        Notice("休息中...");
      } else if (r.Byte(1) == 2) {
        Notice("要隔30分钟");
      }
      return;
    case 6: {
      TRestEnd e;
      e.Stamina = r.Word(1);
      e.Qi = r.Int32(3);
      e.Spirit = r.Word(7);
      e.Poison = int32_t{r.Word(9)} - 20000;
      e.Coma = r.Word(11);
      if (!FitsShort(e.Poison) || !FitsShort(e.Coma)) throw TProtocolError("opcode 181/6: a side effect beyond 16 bits");
      EndRest(e);
      return;
    }
    case 7:
      if (r.Byte(1) == 1) {
        RestServiceMessagesBusyCursor(60, "cursor\\cur40_02.ani");
        Notice("过夜休息...");
      } else if (r.Byte(1) == 2) {
        Notice("休息失败");
      }
      return;
    case 8:
      if (r.Byte(1) == 1) {
        if (Role) {
          Role->Essence = Role->MaxEssence;
          Role->Qi = Role->MaxQi;
          Role->Spirit = Role->MaxSpirit;
          Role->InnerForce = Role->MaxInnerForce;
          Role->SetAttribute(52, 100);
          Role->SetAttribute(54, 100);
        }
        Notice("结束休息,你感到精神饱满.");
      } else if (r.Byte(1) == 2) {
        Notice("休息失败");
      }
      return;
    case 9:
      if (OrgManager && OrgManager->OwnRankTitle() == 1) {
        OpenNewNpcTalk(1, r.Rest(1));
      } else if (!Dru_ViewOrgFightDay) {
        CreateGlobalWindow(Dru_ViewOrgFightDay, "Dru_ViewOrgFightDay", false);
        Dru_ViewOrgFightDay->Open(r.Rest(1));
      }
      return;
    case 10:
      OpenNewNpcTalk(2, r.Rest(1));
      return;
    case 11: {
      if (Dru_SetOrgFightDay) return;
      // Decoded before the window is made: a malformed payload leaves no
      // window behind to block the next booking.
      TSiegeBookingPayload booking;
      if (!TDru_SetOrgFightDay::Decode(r.Rest(1), booking))
        throw TProtocolError("opcode 181/11: a reservation cut after its slot code");
      CreateGlobalWindow(Dru_SetOrgFightDay, "Dru_SetOrgFightDay", false);
      Dru_SetOrgFightDay->Open(booking);
      return;
    }
    case 12: {
      const uint8_t slot = r.Byte(1);
      const uint8_t result = r.Byte(2);
      if (slot < 1 || slot > 10) throw TProtocolError("opcode 181/12: a slot outside 1-10");
      Notice(SiegeSlotLabel(slot) + "  " + (result == 1 ? "预定成功" : "不能预定"));
      return;
    }
    case 15:
      OpenStitchQA(1, r.Rest(1));
      return;
    case 16:
      if (r.Byte(1) == 1) Notice("成功");
      if (SceneCtrl) SceneCtrl->EndMiniGame();
      return;
    case 17:
      if (!Dru_GuessLightHandler) CreateGlobal(StageLifetime(), Dru_GuessLightHandler, "Dru_GuessLightHandler");
      return;
    case 18:
      // The end of the lantern event: the quiz window closes through its
      // own Close (modal state and the lantern's flag released).
      if (Dru_StitchQA) Dru_StitchQA->Close();
      TDru_GuessLightHandler::Clear();
      return;
    case 19:
    case 25:
      if (Dru_GuessLightHandler) Dru_GuessLightHandler->SetLanterns(r.Rest(1));
      return;
    case 20:
      if (!Dru_GuessLightHandler) return;
      for (size_t at = 1; at < payload.size(); ++at) Dru_GuessLightHandler->Unlight(r.Byte(at));
      return;
    case 21: {
      const uint8_t lantern = r.Byte(1);
      const uint16_t question = r.Word(2);
      if (Dru_GuessLightHandler) Dru_GuessLightHandler->SetQuestion(lantern, question);
      return;
    }
    case 22: {
      const uint8_t lantern = r.Byte(1);
      if (Dru_StitchQA || !Dru_GuessLightHandler || lantern != Dru_GuessLightHandler->SelectedLantern) return;
      OpenStitchQA(2, r.Rest(2));
      return;
    }
    case 23:
      if (Dru_GuessLightHandler) Dru_GuessLightHandler->Solved(r.Rest(1));
      return;
    case 24:
      if (r.Byte(1) == 1) {
        if (MapCtrl) MapCtrl->StartFireworkLight(70, 0);
      } else {
        Notice("你猜错了！");
      }
      return;
    case 26: {
      const uint8_t channel = r.Byte(1);
      if (channel < 1 || channel > 10) throw TProtocolError("opcode 181/26: a channel outside 1-10");
      if (NoteLog)
        NoteLog->AddChatLine("拍卖讯息：你所查询的「" + r.Rest(2) + "」物品，目前在第" + kChannels[channel - 1] + "频道拍卖", 14,
                              false, -1);
      return;
    }
    case 27:
      if (r.Byte(1) == 1) {
        const int32_t money = r.Int32(2);
        if (money < 0) throw TProtocolError("opcode 181/27: money below 0");
        if (Role) Role->Money = static_cast<uint32_t>(money);
        Notice("设定查询拍卖物品成功，等候系统佳音");
      } else {
        Notice("设定查询拍卖物品失败");
      }
      return;
    case 28:
      Notice("更名成功");
      return;
    case 29:
      Notice("此名字已有人使用");
      AskRename();
      return;
    case 30: {
      const int32_t id = r.Int32(1);
      const std::string name = CutTextAt(r.Rest(5), kNameBytes);
      if (PlayerManager)
        if (Tqo_Player* p = PlayerManager->PlayerOfId(id)) SetPlayerName(*p, name);
      if (qo_Mans)
        if (Tqo_Man* man = qo_Mans->ManAt(qo_Mans->IndexOfId(id))) man->SetPlayerName(name);
      return;
    }
    case 31:
      AskRename();
      return;
    case 32:
      FillSalesLists(r, payload.size());
      return;
    case 33:
      if (MsgSender) MsgSender->SendRaw(std::string(kServiceProbeReply));
      return;
    case 34:
      CreateGlobalWindow(Dru_IntegrationRankOrg, "Dru_IntegrationRankOrg", false);
      Dru_IntegrationRankOrg->Open(r.Rest(1));
      return;
    case 35:
      if (RankUnion) RankUnion->ReadFrom(r.Rest(1));
      return;
    default:
      return;
  }
}

void Tqo_StageCtrl::OnRenameAfterClash(bool ok, const std::string& text) {
  if (!ok) {
    ShowRenameCancel(true);
    return;
  }
  const std::string name = CutTextAt(text, kNameBytes);
  const bool accepted =
      RestServiceMessagesIsValidNameText(name) && TrimText(name) != "系统" && IsValidText(name) && !Session->ContainsDirtyWord(name);
  if (accepted) {
    if (MsgSender) MsgSender->SendFamily94(18, 0, name, 0);
    ShowRenameCancel(true);
    return;
  }
  Notice("请输入正确玩家姓名");
  AskRename();
}

void OnInnRestPrice(const std::string& payload) {
  TPayloadReader r(payload);
  const int32_t price = r.Int32(0);
  if (OKCancelForm)
    OKCancelForm->AskYesNo(0, "休息要花银两 " + std::to_string(price) + " ," + "要休息吗?", [](bool ok, int32_t tag) {
      if (SceneCtrl) SceneCtrl->AnswerInnRest(ok, tag);
    }, SceneCtrl);
  if (Zil_Event) Zil_Event->CloseFight = 1;
}

void Tqo_SceneCtrl::AnswerInnRest(bool ok, int32_t /*tag*/) {
  if (ok && MsgSender) MsgSender->SendRestAccept();
  if (Zil_Event) {
    Zil_Event->CloseFight = 0;
    Zil_Event->FWaitResult = 0;
    Zil_Event->WaitDecision = 0;
  }
  // The rest service's effect waited for this price; answered either way, it
  // ends, and the queue moves on.
  if (EffectRunning) PopEffect();
}
