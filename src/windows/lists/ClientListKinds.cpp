// The shared list window's kinds the client fills from its own state: the
// friends online (255/101), the medicine box's menu and contents (255/102,
// 255/103), the harbour's ship trade (255/105), the sect goods menu
// (255/106), the sect member prompt of the text dialog (255/107), the
// automatic reconnection warning (255/108) and the storage bag's menu
// (255/121). The handlers they install belong to the list window and the
// storage lists; this unit only lays the lists out.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/FileLog.h"
#include "core/TextUtils.h"
#include "net/TPayloadReader.h"
#include "session/Tqo_GameSet.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_Button.h"
#include "windows/storage/StorageLists.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/commands/Tqo_CommandForm.h"
#include "windows/lists/ListWindowKinds.h"
#include "windows/dialogs/TDru_TextInputForm.h"
#include "windows/dialogs/TDru_TextInputPop.h"
#include "world/items/ItemTable.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/role/Tqo_Role.h"

namespace client_list_kinds {

constexpr uint16_t kBlue = 0x001F, kGreen = 0x0540, kDark = 0x0841, kRed = 0xF800;
constexpr uint16_t kCyan = 0x07FF, kYellow = 0xFFE0, kWhite = 0xFFFF;

// The little menus on "cwugon1": the dialog at (290, 115), 274 x 184.
TDru_Form& BeginSmallMenu() { return list_window_kinds::Begin(290, 115, 274, 184, "cwugon1"); }

void AddLines(TDru_Form& d, std::initializer_list<const char*> lines) {
  for (const char* line : lines) d.AddLine(line);
}


// The sect member prompt: its records after a 16-bit value, 27 bytes each,
// a name short string (a length byte and 16 bytes) at their start.
constexpr size_t kMemberRecordsFrom = 2;
constexpr size_t kMemberRecordBytes = 27;
constexpr size_t kMemberNameBytes = 16;

// The question of each pending action code of the command panel, 1..4, and
// the panel's handler of the answer.
struct TMemberPrompt {
  const char* Question;
  void (Tqo_CommandForm::*Answer)(bool ok, const std::string& text);
};
constexpr TMemberPrompt kMemberPrompts[] = {
    {"请输入要警告门派人员的名字", &Tqo_CommandForm::SectWarnName},
    {"请输入要取消警告门派人员的名字", &Tqo_CommandForm::SectUnwarnName},
    {"请输入门派弟子的姓名", &Tqo_CommandForm::SectTitleName},
    {"请输入继位者的名字", &Tqo_CommandForm::SectSuccessorName},
};

// The ship trade's first line, "賣    船", is written in BIG5 in every
// language setting, as the harbour's menus write it.
const char kSellShipBig5[] = "\xBD\xE6    \xB2\xEE";

}  // namespace client_list_kinds

namespace list_window_kinds {

namespace ck = client_list_kinds;

void FillFriendsOnline(const std::string&) {
  TDru_Form& d = Begin(290, 85, 260, 350, "add010");
  d.Title = "线上好友";
  d.TitleColor = ck::kCyan;
  d.SubTitle = "姓名";
  d.SubTitleLeft = 64;
  d.SubTitleColor = ck::kYellow;
  d.LineColor = ck::kWhite;
  d.LineLeft = 15;
  if (GameSet)
    for (const std::string& name : GameSet->FriendNames) {
      const bool online = PlayerManager && PlayerManager->IndexOfName(name) >= 0;
      d.AddLine(PadRight(name, 16) + (online ? std::string(" ") + "上线中" : std::string()));
    }
  d.OnLineClick = [](int32_t line) { Dru_Form->PickWhisperTargetTrimmed(line); };
  d.ShowList(2);
}

void FillMedicineBoxMenu(const std::string&) {
  TDru_Form& d = ck::BeginSmallMenu();
  d.Title = "使用药箱";
  d.TitleColor = ck::kGreen;
  d.LineColor = ck::kBlue;
  d.LineLeft = 89;
  ck::AddLines(d, {"1.存放药材", "2.提领药材"});
  d.OnLineClick = OnMedicineBoxChoice;
  d.ShowList(1);
}

// The medicine box's 65 slots with an item, ordered by item id and then
// count (the order of their "%.5d%.5d" keys: both fit five digits).
void FillMedicineToTake(const std::string&) {
  TDru_Form& d = BeginGoodsList(280);
  if (Role) {
    std::vector<std::pair<uint16_t, uint16_t>> slots;
    for (const TExchangeEntry& e : Role->ExchangeList)
      if (e.ItemId != 0) slots.emplace_back(e.ItemId, e.Amount);
    std::sort(slots.begin(), slots.end());
    for (const auto& [item, count] : slots) {
      d.AddLine(PadRight(ItemRecord(item).Name(), 12) + "x " + std::to_string(count));
      d.Tags1.push_back(item);
    }
  }
  d.OnLineClick = [](int32_t line) { Dru_Form->TakeOneMedicine(line); };
  d.OnLineRightClick = [](int32_t line) { Dru_Form->AskMedicineCount(line); };
  d.OnLineHover = [](int32_t index) { Dru_Form->ShowMedicineInfo(index); };
  d.ShowList(2);
}

void FillShipTrade(const std::string&) {
  TDru_Form& d = ck::BeginSmallMenu();
  d.LineColor = ck::kBlue;
  ck::AddLines(d, {ck::kSellShipBig5, "买    船"});
  d.OnLineClick = [](int32_t line) { Dru_Form->OnShipTradeChoice(line); };
  d.ShowList(1);
  d.SetTextTop(67);
}

void FillSectGoodsMenu(const std::string&) {
  TDru_Form& d = ck::BeginSmallMenu();
  d.Title = "门派物品";
  d.TitleColor = ck::kDark;
  d.LineColor = ck::kBlue;
  ck::AddLines(d, {"1.存入门派物品", HasSectWarehouseRights() ? "2.提领门派物品" : "2.查看门派物品"});
  d.OnLineClick = OnSectGoodsChoice;
  d.ShowList(1);
}

// Fills the text dialog, not the list window: one dialog at a time, asked
// by the command panel's pending action code, which is spent here. A code
// with no question makes no dialog (an unanswerable prompt would hold the
// screen modal).
void FillSectMemberPrompt(const std::string& payload) {
  if (Dru_TextInputForm) return;
  const int32_t code = CommandForm ? CommandForm->PendingRequest : 0;
  if (code < 1 || code > static_cast<int32_t>(std::size(ck::kMemberPrompts))) {
    if (CommandForm) CommandForm->PendingRequest = 0;
    WriteErrorLog("sect member prompt dropped: pending action code " + std::to_string(code) + " asks nothing");
    return;
  }
  TDru_TextInputForm& ask =
      *CreateGlobalWindow(Dru_TextInputForm, "Dru_TextInputForm", false, TDru_TextInputForm::kOpenerFills);
  const ck::TMemberPrompt& prompt = ck::kMemberPrompts[code - 1];
  ask.AskText(
      prompt.Question,
      [answer = prompt.Answer](bool ok, const std::string& text) {
        if (CommandForm) (CommandForm->*answer)(ok, text);
      },
      CommandForm);
  const TPayloadReader r(payload);
  r.ForEachRecord(ck::kMemberRecordsFrom, ck::kMemberRecordBytes, [&ask](const TPayloadReader& record) {
    const size_t length = std::min<size_t>(record.Byte(0), ck::kMemberNameBytes);
    ask.AddSuggestion(record.Bytes(1, length));
  });
  if (ask.Pop) ask.Pop->SetItemCount(static_cast<int32_t>(ask.Suggestions.size()));
  CommandForm->PendingRequest = 0;
}

void FillReconnectWarning(const std::string&) {
  TDru_Form& d = Begin(285, 85, 295, 326, "cwugon2");
  d.Title = "！警告！";
  d.TitleColor = ck::kRed;
  d.LineColor = ck::kBlue;
  d.LineLeft = 30;
  d.HoverHighlight = false;
  ck::AddLines(d, {"1.自动连线将储存您的帐号及密", "  码，若因此发生任何问题，本", "  公司概不负责！",
                   "2.使用自动连线上线后角色发生", "  任何问题，本公司概不负责！", "3.只有系统断线时才会自动连线！",
                   "4.只有开采系技能才会自动连线！"});
  d.ShowList(1);
  d.SetLineHeight(25);
  d.CloseBox->SetVisible(false);
  d.OkButton->SetBounds(120, 280, d.OkButton->Width, d.OkButton->Height);
  d.OkButton->OnClick = [](Tqo_GrBasic*) { Dru_Form->CloseAutoConnectWarning(); };
  d.OkButton->SetVisible(true);
}

void FillStorageBagMenu(const std::string&) {
  TDru_Form& d = ck::BeginSmallMenu();
  d.Title = "百纳袋";
  d.TitleColor = ck::kGreen;
  d.LineColor = ck::kBlue;
  d.LineLeft = 89;
  ck::AddLines(d, {"1.存放物品", "2.取出物品"});
  d.OnLineClick = [](int32_t line) { Dru_Form->OnStorageBagChoice(line); };
  d.ShowList(1);
}

}  // namespace list_window_kinds
