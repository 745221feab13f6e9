#include "handlers/games/MahjongTableMessages.h"

#include <algorithm>
#include <vector>

#include "core/FileLog.h"
#include "core/GameTickMs.h"
#include "core/ProtocolError.h"
#include "games/model/TMiniGame.h"
#include "games/model/TROV_Mj.h"
#include "net/TPayloadReader.h"
#include "scene/Tqo_SceneCtrl.h"
#include "session/ContactFiles.h"
#include "session/TNoteLog.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"

namespace {

constexpr int32_t kScoreBias = 60000;

// Tiles read in order; a list that runs past the message stops there.
class TTileCursor {
 public:
  TTileCursor(const TPayloadReader& r, size_t at) : r_(r), at_(at) {}
  bool Next(uint8_t& tile) {
    if (!r_.Has(at_, 1)) {
      if (!logged_) WriteErrorLog("mahjong table: a tile list runs past the message's end");
      logged_ = true;
      return false;
    }
    tile = r_.Byte(at_++);
    return true;
  }
  size_t Position() const { return at_; }

 private:
  const TPayloadReader& r_;
  size_t at_;
  bool logged_ = false;
};

int32_t NotNegativeMahjongValue(const TPayloadReader& r, size_t offset, const char* what) {
  const int32_t v = r.Int32(offset);
  if (v < 0) throw TProtocolError(std::string("mahjong table: negative ") + what);
  return v;
}

void AddTile(std::vector<std::string>& list, int32_t tile) { list.push_back(TROV_Mj::TileText(tile)); }
std::vector<std::string>& ListAt(std::array<std::vector<std::string>, 4>& lists, int32_t position) {
  return lists[static_cast<size_t>(position - 1)];
}

bool OwnIdAtSeat(int32_t seat) {
  if (!SceneCtrl || seat < 1) return false;
  const std::vector<int32_t>& ids = SceneCtrl->TablePlayerIds;
  return static_cast<size_t>(seat) <= ids.size() && ids[static_cast<size_t>(seat - 1)] == OwnCharacterId();
}

void ClearOptions(TROV_Mj& t) {
  t.ClearOptionMarks();
  t.Options.clear();
}

// --- 51-54 --------------------------------------------------------------------------

void Dice(TROV_Mj& t, const TPayloadReader& r) {
  const uint8_t a = r.Byte(0), b = r.Byte(1), c = r.Byte(2);
  t.DiceValues = {a, b, c};
  t.DiceRolling = 0;
}

void Deal(TROV_Mj& t, const TPayloadReader& r) {
  const int32_t dealer = NotNegativeMahjongValue(r, 0, "dealer id");
  if (t.Ready) {
    t.ResetHand();  // clears the ready and hand-finished flags, restarts the stopwatch
    t.Ready = false;
    t.HandFinished = 0;
    t.StopwatchStart = GameClockMs();
  }
  t.DealerId = dealer;
  const std::vector<int32_t> ids = SceneCtrl ? SceneCtrl->TablePlayerIds : std::vector<int32_t>{};
  const auto at = std::find(ids.begin(), ids.end(), dealer);
  if (at == ids.end()) {
    t.TurnSeat = 5;
  } else {
    t.TurnSeat = static_cast<uint8_t>(at - ids.begin() + 1);
    t.DealerSeat = t.TurnSeat;
  }
  t.PrevailingWind = r.Byte(4);
  NotNegativeMahjongValue(r, 5, "deal value");
  for (size_t i = 0; i < 4; ++i) t.Scores[i] = r.Int32(9 + 4 * i) - kScoreBias;
  t.ShowScores();
  t.WorkBuffer = {};
  size_t dropped = 0;
  for (size_t at = 25; at < r.Size(); ++at)
    if (!t.AddToWork(r.Byte(at))) ++dropped;
  if (dropped) WriteErrorLog("mahjong deal: " + std::to_string(dropped) + " tiles beyond the work buffer dropped");
  std::sort(t.WorkBuffer.begin(), t.WorkBuffer.end());
  for (uint8_t tile : t.WorkBuffer)
    if (tile != 0) AddTile(t.Hand, tile);
  t.WorkBuffer = {};
  t.ClaimOpen = false;
  t.LatestDiscard = 0;
  t.DrawCount = 0;
  t.PungCount = 0;
  if (dealer == OwnCharacterId()) t.EvaluateOptions(1);
  t.Refresh();
}

void Flowers(TROV_Mj& t, const TPayloadReader& r) {
  const uint8_t seat = r.Byte(0);
  const int32_t position = t.LocalPosition(seat);
  const uint8_t n = r.Byte(1);
  const bool own = seat == t.OwnSeat;
  t.WorkBuffer = {};
  TTileCursor tiles(r, 2);
  uint8_t tile = 0;
  for (int32_t i = 0; i < n && tiles.Next(tile); ++i) {
    if (!own) continue;
    // A flower drawn as a replacement is itself replaced: reported, not held.
    if (TROV_Mj::IsFlower(tile)) t.ReportFlower(seat, tile);
    else t.AddToWork(tile);
  }
  if (own) t.MergeWork();
  for (int32_t i = 0; i < n && tiles.Next(tile); ++i) AddTile(ListAt(t.Exposed, position), tile);
  t.ClaimOpen = false;
  t.LatestDiscard = 0;
  t.EvaluateOptions(3);
  t.Refresh();
}

void HandResult(TROV_Mj& t, const TPayloadReader& r) {
  t.Results.clear();
  t.ClearOptionMarks();
  t.SetArrow(5, 1);
  const uint8_t winner = r.Byte(0);
  if (winner == 0) {
    t.Results.push_back("37");
    Notice("流  局", 2);
    t.HandFinished = 2;
    return;
  }
  t.LocalPosition(winner);  // a winner outside 1..4 ends the message here
  const uint8_t total = r.Byte(1);
  TTileCursor bytes(r, 2);
  uint8_t count = 0, b = 0;
  if (bytes.Next(count))
    for (int32_t i = 0; i < count && bytes.Next(b); ++i) t.Results.push_back(TROV_Mj::TileText(b));
  for (int32_t seat = 1; seat <= 4; ++seat) {
    std::vector<std::string>& revealed = ListAt(t.Revealed, t.LocalPosition(seat));
    revealed.clear();
    if (bytes.Next(count))
      for (int32_t i = 0; i < count && bytes.Next(b); ++i)
        for (int k = 0; k < 3; ++k) AddTile(revealed, b);
    if (bytes.Next(count))
      for (int32_t i = 0; i < count && bytes.Next(b); ++i) AddTile(revealed, b);
    std::sort(revealed.begin(), revealed.end());
  }
  const std::vector<int32_t> ids = SceneCtrl ? SceneCtrl->TablePlayerIds : std::vector<int32_t>{};
  if (winner <= ids.size())
    if (const Tqo_Man* man = ManOfId(ids[winner - 1]))
      Notice(man->PlayerName() + "胡牌,合计台数" + std::to_string(total) + "台", 2);
  t.HandFinished = 2;
}

// --- 55-60, 63 ----------------------------------------------------------------------

void Meld(uint8_t sub, TROV_Mj& t, const TPayloadReader& r) {
  if (r.Byte(0) != 1) return;
  const uint8_t seat = r.Byte(1);
  const int32_t p = t.LocalPosition(seat);
  const uint8_t tile = r.Byte(2);
  const uint8_t second = sub == 57 ? 0 : r.Byte(3);
  const uint8_t third = sub == 60 ? r.Byte(4) : 0;
  t.SetArrow(sub == 57 ? 1 : sub == 60 ? 0 : 2, p);
  if (sub == 57) ++t.PungCount;
  std::vector<std::string>& exposed = ListAt(t.Exposed, p);
  if (p == 1) {
    t.ClearOptionMarks();
    switch (sub) {
      case 55:
        t.AddMeld(4, tile);
        AddTile(exposed, tile);
        AddTile(exposed, 51);
        AddTile(exposed, tile);
        for (int k = 0; k < 3; ++k) t.RemoveFromHand(tile);
        t.AddToWork(second);
        t.MergeWork();
        break;
      case 56:
        AddTile(ListAt(t.ConcealedKongs, 1), tile);
        t.AddMeld(5, tile);
        for (int k = 0; k < 4; ++k)
          if (!t.RemoveFromHand(tile) && t.PendingTile == tile) t.PendingTile = 0;
        t.AddToWork(second);
        t.MergeWork();
        break;
      case 57:
        for (int k = 0; k < 3; ++k) AddTile(exposed, tile);
        t.RemoveFromHand(tile);
        t.RemoveFromHand(tile);
        t.AddMeld(2, tile);
        break;
      case 60:
        t.AddMeld(3, std::min({tile, second, third}));
        t.RemoveFromHand(second);
        t.RemoveFromHand(third);
        AddTile(exposed, second);
        AddTile(exposed, tile);
        AddTile(exposed, third);
        break;
      default: break;
    }
  } else {
    switch (sub) {
      case 55:
        AddTile(exposed, tile);
        AddTile(exposed, 50 + p);
        AddTile(exposed, tile);
        break;
      case 56: AddTile(ListAt(t.ConcealedKongs, p), tile); break;
      case 57:
        for (int k = 0; k < 3; ++k) AddTile(exposed, tile);
        break;
      case 60:
        AddTile(exposed, second);
        AddTile(exposed, tile);
        AddTile(exposed, third);
        break;
      default: break;
    }
  }
  if (sub != 56) t.TakeBackDiscard(tile);
  ClearOptions(t);
  if (sub == 60) t.OptionBytes = {};
}

void Draw(TROV_Mj& t, const TPayloadReader& r) {
  if (t.HandFinished || r.Byte(0) != 1) return;
  const uint8_t seat = r.Byte(1);
  t.LocalPosition(seat);
  const uint8_t tile = r.Byte(2);
  ++t.DrawCount;
  t.ClearOptionMarks();
  if (seat != t.OwnSeat) {
    t.PendingTile = 0;
    t.ReadyHandOffer = false;
  } else {
    t.Drawn = true;
    if (TROV_Mj::IsFlower(tile)) t.ReportFlower(seat, tile);
    else t.PendingTile = tile;
    t.ClaimOpen = false;
    t.LatestDiscard = 0;
    t.EvaluateOptions(3);
    t.Refresh();
    Notice("已摸牌", 2);
  }
  t.Options.clear();
}

void Discard(TROV_Mj& t, const TPayloadReader& r) {
  if (t.HandFinished || r.Byte(0) != 1) return;
  const uint8_t seat = r.Byte(1);
  const int32_t p = t.LocalPosition(seat);
  const uint8_t tile = r.Byte(2);
  const bool own = seat == t.OwnSeat;
  t.TurnCountdown = t.TurnTime;
  t.CountdownStart = GameClockMs();
  t.ArrowState = TROV_Mj::kNoArrow;
  t.LastActorPosition = static_cast<uint16_t>(p);
  if (own) {
    t.OwnLastDiscard = tile;
    if (tile == t.PendingTile) {
      t.PendingTile = 0;
    } else {
      t.AddToWork(t.PendingTile);
      t.MergeWork();
      t.PendingTile = 0;
      t.RemoveFromHand(tile);
    }
    t.Options.clear();
  }
  if (!t.RecordDiscard(tile)) WriteErrorLog("mahjong discard: the 70 discard entries are taken; not recorded");
  t.Options.clear();
  if (own) {
    t.ClearOptionMarks();
    t.OwnTurn = true;
  } else {
    t.OwnTurn = false;
  }
  t.LatestDiscard = tile;
  if (own) return;
  t.OwnLastDiscard = 0;
  t.ClaimOpen = true;
  t.EvaluateOptions(2);
  t.Refresh();
  if (!t.AnyClaimOption()) t.SendPass();
}

void Turn(TROV_Mj& t, const TPayloadReader& r) {
  const uint8_t seat = r.Byte(0);
  t.LocalPosition(seat);
  const uint8_t remaining = r.Byte(1);
  t.TurnSeat = seat;
  t.OwnTurn = true;
  t.ClearOptionMarks();
  if (!OwnIdAtSeat(seat)) {
    t.OwnTurn = false;
    t.SecondOwnTurn = false;
  }
  t.RemainingTiles = remaining;
}

void AddedKong(TROV_Mj& t, const TPayloadReader& r) {
  if (t.HandFinished) return;
  const uint8_t seat = r.Byte(0);
  const int32_t p = t.LocalPosition(seat);
  const uint8_t tile = r.Byte(1), replacement = r.Byte(2);
  const bool own = seat == t.OwnSeat;
  if (own) {
    if (!t.RemoveFromHand(tile) && t.PendingTile == tile) t.PendingTile = 0;
    t.WorkBuffer = {};
    t.AddToWork(replacement);
    t.MergeWork();
    if (TROV_Mj::IsFlower(replacement)) t.ReportFlower(seat, replacement);
  }
  std::vector<std::string>& exposed = ListAt(t.Exposed, p);
  const std::string text = TROV_Mj::TileText(tile);
  for (size_t i = 0; i + 1 < exposed.size(); ++i)
    if (exposed[i] == text && exposed[i + 1] == text) {
      exposed[i + 1] = TROV_Mj::TileText(50 + p);
      break;
    }
  t.ClearOptionMarks();
  if (own) t.EvaluateOptions(3);
  t.Refresh();
}

void ReadyOrEnd(const TPayloadReader& r) {
  const uint8_t code = r.Byte(0);
  if (code == 1) {
    if (TROV_Mj* t = MjTable()) t->SendReady();
    return;
  }
  if ((code == 2 || code == 3) && SceneCtrl && SceneCtrl->SceneMode == Tqo_SceneCtrl::kMiniGameMode) {
    SceneCtrl->MiniGameResult = 0;
    SceneCtrl->EndMiniGame();
  }
}

void SecondScores(TROV_Mj& t, const TPayloadReader& r) {
  std::array<int32_t, 4> values{};
  for (size_t i = 0; i < 4; ++i) values[i] = r.Int32(4 * i) - kScoreBias;
  t.SecondScores = values;
  t.ShowScores();
}

}  // namespace

void OnMahjongTableMessage(uint8_t sub, const std::string& body) {
  const TPayloadReader r(body);
  if (sub == 62) return ReadyOrEnd(r);
  TROV_Mj* table = MjTable();
  if (!table || !MiniGames) return;
  TMiniGameCall call(*MiniGames);
  TROV_Mj& t = *table;
  switch (sub) {
    case 51: return Dice(t, r);
    case 52: return Deal(t, r);
    case 53: return Flowers(t, r);
    case 54: return HandResult(t, r);
    case 55: case 56: case 57: case 60: return Meld(sub, t, r);
    case 58: return Draw(t, r);
    case 59: return Discard(t, r);
    case 61: return Turn(t, r);
    case 63: return AddedKong(t, r);
    case 64: return SecondScores(t, r);
    case 65:
      if (!t.HandFinished) t.SendPass();
      return;
    default: return;
  }
}
