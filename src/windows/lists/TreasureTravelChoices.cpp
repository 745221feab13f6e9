#include "windows/lists/TreasureTravelChoices.h"

#include <array>
#include <string>

#include "battle/model/TVH.h"
#include "core/NetCommon.h"
#include "core/ProgramRandom.h"
#include "net/Tqo_Commute.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "ui/StageWindows.h"
#include "ui/Tqo_MenuHandler.h"
#include "windows/lists/FeatureListWindow.h"
#include "windows/lists/ListChoiceSupport.h"
#include "windows/services/ServiceWindows.h"
#include "windows/dialogs/TDru_Form.h"
#include "windows/dialogs/Tqo_OKCancelForm.h"
#include "windows/character/Tux_FaceOffForm.h"
#include "world/role/RoleChoices.h"
#include "world/role/RoleRequests.h"
#include "world/role/ThirdTurnRules.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/role/Tqo_RoleAnswers.h"

namespace {

constexpr std::array<const char*, 6> kTreasureWords = {"任督丹", "生日祝福", "属性提升", "气血涌现", "浴火重生", "随机财富"};
constexpr std::array<const char*, 3> kRebirthTreasureWords = {"人物三转", "属性提升", "随机财富"};
constexpr std::array<const char*, 6> kPuppetGrades = {"一", "二", "三", "四", "五", "六"};
constexpr std::array<const char*, 4> kIslands = {"神龙岛", "侠客岛", "冰火岛", "桃花岛"};

constexpr int32_t kRememberedPlaces = 10;
constexpr int32_t kPuppetBattleBase = 12009;
constexpr int32_t kQuickStepStatus = 38;  // the lightness art's place
constexpr int16_t kQuickStepReady = 1305;  // the quick-step art
constexpr int32_t kQuickStepAction = 5;
constexpr int32_t kPlacesKind = 9;

struct TMapRange {
  int32_t Low, High;
};

// Maps where the scroll's remembered places cannot be gone to.
constexpr TMapRange kQuickStepRefused[] = {
    {2, 2}, {65, 65}, {67, 69}, {74, 74}, {87, 87}, {96, 98}, {101, 108}, {111, 112}, {117, 119}, {121, 121},
    {123, 130}, {141, 162}, {1206, 1206}, {1253, 1273}, {1326, 1326}, {1332, 1332}, {1344, 1346}, {1348, 1350},
    {1362, 1367}, {1405, 1408}, {1504, 1504}, {1512, 1512}, {1618, 1636}, {1802, 1802}, {1909, 1910}, {1921, 1925},
    {2106, 2107}, {2110, 2111}, {2206, 2206}, {2220, 2221}, {2223, 2244}, {2260, 2263}, {2403, 2403}, {2410, 2410},
    {2417, 2446}, {2450, 2450}, {2455, 2466}, {2481, 2493}, {2505, 2505}, {2508, 2508}, {2510, 2510}, {2701, 2701},
    {2836, 2838}, {2848, 2850}, {2871, 2874}, {2877, 2877}, {2886, 2886}, {3102, 3102}, {3207, 3214}, {3324, 3324},
    {3329, 3332}, {3347, 3356}, {3406, 3409}, {3504, 3505}, {3708, 3708}, {3812, 3812}, {4103, 4103}, {4110, 4110},
    {4115, 4116}, {4203, 4204}, {4301, 4301}, {4306, 4306}, {4309, 4309}, {4385, 4385}, {4388, 4388}, {4392, 4395},
    {4406, 4409}, {4505, 4505}, {4771, 4772}, {4801, 4801}, {4805, 4829}, {4912, 4912}, {5102, 5102}, {5104, 5105},
    {5202, 5206}, {5211, 5216}, {5305, 5306}, {5401, 5405}, {6117, 6120}, {6305, 6310}, {6401, 6401}, {6452, 6452},
    {6458, 6462}, {7110, 7110}, {7113, 7116}, {7120, 7120}, {8144, 8166}, {8169, 8175}, {8194, 8203}, {9116, 9121},
    {9140, 9141}, {9855, 9856}, {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230}, {10300, 10326},
    {10330, 10331}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648}, {11000, 11020}, {11200, 11399},
    {12000, 12200}, {17108, 17108},
};

std::string TreasureTravelChoicesBytes(uint8_t first, uint8_t second, uint8_t third) {
  return {static_cast<char>(first), static_cast<char>(second), static_cast<char>(third)};
}

void TreasureTravelChoicesAsk(int32_t tag, const std::string& question, TYesNoAnswer answer) {
  if (OKCancelForm) OKCancelForm->AskYesNo(tag, question, std::move(answer), Dru_Form);
}

// The word of a 1-based line in a fixed table, nullptr outside it.
template <size_t N>
const char* WordOf(const std::array<const char*, N>& words, int32_t line) {
  return line >= 1 && static_cast<size_t>(line) <= N ? words[static_cast<size_t>(line) - 1] : nullptr;
}

void ClearLineData() {
  if (Dru_Form) Dru_Form->LineData.clear();
}

// A line of a word table asks "确定选择「word」" + `ending`, tag line + 10.
template <size_t N>
void AskWordLine(const std::array<const char*, N>& words, int32_t line, const char* ending, TYesNoAnswer answer) {
  if (const char* word = WordOf(words, line))
    TreasureTravelChoicesAsk(line + 10, std::string("确定选择「") + word + "」" + ending, std::move(answer));
}

// The yes to such a question: [first second][line]; the line data goes.
template <size_t N>
void SendWordLine(const std::array<const char*, N>& words, int32_t tag, uint8_t first, uint8_t second) {
  const int32_t line = tag - 10;
  if (WordOf(words, line)) ChoiceSend(TreasureTravelChoicesBytes(first, second, static_cast<uint8_t>(line)));
  ClearLineData();
}

}  // namespace

// --- Treasures -------------------------------------------------------------------------

void TreasureChoice(int32_t line) { AskWordLine(kTreasureWords, line, "", TreasureConfirmed); }

void TreasureConfirmed(bool yes, int32_t tag) {
  if (yes) SendWordLine(kTreasureWords, tag, 0x9B, 0x38);
}

void RebirthTreasureChoice(int32_t line) {
  if (const char* word = WordOf(kRebirthTreasureWords, line))
    TreasureTravelChoicesAsk(line, std::string("确定选择「") + word + "」", RebirthTreasureConfirmed);
}

void RebirthTreasureConfirmed(bool yes, int32_t tag) {
  if (!yes) return;
  ClearLineData();
  if (tag == 2 || tag == 3) {
    ChoiceSend(TreasureTravelChoicesBytes(0x9B, 0x38, static_cast<uint8_t>(tag + 6)));
    return;
  }
  if (tag != 1 || !Role) return;
  if (!Role->MeridiansRefreshed) ChoiceNotice("尚未舒精活脉");
  else if (Role->ThirdRebirth) ChoiceNotice("选项不符,你已完成人物三转");
  else if (!IsThirdTurnReady()) ChoiceNotice("条件不足");
  else {
    ChoiceSend(TreasureTravelChoicesBytes(0x9B, 0x38, 0x07));
    // The flag first: it opens the third-turn figures. A window hidden by a
    // scene change is shown again.
    Role->ThirdRebirth = 1;
    if (!FaceOffForm) CreateGlobalWindow(FaceOffForm, "FaceOffForm", false);
    // The window starts from the own character's present portrait and figure.
    const Tqo_Man* own = OwnMan();
    FaceOffForm->ShowChoice(own ? own->PlayerLook() : 0, own ? own->PlayerBattleLook() : 0, 3);
  }
}

// --- Training puppets ---------------------------------------------------------------------

const char* PuppetGrade(int32_t grade) { return WordOf(kPuppetGrades, grade); }

void PuppetChoice(int32_t line) {
  if (line < 1) return;
  const char* grade = PuppetGrade(line);
  TreasureTravelChoicesAsk(line + 11, grade ? std::string("确定选择「") + grade + "级" + "练功木偶" + "」" : std::string(), PuppetConfirmed);
}

void PuppetConfirmed(bool yes, int32_t tag) {
  if (!yes || !Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (tag >= 12 && tag <= 17 && d.UserValue1 != -1) {
    if (Role) Role->UseBagItem(3, d.UserValue1, 0);
    if (MsgSender)
      SendFightRequest(0, 1, 1, 0, 3, 0, 0, tag + kPuppetBattleBase, ProgramRandom(99999), 0, 0,
                       OwnRoleId());
    d.UserValue1 = 0;
  }
  d.LineData.clear();
}

// --- The quick-step scroll and its remembered places ---------------------------------------

bool QuickStepRefusedMap(int32_t map) {
  for (const TMapRange& r : kQuickStepRefused)
    if (map >= r.Low && map <= r.High) return true;
  return false;
}

void QuickStepChoice(int32_t line) {
  if (line == 1) {
    if (MsgSender) MsgSender->SendUseInnerPower(5, 0);
    return;
  }
  if ((line != 2 && line != 3) || !Role || !SceneCtrl || !Dru_Form) return;
  if (Role->StatusValue(kQuickStepStatus) != kQuickStepReady || SceneCtrl->MapForbidsAction(kQuickStepAction)) return;
  if (line == 3 && QuickStepRefusedMap(SceneCtrl->MapNumber)) {
    ChoiceNotice("此场景无法使用此物品");
    return;
  }
  // The places list reads one mode byte (the pick: 2 remember, 3 go), then
  // the places the scroll was opened with.
  const std::string* places = TDru_Form::LineEntry(Dru_Form->LineData, 1);
  FillFeatureListWindow(0, kPlacesKind, std::string(1, static_cast<char>(line)) + (places ? *places : std::string()));
}

void RememberPlaceChoice(int32_t line) {
  if (line < 1 || line > kRememberedPlaces) return;
  if (CanRememberPlace(SceneCtrl ? SceneCtrl->MapNumber : 0)) TreasureTravelChoicesAsk(line, "您想记忆这个地点吗？", RememberPlaceConfirmed);
  else ChoiceNotice("无法记忆这个地点");
}

void RememberPlaceConfirmed(bool yes, int32_t tag) {
  if (!yes || tag < 1 || tag > kRememberedPlaces) return;
  ChoiceSend(TreasureTravelChoicesBytes(0x99, 0x1F, static_cast<uint8_t>(tag)));
}

void GoToPlaceChoice(int32_t line) {
  if (line < 1 || line > kRememberedPlaces) return;
  RoleChoices.ChosenRememberedPlace = line;
  ChoiceSend(TreasureTravelChoicesBytes(0x99, 0x20, static_cast<uint8_t>(line)));
}

// --- Expulsion ------------------------------------------------------------------------------

void ExpelMemberChoice(int32_t line) {
  if (!Dru_Form) return;
  const std::string* name = TDru_Form::LineEntry(Dru_Form->LineData, line);
  if (!name || (Role && *name == Role->Name())) return;
  TreasureTravelChoicesAsk(line, "确定要开除「" + *name + "」", ExpelMemberConfirmed);
}

void ExpelMemberConfirmed(bool yes, int32_t tag) {
  if (!Dru_Form) return;
  TDru_Form& d = *Dru_Form;
  if (yes) {
    if (const std::string* name = TDru_Form::LineEntry(d.LineData, tag)) {
      RoleChoices.LastTargetName = *name;
      if (MsgSender) MsgSender->SendOrgExpel(0, *name);
      d.RemoveLine(tag - 1);
    }
  }
  // The list goes on taking the clicks; a closed list takes none.
  if (d.Shown && MenuHandler) MenuHandler->SetModal(true, &d);
}

// --- The poke prize and the islands ---------------------------------------------------------

void PokePrizeChoice(int32_t line) {
  if (!Dru_Form) return;
  if (const std::string* prize = TDru_Form::LineEntry(Dru_Form->LineData, line))
    TreasureTravelChoicesAsk(line + 10, "确定选择「" + *prize + "」？", PokePrizeConfirmed);
}

void PokePrizeConfirmed(bool yes, int32_t tag) {
  if (!yes || !Dru_Form) return;
  if (const int32_t* item = TDru_Form::LineEntry(Dru_Form->Tags1, tag - 10))
    ChoiceSend(std::string("\x31\x45", 2) + Int16ToBytes(static_cast<uint32_t>(*item)));
  ClearLineData();
}

const char* IslandName(int32_t line) {
  const char* island = WordOf(kIslands, line);
  return island ? island : "";
}

void IslandChoice(int32_t line) { AskWordLine(kIslands, line, "？", IslandConfirmed); }

void IslandConfirmed(bool yes, int32_t tag) {
  if (yes) SendWordLine(kIslands, tag, 0x31, 0x48);
}
