// The overlays of a map character, drawn after the figures: the status
// icon, the speech with its face animation, the expression, the two hit
// marks, the flight name line, the battle mark and the name stack (guild
// marks, game-master lines, titles, sect, guild, work rank, second name and
// name). Screen points are map points minus the view origin. Text is the
// small font: line height 15 and wrap width 200 unless said otherwise.
#include <string>

#include "battle/model/TVH.h"
#include "core/GameTickMs.h"
#include "media/TRect.h"
#include "media/Tqo_CachePicDB.h"
#include "media/Tqo_Mem8bit.h"
#include "requests/Tqo_MsgSender.h"
#include "scene/Tqo_SceneCtrl.h"
#include "sea/model/TDru_BoatManager.h"
#include "session/TGameSession.h"
#include "session/Tqo_GameSet.h"
#include "world/characters/MapMarks.h"
#include "world/map/TMapDrawSink.h"
#include "world/social/Tqo_FactionManager.h"
#include "world/characters/Tqo_Man.h"
#include "world/characters/Tqo_ManManager.h"
#include "world/map/Tqo_MapCtrl.h"
#include "world/social/Tqo_OrgManager.h"
#include "world/social/Tqo_PlayerManager.h"
#include "world/social/Tqo_RankUnion.h"
#include "world/role/Tqo_Role.h"

namespace {

constexpr uint8_t kManOverlaysHiddenState = 10;
constexpr uint8_t kStallState = 2;
constexpr int32_t kLine = 18;
constexpr int32_t kManOverlaysLineHeight = 15;
constexpr int32_t kWrap = 200;
constexpr uint16_t kManOverlaysRed = 0xF800, kManOverlaysWhite = 0xFFFF, kManOverlaysCyan = 0x07FF, kManOverlaysYellow = 0xFFE0, kManOverlaysGreen = 0x07E0;
constexpr uint16_t kManOverlaysTitleColour = 0xFE04;
constexpr uint16_t kPurpleEdge = 0xA815, kBlueEdge = 0x001F;
constexpr int kWorkTitleOption = 9;  // option byte 68: the skill titles
constexpr uint32_t kEmoteMs = 4000;
constexpr uint32_t kBattleMarkMs = 8001;
constexpr uint32_t kFaceMs = 14999;
constexpr uint32_t kItemNpcMarkMs = 15000;
constexpr uint32_t kKongFuMarkMs = 10000;
// The upper part of the screen the hit marks stay inside.
constexpr TRect kPlayArea{0, 0, 800, 490};

uint8_t ManOverlaysSceneMode() { return SceneCtrl ? SceneCtrl->SceneMode : 0; }
uint32_t ManOverlaysNow() { return GameClockMs(); }
bool ManOverlaysCoachLinesRun() { return Role && Role->CoachId != 0; }
bool RidingCoach() { return ManOverlaysCoachLinesRun(); }
int32_t ManOverlaysUiPicture(const char* name) { return CachePicDB ? CachePicDB->FindPicture(name) : -1; }

int32_t ManOverlaysText(int32_t x, int32_t y, const std::string& text, uint16_t colour, bool bold = false,
             uint16_t second = 0, int32_t lineHeight = kManOverlaysLineHeight, int32_t wrap = kWrap) {
  return DrawSink().Text(x, y, text, lineHeight, wrap, second, colour, bold);
}

// Frame n of a sheet of frames side by side, or stacked in a column; a
// frame outside the sheet draws nothing.
void AdditiveFrame(const Tqo_MemSur* sheet, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y,
                   bool sideBySide, const TRect& clip) {
  if (!sheet || sheet->Width() <= 0) return;
  const TRect frame = sideBySide ? TRect{n * w, 0, (n + 1) * w, h} : TRect{0, n * h, w, (n + 1) * h};
  if (frame.Left < 0 || frame.Top < 0 || frame.Right > sheet->Width() || frame.Bottom > sheet->Height()) return;
  DrawSink().SheetAdditive(*sheet, x, y, frame, clip);
}

// Frame n (w x h, side by side) of a UI picture.
void PictureFrame(int32_t id, int32_t n, int32_t w, int32_t h, int32_t x, int32_t y) {
  if (id < 0) return;
  DrawSink().PictureRect(id, x, y, TRect{n * w, 0, (n + 1) * w, h}, true);
}

}  // namespace

uint16_t Tqo_Man::NameColour() const {
  if (PkValue >= 1) return kManOverlaysRed;
  if (GoodEvil > 350) return kManOverlaysWhite;
  if (GoodEvil < -350) return kManOverlaysCyan;
  return kManOverlaysYellow;
}

uint16_t Tqo_Man::SpeechNameColour() const {
  if (PkValue >= 1) return kManOverlaysRed;
  if (GoodEvil > 0) return kManOverlaysWhite;
  if (GoodEvil < 0) return kManOverlaysCyan;
  return kManOverlaysYellow;
}

void Tqo_Man::DrawOverlayStep(int32_t step, int32_t viewLeft, int32_t viewTop) {
  switch (step) {
    case 1: DrawStatusIcon(viewLeft, viewTop); break;
    case 2: DrawSpeech(viewLeft, viewTop); break;
    case 3:
      DrawEmoteAndMarks(viewLeft, viewTop);
      DrawStallSign(*this, viewLeft, viewTop);
      break;
    default: break;
  }
}

void Tqo_Man::DrawName(int32_t viewLeft, int32_t viewTop) {
  if (RidingCoach())
    DrawNamesOnCoach(viewLeft, viewTop);
  else if (ShipId == 0 && BoatOwnerId == 0 && StatusByte != 14)
    DrawNames(viewLeft, viewTop);
}

// --- Status icon ------------------------------------------------------------------------------

void Tqo_Man::DrawStatusIcon(int32_t viewLeft, int32_t viewTop) {
  const uint8_t s = MapState();
  switch (s) {
    case 0: case 1: case 7: case 8: case 9: case 10: case 12: case 14: return;
    default: break;
  }
  const uint8_t mode = ManOverlaysSceneMode();
  if (mode != 0 && mode != 1 && mode != 6 && mode != 8) return;
  if (BoatOwnerId != 0 && !(s == 4 || (s == kStallState && BoatOwnerId == Id))) return;
  int32_t frames = 0, picture = 0;
  switch (s) {
    case 2: frames = 6; picture = 2; break;
    case 3: frames = 3; picture = 3; break;
    case 4: frames = 3; picture = 4; break;
    case 5: frames = 3; picture = 5; break;
    case 6: frames = 3; picture = 6; break;
    case 11: frames = 3; picture = 11; break;
    case 13: frames = 2; picture = 12; break;
    case 15: frames = 3; picture = 13; break;
    default: break;
  }
  const uint32_t now = ManOverlaysNow();
  if (now - MarkFrameClock > 240) {
    MarkFrameClock = now;
    ++MarkFrame;
  }
  if (MarkFrame >= frames || MarkFrame < 0) MarkFrame = 0;
  if (picture == 0 || !qo_Mans) return;
  const int32_t id = qo_Mans->StatusPictures[static_cast<size_t>(picture)];
  const int32_t sw = s == kStallState ? 80 : 64, sh = s == kStallState ? 60 : 64;
  const TRect source{MarkFrame * sw, 0, (MarkFrame + 1) * sw, sh};
  int32_t bx = 0, by = 0, bw = 0, bh = 0;
  if (mode == 0) {
    bw = s == kStallState ? 40 : 32;
    bh = s == kStallState ? 30 : 32;
    if (BoatViewActive()) {
      bx = DeckX - viewLeft - 16;
      by = DeckY - viewTop - 140;
    } else {
      bx = X() - viewLeft - 16;
      by = Y() - viewTop - 120;
    }
  } else if (s == 11) {
    bw = bh = 32;
    bx = X() - viewLeft - 16;
    by = Y() - viewTop - 150;
  } else {
    bw = s == kStallState ? 60 : 48;
    bh = s == kStallState ? 45 : 48;
    bx = X() - viewLeft - 24;
    by = Y() - viewTop - 150;
  }
  DrawSink().PictureStretched(id, source, TRect{bx, by, bx + bw, by + bh}, true);
}

// --- Speech and face ------------------------------------------------------------------------------

void Tqo_Man::DrawSpeech(int32_t viewLeft, int32_t viewTop) {
  if (MapState() == kManOverlaysHiddenState) return;
  const int32_t scene = Role ? Role->SpecialSceneNumber : 0;
  if (scene != 0 && !ManOverlaysCoachLinesRun()) return;
  if (!SpeechText.empty()) {
    int32_t px = X() + SpeechOffsetX - viewLeft, py = Y() + SpeechOffsetY - viewTop;
    const bool ownAboard = IsOwn() && AboardBoat && BoatViewActive();
    if (scene != 0 && scene / 100 != 5 && scene / 100 != 6) {
      px = X() + SpeechOffsetX;
      py = Y() + SpeechOffsetY;
    } else if (ownAboard) {
      px = DeckX + SpeechOffsetX - viewLeft;
      py = DeckY + SpeechOffsetY - viewTop;
    }
    ManOverlaysText(px + 10, py + 8, DisplayName(), SpeechNameColour(), false, 0, 18, 128);
    ManOverlaysText(px + 6, py + 26, SpeechText, kManOverlaysWhite, false, 0, 18, 168);
  }
  DrawFace(X() - viewLeft, Y() - viewTop);
}

void Tqo_Man::DrawFace(int32_t x, int32_t y) {
  const uint32_t now = ManOverlaysNow();
  if (FaceTrigger) {
    FaceTrigger = 0;
    FaceOn = 1;
    FaceStart = now;
  }
  if (!FaceOn) return;
  if (now - FaceStart > kFaceMs) {
    FaceOn = 0;
    return;
  }
  PictureFrame(ManOverlaysUiPicture("ptface1"), static_cast<int32_t>((now - FaceStart) / 200 % 4), 88, 88, x - 50, y - 200);
}

// --- Expression and marks -------------------------------------------------------------------------

void Tqo_Man::DrawEmoteAndMarks(int32_t viewLeft, int32_t viewTop) {
  const int32_t x = X() - viewLeft, y = Y() - viewTop;
  if (EffectMarks & kItemNpcHitMark) DrawItemNpcHitMark(x, y);
  if ((EffectMarks & kFlyingCircle) && FlightOn) {
    const bool deck = AboardBoat != 0;
    ManOverlaysText((deck ? DeckX - viewLeft : x) - 50, deck ? DeckY - viewTop : y, DisplayName(), NameColour());
  }
  if (EffectMarks & kKongFuHitMark) DrawKongFuHitMark(x, y);
  if (!(ShipId == 0 || ManOverlaysCoachLinesRun()) || !EmoteOn) return;
  const uint32_t now = ManOverlaysNow();
  if (now - EmoteStart > kEmoteMs) {
    EmoteOn = 0;
    return;
  }
  if (MapState() == kManOverlaysHiddenState) return;
  // On a coach of the lines (ids up to 500) the expression stays in map
  // coordinates.
  const bool mapPoint = ManOverlaysCoachLinesRun() && ShipId != 0 && ShipId <= 500;
  const int32_t ex = mapPoint ? X() : x, ey = mapPoint ? Y() : y;
  const int32_t frames = EmoteFrames > 0 ? EmoteFrames : 1;
  PictureFrame(EmotePicture, static_cast<int32_t>((now - EmoteStart) / 120 % static_cast<uint32_t>(frames)), 88, 88,
               ex - 50, ey - 200);
}

void Tqo_Man::DrawItemNpcHitMark(int32_t x, int32_t y) {
  const uint32_t now = ManOverlaysNow();
  if (now - EffectStart > kItemNpcMarkMs) {
    EffectMarks = static_cast<uint8_t>(EffectMarks - kItemNpcHitMark);
    return;
  }
  if (now - EffectStart > static_cast<uint32_t>(EffectFrameTime) * static_cast<uint32_t>(EffectFrameCount)) {
    EffectFrame = EffectFrame >= 14 ? 0 : static_cast<uint8_t>(EffectFrame + 1);
    ++EffectFrameCount;
  }
  if (EffectKind != 1 && EffectKind != 2) return;
  if (!qo_Mans) return;
  AdditiveFrame(qo_Mans->MarkSheets[static_cast<size_t>(EffectKind + 4)].get(), EffectFrame, 100, 110, x - 50,
                y - 100, false, kPlayArea);
}

void Tqo_Man::DrawKongFuHitMark(int32_t x, int32_t y) {
  const uint32_t now = ManOverlaysNow();
  if (now - EffectStart > kKongFuMarkMs) {
    EffectMarks = static_cast<uint8_t>(EffectMarks - kKongFuHitMark);
    return;
  }
  struct TKind {
    int32_t Side, Frames, DX, DY;
  };
  static constexpr TKind kKinds[5] = {{}, {150, 10, -75, -110}, {150, 10, -75, -110}, {230, 16, -130, -140},
                                      {200, 14, -100, -120}};
  if (EffectKind < 1 || EffectKind > 4) return;
  const TKind& k = kKinds[EffectKind];
  if (now - EffectStart > static_cast<uint32_t>(EffectFrameTime) * static_cast<uint32_t>(EffectFrameCount)) {
    EffectFrame = EffectFrame + 1 >= k.Frames ? 0 : static_cast<uint8_t>(EffectFrame + 1);
    ++EffectFrameCount;
  }
  if (!qo_Mans) return;
  AdditiveFrame(qo_Mans->MarkSheets[EffectKind].get(), EffectFrame, k.Side, k.Side, x + k.DX, y + k.DY, false,
                kPlayArea);
}

void Tqo_Man::DrawBattleMark(int32_t viewLeft, int32_t viewTop) {
  if (!BattleMarkOn) return;
  const uint32_t now = ManOverlaysNow();
  if (now - BattleMarkStart >= kBattleMarkMs) {
    BattleMarkOn = 0;
    return;
  }
  if (MapState() == kManOverlaysHiddenState) return;
  PictureFrame(BattleMarkPicture, static_cast<int32_t>((now - BattleMarkStart) / 120 % 6), 80, 40,
               X() - viewLeft - 40, Y() - viewTop - 140);
}

// --- Name stack -----------------------------------------------------------------------------------

namespace {

// The guild marks over a character of guild `orgId` at (x, y): every mark
// entry naming the guild, drawn from entry 8 down to 1 (and 9 last on the
// full view) at the places for the number of marks still to draw.
void DrawGuildMarks(uint16_t orgId, int32_t x, int32_t y, bool coach) {
  if (!OrgManager || orgId == 0) return;
  const int32_t entries = coach ? 8 : 9;
  int32_t n = 0;
  for (int32_t i = 1; i <= entries; ++i)
    if (OrgManager->SiteHolders[static_cast<size_t>(i)] == orgId) ++n;
  if (n == 0) return;
  const int32_t lastRow = coach ? 5 : 8;
  int32_t rowDy = 0;
  GuildMarkRow(n < lastRow ? n : lastRow, coach, rowDy);
  const int32_t base = y + rowDy;
  auto drawEntry = [&](int32_t entry) {
    int32_t dx = 0, dy = 0;
    // A mark past the place table is not drawn.
    if (GuildMarkPlace(n, coach, dx, dy))
      DrawSink().Picture(OrgManager->MarkPictures[static_cast<size_t>(entry - 1)], x + dx, base + dy, true);
    --n;
  };
  for (int32_t i = 8; i >= 1; --i)
    if (OrgManager->SiteHolders[static_cast<size_t>(i)] == orgId) drawEntry(i);
  if (!coach && OrgManager->SiteHolders[9] == orgId) drawEntry(9);
}

// The sect line: the built-in sect's name, or a founded sect's name and the
// player's title in it; then the officer title. Empty for no sect.
std::string SectLine(const Tqo_Man& man, bool builtInOnly) {
  if (!man.Player) return {};
  const Tqo_Player& p = *man.Player;
  const uint16_t f = p.SectId;
  std::string line;
  if (f >= 10 && f <= 41) {
    line = FactionName(f);
    if (line.empty()) line = p.SectName;
  } else if (f > 99 && !builtInOnly) {
    // In a cross-server area a founded sect is named by its home server's
    // table; the own server's directory knows only its own sects.
    const bool crossServer = Tqo_Man::InCrossServerArea() && man.ServerIndex >= 1 && man.ServerIndex <= 200;
    const std::string& name = crossServer && Session ? Session->ServerOrgName(man.ServerIndex, f) : PlayerSectName(p);
    line = name + " " + PlayerSectTitle(p);
  } else {
    return {};
  }
  if (FactionManager) line += FactionManager->OfficerTitle(man.Id, f, p.Look);
  return line;
}

}  // namespace

void Tqo_Man::WatchStallForGm() {
  if (!VH) return;
  if (MapState() != kStallState) {
    VH->WatchedId = 0;
    return;
  }
  if (IsOwn() || VH->WatchedId == Id) return;
  VH->WatchedId = Id;
  RequestGmWatch(2, Id);
}

void Tqo_Man::DrawNames(int32_t viewLeft, int32_t viewTop) {
  if (BodyHidden || MapState() == kManOverlaysHiddenState) return;
  const bool deck = BoatViewActive();
  const int32_t x = (deck ? DeckX : X()) - viewLeft, y = (deck ? DeckY : Y()) - viewTop;
  const int32_t lx = x - 40;
  // The low-name switch puts the stack just above the feet, where crowded
  // heads do not cover it.
  int32_t ly = GameSet && GameSet->LowNames ? y - 20 : y - 118;
  const uint16_t orgId = Player ? Player->OrgId : 0;
  DrawGuildMarks(orgId, x, y, false);

  if (Session && Session->GmSwitch) {
    if (IsGameMasterId(Session->OwnId) && !(GameSet && GameSet->GmWatchOff)) {
      WatchStallForGm();
      if (MapState() == kStallState && VH && VH->WatchedId == Id && VH->WatchedBattleValue != 0)
        ManOverlaysText(lx, ly - kLine, "第 " + std::to_string(VH->WatchedBattleValue) + std::string("\x20\xBE\xD4\xB3\xF5"), kManOverlaysYellow);
    }
    ManOverlaysText(lx, ly, std::to_string(Id), kManOverlaysYellow);
    ly += kLine;
  }

  // Title lines.
  const int32_t holder = TitleHolderPlace(Id);
  if (PlayerManager && PlayerManager->FirstArtsPlayerId != 0 && PlayerManager->FirstArtsPlayerId == Id) {
    ManOverlaysText(lx, ly, "自创第一人", holder ? kManOverlaysCyan : kManOverlaysTitleColour, true);
    ly += kLine;
  }
  if (holder) {
    ManOverlaysText(lx, ly, TitleHolderText(holder), kManOverlaysTitleColour, true);
    ly += kLine;
  }
  if (PlayerManager && PlayerManager->WarGodId != 0 && PlayerManager->WarGodId == Id) {
    ManOverlaysText(lx, ly, "战神", kManOverlaysTitleColour, true);
    ly += kLine;
  }
  const bool leading = OrgManager && orgId != 0 && orgId == OrgManager->TopOrgId;
  if (leading) {
    const int32_t picture = qo_Mans ? qo_Mans->OrgFirstPicture : -1;
    if (picture >= 0) {
      DrawSink().Picture(picture, lx, ly, true);
      ly += 20;
    } else {
      ManOverlaysText(lx, ly, "天下第一帮", kManOverlaysTitleColour, true);
      ly += kLine;
    }
    ManOverlaysText(lx, ly, GuildName(orgId), kManOverlaysRed, true);
    ly += kLine;
  }
  if (RankUnion && RankUnion->ChampionId > 0 && RankUnion->ChampionId == Id) {
    ManOverlaysText(lx, ly, "群雄之首", kManOverlaysYellow, true);
    ly += kLine;
  }
  const std::string sect = SectLine(*this, false);
  if (!sect.empty()) {
    ManOverlaysText(lx, ly, sect, kManOverlaysGreen);
    ly += kLine;
  }
  if (!leading && orgId != 0) {
    const std::string guild = GuildName(orgId);
    if (!guild.empty()) {
      ManOverlaysText(lx, ly, guild, kManOverlaysRed, true);
      ly += kLine;
    }
  }
  if (RankTitle != 0 && GameSet && GameSet->Option(kWorkTitleOption) != 0) {
    const std::string title = WorkRankTitle(RankTitle);
    if (!title.empty()) {
      ManOverlaysText(lx, ly, title, kManOverlaysTitleColour);
      ly += kLine;
    }
  }

  // Second name, then the name with its edge colour.
  const uint16_t colour = NameColour();
  ManOverlaysText(lx, ly, SecondName(), colour);
  const int32_t secondLine = ly;
  ly += kLine;
  const uint16_t edge = Player && Player->PurpleNameFlag ? kPurpleEdge : Player && Player->BlueNameFlag ? kBlueEdge : 0;
  ManOverlaysText(lx, ly, DisplayName(), colour, false, edge);
  DrawRaceLines(lx, secondLine);
}

void Tqo_Man::DrawRaceLines(int32_t x, int32_t secondLine) {
  constexpr uint16_t kRaceMap = 6457;
  if (!Role || MapNo != kRaceMap || !Role->Map6457FlagB) return;
  const Tqo_Role::TRaceEntry* entry = nullptr;
  for (const auto& e : Role->RaceTable)
    if (e.Id != 0 && e.Id == Id) {
      entry = &e;
      break;
    }
  if (!entry) return;
  std::string line = entry->HorseName;
  if (IsOwn() && Role->RaceSprinting) line += " (状态:冲刺)";
  ManOverlaysText(x, secondLine + 38, line, kManOverlaysYellow, false, 0, kManOverlaysLineHeight, 300);
  if (!IsOwn()) return;
  const int32_t speed = Role->RaceSpeed;
  const uint16_t bar = speed < 6 ? kManOverlaysRed : speed < 10 ? kManOverlaysYellow : kManOverlaysGreen;
  if (speed > 0) DrawSink().Fill(TRect{x, secondLine + 56, x + speed * 10, secondLine + 59}, bar);
  ManOverlaysText(x, secondLine + 60, "Speed:" + std::to_string(speed) + "/10", kManOverlaysCyan, false, 0, kManOverlaysLineHeight, 300);
}

void Tqo_Man::DrawNamesOnCoach(int32_t viewLeft, int32_t viewTop) {
  if (MapState() == kManOverlaysHiddenState) return;
  // On the coach lines' own vehicles (ids up to 500) the stack stays in map
  // coordinates.
  const bool screen = ShipId > 500;
  const int32_t x = X() - (screen ? viewLeft : 0), y = Y() - (screen ? viewTop : 0);
  const int32_t lx = x - 40;
  int32_t ly = y - 118;
  const uint16_t orgId = Player ? Player->OrgId : 0;
  DrawGuildMarks(orgId, x, y, true);
  if (Session && Session->GmSwitch) {
    ManOverlaysText(lx, ly, std::to_string(Id), kManOverlaysYellow);
    ly += kLine;
  }
  const std::string sect = SectLine(*this, true);
  if (!sect.empty()) {
    ManOverlaysText(lx, ly, sect, kManOverlaysGreen);
    ly += kLine;
  }
  const std::string guild = orgId != 0 ? GuildName(orgId) : std::string();
  if (!guild.empty()) {
    ManOverlaysText(lx, ly, guild, kManOverlaysRed, true);
    ly += kLine;
  }
  const std::string title = WorkRankTitle(RankTitle);
  if (!title.empty()) {
    ManOverlaysText(lx, ly, title, kManOverlaysTitleColour);
    ly += kLine;
  }
  const uint16_t colour = NameColour();
  ManOverlaysText(lx, ly, SecondName(), colour);
  ly += kLine;
  ManOverlaysText(lx, ly, DisplayName(), colour);
}
