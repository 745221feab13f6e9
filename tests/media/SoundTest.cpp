// The sound player against the injected clock and the headless audio sink:
// effect lookup order and the repeat guard, stop and the switches, music
// that flows and loops across ticks, rate conversion, the settings bytes and
// damaged sound entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MediaTestSupport.h"
#include "core/Lifetime.h"
#include "media/SoundMixer.h"
#include "media/TsoundForm.h"
#include "media/WavFile.h"
#include "platform/headless/HeadlessHost.h"
#include "testkit/WavWriter.h"

namespace {

using media_test::DataFolderFixture;
using testkit::EncodeWav;

// `frames` stereo frames of one value on both channels.
std::string Tone(int16_t value, int frames, int rate = 44100) {
  return EncodeWav(rate, 2, std::vector<int16_t>(static_cast<size_t>(frames) * 2, value));
}

// A track whose frame i is (i + base, -(i + base)).
std::string Ramp(int base, int frames) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) {
    s.push_back(static_cast<int16_t>(i + base));
    s.push_back(static_cast<int16_t>(-(i + base)));
  }
  return EncodeWav(44100, 2, s);
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::ResetHeadlessHost(); }
  void TearDown() override { FreeGlobal(&SoundForm); }
  void Start() { CreateGlobal(ProgramLifetime(), SoundForm, "SoundForm"); }
  // The left sample of the next pulled frame.
  int16_t Next(int frames = 1) { return platform::headless().PullAudio(frames)[0]; }

  DataFolderFixture f_;
};

TEST_F(SoundTest, EffectsAreFoundInArchiveOrderAndGuardedFor720Ms) {
  media_test::WriteArchive(f_, "Sound/Sounds.mrg", {{"DUP", Tone(1000, 44100)}});
  media_test::WriteArchive(f_, "Sound/Sound2.mrg", {{"DUP", Tone(2000, 44100)}, {"SG16", Tone(300, 44100)}});
  media_test::WriteArchive(f_, "pic/Laba.mrg", {{"LAST", Tone(50, 44100)}});
  Start();

  PlaySoundEffect("dup", false);  // the first archive holding it wins
  EXPECT_EQ(Next(), 1000);
  SoundForm->StopSoundEffect("DUP");
  EXPECT_EQ(Next(), 0);
  PlaySoundEffect("last", false);  // the seventh archive
  EXPECT_EQ(Next(), 50);
  SoundForm->StopSoundEffect("Last");

  PlaySoundEffect("sg16", true);
  f_.Clock().Advance(719);
  PlaySoundEffect("SG16", true);  // the same name, upper-cased: skipped
  EXPECT_EQ(SoundForm->PlayingEffects(), 1);
  PlaySoundEffect("Sg16", false);  // unguarded always plays
  EXPECT_EQ(SoundForm->PlayingEffects(), 2);
  f_.Clock().Advance(719);  // 719 ms after the last start
  PlaySoundEffect("sg16", true);
  EXPECT_EQ(SoundForm->PlayingEffects(), 2);
  f_.Clock().Advance(1);
  PlaySoundEffect("sg16", true);
  EXPECT_EQ(SoundForm->PlayingEffects(), 3);
  EXPECT_EQ(Next(), 900);

  // A name no archive holds is logged and plays nothing.
  SoundForm->StopSoundEffect("SG16");
  PlaySoundEffect("nothing", false);
  EXPECT_EQ(SoundForm->PlayingEffects(), 0);
  EXPECT_NE(f_.ErrorLogText().find("NOTHING is in no sound archive"), std::string::npos);
}

TEST_F(SoundTest, EffectsEndAndTheSwitchStopsThem) {
  media_test::WriteArchive(f_, "Sound/Sounds.mrg", {{"A", Tone(100, 10)}, {"B", Tone(7, 44100)}});
  Start();
  PlaySoundEffect("a", false);
  const std::vector<int16_t> out = platform::headless().PullAudio(12);
  EXPECT_EQ(out[18], 100);  // frame 9, the last
  EXPECT_EQ(out[20], 0);    // over
  EXPECT_EQ(SoundForm->PlayingEffects(), 0);

  PlaySoundEffect("b", false);
  SoundForm->ToggleSoundEffects();
  EXPECT_EQ(SoundForm->SoundEffectsOn(), 0);
  EXPECT_EQ(Next(), 0);  // switching off stopped it
  PlaySoundEffect("b", false);
  EXPECT_EQ(Next(), 0);  // and nothing starts while off
  SoundForm->ToggleSoundEffects();
  EXPECT_EQ(SoundForm->SoundEffectsOn(), 1);
  PlaySoundEffect("b", false);
  EXPECT_EQ(Next(), 7);
}

TEST(SoundMixerTest, VoicesSaturateAndTheOldestGivesWay) {
  SoundMixer mixer;
  std::vector<int16_t> loud(200, 30000), quiet(200, -1);
  mixer.Start(loud.data(), 100, &loud);
  mixer.Start(loud.data(), 100, &loud);
  int16_t out[4];
  mixer.Mix(out, 2);
  EXPECT_EQ(out[0], 32767);  // held to the 16-bit range
  mixer.StopAll();
  mixer.Start(loud.data(), 100, &loud);
  for (int i = 1; i < SoundMixer::kVoices; ++i) mixer.Start(quiet.data(), 100, &quiet);
  EXPECT_EQ(mixer.Playing(), SoundMixer::kVoices);
  mixer.Start(quiet.data(), 100, &quiet);  // every voice busy: the loud one, started first, goes
  EXPECT_FALSE(mixer.Uses(&loud));
  mixer.Mix(out, 1);
  EXPECT_EQ(out[0], -SoundMixer::kVoices);
  // Music queues only into the room left.
  std::vector<int16_t> music(static_cast<size_t>(SoundMixer::kMusicFrames + 10) * 2, 5);
  EXPECT_EQ(mixer.QueueMusic(music.data(), SoundMixer::kMusicFrames + 10), SoundMixer::kMusicFrames);
  EXPECT_EQ(mixer.MusicSpace(), 0);
}

TEST_F(SoundTest, MusicFlowsAcrossTicksAndLoops) {
  constexpr int kTrack = 1000;
  media_test::WriteArchive(f_, "Sound/Music.mrg", {{"SCENE1", Ramp(1, kTrack)}, {"BAK001", Ramp(5000, kTrack)}});
  Start();
  PlayMusic("scene1");
  EXPECT_TRUE(SoundForm->MusicPlaying());
  EXPECT_EQ(SoundForm->CurrentMusic(), "scene1");

  // 20 ms ticks: top up, then the device takes a tick's worth. Every frame
  // follows the one before, through the loop point, with no gap.
  int position = 0;
  for (int tick = 0; tick < 60; ++tick) {
    SoundForm->UpdateMusic();
    const std::vector<int16_t> out = platform::headless().PullAudio(882);
    for (int i = 0; i < 882; ++i, ++position) {
      ASSERT_EQ(out[2 * i], 1 + position % kTrack) << "frame " << position;
      ASSERT_EQ(out[2 * i + 1], -(1 + position % kTrack)) << "frame " << position;
    }
  }

  // The same track again (any case) goes on; another starts from its top.
  PlayMusic("SCENE1");
  EXPECT_EQ(Next(), 1 + position % kTrack);
  PlayMusic("Bak001");
  EXPECT_EQ(Next(), 5000);
  EXPECT_EQ(SoundForm->CurrentMusic(), "Bak001");

  // Off: silence, and a new track is only remembered; on again, it plays
  // when asked.
  SoundForm->ToggleMusic();
  EXPECT_EQ(SoundForm->MusicOn(), 0);
  EXPECT_EQ(Next(), 0);
  PlayMusic("SCENE1");
  SoundForm->UpdateMusic();
  EXPECT_EQ(Next(), 0);
  EXPECT_FALSE(SoundForm->MusicPlaying());
  EXPECT_EQ(SoundForm->CurrentMusic(), "SCENE1");
  SoundForm->ToggleMusic();
  EXPECT_FALSE(SoundForm->MusicPlaying());
  PlayMusic(SoundForm->CurrentMusic());
  EXPECT_EQ(Next(), 1);

  StopMusic();
  EXPECT_EQ(Next(), 0);
  EXPECT_EQ(SoundForm->CurrentMusic(), "SCENE1");
  PlayMusic("SCENE1");  // stopped, so it starts again
  EXPECT_EQ(Next(), 1);

  // A track that is not there: logged, silence, the name kept.
  PlayMusic("sea");
  EXPECT_EQ(Next(), 0);
  EXPECT_EQ(SoundForm->CurrentMusic(), "sea");
  EXPECT_NE(f_.ErrorLogText().find("music sea is not in"), std::string::npos);
}

TEST_F(SoundTest, OtherRatesAndMonoAreConverted) {
  // Mono at 22050 Hz: each source frame and the midpoint to the next, on
  // both channels.
  std::vector<int16_t> mono;
  for (int i = 0; i < 2000; ++i) mono.push_back(static_cast<int16_t>(i * 10));
  media_test::WriteArchive(f_, "Sound/Music.mrg", {{"Fight", EncodeWav(22050, 1, mono)}});
  media_test::WriteArchive(f_, "Sound/Sounds.mrg", {{"HALF", EncodeWav(22050, 1, {0, 1000, 2000})}});
  Start();
  PlayMusic("fight");
  const std::vector<int16_t> out = platform::headless().PullAudio(100);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(out[2 * i], i * 5) << i;
    EXPECT_EQ(out[2 * i + 1], i * 5) << i;
  }
  StopMusic();

  PlaySoundEffect("half", false);
  const std::vector<int16_t> fx = platform::headless().PullAudio(8);
  const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2000, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(fx[2 * i], expected[i]) << i;

  // Converted piece by piece, a stream gives what it gives whole.
  std::vector<int16_t> source;
  for (int i = 0; i < 997; ++i) {
    source.push_back(static_cast<int16_t>(i * 31 % 2000));
    source.push_back(static_cast<int16_t>(-i));
  }
  for (int rate : {11025, 32000, 44100, 48000}) {
    PcmResampler whole, pieces;
    whole.Reset(rate, 2);
    pieces.Reset(rate, 2);
    std::vector<int16_t> a, b;
    whole.Convert(source.data(), 997, a);
    for (int at = 0, n = 1; at < 997; at += n, n = n * 2 % 37 + 1)
      pieces.Convert(source.data() + 2 * at, std::min(n, 997 - at), b);
    EXPECT_EQ(a, b) << rate;
    EXPECT_LE(a.size() / 2, static_cast<size_t>(whole.MaxOutput(997))) << rate;
  }
}

TEST_F(SoundTest, CustomTrackSettings) {
  Start();
  SoundForm->SetCustomTrack(1, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(SoundForm->CustomTrackName(), "abcdefghijklmnopqrst");
  const std::string bytes = SoundForm->MusicSettings();
  ASSERT_EQ(bytes.size(), kMusicSettingsSize);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 20);
  EXPECT_EQ(bytes.substr(2), "abcdefghijklmnopqrst");

  SoundForm->SetCustomTrack(0, "");
  std::string stored = std::string("\x01\x03" "BAK", 5) + std::string(17, '\0');
  SoundForm->LoadMusicSettings(stored);
  EXPECT_EQ(SoundForm->CustomTrackOn(), 1);
  EXPECT_EQ(SoundForm->CustomTrackName(), "BAK");
  EXPECT_EQ(SoundForm->MusicSettings(), stored);
  // A length above 20 is cut; a short file gives what it holds.
  SoundForm->LoadMusicSettings(std::string("\x01\x30") + std::string(30, 'x'));
  EXPECT_EQ(SoundForm->CustomTrackName(), std::string(20, 'x'));
  SoundForm->LoadMusicSettings(std::string("\x01\x05" "ab", 4));
  EXPECT_EQ(SoundForm->CustomTrackName(), "ab");
  EXPECT_NE(f_.ErrorLogText().find("cut to 20"), std::string::npos);
}

TEST_F(SoundTest, DamagedSoundEntries) {
  std::string eightBit = EncodeWav(44100, 1, {1, 2, 3});
  eightBit[34] = 8;  // bits per sample
  std::string cut = Tone(400, 100);
  cut.resize(cut.size() - 101);  // the data chunk claims more than is there
  std::string dataFirst = Tone(1, 10);
  std::swap_ranges(dataFirst.begin() + 12, dataFirst.begin() + 16, dataFirst.begin() + 36);
  media_test::WriteArchive(f_, "Sound/Sounds.mrg",
                           {{"EIGHT", eightBit},
                            {"CUT", cut},
                            {"ORDER", dataFirst},
                            {"JUNK", "RIFF"},
                            {"PADDED", EncodeWav(44100, 2, {9, 9}, 3)}});
  Start();
  for (const char* name : {"EIGHT", "ORDER", "JUNK"}) {
    PlaySoundEffect(name, false);
    EXPECT_EQ(SoundForm->PlayingEffects(), 0) << name;
  }
  const std::string log = f_.ErrorLogText();
  EXPECT_NE(log.find("EIGHT of"), std::string::npos);
  EXPECT_NE(log.find("not 16-bit PCM"), std::string::npos);
  EXPECT_NE(log.find("not a RIFF WAVE file"), std::string::npos);

  // A cut data chunk plays the whole frames it holds; an odd unknown chunk
  // is passed over with its pad byte.
  PlaySoundEffect("cut", false);
  const std::vector<int16_t> out = platform::headless().PullAudio(80);
  EXPECT_EQ(out[2 * 73], 400);
  EXPECT_EQ(out[2 * 74], 0);
  PlaySoundEffect("padded", false);
  EXPECT_EQ(Next(), 9);
}

}  // namespace
