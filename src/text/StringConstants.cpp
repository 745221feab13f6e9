#include "text/StringConstants.h"

const TextArray<32> FactionNames = {
    "少林派", "武当派", "峨嵋派", "逍遥派", "昆仑派", "华山派", "衡山派", "嵩山派",
    "泰山派", "恒山派", "崆峒派", "桃花岛", "明教", "全真教", "青城派", "古墓派",
    "丐帮", kFirstClanName, "白驼山", kSecondClanName, "日月神教", "红花会", "血刀门", "星宿派",
    "大轮寺", "雪山派", "灵鹫宫", "神龙教", "天地会", "朝廷", "五毒教", "江湖武学"};

const TextArray<16> SectRankingNames = {
    "少 林 派", "武 当 派", "峨 嵋 派", "华 山 派", "恒 山 派", "全 真 教", "古 墓 派", "血 刀 门",
    "星 宿 派", "灵 鹫 宫", "丐    帮", "桃 花 岛", "明    教", kFirstClanName, "昆仑", "逍遥派"};

const TextArray<8> ChatChannelNames = {"千里传音", "传音入密", "轻声细语", "门派交谈",
                                       "组织交谈", "队伍交谈", "好友交谈", "客服中心"};

const TextArray<12> EarthlyBranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                          "午", "未", "申", "酉", "戌", "亥"};

const TextArray<10> NumeralTexts = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

const TextArray<22> PunctuationTexts = {"，", "。", "！", "：", "；", "X", "？", "＃",
                                        "％", "＆", "＊", "※", "《", "》", "『", "』",
                                        "【", "】", "＜", "＞", "←", "≥"};

const TextArray<11> WorkSkillNames = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                      "打铁", "铸剑", "农夫", "捕鱼", "厨师"};

const TextArray<11> WorkSkillNamesSmelting = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                              "炼铁", "铸剑", "农夫", "捕鱼", "厨师"};

const TextArray<13> RoleWorkSkillNames = {"伐木", "工匠", "织布", "裁缝", "猎人", "采矿", "炼铁",
                                          "铸剑", "农夫", "捕鱼", "厨师", "载重", "出游"};

const TextArray<15> BasicSkillNames = {"基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法",
                                       "基本内功", "基本刺术", "基本身法", "基本毒术", "基本医术",
                                       "基本阵法", "搏击格斗", "闪躲纵跃", "拆招卸力", "基本暗器"};

const TextArray<26> SkillAndStatNames = {
    "基本刀法", "基本枪法", "基本剑法", "基本鞭法", "基本棍法", "基本内功", "基本刺术",
    "基本身法", "基本毒术", "基本医术", "基本阵法", "搏击格斗", "闪躲踪跃", "拆招卸力",
    "基本暗器", "读书识字", "臂力",     "胆识",     "悟性",     "福缘",     "定力",
    "机敏",     "根骨",     "名声",     "江湖历练", "实战经验"};

const TextArray<10> RankTitleNames = {"新手", "初学者", "见习生", "学徒", "好手",
                                      "高手", "专家",   "名人",   "大师", "宗师"};

const TextArray<5> TimeUnitNames = {"天", "小时", "分", "秒", "无"};

const TextArray<28> StatusEffectNames = {
    "",       "醉",     "内伤",   "麻痹",       "走火入魔",   "中毒",     "封穴",
    "气血失调", "流血",   "昏迷",   "混乱",       "玉蜂毒",     "生死符",   "毒量",
    "毒等级", "无力",   "赤炼毒", "豹胎易筋丸", "七心海棠毒", "寒冰毒",   "情花毒",
    "冻伤",   "烧伤",   "重创",   "呕血",       "血流不止",   "毒气攻心", "寒毒"};

const TextArray<16> VillageNames = {"百花村", "雁阳村",   "绿柳村", "剑芫村",   "怀湘村", "天禄村",
                                    "梅村",   "欣合村",   "大理镇", "京城小镇", "西夏镇", "扬州小镇",
                                    "沁扬村", "码头",     "青郎村", "莞香镇"};

const TextArray<9> CaveNames = {"蝙蝠洞", "无名山洞", "古墓", "冰火洞", "龙门石窟", "水帘洞", "万蛇窟", "灵狐洞", "雪山冰窟"};

const TextArray<8> ShipKindNames = {"小艇", "快艇", "虎级战船", "龙级战船", "樓船", "铁甲大战船", "幽灵快艇", "爆炸船"};

const TextArray<26> UpperLetterTexts = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                        "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                        "S", "T", "U", "V", "W", "X", "Y", "Z"};

const char* UpperLetterText(char lower) {
  return lower >= 'a' && lower <= 'z' ? UpperLetterTexts[static_cast<size_t>(lower - 'a')] : "";
}
