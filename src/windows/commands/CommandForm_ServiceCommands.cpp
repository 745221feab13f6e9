// The command panel's group 8: leaving the sect, nickname, auctions,
// deleting the character, safe trade, corpse rights, beginner help,
// wedding invitations, notices, mail to customer service, music, the item
// mall, exchanges, the server move, the daily gift, the lottery letters, tips, the
// simplified/traditional switch, effect lists, the system bag, the play
// assistant and the medicine timers;
// and the text answers the panel gives other windows for names.
#include <cstdint>
#include <string>

#include "core/Lifetime.h"
#include "core/NetCommon.h"
#include "core/TextUtils.h"
#include "media/CharacterSet.h"
#include "net/Tqo_Commute.h"
#include "requests/TRequestWriter.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/EventRules.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/LookUpHistory.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "session/Tqo_GameSet.h"
#include "text/GbBig5Order.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "ui/Tqo_Cursor.h"
#include "ui/Tqo_Editor.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/storage/LBW_BackHandle.h"
#include "windows/trade/LBW_SellsHandle.h"
#include "windows/commands/PanelLists.h"
#include "windows/commands/PanelInfoLists.h"
#include "windows/events/TN_SetBackMusicForm.h"
#include "windows/events/Trov_Inquire_QA.h"
#include "windows/services/ServiceWindows.h"
#include "windows/rewards/TCard_System.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/rewards/TDay_Login.h"
#include "windows/shops/TItem_Exchange.h"
#include "windows/family/TDru_SendInvitation.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/crafting/TFal_NormalForm.h"
#include "windows/shops/TFal_store.h"
#include "windows/assistant/TForm3.h"
#include "windows/services/TZil_EditMailForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/events/TDru_Bonus.h"
#include "windows/controlbar/Tqo_DeleteRoleForm.h"
#include "windows/controlbar/Tqo_NewInfoForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/GameRules.h"
#include "world/role/RoleRequests.h"
#include "world/items/ItemTable.h"
#include "world/role/TRole_SyncInfo.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr int kSafeTradeSwitch = Tqo_GameSet::kSafeTradeSwitch;
constexpr int32_t kTradeCursorKind = 6;
constexpr int32_t kNoAuctionMap = 7110;
constexpr uint16_t kRenameItem = 37750;
constexpr int32_t kAuctionSearchFee = 10000;
constexpr int32_t kServerMoveKind = 18;

bool OnAlternate() { return Commute && Commute->UseAlternate; }
bool CommandFormServiceCommandsContest() { return Session && Session->InMatch != 0; }

// Not empty, and no byte of 32 or below outside a double-byte character.
bool CommandFormServiceCommandsIsValidNameText(const std::string& text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 128) {
      ++i;  // the second byte of the character is not tested
      continue;
    }
    if (b <= 32) return false;
  }
  return true;
}

bool BadName(const std::string& text) {
  return (Session && Session->ContainsDirtyWord(text)) || !CommandFormServiceCommandsIsValidNameText(text);
}

// The auction look-up: its request type and the transfer classes that may
// not be auctioned.
constexpr int32_t kAuctionLookUp = 17;

bool Unsellable(uint8_t transferClass) {
  switch (transferClass) {
    case 4: case 5: case 8: case 9: case 12: return true;
    default: return false;
  }
}

Tqo_DeleteRoleForm& DeleteRoleDialog() {
  if (!DeleteRoleForm) CreateGlobalWindow(DeleteRoleForm, "DeleteRoleForm", false);
  return *DeleteRoleForm;
}

}  // namespace

void Tqo_CommandForm::OpenServerMove() {
  const Tqo_Man* own = OwnMan();
  if (Role && Role->CurrentPet != 0) return Notice("请先寄放宠物");
  if (own && IsJailScene(own->MapNo)) return Notice("监狱中不能移民");
  FillFeatureListWindow(0, kServerMoveKind, std::string());
}

// The counts the server sends back fill the exchange window, not a trade
// window.
void Tqo_CommandForm::AskLotteryLetterCounts() {
  if (Session) Session->CardListMode = 0;
  if (MsgSender) MsgSender->SendColorBallClaim();
}

bool Tqo_CommandForm::RunServiceCommand(int32_t command) {
  const Tqo_Man* own = OwnMan();
  switch (command) {
    case 8000: {
      if (own && IsStaffCharacter(own->Id)) return true;
      const uint16_t sect = Role ? Role->Profession() : 0;
      if (sect == 0) {
        Notice("你不属于任何门派");
        return true;
      }
      if (FactionManager && own && FactionManager->HasLeader(sect, own->Id)) {
        Notice("掌门人不能叛派");
        return true;
      }
      DeleteRoleDialog().ShowMode(2);
      return true;
    }
    case 8001:
      if (TextInputForm)
        TextInputForm->AskText("请输入新的外号", [](bool ok, const std::string& text) {
          if (CommandForm) CommandForm->NicknameAnswer(ok, text);
        }, this);
      return true;
    case 8002:
      if (CommandFormServiceCommandsContest()) return Notice("比赛中无法使用本指令"), true;
      if (SceneCtrl && SceneCtrl->MapNumber == kNoAuctionMap) return Notice("此地无法拍卖"), true;
      if (own && own->ShipFlag == 1) return Notice("出海无法使用此指令"), true;
      LBW_SellsHandle::Create();
      return true;
    case 8003:
      DeleteRoleDialog().ShowMode(1);
      return true;
    case 8004:
      if (Session && Session->TradeBlockFlag) return true;
      if (CommandFormServiceCommandsContest()) return Notice("比赛中无法使用本指令"), true;
      if (!GameSet || GameSet->Option(kSafeTradeSwitch) == 0) return Notice("请先打开安全交易开关"), true;
      if (SceneCtrl && SceneCtrl->MapForbidsAction(3)) return true;
      if (Cursor) {
        Cursor->SetKind(kTradeCursorKind);
        Cursor->SetClickHandler([](TPoint) { if (CommandForm) CommandForm->TradeClick(); }, this);
      }
      return true;
    case 8005:
      if (TextInputForm)
        TextInputForm->AskText("请输入授权捡自己尸体的人姓名(取消授权请输入自己名字)", [](bool ok, const std::string& text) {
          if (CommandForm) CommandForm->CorpseRightAnswer(ok, text);
        }, this);
      return true;
    case 8006: {
      Tqo_NewInfoForm& help = WindowOnce(NewInfoForm, "NewInfoForm");
      if (MenuHandler) MenuHandler->ShowLater(&help);
      return true;
    }
    case 8014:
      if (!HasInvitationCard()) return Notice("身上没有喜帖"), true;
      WindowOnce(Dru_SendInvitation, "Dru_SendInvitation").Show();
      return true;
    case 8016:
      FillListWindow(255, 100, "");
      return true;
    case 8017: {
      if (!Role || Role->Money < static_cast<uint32_t>(kAuctionSearchFee)) return Notice("钱不够"), true;
      if (Dru_TextInputForm) return true;  // one prompt at a time: the open one is left to its answer
      TDru_TextInputForm& ask = *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, uint8_t{4});
      ask.AskText("请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，效用直到下线，费用一万。输入0取消上次查询，不收费)",
                  [](bool ok, const std::string& text) {
                    if (CommandForm) CommandForm->OnAuctionLookUpName(ok, text);
                  },
                  this);
      return true;
    }
    case 8018:
      AskLotteryLetterCounts();
      return true;
    case 8019: {
      CustomerServiceMail = true;
      TZil_EditMailForm& mail = ComposeWindow(TZil_EditMailForm::kOrdinary);
      if (mail.RecipientEditor) {
        mail.RecipientEditor->SetText("客服中心");
        mail.RecipientEditor->SetEnabled(false);
      }
      // The mail goes to one fixed address: no friends to pick, no copy to
      // take from the archive.
      if (mail.FriendButton) mail.FriendButton->SetEnabled(false);
      if (mail.ArchiveButton) mail.ArchiveButton->SetEnabled(false);
      if (mail.TitleEditor) {
        mail.TitleEditor->Clear();
        mail.TitleEditor->Relayout();
        if (MenuHandler) MenuHandler->SetFocus(mail.TitleEditor);
      }
      return true;
    }
    case 8020: {
      TN_SetBackMusicForm::Open().Show();
      return true;
    }
    case 8021:
      if (Inquire_QA || OnAlternate()) return true;
      OpenInquireQA();
      return true;
    case 8022: {
      if (OnAlternate()) return true;
      if (Role && Role->SyncInfo && Role->SyncInfo->ExchangeReady) {
        ShowExchangeList();
      } else if (Commute) {
        TNetCommon_Write out;
        TRole_SyncInfo::BuildRequest1(out);
        Commute->Send(out.GetData());
      }
      return true;
    }
    case 8023:
      if (OnAlternate()) return true;
      if (Role && Role->SyncInfo && Role->SyncInfo->BracketsReady) {
        OpenItemMall();
      } else if (Commute) {
        TNetCommon_Write out;
        TRole_SyncInfo::BuildRequest2(out);
        Commute->Send(out.GetData());
      }
      return true;
    // The introducer menu of the bonus dialog.
    case 8024:
      OpenBonusDialog(1);
      return true;
    case 8025:
      OpenServerMove();
      return true;
    case 8029:
      WindowOnce(Item_Exchange, "Item_Exchange").Show();
      return true;
    case 8030:
      WindowOnce(Day_Login, "Day_Login").Show();
      return true;
    // The card album, made when absent.
    case 8031:
      WindowOnce(Card_System, "Card_System").Show();
      return true;
    case 8032:
      if (TDru_Form* d = PanelList(260, 150, 217, 353, "amuse21", "贴心提醒")) {
        if (d->CloseBox) d->CloseBox->SetBounds(315, 20, 16, 16);
        d->TitleColor = 0x0841;
        d->LineColor = 0x0841;
        d->OnLineClick = [](int32_t line) {
          if (CommandForm) CommandForm->ShowTip(line);
        };
        FillTipRows(*d);
        d->ShowList(2);
      }
      return true;
    case 8033: {
      const int32_t type = ChineseType == 0 ? 1 : 0;
      if (NoteLog)
        NoteLog->AddChatLine(type == 0 ? "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"
                                        : "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！",
                              12, true, -1);
      SetChineseType(type);
      return true;
    }
    case 8034:
      if (TDru_Form* d = PanelList(290, 85, 300, 260, "add010", "显示光影信息")) {
        d->TitleColor = 0x07FF;
        d->SubTitle = "光影名称";
        d->SubTitleColor = 0xFFE0;
        d->SubTitleLeft = 64;
        d->SetLineHeight(15);
        FillLightShadowList(*d);
        d->ShowList(2);
      }
      return true;
    case 8035:
      if (BackHandle) BackHandle->Show();
      return true;
    case 8036:
      if (Form3) Form3->ToggleWindow(1);
      return true;
    case 8037:
      if (TDru_Form* d = PanelList(290, 85, 300, 290, "add011", "效果")) {
        d->TitleColor = 0x07FF;
        d->SubTitle = "效果名称";
        d->SubTitleColor = 0xFFE0;
        d->SubTitleLeft = 30;
        d->Footer = "剩余时间";
        d->FooterColor = 0xFFE0;
        d->FooterLeft = 157;
        d->SetLineHeight(25);
        FillActiveEffectsList(*d);
        d->ShowList(2);
      }
      return true;
    default:
      return false;
  }
}

void Tqo_CommandForm::NicknameAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  if (BadName(text)) return Notice("不正确的新外号");
  if (Session) Session->RequestNickname(text);
}

void Tqo_CommandForm::RenameAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  if (BadName(text)) return Notice("不正确的新名称");
  TRequestWriter{0x31, 0x3B}.UInt16(kRenameItem).Text(text).Send();
}

void Tqo_CommandForm::CorpseRightAnswer(bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = TrimText(text);
  if (name.empty()) return Notice("姓名不能空白");
  // The own name cancels the right.
  if (Role && name == Role->Name()) {
    if (MsgSender) MsgSender->SendCorpseGrant(0);
    return;
  }
  const int32_t index = PlayerManager ? PlayerManager->IndexOfName(name) : -1;
  const Tqo_Player* player = index >= 0 ? PlayerManager->PlayerAt(index) : nullptr;
  if (!player) return Notice("此人目前不在线上");
  if (MsgSender) MsgSender->SendCorpseGrant(player->Id);
}

void Tqo_CommandForm::TradeClick() {
  const auto* target = MenuHandler ? dynamic_cast<const Tqo_Man*>(MenuHandler->HoverObject) : nullptr;
  if (!target) return;
  const int32_t id = target->ClickTargetId();
  if (id > 0 && MsgSender) MsgSender->SendTradeRequest(id, OwnRoleId());
}

void Tqo_CommandForm::OnAuctionLookUpName(bool ok, const std::string& text) {
  if (!ok || text.empty() || !MsgSender) return;
  // The suggestion dialog hands its answer over in BIG5 in the simplified
  // setting, as player names travel; an item name is looked up in the
  // client's own item table, so it is taken back to what was typed.
  const std::string typed = IsSimplifiedChinese(false) ? Big5ToGbText(text) : text;
  if (TrimText(typed) == "0") return MsgSender->SendFamily94(kAuctionLookUp, 0, Int16ToBytes(0), 0);
  // Only the cancel is trimmed: the name is looked up as typed.
  const int32_t index = FirstItemIndexByName(typed);
  if (index < 0 || !ItemTable) return Notice("无此物品");
  const TItemRecord& item = ItemTable[index];
  if (Unsellable(item.TransferClass())) return Notice("所查询的物品是不可拍卖的");
  LookUpName = typed;
  MsgSender->SendFamily94(kAuctionLookUp, 0, Int16ToBytes(item.Id()), 0);
  SaveLookUpHistory(typed);
}
