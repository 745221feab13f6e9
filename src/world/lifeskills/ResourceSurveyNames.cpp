#include "world/lifeskills/ResourceSurveyNames.h"

namespace resource_survey_names {

constexpr TResourceSurveyNames kLumberingSun = {{
    "日杨木", "垂日木", "埠日木", "噬日硬木", "三出□日木", "白日木",
    "勾边黑日木", "藏日木", "日桐木", "九节日木", "纯白日木", "盖日榉木",
    "悬日无花木", "无日火刺木", "黄花岁日木", "日澈榆木", "揽日桔木", "接日斑点瑰木",
    "红日桧木", "日果变叶木", "洋日槐木", "刺日木", "盘日樟木", "皱叶日杉木",
    "包花□日木", "破日岑木", "虚日□木", "环日□木", "狩荚莠日柏木", "乌日铁木"
}};

constexpr TResourceSurveyNames kLumberingMoon = {{
    "月杨木", "垂月木", "埠月木", "噬月硬木", "三出□月木", "白月木",
    "勾边黑月木", "藏月木", "月桐木", "九节月木", "纯白月木", "盖月榉木",
    "悬月无花木", "无月火刺木", "黄花岁月木", "月澈榆木", "揽月桔木", "接月斑点瑰木",
    "红月桧木", "月果变叶木", "洋月槐木", "刺月木", "盘月樟木", "皱叶月杉木",
    "包花□月木", "破月岑木", "虚月□木", "环月□木", "狩荚莠月柏木", "乌月铁木"
}};

constexpr TResourceSurveyNames kLumberingStar = {{
    "星杨木", "垂星木", "埠星木", "噬星硬木", "三出□星木", "白星木",
    "勾边黑星木", "藏星木", "星桐木", "九节星木", "纯白星木", "盖星榉木",
    "悬星无花木", "无星火刺木", "黄花岁星木", "星澈榆木", "揽星桔木", "接星斑点瑰木",
    "红星桧木", "星果变叶木", "洋星槐木", "刺星木", "盘星樟木", "皱叶星杉木",
    "包花□星木", "破星岑木", "虚星□木", "环星□木", "狩荚莠星柏木", "乌星铁木"
}};

constexpr TResourceSurveyNames kMiningSun = {{
    "日烁石", "日耀石", "日辉石", "日影石", "日彩石", "日夕石",
    "日雨石", "日云石", "日露石", "日雾石", "日冰石", "日霜石",
    "日雪石", "日电石", "日雷石", "珀日石", "□日石", "□日石",
    "瑜日石", "瑶日石", "玑日石", "璃日石", "璀日石", "璨日石",
    "璐日石", "璞日石", "珞日石", "璇日石", "玲日石", "珑日石"
}};

constexpr TResourceSurveyNames kMiningMoon = {{
    "月烁石", "月耀石", "月辉石", "月影石", "月彩石", "月夕石",
    "月雨石", "月云石", "月露石", "月雾石", "月冰石", "月霜石",
    "月雪石", "月电石", "月雷石", "珀月石", "□月石", "□月石",
    "瑜月石", "瑶月石", "玑月石", "璃月石", "璀月石", "璨月石",
    "璐月石", "璞月石", "珞月石", "璇月石", "玲月石", "珑月石"
}};

constexpr TResourceSurveyNames kMiningStar = {{
    "星烁石", "星耀石", "星辉石", "星影石", "星彩石", "星夕石",
    "星雨石", "星云石", "星露石", "星雾石", "星冰石", "星霜石",
    "星雪石", "星电石", "星雷石", "珀星石", "□星石", "□星石",
    "瑜星石", "瑶星石", "玑星石", "璃星石", "璀星石", "璨星石",
    "璐星石", "璞星石", "珞星石", "璇星石", "玲星石", "珑星石"
}};

constexpr TResourceSurveyNames kFarmingSun = {{
    "拨日草种子", "阳日草种子", "麝日香花种子", "阳紫蕨种子", "阳桐树种子", "烈日芙蓉种子",
    "日果茴香种子", "火□桂草种子", "艳日蕨种子", "缺日海棠种子", "百日揽仁种子", "日苋草种子",
    "红日地茯苓种子", "吊阳树种子", "红日羊蹄甲种子", "午日花种子", "归日杨柳种子", "三叶潮日竹荚种子",
    "乌日草种子", "烘日荆棘种子", "拜日草种子", "绝日藤种子", "枯日刺桐种子", "日见毛柿种子",
    "红日火种子", "噬日决明子种子", "千年日杨树种子", "中日榄仁种子", "盗日草种子", "捣阳山毛榉种子"
}};

constexpr TResourceSurveyNames kFarmingMoon = {{
    "拨月草种子", "阴月树种子", "麝月香花种子", "月紫蕨种子", "月桐树种子", "琴月芙蓉种子",
    "月果茴香种子", "月芽桂草种子", "月型蕨种子", "缺月海棠种子", "六月雪种子", "月苋草种子",
    "冷月地茯苓种子", "勾月树种子", "青月羊蹄甲种子", "白月花种子", "归月杨柳种子", "伞叶潮月竹荚种子",
    "鬼月草种子", "吞月荆棘种子", "圆月草种子", "绝月藤种子", "冷月刺桐种子", "月见毛柿种子",
    "含月杜仲种子", "噬月决明子种子", "千年月杨树种子", "疾月榄仁种子", "断月草种子", "映月山毛榉种子"
}};

constexpr TResourceSurveyNames kFarmingStar = {{
    "拨星草种子", "灿星花种子", "麝星香花种子", "星紫荆种子", "星桐树种子", "□星芙蓉种子",
    "星果茴香种子", "星芒桂草种子", "流星蕨种子", "缺星海棠种子", "繁星武竹种子", "星苋草种子",
    "坠星地茯苓种子", "魁星树种子", "星黄羊蹄甲种子", "淡星花种子", "归星杨柳种子", "圆叶潮星竹荚种子",
    "圣星草种子", "吸星荆棘种子", "七星草种子", "绝星藤种子", "星落刺桐种子", "星见毛柿种子",
    "星铁苋种子", "噬星决明子种子", "千年星杨树种子", "缓星榄仁种子", "抽星草种子", "星枝山毛榉种子"
}};

constexpr TResourceSurveyNames kFishingNames = {{
    "巨鳞甲鱼", "虎斑曳尾雕", "勾尾刺□", "短吻食人鱼", "细骨鳕鱼", "彩面鲶鱼",
    "钳嘴鱼", "披甲旗鱼", "七星电鳗", "泪斑吴郭鱼", "刺皮海马", "八脚鱼",
    "咸水河豚", "虎爪蟹", "棱星牡蛎", "毒鳌龙虾", "长尾硬皮鲨", "扇叶螺",
    "刀鳍鲽鱼", "食虎鲨", "红星狮子鱼", "红眼细尾鳟", "钜鹊蚵", "吻刺背海马",
    "石头鱼", "叩头梭鱼石", "牛角螯蟹", "散樱海星", "坚嘴马林鱼", "褐腹鲭鱼"
}};

constexpr int32_t kLumbering = 1, kMining = 6, kFarming = 9, kFishing = 10;

constexpr const TResourceSurveyNames* kLumberingLists[] = {&kLumberingSun, &kLumberingMoon, &kLumberingStar};
constexpr const TResourceSurveyNames* kMiningLists[] = {&kMiningSun, &kMiningMoon, &kMiningStar};
constexpr const TResourceSurveyNames* kFarmingLists[] = {&kFarmingSun, &kFarmingMoon, &kFarmingStar};

}  // namespace resource_survey_names

const TResourceSurveyNames* ResourceSurveyNames(int32_t kind, int32_t grade) {
  namespace names = resource_survey_names;
  if (kind == names::kFishing) return &names::kFishingNames;
  if (grade < 1 || grade > 3) return nullptr;
  const size_t at = static_cast<size_t>(grade - 1);
  switch (kind) {
    case names::kLumbering: return names::kLumberingLists[at];
    case names::kMining: return names::kMiningLists[at];
    case names::kFarming: return names::kFarmingLists[at];
    default: return nullptr;
  }
}
