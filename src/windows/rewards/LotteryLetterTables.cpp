#include "windows/rewards/LotteryLetterTables.h"

namespace lottery_letters {

namespace {

const char* const kLetters[kLetterCount] = {"飞", "雪", "连", "天", "射", "白", "鹿", "笑", "书", "神", "侠",
                                            "倚", "碧", "鸳", "刀", "剑", "爪", "枪", "鞭", "杖", "隐", "千"};

const char* const kRunRule = "收集任意连续顺序五个字，例：「飞雪连天射」、「倚碧鸳飞雪」";
const char* const kFourLetterRule = "收集「白」、「鹿」、「碧」、「鸳」四个字各一个";

struct TPrize {
  const char* Name;
  const char* Rule;
};

const TPrize kPrizes[kPrizeCount] = {
    {"《易筋洗髓丹》", "收集乐透字14种各一个加不限顺序、种类(可重复)六个字"},
    {"《脱胎换骨丹》", "收集乐透字14种各一个"},
    {"《负重袋》", kFourLetterRule},
    {"《黄金工具组》", kFourLetterRule},
    {"《头极明符x5》", "收集「飞」、「雪」、「连」、「天」、「射」、「白」、「鹿」七个字各一个"},
    {"《腊八粥x3》", "收集「笑」、「书」、「神」、「侠」、「倚」、「碧」、「鸳」七个字各一个"},
    {"《生生造化丹x3》", "收集「天」字六个，或「天」字三个加任意三个字(可重复)"},
    {"《典藏百宝卷》", kRunRule},
    {"《大狂暴丹x3》", kRunRule},
    {"《九门诀x5》", "收集不同种类，不限顺序四个字，例：「雪白神鸳」"},
    {"《乾坤诀x5》", "收集不限顺序、种类(可重复)四个字"},
    {"《游龙刀》", "收集一个「刀」字"},
    {"《游龙剑》", "收集一个「剑」字"},
    {"《游龙爪》", "收集一个「爪」字"},
    {"《游龙枪》", "收集一个「枪」字"},
    {"《游龙鞭》", "收集一个「鞭」字"},
    {"《游龙杖》", "收集一个「杖」字"},
    {"《隐身丹》", "收集一个「隐」字"},
    {"《千里定位仪》", "收集一个「千」字"},
};

const char* const kTools[kToolCount] = {"黄金钓竿", "黄金十字镐", "黄金斧头", "黄金锄头", "黄金锅子", "黄金梭子"};

}  // namespace

const char* Letter(int number) { return number >= 1 && number <= kLetterCount ? kLetters[number - 1] : nullptr; }

int LetterNumber(const std::string& text) {
  for (int n = 1; n <= kLetterCount; ++n)
    if (text == kLetters[n - 1]) return n;
  return 0;
}

const char* PrizeName(int prize) { return prize >= 0 && prize < kPrizeCount ? kPrizes[prize].Name : nullptr; }
const char* PrizeRule(int prize) { return prize >= 0 && prize < kPrizeCount ? kPrizes[prize].Rule : nullptr; }
const char* ToolName(int tool) { return tool >= 0 && tool < kToolCount ? kTools[tool] : nullptr; }

}  // namespace lottery_letters
