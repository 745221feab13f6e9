// The rocket fireworks, the character fireworks, the ground-firework
// fragments and the cash-gift scatter on an injected clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameTickMs.h"
#include "core/Lifetime.h"
#include "core/ProgramRandom.h"
#include "media/Tqo_Chinese.h"
#include "scene/TParticleSystem.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "world/events/TDru_CashGift.h"
#include "world/events/TDru_CharFire.h"
#include "world/events/TDru_Fire.h"
#include "world/events/TDru_LetCashGift.h"
#include "world/events/TDru_LetCharFire.h"
#include "world/map/Tqo_GdItemManager.h"

namespace {

using character_test::RecordingSink;

class Fireworks : public ::testing::Test {
 protected:
  Fireworks() {
    CreateGlobal(StageLifetime(), ParticleSystem, "ParticleSystem");
    CreateGlobal(StageLifetime(), GdItemManager, "GdItemManager");
  }
  ~Fireworks() override {
    SetProgramRandomHook(nullptr);
    EndAllLifetimes();
    // Blank fonts again for the next test.
    if (fontsLoaded_) LoadFonts('\0');
  }
  void Advance(int64_t ms) { clock_->Advance(ms); }
  // Fonts whose every dot is lit (or none).
  void LoadFonts(char fill) {
    dir_.Write("small.fnt", std::string(kSmallFontSize, fill));
    dir_.Write("large.fnt", std::string(kLargeFontSize, fill));
    LoadChineseFonts(dir_.File("small.fnt"), dir_.File("large.fnt"));
    fontsLoaded_ = true;
  }
  void LightFonts() { LoadFonts('\xFF'); }
  static int32_t Sparks(const TDru_LetCharFire& f) {
    return static_cast<int32_t>(std::count_if(f.Sparks.begin(), f.Sparks.end(), [](const auto& s) { return s != nullptr; }));
  }

  testing_support::ScopedFakeClock clock_;
  testing_support::ScopedProgramLogs logs_;
  testing_support::TempDir dir_;
  bool fontsLoaded_ = false;
};

// --- Rockets and sparks ------------------------------------------------------------------------

TEST_F(Fireworks, ARocketFlashesFor400TicksAndShowersWhenMoreThan20TicksPassed) {
  TParticleSystem& ps = *ParticleSystem;
  ps.LaunchFireworks(500, 400, 0, 1);
  ASSERT_EQ(ps.Count, 1);
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  double burst = -1, lastShower = -1;
  std::vector<double> gaps;
  bool ended = false;
  int32_t highest = 0;
  for (int tick = 0; tick < 1000 && !ended; ++tick) {
    Advance(10);
    const int32_t before = ps.Count;
    ps.Update();
    const TParticle* rocket = nullptr;
    for (const TParticle* p = ps.Head(); p; p = p->Next)
      if (p->State >= 5) rocket = p;
    const double now = TParticleSystem::TimeNow();
    if (rocket && rocket->State == 6 && burst < 0) {
      burst = rocket->Age;
      lastShower = now;
      EXPECT_EQ(ps.Count, before + 50);
    } else if (rocket && rocket->State == 6 && rocket->StartTime == now) {
      gaps.push_back(now - lastShower);
      lastShower = now;
    }
    if (!rocket && burst >= 0) {
      ended = true;
      EXPECT_GT(now - burst, 400.0);
      EXPECT_LE(now - burst, 421.0);
    }
    sink.calls.clear();
    ps.Draw(0, 0);
    for (const auto& c : sink.calls)
      if (c.Routine == "pictureRect" && c.Source.Right - c.Source.Left == 12) highest = std::max(highest, c.Source.Left / 12);
  }
  ASSERT_TRUE(ended);
  ASSERT_FALSE(gaps.empty());
  for (double g : gaps) EXPECT_GT(g, 20.0);
  EXPECT_EQ(gaps.size(), 19u) << "a shower every 21 ticks for 400 ticks";
  EXPECT_EQ(highest, 19) << "a spark of age 20 still shows frame 19";
}

TEST_F(Fireworks, AFullListTakesNoRocketAndAShowerAtTheMaximumAddsOneSpark) {
  TParticleSystem& ps = *ParticleSystem;
  for (int i = 0; i < TParticleSystem::kMaximum; ++i) ps.AddParticle(1, 1, 0, 0, 0, 1e12, -250);
  EXPECT_EQ(ps.Count, 5000);
  ps.AddParticle(1, 1, 0, 0, 0, 0, -250);
  ps.LaunchFireworks(0, 0, 0, 8);
  EXPECT_EQ(ps.Count, 5000);
  ps.Clear();
  EXPECT_EQ(ps.Count, 0);
  EXPECT_EQ(ps.Head(), nullptr);

  ps.Maximum = 1;
  ps.AddParticle(2, 3, 0, 0, 0, 0, -5);
  Advance(10);
  ps.Update();  // starts and rises
  Advance(10);
  ps.Update();  // bursts
  EXPECT_EQ(ps.Count, 2);
  ASSERT_NE(ps.Head()->Next, nullptr);
  EXPECT_EQ(ps.Head()->Next->State, 3);
  EXPECT_EQ(ps.Head()->Next->PictureIndex, 2);
}

TEST_F(Fireworks, ClearRemovesEveryRocketAndSparkButLeavesTheCharacterFireworks) {
  TParticleSystem& ps = *ParticleSystem;
  ps.StartCharFirework(1, 400, 400, "ab", 1, 8);
  for (int i = 0; i < 60; ++i) {
    Advance(10);
    ps.Update();
  }
  EXPECT_GT(ps.Count, 8);
  ps.Clear();
  EXPECT_EQ(ps.Count, 0);
  EXPECT_EQ(ps.Head(), nullptr);
  EXPECT_NE(ps.CharFireworks.Fires[0], nullptr);
}

// --- Character fireworks -----------------------------------------------------------------------

TEST_F(Fireworks, PageCountsFollowTheTextLength) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {88, 11}, {89, 12}, {96, 12}, {200, 12}};
  for (const auto& [length, pages] : cases) {
    TDru_LetCharFire f;
    f.Setup(1, 500, 500, length);
    EXPECT_EQ(f.PageCount, pages) << length;
  }
}

TEST_F(Fireworks, ADoubleByteCharacterAtThe8thByteOpensTheNextPage) {
  const std::string text = std::string("aaaaaaa") + "春" + "b";
  ASSERT_EQ(text.size(), 10u);
  TDru_LetCharFire f;
  f.Setup(1, 500, 500, static_cast<int32_t>(text.size()));
  f.SetText(2, 1, text);
  ASSERT_EQ(f.PageCount, 2);
  EXPECT_EQ(f.PageWidths[0], 70);
  EXPECT_EQ(f.PageWidths[1], 18 + 10);
  EXPECT_EQ(f.CharactersSeen, 9);
  EXPECT_EQ(f.DoubleUsed, 1);
  // The last byte is single-byte even as a lead byte.
  TDru_LetCharFire g;
  const std::string lead = "ab" + std::string("春").substr(0, 1);
  g.Setup(1, 500, 500, 3);
  g.SetText(2, 1, lead);
  EXPECT_EQ(g.SingleUsed, 3);
  EXPECT_EQ(g.DoubleUsed, 0);
}

TEST_F(Fireworks, LongTextsAreCutTo96BytesOnACharacterBoundary) {
  std::string doubles;
  for (int i = 0; i < 60; ++i) doubles += "春";
  EXPECT_EQ(TDru_LetCharFire::CutText(doubles, 96).size(), 96u);
  EXPECT_EQ(TDru_LetCharFire::CutText("a" + doubles, 96).size(), 95u);
  ParticleSystem->StartCharFirework(1, 500, 500, "a" + doubles, 1, 8);
  EXPECT_EQ(ParticleSystem->CharFireworks.TextLengths[0], 95);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[0]->PageCount, 12);
}

TEST_F(Fireworks, TheLargeOriginLeftOfOrAboveTheMapEdgeUsesThePointItself) {
  const struct {
    int32_t x, y, ox, oy;
  } cases[] = {{100, 200, 100, 200}, {1000, 1000, 750, 700}, {250, 301, 250, 1}, {251, 300, 1, 300}};
  for (const auto& c : cases) {
    TDru_LetCharFire f;
    f.Setup(2, c.x, c.y, 4);
    EXPECT_EQ(f.OriginX, c.ox);
    EXPECT_EQ(f.OriginY, c.oy);
    EXPECT_EQ(f.LaunchX, c.ox + 210);
  }
  TDru_LetCharFire small;
  small.Setup(1, 100, 100, 4);
  EXPECT_EQ(small.OriginX, 100 - 185) << "the small mode keeps its offset";
}

TEST_F(Fireworks, SparksStartToVanishAfter10PageChangesSmallAnd4PerPageLarge) {
  LightFonts();
  const struct {
    int32_t mode;
    std::string text;
    int32_t changes;
  } cases[] = {{1, "ab", 10}, {1, "abcdefghijkl", 10}, {2, "ab", 4}, {2, "abcdefghi", 8}};
  for (const auto& c : cases) {
    TDru_LetCharFire f;
    f.Slot = 1;
    f.Setup(c.mode, 600, 600, static_cast<int32_t>(c.text.size()));
    f.SetText(3, c.mode, c.text);
    const int32_t all = Sparks(f);
    ASSERT_GT(all, 0);
    int32_t changesAtFirstRemoval = -1;
    bool finished = false;
    for (int frame = 0; frame < 5000 && !finished; ++frame) {
      Advance(20);
      finished = !f.Run(0, 0);
      if (changesAtFirstRemoval < 0 && Sparks(f) < all) changesAtFirstRemoval = f.PageChanges;
    }
    EXPECT_TRUE(finished) << c.text;
    EXPECT_EQ(changesAtFirstRemoval, c.changes) << c.mode << " " << c.text;
    EXPECT_EQ(Sparks(f), 0);
  }
}

TEST_F(Fireworks, EverySparkSitsOnALitDotAndTheFirstPageFliesFromTheLaunchPoint) {
  LightFonts();
  TDru_LetCharFire f;
  f.Setup(1, 600, 600, 2);
  f.SetText(4, 1, "ab");
  // Two single-byte glyphs of 8 x 15 lit dots in cells of 10 x 17.
  ASSERT_EQ(Sparks(f), 2 * 8 * 15);
  for (const auto& s : f.Sparks) {
    EXPECT_EQ(f.DotRows[s->DotRow][s->DotColumn], 1);
    EXPECT_EQ(s->TargetX, f.OriginX + 5 * s->DotColumn);
    EXPECT_EQ(s->X, f.LaunchX);
    EXPECT_TRUE(s->Visible);
    EXPECT_TRUE(s->Row == 4 || s->Row == 10);
  }
}

TEST_F(Fireworks, ATextWithoutALitDotEndsAtOnceAndFreesItsSlot) {
  LoadFonts('\0');
  ParticleSystem->StartCharFirework(1, 500, 500, "ab", 1, 8);
  ASSERT_NE(ParticleSystem->CharFireworks.Fires[0], nullptr);
  EXPECT_TRUE(ParticleSystem->CharFireworks.Fires[0]->Finished);
  EXPECT_EQ(ParticleSystem->Count, 8) << "its rockets fly";
  ParticleSystem->Draw(0, 0);
  EXPECT_EQ(ParticleSystem->CharFireworks.Fires[0], nullptr);
  EXPECT_EQ(ParticleSystem->CharFireworks.Active, 0);
}

TEST_F(Fireworks, AnEleventhCharacterFireworkStartsNothingAndLaunchesNoRocket) {
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ParticleSystem->StartCharFirework(1, 500, 500, "ab", 1, 7));
  const int32_t count = ParticleSystem->Count;
  EXPECT_FALSE(ParticleSystem->StartCharFirework(2, 500, 500, "cd", 5, 8));
  EXPECT_EQ(ParticleSystem->Count, count);
  EXPECT_EQ(ParticleSystem->Launched, 70);
  EXPECT_FALSE(ParticleSystem->StartCharFirework(3, 500, 500, "cd", 5, 8)) << "no mode 3";
}

// --- Ground-firework fragments -----------------------------------------------------------------

TEST_F(Fireworks, TheFirstFragmentUpdateAlwaysStepsThenEvery30Ms) {
  TDru_Fire f(2, 1, 400, 300);
  f.Speed = 4;
  f.Update(1);
  EXPECT_EQ(f.Travel, 4);
  EXPECT_EQ(f.Source.Bottom, 22);
  f.Update(2);
  EXPECT_EQ(f.Travel, 4) << "no 30 ms passed";
  Advance(31);
  f.Update(3);
  EXPECT_GE(f.Travel, 0);
  EXPECT_NE(f.LastStep, 0u);
}

TEST_F(Fireworks, ASpeedHalvedToZeroStopsTheFragmentWhileItsFrameChanges) {
  int32_t n = 0;
  SetProgramRandomHook([&n](int32_t range) { return (n++) % range; });
  TDru_Fire f(1, 3, 400, 300);
  f.Speed = 1;
  for (int i = 0; i < 2000 && f.Speed != 0; ++i) {
    Advance(31);
    f.Update(1);
  }
  ASSERT_EQ(f.Speed, 0);
  const int32_t x = f.X, y = f.Y;
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    Advance(31);
    f.Update(1);
    EXPECT_EQ(f.X, x);
    EXPECT_EQ(f.Y, y);
    frames.push_back(f.Frame);
  }
  EXPECT_GT(std::count_if(frames.begin() + 1, frames.end(), [&](int v) { return v != frames[0]; }), 0);
  // Near the end of the effect the last frame shows.
  f.ChooseFrame(91);
  EXPECT_EQ(f.Frame, 15);
}

TEST_F(Fireworks, TypesAndKindsOutsideTheirTablesDrawNothing) {
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  for (auto [type, kind] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 6}}) {
    TDru_Fire f(type, kind, 10, 10);
    f.Update(1);
    f.Draw(0, 0);
  }
  EXPECT_TRUE(sink.calls.empty());
  EXPECT_EQ(TDru_Fire::Spread(2), 20);
  EXPECT_EQ(TDru_Fire::Spread(7), 0);
}

TEST_F(Fireworks, ColoursAndPicturesOutsideTheirTablesDrawNothing) {
  RecordingSink sink;
  TScopedDrawSink scoped(sink);
  for (int32_t colour : {0, 7, 255}) {
    TDru_CharFire spark(colour, 1);
    EXPECT_EQ(spark.PictureId, -1) << colour;
  }
  // A rocket whose picture index is outside 1..5 bursts without a flash or
  // visible sparks.
  ParticleSystem->AddParticle(9, 1, 0, 0, 0, 0, TParticleSystem::kBurstHeight);
  for (int i = 0; i < 30; ++i) {
    Advance(10);
    ParticleSystem->Update();
  }
  EXPECT_GT(ParticleSystem->Count, 1);
  ParticleSystem->Draw(0, 0);
  EXPECT_TRUE(sink.calls.empty());
}

// --- Cash gifts -----------------------------------------------------------------------------------

std::string Entry(uint16_t item, uint16_t x, uint16_t y) {
  std::string s;
  for (uint16_t v : {item, x, y}) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
  }
  return s;
}

TEST_F(Fireworks, OneGiftFallsStraightDownFrom600AboveAndBecomesAGroundItem) {
  StartCashGiftScatter(std::string(1, 1) + Entry(30900, 301, 900));
  ASSERT_NE(Dru_LetCashGift, nullptr);
  ASSERT_EQ(Dru_LetCashGift->Gifts.size(), 1u);
  const TDru_CashGift& g = *Dru_LetCashGift->Gifts[0];
  EXPECT_EQ(g.X, 301);
  EXPECT_EQ(g.Y, 300);
  bool landed = false;
  for (int frame = 0; frame < 2000 && !landed; ++frame) {
    Advance(20);
    const TDru_CashGift* gift = Dru_LetCashGift->Gifts[0].get();
    if (gift) EXPECT_EQ(gift->X, 301);
    Dru_LetCashGift->Update();
    landed = !Dru_LetCashGift->Gifts[0];
  }
  ASSERT_TRUE(landed);
  EXPECT_GE(GdItemManager->Find(30900, 0, 301, 900, 200, Tqo_GroundItem::kLying), 0);
  EXPECT_FALSE(Dru_LetCashGift->Draw(0, 0));
  Dru_LetCashGift->Update();
  EXPECT_TRUE(Dru_LetCashGift->Draw(0, 0)) << "the pass after the last gift finishes";
}

TEST_F(Fireworks, EveryGiftLandsExactlyOnItsSpotAndBigCoinsLookLikeCoinsAtTheEnd) {
  for (uint8_t mode : {1, 2, 3, 0, 9}) {
    FreeGlobal(&Dru_LetCashGift);
    std::string entries;
    for (uint16_t i = 0; i < 7; ++i) entries += Entry(static_cast<uint16_t>(100 + i), static_cast<uint16_t>(300 + 37 * i), static_cast<uint16_t>(400 + 91 * i));
    StartCashGiftScatter(std::string(1, static_cast<char>(mode)) + entries);
    ASSERT_NE(Dru_LetCashGift, nullptr);
    const uint8_t expectedFirst = mode == 2 ? 4 : mode == 3 ? 7 : 1;
    EXPECT_EQ(Dru_LetCashGift->Gifts[0]->Kind, expectedFirst) << int{mode};
    if (mode != 2 && mode != 3) EXPECT_EQ(Dru_LetCashGift->Gifts[1]->Kind, 2);
    for (int frame = 0; frame < 5000 && !Dru_LetCashGift->Finished; ++frame) {
      Advance(20);
      for (const auto& g : Dru_LetCashGift->Gifts) {
        if (!g) continue;
        if (frame > 0 && g->State == TDru_CashGift::kFalling && g->TargetY - g->Y < 100 && mode != 2 && mode != 3) {
          EXPECT_EQ(g->Kind, 1);
          EXPECT_EQ(g->PictureId, g->CoinPicture);
        }
      }
      Dru_LetCashGift->Update();
    }
    EXPECT_TRUE(Dru_LetCashGift->Finished) << int{mode};
    for (uint16_t i = 0; i < 7; ++i)
      EXPECT_GE(GdItemManager->Find(static_cast<uint16_t>(100 + i), 0, static_cast<uint16_t>(300 + 37 * i),
                                    static_cast<uint16_t>(400 + 91 * i), 200, Tqo_GroundItem::kLying),
                0)
          << int{mode} << " " << i;
    GdItemManager->Clear();
  }
}

TEST_F(Fireworks, AScatterReadsAtMost60WholeEntriesAndIgnoresASecondOne) {
  std::string entries;
  for (int i = 0; i < 70; ++i) entries += Entry(1, 100, 100);
  StartCashGiftScatter(std::string(1, 1) + entries);
  ASSERT_NE(Dru_LetCashGift, nullptr);
  EXPECT_EQ(Dru_LetCashGift->GiftCount, 60);
  TDru_LetCashGift* first = Dru_LetCashGift;
  StartCashGiftScatter(std::string(1, 1) + Entry(2, 5, 5));
  EXPECT_EQ(Dru_LetCashGift, first);
  FreeGlobal(&Dru_LetCashGift);
  StartCashGiftScatter(std::string(1, 1) + Entry(2, 5, 700) + "\x01\x02\x03");
  ASSERT_NE(Dru_LetCashGift, nullptr);
  EXPECT_EQ(Dru_LetCashGift->GiftCount, 1) << "a cut entry is not read";
  EXPECT_EQ(Dru_LetCashGift->Gifts[0]->Y, 100);
  FreeGlobal(&Dru_LetCashGift);
  StartCashGiftScatter(std::string(1, 1) + Entry(2, 5, 599));
  EXPECT_EQ(Dru_LetCashGift->Gifts[0]->Y, 0) << "a start above the map is 0";
  // Entering a scene drops the gifts in the air: the next update finishes.
  Dru_LetCashGift->ClearGifts();
  Dru_LetCashGift->Update();
  EXPECT_TRUE(Dru_LetCashGift->Finished);
  EXPECT_LT(GdItemManager->Find(2, 0, 5, 599, 200, Tqo_GroundItem::kLying), 0);
}

}  // namespace
