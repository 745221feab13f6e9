#include "world/CommandTables.h"

#include <array>
#include <span>

namespace {

constexpr const char* kChatNames[] = {"千里传音", "传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈",
                                      "拒听名单", "设定好友名单", "查看线上好友", "切换频道", "设定切换频道", "天外飞仙"};
constexpr const char* kActionNames[] = {
    "PK战斗",   "评估",     "求救",     "叫战",           "切磋",     "多方参战",         "参战",     "观战",
    "组织队伍", "招募队员", "逐出队伍", "脱离队伍",       "解散队伍", "威吓",             "捉拿公敌", "乞讨",
    "小队康乐活动之一",     "Q宝状态",  "Q宝交易",        "佣兵属性", "化缘",             "娱乐场",   "拒收名单",
    "恩爱",     "雇用脚夫(仆人)",       "取消雇用脚夫(仆人)", "雇用书僮", "取消雇用书僮", "镶嵌",     "家的状态",
    "缴房屋税"};
constexpr const char* kCultivationNames[] = {"修炼内力1",   "练习武功",   "设定内力成数",         "施展内功",
                                             "建立默契",    "取消默契",   "培养感情",             "制作生死符或寒冰生死符",
                                             "解生死符或寒冰生死符", "制作玄冰生死符", "解玄冰生死符", "自宫",
                                             "收徒须知",    "",           "拜师须知",             "",
                                             "",            "自创门派"};
constexpr const char* kExpressionNames[] = {"生气", "脸红", "大家再见", "掌声鼓励", "哭天喊地", "昏倒", "安安",
                                            "欢天喜地", "照过来", "不怀好意", "踹一脚", "征求男友", "征求女友", "猪头",
                                            "嘟嘴", "想吐", "非常痛苦", "害羞", "叹气", "偷笑", "伤心啜泣",
                                            "含情脉脉", "哈哈大笑", "耍狠", "想睡觉", "恭喜"};
constexpr const char* kOrganisationNames[] = {
    "推举帮主", "创立组织", "订立组织规定", "让位给其他人", "宣战", "求援", "谈和", "缔结同盟", "解除同盟", "指定位阶",
    "提钱", "寄信给全组织人员", "赠与封号", "招收帮众", "开除帮众", "捐钱", "脱离组织", "罢免现任帮主", "取消罢免帮主",
    "查看组织上线人员", "查询组织所有名单", "查看组织干部", "组织情报", "捐献物资", "总坛布置", "查询总坛物品",
    "组织合并", "组织解散", "设定收购金额"};
constexpr const char* kSystemNames[] = {"背叛师门", "更改外号", "拍卖", "删除角色", "安全交易", "授权捡取尸体物品",
                                        "新手说明", "", "", "寄喜帖", "查询死亡公告", "查询拍卖物品", "寄信给客服中心",
                                        "音乐选单", "商城交易", "娱乐币兑换", "每日登入好礼", "兑换选单", "贴心提醒",
                                        "积分兑奖", "简/繁转换", "光影信息", "系统背包", "内挂", "丹药时效显示"};

constexpr const char* kChatPictures[] = {"btn003", "btn004", "btn005", "btn006", "btn007", "btn008", "btn151",
                                         "btn121", "btn127", "btn128", "btn147", "btn148", "btn010"};
constexpr const char* kActionPictures[] = {"btn015", "btn016", "btn017", "btn019", "btn026", "btn139", "btn028", "btn131",
                                           "btn021", "btn022", "btn023", "btn024", "btn025", "btn027", "btn138", "btn142",
                                           "btn137", "btn158", "btn157", "btn146", "btn159", "btn169", "btn121", "btn179",
                                           "btn185", "btn186", "btn191", "btn192", "btn187", "btn161", "btn162"};
constexpr const char* kCultivationPictures[] = {"btn030", "btn031", "btn032", "btn033", "btn133", "btn134",
                                                "btn135", "btn155", "btn156", "btn155", "btn156", "btn166",
                                                "btn194", "",       "btn195", "",       "",       "btn196"};
constexpr const char* kExpressionPictures[] = {"btn040", "btn041", "btn042", "btn043", "btn044", "btn045", "btn046",
                                               "btn047", "btn048", "btn049", "btn050", "btn051", "btn052", "btn053",
                                               "btn054", "btn055", "btn056", "btn057", "btn058", "btn059", "btn060",
                                               "btn061", "btn062", "btn063", "btn064", "btn164"};
constexpr const char* kOrganisationPictures[] = {"btn068", "btn069", "btn070", "btn071", "btn072", "btn141", "btn073",
                                                 "btn074", "btn075", "btn076", "btn077", "btn126", "btn081", "btn082",
                                                 "btn083", "btn084", "btn085", "btn086", "btn087", "btn088", "btnN153",
                                                 "btn089", "btn143", "btn145", "btn144", "btn149", "btnN154", "btnN152",
                                                 "ptbm"};
constexpr const char* kSystemPictures[] = {"btn067", "btn090", "btn091", "btn092", "btn114",  "btn110", "btn112",
                                           "",       "",       "btn140", "btn168", "btn079",  "btn178", "btn184",
                                           "kbtn001", "ExBonus", "btn145", "outfort", "btn190", "btn193", "move457",
                                           "btn167", "btn145", "btn122", "btn167"};

static_assert(std::size(kChatNames) == std::size(kChatPictures));
static_assert(std::size(kActionNames) == std::size(kActionPictures));
static_assert(std::size(kCultivationNames) == std::size(kCultivationPictures));
static_assert(std::size(kExpressionNames) == std::size(kExpressionPictures));
static_assert(std::size(kOrganisationNames) == std::size(kOrganisationPictures));
static_assert(std::size(kSystemNames) == std::size(kSystemPictures));

struct TTab {
  std::span<const char* const> Names;
  std::span<const char* const> Pictures;
};

constexpr std::array<TTab, 6> kTabs = {{{kChatNames, kChatPictures},
                                        {kActionNames, kActionPictures},
                                        {kCultivationNames, kCultivationPictures},
                                        {kExpressionNames, kExpressionPictures},
                                        {kOrganisationNames, kOrganisationPictures},
                                        {kSystemNames, kSystemPictures}}};

const TTab* TabOf(int32_t tab) { return tab >= 1 && tab <= 6 ? &kTabs[static_cast<size_t>(tab - 1)] : nullptr; }

std::string_view CommandTablesAt(std::span<const char* const> table, int32_t position) {
  return position >= 0 && static_cast<size_t>(position) < table.size() ? table[static_cast<size_t>(position)] : "";
}

}  // namespace

std::string_view CommandName(int32_t tab, int32_t position) {
  const TTab* t = TabOf(tab);
  return t ? CommandTablesAt(t->Names, position) : std::string_view();
}

std::string_view CommandPictureName(int32_t tab, int32_t position) {
  const TTab* t = TabOf(tab);
  return t ? CommandTablesAt(t->Pictures, position) : std::string_view();
}

int32_t CommandPositions(int32_t tab) {
  const TTab* t = TabOf(tab);
  return t ? static_cast<int32_t>(t->Names.size()) : 0;
}

namespace {

constexpr int32_t kEmptyPosition = -1;
constexpr int32_t kActionTable[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                    16, 17, 18, 19, 20, 24, 25, 27, 33, 34, 36, 37, 35, 22, 23};
constexpr int32_t kCultivationTable[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, kEmptyPosition, 14,
                                         kEmptyPosition, kEmptyPosition, 17};
constexpr int32_t kSystemTable[] = {0,  1,  2,  3,  4,  5,  6,  kEmptyPosition, kEmptyPosition, 14, 16, 17, 19,
                                    20, 23, 22, 30, 29, 32, 21, 33, 34,             35,             36, 37};
static_assert(std::size(kActionTable) == std::size(kActionNames));
static_assert(std::size(kCultivationTable) == std::size(kCultivationNames));
static_assert(std::size(kSystemTable) == std::size(kSystemNames));

constexpr int32_t kSystemGroup = 8;
constexpr int32_t kSystemTab = 6;

}  // namespace

int32_t GroupOfTab(int32_t tab) {
  if (tab == kSystemTab) return kSystemGroup;
  return tab >= 1 && tab < kSystemTab ? tab : 0;
}

int32_t ButtonCodeAt(int32_t tab, int32_t position) {
  if (position < 0 || position >= CommandPositions(tab) || CommandPictureName(tab, position).empty()) return -1;
  if (tab == 3 && (position == 10 || position == 11)) return 3020 + (position - 10);
  return GroupOfTab(tab) * 1000 + position;
}

int32_t CommandNumberOf(int32_t code) {
  if (code < 0) return -1;
  const int32_t group = code / 1000;
  const int32_t position = code % 1000;
  std::span<const int32_t> table;
  switch (group) {
    case 2: table = kActionTable; break;
    case 3: table = kCultivationTable; break;
    case kSystemGroup: table = kSystemTable; break;
    default: return code;
  }
  if (static_cast<size_t>(position) >= table.size()) return -1;
  const int32_t number = table[static_cast<size_t>(position)];
  return number == kEmptyPosition ? -1 : group * 1000 + number;
}
