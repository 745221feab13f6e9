#include "handlers/organisations/SectMessages.h"

#include <algorithm>
#include <array>

#include "core/FileLog.h"
#include "core/NetCommon.h"
#include "core/ProtocolError.h"
#include "core/TextUtils.h"
#include "handlers/family/FamilyRoutines.h"
#include "net/TPayloadReader.h"
#include "requests/Tqo_MsgSender.h"
#include "session/ContactFiles.h"
#include "session/TGameSession.h"
#include "session/TNoteLog.h"
#include "shell/Tqo_StageCtrl.h"
#include "text/StringConstants.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Editor.h"
#include "windows/FamilyWindows.h"
#include "windows/sects/TDru_MyFactionForm.h"
#include "windows/sects/TDru_FactionRule.h"
#include "windows/sects/TDru_MyFactionMember.h"
#include "windows/services/ServiceWindows.h"
#include "windows/sects/TDru_MyFactionFeature.h"
#include "windows/sects/TDru_MyFactionRecord.h"
#include "windows/dialogs/TDru_OKCancelForm.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/dialogs/Tqo_TextInputForm.h"
#include "windows/lists/FillListWindow.h"
#include "world/items/ItemTable.h"
#include "world/social/SectStatusRecord.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kSectMessagesMoneyCode = 60;
constexpr uint32_t kFoundingPrice = 5000000;
constexpr uint16_t kWarningLetter = 58137;
constexpr int32_t kSupportSeconds = 60;
constexpr uint16_t kFoundingVotes = 10;
constexpr int32_t kSectNameBytes = 8;

constexpr std::array<const char*, 15> kSectCommands = {
    "位阶封号", "门派发信", "门派特赦", "物品管理", "门派状况", "门派规范", "门派捐款", "门派物品",
    "掌门罢免", "掌门推举", "门派记事", "查推举票", "正式入派", "警告名单", "并派投票"};
const auto& kViolations = SectPunishmentNames;

uint16_t OwnSect() {
  const Tqo_Man* own = OwnMan();
  return own && own->Player ? own->Player->SectId : 0;
}
void SetOwnSect(uint16_t sect) {
  if (Tqo_Man* own = OwnMan(); own && own->Player) own->Player->SectId = sect;
}
std::string SectName(uint16_t sect) { return FactionManager ? FactionManager->NameOf(sect) : std::string(); }
bool LeadsOwnSect() { return FactionManager && FactionManager->HasLeader(OwnSect(), OwnCharacterId()); }

int32_t SectMessagesReadId(TPayloadReader& r) { return ReadPlayerId(r); }

// The player's sect and the nickname it shows (the sect's name, at most
// 8 bytes cut on a character's boundary); sect 0 leaves it.
void SetMembership(Tqo_Player* p, uint16_t sect) {
  if (!p) return;
  p->SectId = sect;
  SetPlayerSectName(*p, sect != 0 ? CutTextAt(SectName(sect), Tqo_Player::kSectNameBytes) : std::string());
}

void SetProbation(uint8_t value) {
  if (FactionManager) FactionManager->OwnSectState[0] = value;
}

void Founded(TPayloadReader& r) {
  const int32_t founder = SectMessagesReadId(r);
  const uint16_t sect = r.ReadWord();
  const uint8_t feature = r.ReadByte();
  const std::string name = r.ReadRest();
  if (FactionManager) FactionManager->SetFaction(founder, sect, name);
  SetMembership(DirectoryPlayer(founder), sect);
  if (founder == OwnCharacterId() && founder != 0) {
    if (Role) Role->SetAttribute(kSectMessagesMoneyCode, Role->Money >= kFoundingPrice ? Role->Money - kFoundingPrice : 0);
    if (!WindowOpen(Dru_MyFactionFeature)) {
      if (!Dru_MyFactionFeature) CreateGlobalWindow(Dru_MyFactionFeature, "Dru_MyFactionFeature", false);
      // A founding notice names a preset row; a kind without one starts
      // the window from no points and zero values (logged by the window).
      if (feature == 0) WriteErrorLog("sect founding: founding kind 0 has no preset, the values start at 0");
      Dru_MyFactionFeature->Open(feature, std::string());
    }
    return;
  }
  if (DirectoryPlayer(founder))
    Notice("恭贺" + DirectoryName(founder) + "创立了「" + CutTextAt(name, Tqo_Faction::kNameBytes) + "」门派");
}

void Punished(TPayloadReader& r) {
  const uint8_t kind = r.ReadByte();
  const uint8_t points = r.ReadByte();
  static constexpr std::array<const char*, 3> kKinds = {"关监狱", "无法学习武功", "无法使用门频"};
  std::string text;
  if (kind >= 1 && kind <= 3) text = std::string("掌门人处罚你「") + kKinds[kind - 1] + "」，处罚" + std::to_string(points) + "分";
  if (NoteLog) NoteLog->AddChatLine("门派公告: " + text, 11, true, -1);
}

void LeaderHandedOver(TPayloadReader& r) {
  const int32_t oldLeader = r.ReadInt32();
  const int32_t newLeader = r.ReadInt32();
  const uint16_t sect = r.ReadWord();
  if (FactionManager)
    if (Tqo_Faction* f = FactionManager->FactionOfId(sect)) f->LeaderId = newLeader;
  if (sect != OwnSect()) return;
  std::string text;
  if (DirectoryPlayer(oldLeader)) text = DirectoryName(oldLeader) + "将掌门位置让给";
  if (DirectoryPlayer(newLeader)) text += DirectoryName(newLeader);
  if (!text.empty()) Notice(text);
}

void CommandGranted(TPayloadReader& r) {
  const int32_t id = r.ReadInt32();
  const uint8_t index = r.ReadByte();
  const uint8_t granted = r.ReadByte();
  // An index outside the table names no command: nothing is shown.
  if (index < 1 || index > kSectCommands.size()) return;
  Notice(DirectoryName(id) + (granted == 1 ? "被授权使用指令「" : "被取消使用指令「") + kSectCommands[index - 1u] + "_");
}

void RulesShown(TPayloadReader& r) {
  const std::string data = r.ReadRest();
  if (WindowOpen(Dru_FactionRule)) return;
  CreateGlobalWindow(Dru_FactionRule, "Dru_FactionRule", false, LeadsOwnSect() ? 1 : 2);
  Dru_FactionRule->Fill(data);
}

void MembersOrMerge(TPayloadReader& r) {
  if (Dru_MyFactionForm && Dru_MyFactionForm->WaitsForMerge) {
    const std::string block = r.ReadBytes(TDru_MyFactionForm::kMergeBlockBytes);
    std::copy(block.begin(), block.end(), Dru_MyFactionForm->MergeBlock.begin());
    const SectStatusRecord& status = Dru_MyFactionForm->Status = SectStatusRecord::Decode(block);
    if (status.MergeState == 0) {
      Notice("无并派状态");
    } else if (MergeVotesReached(status.MergeVotes, status.MemberCount)) {
      if (MsgSender) MsgSender->SendSectMergeApply();
      Notice("并派审核中...");
    } else {
      Notice("同意票未达半数 无法并派");
    }
    CloseMyFactionForm();
    return;
  }
  if (WindowOpen(Dru_MyFactionMember)) return;
  const bool leaderPage = LeadsOwnSect() && CommandForm && CommandForm->SectWindowMode == 1;
  CreateGlobalWindow(Dru_MyFactionMember, "Dru_MyFactionMember", false, leaderPage ? 1 : 2);
  Dru_MyFactionMember->Fill(r.ReadRest());
}

void JoinedOrLeft(TPayloadReader& r) {
  const int32_t id = r.ReadInt32();
  const uint16_t sect = r.ReadWord();
  SetMembership(DirectoryPlayer(id), sect);
  if (id != OwnCharacterId() || id == 0) return;
  SetOwnSect(sect);
  if (sect != 0) {
    SetProbation(1);
    Notice(DirectoryName(id) + "已经成为" + SectName(sect) + "门派");
  } else {
    SetProbation(0);
  }
}

void TitleSet(TPayloadReader& r, bool tellLeader) {
  const int32_t id = r.ReadInt32();
  const std::string title = r.ReadRest();
  Tqo_Player* p = DirectoryPlayer(id);
  if (p) SetPlayerSectTitle(*p, CutTextAt(title, Tqo_Player::kSectTitleBytes));
  if (tellLeader && p && p->SectId == OwnSect() && LeadsOwnSect())
    Notice(p->Name() + "的门派封号已成功改变成" + title);
}

void ItemStored(TPayloadReader& r) {
  const uint16_t item = r.ReadWord();
  const uint16_t extra = r.ReadWord();
  const uint8_t key = r.ReadByte();
  const uint16_t count = r.ReadWord();
  const int32_t money = SectMessagesReadId(r);
  if (ItemIndexOf(item) == 0) throw TProtocolError("sect store of unknown item " + std::to_string(item));
  if (Role) Role->ClearMatchingSlots(item, static_cast<int16_t>(extra), count, Tqo_Role::kNormal, key);
  if (NoteLog)
    NoteLog->AddChatLine("你的" + ItemRecord(item).Name() + "成功存入_门派尚余金钱：" + std::to_string(money), 10, true,
                          -1);
}

void ItemTaken(TPayloadReader& r) {
  const uint16_t item = r.ReadWord();
  const uint16_t extra = r.ReadWord();
  const uint8_t key = r.ReadByte();
  const uint16_t count = r.ReadWord();
  for (uint16_t i = 0; i < count && Role; ++i)
    if (!Role->AddItem(item, static_cast<int16_t>(extra), Tqo_Role::kNormal, key)) break;
}

void SectEnded(TPayloadReader& r) {
  const uint16_t sect = r.ReadWord();
  const uint8_t reason = r.ReadByte();
  const bool own = sect == OwnSect() && sect != 0;
  if (reason == 6 && FactionManager && PlayerManager) {
    const int32_t leader = FactionManager->LeaderOf(sect);
    if (leader > 0) PlayerManager->ClearSect(leader, 0);
  }
  const bool deposed = reason == 1 || reason == 6;
  if (deposed && FactionManager) FactionManager->ClearLeader(sect);
  if (own) {
    static constexpr std::array<const char*, 5> kReasons = {
        "掌门人被罢免成功", "门派被解散，因为门派缴不出钱", "门派被解散，因为门下无弟子",
        "门派被解散，因为门派持续现实1个月未满10人", "门派解散(server)"};
    if (reason >= 1 && reason <= 5) Notice(kReasons[reason - 1u]);
    if (!deposed) SetOwnSect(0);
  }
  if (!deposed && FactionManager) FactionManager->RemoveFaction(sect);
}

void OwnSectSet(TPayloadReader& r) { SetMembership(OwnMan() ? OwnMan()->Player : nullptr, r.ReadWord()); }

void Violation(TPayloadReader& r) {
  const uint8_t kind = r.ReadByte();
  if (kind < 1 || kind > kViolations.size()) throw TProtocolError("sect violation " + std::to_string(kind));
  const uint8_t minutes = r.ReadByte();
  Notice(std::string("你被门派以违反规定处罚") + kViolations[kind - 1u] + "，尚余" + std::to_string(minutes) + "分钟");
}

void FeeTaken(TPayloadReader& r) {
  const uint8_t result = r.ReadByte();
  if (result == 1) Notice("扣缴门派费成功");
  if (result == 2) Notice("目前门派经费不足扣缴，请尽快汇款" + std::to_string(r.ReadInt32()) + "钱补足");
}

void LeaderElected(TPayloadReader& r) {
  const int32_t leader = r.ReadInt32();
  const uint16_t sect = r.ReadWord();
  if (FactionManager)
    if (Tqo_Faction* f = FactionManager->FactionOfId(sect)) f->LeaderId = leader;
  Notice(DirectoryPlayer(leader) ? "恭贺" + DirectoryName(leader) + "接掌" + SectName(sect) + "门派" : SectName(sect));
}

void FormallyJoined(TPayloadReader& r) {
  const int32_t id = r.ReadInt32();
  const uint16_t sect = r.ReadWord();
  if (DirectoryPlayer(id) && FactionManager && FactionManager->FactionOfId(sect))
    Notice(DirectoryName(id) + "正式加入" + SectName(sect) + "门派");
  if (id == OwnCharacterId() && id != 0) SetProbation(0);
}

void StatusBytes(TPayloadReader& r) {
  const std::string bytes = r.ReadBytes(4);
  if (FactionManager)
    for (size_t i = 0; i < 3; ++i) FactionManager->OwnSectState[i] = static_cast<uint8_t>(bytes[i]);
  if (Role) Role->SectRoleStatus = static_cast<uint8_t>(bytes[3]);
}

void SupportAsked(TPayloadReader& r) {
  const int32_t founder = r.ReadInt32();
  if (!DirectoryPlayer(founder) || !Dru_OKCancelForm) return;
  Dru_OKCancelForm->AskWithCountdown(
      founder, DirectoryName(founder) + "要求你要不要支持创派", kSupportSeconds,
      [](bool ok, int32_t tag) {
        if (StageCtrl) StageCtrl->AnswerFoundSupport(ok, tag);
      },
      StageCtrl);
}

void AskSectName() {
  if (!TextInputForm) return;
  if (TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(kSectNameBytes);
  TextInputForm->AskText("请输入要创立门派的名字", [](bool ok, const std::string& text) {
    if (StageCtrl) StageCtrl->OnNewSectName(ok, text);
  }, StageCtrl);
}

void FoundingVotes(TPayloadReader& r) {
  const uint16_t votes = r.ReadWord();
  if (votes < kFoundingVotes) {
    Notice("同意你的票数不足，无法创派");
    return;
  }
  Notice("同意你的票数有" + std::to_string(votes) + "票，恭喜你可以创派了");
  AskSectName();
}

void Expelled(TPayloadReader& r) {
  while (r.Position() < r.Size()) {
    const int32_t id = r.ReadInt32();
    const uint8_t n = r.ReadByte();
    const std::string name = r.ReadBytes(n);
    SetMembership(DirectoryPlayer(id), 0);
    Notice(name + "已经被门派开除");
  }
}

void Officers(TPayloadReader& r) {
  for (int32_t slot = 1; r.Position() < r.Size(); ++slot) {
    const int32_t id = r.ReadInt32();
    if (slot <= 8 && FactionManager) FactionManager->SetOfficer(slot, id);
  }
}

std::string Num(int64_t v) { return std::to_string(v); }

}  // namespace

bool MergeVotesReached(uint16_t votes, uint16_t members) {
  return members != 0 && 2u * votes >= members;
}

void HandleSectMessage(const std::string& payload) {
  TPayloadReader r(payload);
  const uint8_t sub = r.ReadByte();
  switch (sub) {
    case 1: Founded(r); break;
    case 2: Notice("系统已经处罚" + Num(r.ReadWord()) + "人"); break;
    case 3: Punished(r); break;
    case 4: LeaderHandedOver(r); break;
    case 5: CommandGranted(r); break;
    case 6: RulesShown(r); break;
    case 7: MembersOrMerge(r); break;
    case 8: case 17: case 24: case 43: case 49: FillListWindow(191, sub, r.ReadRest()); break;
    case 10: JoinedOrLeft(r); break;
    case 11: TitleSet(r, true); break;
    case 12: {
      const int32_t id = r.ReadInt32();
      Notice(DirectoryName(id) + "改掉你的门派封号为" + r.ReadRest());
      break;
    }
    case 13: Notice(DirectoryName(r.ReadInt32()) + "特赦你的门派处罚"); break;
    case 14: {
      const int32_t money = r.ReadInt32();
      Notice("门派尚余金钱：" + Num(money) + "，成功寄发" + Num(r.ReadWord()) + "封");
      break;
    }
    case 15: ItemStored(r); break;
    case 16: ItemTaken(r); break;
    case 18: Notice(r.ReadByte() == 1 ? "设定门派特色值成功" : "设定门派特色值失败"); break;
    case 19: {
      const uint16_t votes = r.ReadWord();
      const uint8_t result = r.ReadByte();
      if (result == 1) Notice("投票成功，目前掌门的罢免票数：" + Num(votes));
      if (result == 2) Notice("已经投过");
      break;
    }
    case 20:
      if (!WindowOpen(Dru_MyFactionFeature)) {
        if (!Dru_MyFactionFeature) CreateGlobalWindow(Dru_MyFactionFeature, "Dru_MyFactionFeature", false);
        Dru_MyFactionFeature->Open(0, r.ReadRest());
      }
      break;
    case 21: SectEnded(r); break;
    case 22: OwnSectSet(r); break;
    case 23: Violation(r); break;
    case 25: Notice("门派尚余金钱：" + Num(r.ReadInt32())); break;
    case 26: FeeTaken(r); break;
    case 27:
      if (!WindowOpen(Dru_MyFactionRecord)) {
        if (!Dru_MyFactionRecord) CreateGlobalWindow(Dru_MyFactionRecord, "Dru_MyFactionRecord", false);
        Dru_MyFactionRecord->Fill(r.ReadRest());
      }
      break;
    case 28: {
      const uint8_t count = r.ReadByte();
      Notice(r.ReadRest() + "已经收到" + Num(count) + "封警告函");
      break;
    }
    case 29:
      SectMessagesReadId(r);
      Notice(r.ReadRest() + "已经被门派师辈们公投开除");
      break;
    case 30: Notice("刚刚警告" + r.ReadRest() + "失败，因为一天内不能同时发二封警告函给同一人"); break;
    case 31: {
      const int32_t candidate = SectMessagesReadId(r);
      const uint8_t votes = r.ReadByte();
      const uint8_t result = r.ReadByte();
      if (result != 1) Notice("推举失败");
      else if (DirectoryPlayer(candidate)) Notice("推举" + DirectoryName(candidate) + "当掌门，其得票数：" + Num(votes));
      break;
    }
    case 32: {
      const int32_t nominator = SectMessagesReadId(r);
      const uint8_t votes = r.ReadByte();
      if (DirectoryPlayer(nominator)) Notice(DirectoryName(nominator) + "推举你当掌门，目前得票数：" + Num(votes));
      break;
    }
    case 33: Notice("目前推举票数：" + Num(r.ReadByte())); break;
    case 34: LeaderElected(r); break;
    case 35: FormallyJoined(r); break;
    case 36: StatusBytes(r); break;
    case 37: {
      const uint8_t count = r.ReadByte();
      if (Role) Role->RemoveItemsInState(kWarningLetter, Tqo_Role::kNormal, count);
      Notice("掌门已经取消对你的警告");
      break;
    }
    case 38: SupportAsked(r); break;
    case 39: FoundingVotes(r); break;
    case 40: {
      const int32_t voter = r.ReadInt32();
      const uint16_t total = r.ReadWord();
      if (DirectoryPlayer(voter)) Notice(DirectoryName(voter) + "目前累积票数：" + Num(total));
      break;
    }
    case 41: {
      // The byte between the voter and the total is not read; a voter the
      // directory does not hold is not shown.
      const int32_t voter = SectMessagesReadId(r);
      r.ReadByte();
      const uint16_t total = r.ReadWord();
      if (DirectoryPlayer(voter)) Notice(DirectoryName(voter) + "同意你创派，目前累积票数：" + Num(total));
      break;
    }
    case 42: TitleSet(r, false); break;
    case 44:
      SectMessagesReadId(r);
      Notice(r.ReadByte() == 1 ? "投同意开除票成功" : "投同意开除票失败");
      break;
    case 45: Expelled(r); break;
    case 46: Officers(r); break;
    case 47: {
      const int32_t donor = r.ReadInt32();
      const int32_t amount = r.ReadInt32();
      if (DirectoryPlayer(donor)) Notice(DirectoryName(donor) + "捐给门派" + Num(amount) + "钱两");
      break;
    }
    case 48: FillListWindow(255, 107, r.ReadRest()); break;
    case 50:
      if (PlayerManager) PlayerManager->SetSectTitles(r.Rest(1));
      break;
    case 51:
      if (Role) Role->SectRoleStatus = r.ReadByte();
      break;
    default: break;  // 9 and 52..60 change nothing
  }
}

void Tqo_StageCtrl::AnswerFoundSupport(bool ok, int32_t founderId) {
  if (MsgSender) MsgSender->SendFamilyA1(32, Int32ToBytes(static_cast<uint32_t>(founderId)) + std::string(1, ok ? '\1' : '\0'));
}

void Tqo_StageCtrl::OnNewSectName(bool ok, const std::string& text) {
  if (TextInputForm && TextInputForm->Editor) TextInputForm->Editor->SetMaxLength(Tqo_TextInputForm::kEditorBytes);
  if (!ok) return;
  if (text.empty()) {
    Notice("门派名称不能空白");
    AskSectName();
    return;
  }
  if (Session->ContainsDirtyWord(text)) {
    Notice("请输入正确名称");
    AskSectName();
    return;
  }
  const std::string name = CutTextAt(text, kSectNameBytes);
  const std::string trimmed = TrimText(name);
  const bool builtIn = std::any_of(FactionNames.begin(), FactionNames.end(),
                                   [&](const char* n) { return trimmed == n; });
  if (builtIn || !CheckChatText(name)) {
    Notice("请输入适用名称");
    return;
  }
  if (MsgSender) MsgSender->SendFamilyA1(1, name);
}
