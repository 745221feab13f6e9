#include "world/characters/Tqo_Car.h"

#include <array>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "core/MapGeometry.h"
#include "core/ProgramRandom.h"
#include "media/Tmainrole.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/TNoteLog.h"
#include "world/characters/FollowerLayout.h"
#include "world/pets/MercenaryWindowHooks.h"
#include "world/npcs/NpcTable.h"
#include "world/map/TMapDrawSink.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/role/Tqo_Role.h"
#include "world/map/WalkLeg.h"

namespace {

constexpr uint16_t kCarWhite = 0xFFFF, kCarCyan = 0x07FF, kCarGreen = 0x07E0, kCarYellow = 0xFFE0, kCarRed = 0xF800;
constexpr int32_t kCarLineHeight = 16;

bool CarIn(int32_t v, int32_t first, int32_t last) { return v >= first && v <= last; }

// Origin and destination of the precious convoys.
constexpr std::array<std::array<const char*, 2>, 20> kPreciousRoutes{{
    {"西夏", "大理"},
    {"西夏", "华山山脚小茶店"},
    {"西夏", "衡山山脚小茶店"},
    {"大理", "华山山脚小茶店"},
    {"大理", "衡山山脚小茶店"},
    {"大理", "西夏"},
    {"京城", "华山"},
    {"京城", "衡山"},
    {"京城", "西夏"},
    {"京城", "大理"},
    {"华山", "京城"},
    {"衡山", "京城"},
    {"西夏", "京城"},
    {"大理", "京城"},
    {"华山", "大理"},
    {"华山", "西夏"},
    {"华山", "衡山"},
    {"衡山", "大理"},
    {"衡山", "西夏"},
    {"衡山", "华山"},
}};

constexpr std::array<const char*, 12> kEscortTargets{"大理", "华山山脚", "衡山山脚", "西夏", "华山山脚", "衡山山脚",
                                                     "大理", "西夏",     "衡山山脚", "大理", "西夏",     "华山山脚"};
constexpr std::array<const char*, 8> kEscortTargets2{"华山", "衡山", "西夏", "大理", "京城", "京城", "京城", "京城"};
constexpr std::array<const char*, 3> kSizeWords{"镖车", "镖车队", "镖车大队"};

constexpr std::array<int32_t, 10> kBodyguardSprites{10136, 10020, 10215, 10317, 10320,
                                                    10238, 10291, 10078, 10386, 10058};
constexpr std::array<int32_t, 11> kNpcFigureKinds{10119, 27018,  38041, 38050, 38083, 38374,
                                                  38458, 38554,  56011, 56323, 56410};

std::string EscortName(int32_t kind) {
  if (CarIn(kind, 47037, 47072)) {
    const int32_t i = kind - 47037;
    return std::string("到") + kEscortTargets[static_cast<size_t>(i % 12)] + "的" +
           kSizeWords[static_cast<size_t>(i / 12)];
  }
  const int32_t i = kind == 47161 ? 21 : kind - 47115;
  return std::string("到") + kEscortTargets2[static_cast<size_t>(i % 8)] + "的" +
         kSizeWords[static_cast<size_t>(i / 8)];
}

// --- Passenger lines ---

constexpr std::array<const char*, 5> kPlaces{"西夏", "大理", "华山山脚", "衡山山脚", "京城"};
constexpr std::array<const char*, 5> kCommonLines{"今天天气真好！", "你看起来很强的样子，值得人信赖",
                                                  "走得好累啊，真想休息一下", "真想早点到达目的地",
                                                  "这么久没回去了，好想念我的故乡呀"};

std::string From(int p) { return std::string("我来自") + kPlaces[static_cast<size_t>(p)]; }
std::string Toward(int p) { return std::string("我正要去") + kPlaces[static_cast<size_t>(p)]; }
std::string Take(int p) { return std::string("麻烦你送我去") + kPlaces[static_cast<size_t>(p)]; }
std::string Scenery(int p) {
  std::string place = kPlaces[static_cast<size_t>(p)];
  if (p == 2) place = "华山";
  if (p == 3) place = "衡山";
  return "没想到到" + place + "的路上，风景真不错";
}
std::string HowLong(int p) {
  return std::string("还有多久到") + kPlaces[static_cast<size_t>(p)] + (p == 4 ? "?" : "？") + "我有要紧事啊";
}

// The own carriage's line by the wear grade of its escort item; nothing
// while the item is not held.
std::string OwnForm(int32_t grade, int p) {
  switch (grade) {
    case 0: return Take(p);
    case 1: return Scenery(p);
    case 2: return HowLong(p);
    default: return {};
  }
}

// r 0..2 the destination, 3 the origin, 4.. the common lines (up to
// `commons` of them; past them nothing).
std::string JourneyLine(bool own, int32_t grade, int32_t r, int origin, int destination, int commons) {
  if (r >= 0 && r <= 2) return own ? OwnForm(grade, destination) : Toward(destination);
  if (r == 3) return From(origin);
  if (r >= 4 && r - 4 < commons) return kCommonLines[static_cast<size_t>(r - 4)];
  return {};
}

// --- Bodyguard lines ---

constexpr std::array<const char*, 16> kSeasonLines{
    "春天的天气真暖和，是个游山玩水的好天气", "春天百花齐放，别忘了停下脚步来欣赏风景", "已经春天了，怎么还是有点冷",
    "最近天气不太稳定，各地都在打春雷",       "好热的夏天呀，真想喝杯茶休息一下",       "夏天还是要到海边看星星最好呀",
    "炎炎夏日，好想找个地方小睡一番",         "今天是阳光普照的好天气，趁机会把自己晒黑", "已经秋天了，难怪有点寒意",
    "今年的枫叶很漂亮哦，要不要一起去赏枫",   "秋天到了，记得出门多带件衣服",           "秋风清，秋月明，又到中秋了",
    "快下雪了，天气会越来起冷",               "这么冷的天气，老天爷真是不给人好日子过", "手都快冻僵了，快到京城喝杯热酒暖暖身子",
    "冬季万物凋零，令人感叹人生的无奈、世道的无情呀"};
constexpr std::array<const char*, 12> kFestivalLines{
    "快要过年了，得赶快去采购一些年货才行",
    "恭喜发财，新年快乐，祝你早日名扬Veskar英雄世界",
    "又过了一年，今年也要好好的努力",
    "元宵节又快到了，得先想好几个灯谜",
    "我得快去买灯笼、吃元宵、猜灯谜，过个好元宵节了",
    "元宵过了，今年的年节也过了，有点寂寞...",
    "过几天就端午了，好想吃粽子哦",
    "今天是端午节，别忘了吃粽子、喝雄黄酒、赏龙舟",
    "粽子吃太多了，肚子不太舒服",
    "天气有点凉了，再过几天就是中秋节了",
    "人有悲欢离合，月有阴晴圆缺，中秋节快乐",
    "中秋又过了，今年有赏到月亮吗?"};
constexpr std::array<const char*, 4> kLoreLines{
    "武学之道，永无止尽，必须时时修练", "Veskar武林中，卧虎藏龙，谁也不敢自称武功天下第一",
    "传说百年前有位剑客一生未尝一败，临终前将剑沉入江底，从此无人再见", "听说有位精通奇门五行的武学高人住在东方海上孤岛"};

std::string Season(int32_t month, int32_t i) {
  const int32_t m = month >= 0 && month < 12 ? month : 0;
  const int32_t k = i >= 0 && i < 4 ? i : 0;
  return kSeasonLines[static_cast<size_t>(m / 3 * 4 + k)];
}

std::string FestivalLine(int32_t month, int32_t day) {
  const int32_t i = ProgramRandom(3);
  const auto f = [](int n) { return std::string(kFestivalLines[static_cast<size_t>(n)]); };
  switch (month) {
    case 0:
      if (day == 1) return f(1);
      if (CarIn(day, 2, 8)) return f(2);
      if (CarIn(day, 9, 14)) return f(3);
      if (day == 15) return f(4);
      if (CarIn(day, 16, 29)) return f(5);
      return Season(0, i);
    case 3: return CarIn(day, 6, 29) ? f(6) : Season(3, i);
    case 4:
      if (CarIn(day, 0, 3)) return f(6);
      if (day == 4) return f(7);
      return f(8);
    case 7:
      if (CarIn(day, 0, 13)) return f(9);
      if (day == 14) return f(10);
      return f(11);
    case 11: return f(0);
    default: {
      const int32_t j = ProgramRandom(5);
      return j == 4 ? std::string(kCommonLines[0]) : Season(month, j);
    }
  }
}

void CarText(int32_t x, int32_t y, const std::string& text, uint16_t colour, int32_t wrap) {
  DrawSink().Text(x, y, text, kCarLineHeight, wrap, 0, colour, false);
}

uint8_t CarMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }

int32_t HeldWearGrade(int32_t kind) {
  if (!Role || kind < 0 || kind > 0xFFFF) return -1;
  return Role->WearGrade(static_cast<uint16_t>(kind));
}

}  // namespace

void Tqo_Car::SetKind(int32_t kind) {
  Kind = kind;
  NameColour = kCarWhite;
  if (CarIn(kind, 47085, 47090) || CarIn(kind, 47147, 47160)) {
    const int32_t i = kind <= 47090 ? kind - 47085 : kind - 47141;
    const auto& route = kPreciousRoutes[static_cast<size_t>(i)];
    Class = kPreciousConvoy;
    Sprite = 42101;
    Name = std::string("从") + route[0] + "到" + route[1] + "的贵重镖车大队";
  } else if (CarIn(kind, 47037, 47060) || CarIn(kind, 47115, 47130)) {
    Class = kEscortCart;
    Sprite = 42101;
    Name = EscortName(kind);
  } else if (CarIn(kind, 47061, 47072) || CarIn(kind, 47131, 47138) || kind == 47161) {
    Class = kEscortConvoy;
    Sprite = 42102;
    Name = EscortName(kind);
  } else if (CarIn(kind, 51019, 51030) || CarIn(kind, 51313, 51320)) {
    Class = kCarriageLady;
    Sprite = 10517;
    Name = "少妇";
  } else if (CarIn(kind, 51031, 51042) || CarIn(kind, 51305, 51312)) {
    Class = kCarriageRich;
    Sprite = 10382;
    Name = "富豪";
  } else if (CarIn(kind, 51043, 51054) || CarIn(kind, 51297, 51304) || kind == 51501) {
    Class = kCarriageOfficial;
    Sprite = 10398;
    Name = "官绅";
  } else if (CarIn(kind, 51204, 51209) || CarIn(kind, 51283, 51296)) {
    Class = kCarriageRichOfficial;
    Sprite = 10398;
    Name = "有钱官绅";
  } else if (CarIn(kind, 43001, 43010)) {
    Class = kBodyguard;
    Sprite = kBodyguardSprites[static_cast<size_t>(kind - 43001)];
  } else {
    bool figure = CarIn(kind, 59000, 59100);
    for (int32_t k : kNpcFigureKinds) figure = figure || k == kind;
    if (!figure) return;
    Class = CarIn(kind, 59000, 59100) ? kNpcFigureRange : kNpcFigure;
    const uint16_t row = NpcIndexOf(static_cast<uint16_t>(kind));
    if (row != 0 && NpcTable) {
      Sprite = NpcKindValuesOf(row).Sprite;
      Name = NpcTable[row].Name();
    }
  }
}

bool Tqo_Car::IsPreciousEscortKind(int32_t kind) {
  return CarIn(kind, 47085, 47090) || CarIn(kind, 47147, 47161) || kind == 51051 || CarIn(kind, 51283, 51296);
}

bool Tqo_Car::IsPreciousEscort() const { return IsPreciousEscortKind(Kind); }

int32_t Tqo_Car::TargetId() const { return Owner ? Owner->TargetIdOfMan() : 0; }

void Tqo_Car::PlaceAt(int32_t x, int32_t y) {
  X = TargetX = LegStartX = x;
  Y = TargetY = LegStartY = y;
  LegClock = GameClockMs();
  State = 0;
}

void Tqo_Car::Follow(int32_t x, int32_t y) {
  if (Owner) {
    Tqo_Man::TConvoy convoy;
    switch (Class) {
      case kBodyguard: convoy = Owner->ConvoyPlaceFirst(); break;
      case kNpcFigure: convoy = Owner->ConvoyPlacePair(); break;
      case kNpcFigureRange: convoy = Owner->ConvoyPlaceFull(); break;
      default: convoy = Owner->ConvoyCountNoPlace(); break;
    }
    PlaceFollower(*Owner, convoy.Count, convoy.Place, x, y);
  }
  TargetX = x;
  TargetY = y;
  LegStartX = X;
  LegStartY = Y;
  LegClock = GameClockMs();
  Direction = FacingOf8(X, Y, x, y);
  State = 1;
}

void Tqo_Car::Halt() {
  TargetX = LegStartX = X;
  TargetY = LegStartY = Y;
  LegClock = GameClockMs();
  State = 0;
}

void Tqo_Car::Update() {
  const uint32_t now = GameClockMs();
  const int32_t pace = (Owner ? Owner->GroupPace() : Tqo_Man::kDefaultSpeed) + 20;
  if (State == 1) {
    if (StepFollowerLeg({X, Y, LegStartX, LegStartY, LegClock}, TargetX, TargetY, pace, now) != TLegStep::Moving)
      State = 0;
  }
  const uint32_t frameTime = State == 1 && pace > 0 ? static_cast<uint32_t>(26000 / pace) : FrameInterval;
  if (now - FrameClock > frameTime) {
    FrameClock = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
  if (!SpeechText.empty() && now - SpeechTime > kSpeechMs) {
    SpeechText.clear();
    Speaking = 0;
  }
}

void Tqo_Car::Say(const std::string& text) {
  SpeechDX = -83;
  SpeechDY = -118;
  Speaking = 1;
  SpeechTime = GameClockMs();
  SpeechText = text;
}

std::string Tqo_Car::PassengerLine(int32_t kind, bool own, int32_t wearGrade, int32_t r) {
  if (CarIn(kind, 51019, 51054)) {
    static constexpr std::array<int, 12> kTo{1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 0, 2};
    const int32_t d = (kind - 51019) % 12;
    return JourneyLine(own, wearGrade, r, d / 3, kTo[static_cast<size_t>(d)], 4);
  }
  if (CarIn(kind, 51204, 51209)) {
    static constexpr std::array<int, 6> kTo{1, 2, 3, 2, 3, 0};
    const int32_t c = (kind - 51204) % 6;
    return JourneyLine(own, wearGrade, r, c <= 2 ? 0 : 1, kTo[static_cast<size_t>(c)], 5);
  }
  if (CarIn(kind, 51283, 51296)) {
    static constexpr std::array<int, 14> kFrom{4, 4, 4, 4, 2, 3, 0, 1, 2, 2, 2, 3, 3, 3};
    static constexpr std::array<int, 14> kTo{2, 3, 0, 1, 4, 4, 4, 4, 0, 1, 3, 0, 1, 2};
    const size_t c = static_cast<size_t>((kind - 51283) % 14);
    return JourneyLine(own, wearGrade, r, kFrom[c], kTo[c], 5);
  }
  if (kind == 51501 && (r == 3 || (own && r >= 0 && r <= 2))) return "我来自扬州";
  static constexpr std::array<int, 8> kFrom{4, 4, 4, 4, 2, 3, 0, 1};
  static constexpr std::array<int, 8> kTo{2, 3, 0, 1, 4, 4, 4, 4};
  const int32_t d = ((kind - 51297) % 8 + 8) % 8;
  return JourneyLine(own, wearGrade, r, kFrom[static_cast<size_t>(d)], kTo[static_cast<size_t>(d)], 5);
}

std::string Tqo_Car::BodyguardLine(bool own, int32_t month, int32_t day, const std::string& ownerName) {
  RandomizeProgramRandom();
  const int32_t r = ProgramRandom(own ? 7 : 9);
  if (r <= 2) return Season(month, ProgramRandom(4));
  if (r <= 4) return FestivalLine(month, day);
  if (r <= 6) return kLoreLines[static_cast<size_t>(ProgramRandom(4) & 3)];
  if (own) return {};
  return "我是" + ownerName + "的保镖";
}

std::string Tqo_Car::PickLine() const {
  const bool own = Owner && Owner->IsOwn();
  switch (Class) {
    case kCarriageLady:
    case kCarriageRich:
    case kCarriageOfficial:
    case kCarriageRichOfficial: {
      const int32_t r = ProgramRandom(9);
      return PassengerLine(Kind, own, own ? HeldWearGrade(Kind) : -1, r);
    }
    case kBodyguard:
      return BodyguardLine(own, SceneCtrl ? SceneCtrl->Month : 0, SceneCtrl ? SceneCtrl->Day : 0,
                           Owner ? Owner->PlayerName() : std::string());
    default: return {};
  }
}

void Tqo_Car::Click() {
  if (Class == kBodyguard && Owner && Owner->ShipId != 0) return;
  const std::string line = PickLine();
  if (!line.empty()) Say(line);
}

void Tqo_Car::OpenMercenaryMenu() {
  if (Class != kBodyguard || !Owner || !Owner->IsOwn() || Owner->ShipId != 0 || !Role) return;
  if (Role->CurrentMercenary == 0 || Role->CurrentMercenary >= Role->Mercenaries.size()) {
    Notice("目前无佣兵跟随,无法使用此指令");
    return;
  }
  const TMercenaryRecord& m = Role->Mercenaries[Role->CurrentMercenary];
  TMercenaryEntry entry;
  entry.Kind = m.Kind;
  entry.Name = m.Name.substr(0, 10);
  entry.Level = m.Level;
  entry.Exp = m.Exp;
  entry.Hp = m.Hp;
  entry.MaxHp = m.MaxHp;
  entry.State = m.State;
  MercenaryWindowHooks.ShowEntries({entry}, VH && VH->InBattle());
  if (MsgSender) MsgSender->SendMercenaryRequest();
}

void Tqo_Car::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  if (step == 2) DrawSpeech(viewLeft, viewTop);
}

void Tqo_Car::Draw(int32_t viewLeft, int32_t viewTop) {
  if (!Owner) return;
  const uint32_t now = GameClockMs();
  if (!Owner->IsOwn() && Owner->Vanished == 1 && now - Owner->VanishTime <= 2000) return;
  const Tqo_Man* own = OwnMan();
  if (own && own->MapNo >= 17011 && own->MapNo <= 17090) return;
  if (Owner->MapState() == 10) return;
  if (Class == kBodyguard && Owner->ShipId != 0) return;
  if (Class == kNpcFigureRange && (Owner->ShipId != 0 || Owner->BoatOwnerId != 0)) return;
  const int32_t action = State == 1 ? 1 : 2;
  // Kind 56322 is drawn with the extra value 10 (another palette of its
  // sheet).
  const int32_t extra = Kind == 56322 ? 10 : 0;
  const int32_t x = X - viewLeft, y = Y - viewTop;
  TMapDrawSink& sink = DrawSink();
  const uint8_t mode = CarMode();
  if (mode == 0) {
    if (Class <= kEscortConvoy && SceneCtrl && SceneCtrl->MapNumber >= 9000) return;
    bool cart = Class == kEscortCart || Class == kEscortConvoy;
    if (Class == kPreciousConvoy || Class == kCarriageRichOfficial) cart = (now / 1000) % 2 == 0;
    sink.Figure(cart ? TFigureRoutine::CartFigure : TFigureRoutine::MappedFigure, x, y, Sprite, action, Direction,
                Frame, TSpriteStyle{}, this, cart ? 0 : extra);
  } else if (mode == 1 || mode == 6 || mode == 8) {
    if (Class < kCarriageLady) return;
    const bool mapped = SceneCtrl && SceneCtrl->MappedFigures;
    sink.Figure(mapped ? TFigureRoutine::MappedFigure : TFigureRoutine::Figure, x, y, Sprite, action, Direction,
                Frame, TSpriteStyle{}, this, extra);
  }
}

void Tqo_Car::DrawSpeech(int32_t viewLeft, int32_t viewTop) {
  if (SpeechText.empty()) return;
  const int32_t a = X + SpeechDX - viewLeft, v = Y + SpeechDY - viewTop;
  CarText(a + 10, v + 8, Name, kCarCyan, 128);
  CarText(a + 6, v + 26, SpeechText, kCarWhite, 168);
}

void Tqo_Car::DrawName(int32_t viewLeft, int32_t viewTop) {
  if (Class <= kEscortConvoy) {
    switch (HeldWearGrade(Kind)) {
      case 0: NameColour = kCarGreen; break;
      case 1: NameColour = kCarYellow; break;
      case 2: NameColour = kCarRed; break;
      default: break;
    }
  }
  CarText(X - viewLeft - 4 * static_cast<int32_t>(Name.size()), Y - viewTop - 118, Name, NameColour, 200);
}
