#include "windows/chat/NpcTalkTables.h"

#include <array>

#include "scene/TZil_EventPack.h"

namespace npc_talk_tables {

namespace {

const std::array<const char*, kEncounterRows> kScenes = {
    "有位大胡子路人以不友善的眼神瞟你。",
    "似乎有东西凌空朝你射来。",
    "走路突然踢到一个空酒瓶。",
    "路边有个怪异小土堆。",
    "路旁有根破损的铁杖。",
    "有只被泥沙覆盖的破鞋。",
    "有影子掠过。",
    "有人骑著一匹雪白的骏马跑过。",
    "水边有个大木箱浮浮沉沉。",
    "远方的石头上有个闪闪发亮的东西。",
    "芦苇丛里有一根芦苇怎么看就是不对劲。",
};

const std::array<const char*, kEncounterRows * kEncounterChoices> kReactions = {
    // 1: the bearded passer-by
    "走过去质问他要做什么。", "以更凶狠的眼神瞟回去。", "给他一个友善的微笑。", "莫名其妙的人真多，懒得理他。",
    // 2: something flying at you
    "伸手去接。", "侧身闪开。", "拔出兵器挡下。", "站著不动，看看是什么。",
    // 3: the empty wine bottle
    "捡起来闻一闻。", "一脚把它踢进草丛。", "四处看看是谁丢的。", "不理它继续赶路。",
    // 4: the odd mound of earth
    "蹲下来挖挖看。", "用脚踩平它。", "绕路而行。", "在旁边做个记号。",
    // 5: the broken iron staff
    "捡起来仔细端详。", "试著把它扳直。", "把它插回路旁。", "不过是根废铁，走开。",
    // 6: the muddy old shoe
    "拍掉泥沙看看。", "捏著鼻子把它丢远。", "看看附近有没有另一只。", "当作没看见。",
    // 7: a shadow flitting past
    "施展轻功追上去。", "大喝一声：「什么人？」", "握紧兵器戒备。", "揉揉眼睛，大概是看错了。",
    // 8: the rider on the white horse
    "追上去看看是谁。", "向骑者挥手招呼。", "赞叹一声好马。", "被扬起的尘土呛得直咳嗽。",
    // 9: the floating wooden chest
    "跳下水把箱子拖上岸。", "找根树枝把它勾过来。", "朝箱子丢颗石头。", "怕有机关，还是别碰为妙。",
    // 10: something glinting on a far rock
    "走过去瞧个究竟。", "捡颗石子把它打下来。", "眯著眼睛远远观望。", "大概是块碎瓷片，不去管它。",
    // 11: the suspicious reed
    "拔起那根芦苇。", "朝芦苇丛喊话。", "拿兵器拨开芦苇丛。", "装作没发现，悄悄离开。",
};

const std::array<const char*, kEncounterRows * kEncounterChoices> kOutcomes = {
    // 1
    "路人不语，递来一面令牌。", "跟路人一言不合打起架来。", "两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)",
    "路人也回你一个微笑，还朝你眨了眨眼。(什么事都没发生)",
    // 2
    "原来是一枚飞来的铜钱，你顺手收下了。", "一支流矢擦身而过，好险！", "叮的一声，一颗石子被你挡落。(什么事都没发生)",
    "原来只是一片落叶。(什么事都没发生)",
    // 3
    "瓶底还剩几滴好酒，香气扑鼻。", "酒瓶滚进草丛，惊起一只野兔。", "四下无人，不知是谁丢的。(什么事都没发生)",
    "你继续赶路。(什么事都没发生)",
    // 4
    "土堆里埋著几两碎银。", "土堆里钻出一窝蚂蚁，咬得你直跳脚。", "你绕过土堆。(什么事都没发生)",
    "你做了记号，日后或许还会回来。(什么事都没发生)",
    // 5
    "铁杖上刻著几行模糊的口诀。", "铁杖啪的一声断成两截。", "铁杖立在路旁，像在指路。(什么事都没发生)",
    "你走开了。(什么事都没发生)",
    // 6
    "鞋里藏著一张揉皱的纸条。", "破鞋飞进了路边的水沟。", "附近找不到另一只。(什么事都没发生)",
    "你当作没看见。(什么事都没发生)",
    // 7
    "影子留下一个小包袱就不见了。", "树上传来一阵冷笑，随即没了声息。", "四周一片寂静。(什么事都没发生)",
    "原来是只飞过的老鹰。(什么事都没发生)",
    // 8
    "骑者回头丢给你一样东西。", "骏马受惊，骑者大怒，拔刀向你冲来！", "骑者点头致意，绝尘而去。(什么事都没发生)",
    "尘土散去，人马早已不见踪影。(什么事都没发生)",
    // 9
    "箱子里有几件还能用的物品。", "箱子一翻，溅了你一身水。", "石头落水，箱子漂远了。(什么事都没发生)",
    "箱子顺著水流漂走了。(什么事都没发生)",
    // 10
    "原来是一块闪亮的矿石。", "石子落下，惊动了石后的一条大蛇。", "亮光一闪就不见了。(什么事都没发生)",
    "你继续赶路。(什么事都没发生)",
    // 11
    "芦苇竟是一根中空的吹管，里面藏著一张藏宝图的残片。", "芦苇丛里跳出一个蒙面人！", "拨开一看，只有几只青蛙。(什么事都没发生)",
    "你悄悄离开了。(什么事都没发生)",
};

struct TStoryKind {
  int32_t Lines;
  int32_t PopupKind;
  int32_t Stage;
  std::array<uint16_t, kStoryPages> Speakers;
  std::vector<const char*> Texts;  // empty for the event-pack kinds
};

constexpr uint16_t kNo = kNoSpeaker;
// The speakers of the stories: the stage hosts of the contest (from the
// NPC table) and 0, the own character.
constexpr uint16_t kHostA = 58098, kHostB = 58120;
constexpr uint16_t kElderA = 56963, kElderB = 56964, kElderC = 56965, kElderD = 56966;

const std::array<TStoryKind, kLastStoryKind - kFirstStoryKind + 1> kStories = {{
    // 17
    {5, 3, 1, {kHostA, kHostB, 0, kHostA, 0, kNo, kNo, kNo, kNo, kNo, kNo},
     {"英雄大会第一关，考的是胆识。", "听说这一关的考题连老江湖都皱眉头。", "晚辈愿意一试。",
      "好！接下来的问题，你可要想清楚再回答。", "请前辈出题。"}},
    // 18
    {7, 4, 1, {kHostB, 0, kHostA, 0, kHostB, kHostA, 0, kNo, kNo, kNo, kNo},
     {"又来了一位挑战者。", "在下前来参加英雄大会。", "第一关只有一题，答对才能过关。", "请问是什么题目？",
      "别急，先定定神。", "江湖路远，心浮气躁的人走不长。", "晚辈明白了。"}},
    // 19
    {10, 5, 2, {kHostA, 0, kHostA, 0, kHostB, 0, kHostB, kHostA, 0, kHostA, kNo},
     {"恭喜你过了第一关。", "多谢前辈。", "第二关考的是见识。", "见识？", "江湖上的门派、兵器、掌故，你知道多少？",
      "略知一二。", "那就好，略知一二的人往往最谦虚。", "答错了也不要紧，下回再来。", "晚辈尽力而为。",
      "听好了。"}},
    // 20
    {9, 6, 2, {kHostB, 0, kHostB, kHostA, 0, kHostA, kHostB, 0, kHostB, kNo, kNo},
     {"第二关的挑战者又是你？", "上回运气不好。", "运气？江湖上可不讲运气。", "他说得没错，讲的是本事。",
      "晚辈这回准备得更充分了。", "好，有志气。", "题目比上次难一些。", "请出题。", "仔细听著。"}},
    // 21
    {7, 7, 3, {kElderB, kElderA, kElderC, kElderA, kElderD, kElderB, kElderD},
     {"来者何人？", "是过了两关的年轻人。", "第三关由我们几个老家伙把关。", "别紧张，只是问几句话。",
      "问得不好，可别怪我们。", "你可准备好了？", "那就开始吧。"}},
    // 22
    {9, 8, 3, {kElderA, 0, kElderB, kElderC, 0, kElderD, kElderA, 0, kElderB, kNo, kNo},
     {"年轻人，又见面了。", "晚辈再来讨教。", "第三关考的是品行。", "武功好的人多，品行好的人少。",
      "晚辈谨记在心。", "记在心里不够，要做得到。", "我们问，你答。", "是。", "听题。"}},
    // 23
    {11, 9, 4, {kElderC, 0, kElderC, kElderD, kNo, 0, kElderA, 0, kElderB, kElderC, 0},
     {"第四关到了。", "这一关考什么？", "考你的判断。", "江湖险恶，一念之差便是生死。",
      "远处传来一阵钟声，众人一时都静了下来。", "晚辈明白。", "钟声响了三下，是开题的时候了。", "请前辈赐教。",
      "不是赐教，是考验。", "想清楚再答。", "是。"}},
    // 24
    {8, 10, 4, {kElderD, 0, kElderA, kElderB, 0, kElderC, kElderD, 0, kNo, kNo, kNo},
     {"又是你。", "晚辈不服输。", "不服输是好事。", "但也要知道自己错在哪里。", "上回晚辈太急了。",
      "知道就好。", "这次慢慢想。", "多谢前辈提点。"}},
    // 25
    {4, 14, 5, {kHostA, 0, kHostB, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第五关，已经走了一半了。", "越往后越难吧？", "那是自然。", "晚辈准备好了。"}},
    // 26
    {3, 15, 5, {kHostB, 0, kHostA, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第五关的题目换过了。", "请出题。", "好，听著。"}},
    // 27
    {3, 16, kNoStage, {kHostA, 0, kHostA, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"你已经答对了这一关的所有题目。", "那晚辈可以过关了？", "去吧，下一关在等著你。"}},
    // 28
    {4, 17, 6, {kElderA, 0, kElderB, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第六关由我来考你。", "请前辈出题。", "这一关考的是耐性。", "晚辈有的是耐性。"}},
    // 29
    {11, 18, 6, {kElderB, 0, kElderC, 0, kElderD, kElderA, 0, kElderB, 0, kElderC, 0},
     {"坐下吧，这一关不急。", "多谢前辈。", "你可知道我们为什么办这个大会？", "为了选出武林英雄？",
      "选英雄是其次。", "更要紧的，是让年轻人知道江湖的规矩。", "晚辈受教了。", "规矩不是用来背的。",
      "是用来守的。", "好，现在开始考你。", "请出题。"}},
    // 30
    {2, 19, 7, {kHostB, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第七关，答题吧。", "是。"}},
    // 31
    {4, 20, 7, {kHostA, 0, kHostB, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第七关的第二道题。", "请出题。", "这题不好答。", "晚辈试试。"}},
    // 32
    {4, 21, 7, {kHostB, 0, kHostA, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第七关还没完。", "还有几题？", "答完就知道了。", "好。"}},
    // 33
    {5, 22, 7, {kHostA, 0, kHostB, kHostA, 0, kNo, kNo, kNo, kNo, kNo, kNo},
     {"你的表现不错。", "前辈过奖。", "别高兴得太早。", "第七关最后一题，最难。", "请出题。"}},
    // 34
    {6, 23, 7, {kHostB, 0, kHostA, 0, kHostB, 0, kNo, kNo, kNo, kNo, kNo},
     {"第七关你又来了。", "晚辈上回差了一点。", "差一点也是差。", "晚辈明白。", "那就再试一次。", "请出题。"}},
    // 35
    {3, 24, 8, {kElderC, 0, kElderD, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第八关，离终点不远了。", "晚辈不敢大意。", "好，听题。"}},
    // 36
    {4, 25, 8, {kElderD, 0, kElderC, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第八关的题目，有人三次都没答对。", "晚辈希望一次就过。", "口气不小。", "请出题。"}},
    // 37
    {4, 26, 9, {kElderA, 0, kElderB, 0, kNo, kNo, kNo, kNo, kNo, kNo, kNo},
     {"第九关，只剩最后两关了。", "晚辈紧张得手心冒汗。", "紧张是好事，表示你在乎。", "请出题。"}},
    // 38
    {7, 27, 9, {kElderB, 0, kElderC, kElderD, 0, kElderA, 0, kNo, kNo, kNo, kNo},
     {"能走到第九关的人不多。", "全靠前辈们指点。", "我们没指点什么，是你自己走来的。", "这一关考的是心。",
      "心？", "问心无愧，就答得出来。", "晚辈明白了，请出题。"}},
    // 39: the event pack's texts 66796..66802
    {7, 28, 10, {kHostA, kElderA, kHostB, kElderB, kHostA, kElderC, kHostB, kNo, kNo, kNo, kNo}, {}},
    // 40: the event pack's texts 66803..66807
    {5, 29, 10, {kHostB, kElderD, kHostA, kElderA, kHostB, kNo, kNo, kNo, kNo, kNo, kNo}, {}},
}};

const TStoryKind* StoryOf(int32_t kind) {
  if (kind < kFirstStoryKind || kind > kLastStoryKind) return nullptr;
  return &kStories[static_cast<size_t>(kind - kFirstStoryKind)];
}

template <size_t N>
std::string Entry(const std::array<const char*, N>& table, int32_t oneBased) {
  if (oneBased < 1 || static_cast<size_t>(oneBased) > N) return {};
  return table[static_cast<size_t>(oneBased - 1)];
}

}  // namespace

std::string EncounterScene(int32_t row) { return Entry(kScenes, row); }
std::string EncounterReaction(int32_t index) { return Entry(kReactions, index); }
std::string EncounterOutcome(int32_t index) { return Entry(kOutcomes, index); }

int32_t StoryLineCount(int32_t kind) {
  const TStoryKind* s = StoryOf(kind);
  return s ? s->Lines : 0;
}
int32_t StoryPopupKind(int32_t kind) {
  const TStoryKind* s = StoryOf(kind);
  return s ? s->PopupKind : 0;
}
int32_t StoryStage(int32_t kind) {
  const TStoryKind* s = StoryOf(kind);
  return s ? s->Stage : kNoStage;
}

uint16_t StoryTalkPortrait(int32_t kind, int32_t page) {
  const TStoryKind* s = StoryOf(kind);
  if (!s || page < 0 || page >= kStoryPages) return kNoSpeaker;
  return s->Speakers[static_cast<size_t>(page)];
}

std::vector<std::string> StoryTalkLines(int32_t kind) {
  std::vector<std::string> lines;
  const TStoryKind* s = StoryOf(kind);
  if (!s) return lines;
  const int32_t firstEvent = kind == 39 ? kEventLinesKind39 : (kind == 40 ? kEventLinesKind40 : 0);
  for (int32_t i = 0; i < s->Lines; ++i) {
    if (firstEvent != 0) lines.push_back(Zil_Event ? Zil_Event->EventText(firstEvent + i) : std::string());
    else lines.emplace_back(static_cast<size_t>(i) < s->Texts.size() ? s->Texts[static_cast<size_t>(i)] : "");
  }
  return lines;
}

int32_t StoryKindOf(int32_t variant, int32_t stage) {
  static constexpr std::array<int32_t, 10> kBase = {15, 17, 19, 21, 23, 26, 28, 33, 35, 37};
  if (stage < 1 || stage > 10) return 0;
  const int32_t kind = kBase[static_cast<size_t>(stage - 1)] + variant;
  return kind >= kFirstStoryKind && kind <= kLastStoryKind ? kind : 0;
}

}  // namespace npc_talk_tables
