#include "testkit/BattleTextSamples.h"

#include <algorithm>
#include <set>

#include "battle/model/SectTable.h"
#include "testkit/SocialLists.h"
#include "testkit/WorldTableWriters.h"

namespace testkit {

namespace battle_text_samples {

constexpr uint16_t kPortraitBase = 900;
constexpr int32_t kPortraitW = 180, kPortraitH = 190, kSmallPortrait = 124;
// The speakers stand between the sample table's rows 12 and 20002.
constexpr uint16_t kFirstKindAfter = 20002;

UiPicture Panel(const std::string& name, int32_t w, int32_t h, uint16_t face, uint16_t rim) {
  UiPicture p(name, w, h, face);
  p.Frame(0, 0, w, h, rim);
  p.Frame(2, 2, w - 4, h - 4, rim);
  return p;
}

// A plain face: a head, two eyes and a mouth on a coloured ground, so the
// speakers' portraits tell apart by their ground.
UiPicture Face(const std::string& name, int32_t w, int32_t h, uint16_t ground) {
  UiPicture p(name, w, h, ground);
  p.Frame(0, 0, w, h, Rgb565(240, 220, 150));
  const int32_t head = w * 3 / 5;
  const int32_t left = (w - head) / 2, top = h / 6;
  p.Fill(left, top, head, head, Rgb565(240, 200, 160));
  p.Fill(left + head / 4, top + head / 3, head / 8, head / 8, Rgb565(20, 20, 20));
  p.Fill(left + head * 5 / 8, top + head / 3, head / 8, head / 8, Rgb565(20, 20, 20));
  p.Fill(left + head / 3, top + head * 3 / 4, head / 3, head / 12 + 1, Rgb565(180, 40, 40));
  return p;
}

}  // namespace battle_text_samples

std::vector<BattleSamplePicture> BattleTextPictures() {
  using namespace battle_text_samples;
  std::vector<BattleSamplePicture> out;
  out.push_back({"FightPic\\FightP2.mrg", Panel("Table5a", 226, 22, Rgb565(30, 50, 90), Rgb565(220, 200, 120))});
  // The result panel: its top 74 rows and, from row 38, its 70-row lower
  // part; the two overlap on the screen as one panel.
  out.push_back({"FightPic\\FightP2.mrg", Panel("Table6a", 188, 108, Rgb565(50, 35, 25), Rgb565(230, 190, 90))});
  return out;
}

std::vector<UiPicture> BattleTextUiPictures() {
  using namespace battle_text_samples;
  std::vector<UiPicture> out;
  out.push_back(Panel("TalkWin1", 800, 140, Rgb565(25, 30, 55), Rgb565(210, 190, 140)));
  for (const DuelSpeaker& s : DuelSpeakers()) {
    const uint16_t ground = Rgb565(60 + (s.sect * 37) % 160, 80 + (s.sect * 53) % 140, 90 + (s.sect * 71) % 150);
    out.push_back(Face("f" + std::to_string(s.portrait), kPortraitW, kPortraitH, ground));
    out.push_back(Face("s" + std::to_string(s.portrait), kSmallPortrait, kSmallPortrait, ground));
  }
  return out;
}

std::vector<DuelSpeaker> DuelSpeakers() {
  using namespace battle_text_samples;
  std::vector<DuelSpeaker> out;
  std::set<uint16_t> kinds;
  for (const ScriptedPlayer& p : ScriptedPlayers()) {
    const int32_t kind = SectTalkKind(p.sectId);
    if (kind <= 0 || kind >= kFirstKindAfter || !kinds.insert(static_cast<uint16_t>(kind)).second) continue;
    out.push_back({p.sectId, static_cast<uint16_t>(kind), static_cast<uint16_t>(kPortraitBase + p.sectId),
                   SectName(p.sectId) + "掌门"});
  }
  std::sort(out.begin(), out.end(), [](const DuelSpeaker& a, const DuelSpeaker& b) { return a.kind < b.kind; });
  return out;
}

std::string DuelSpeakerNpcRecords() {
  std::string out;
  for (const DuelSpeaker& s : DuelSpeakers()) {
    std::string record = NpcFileRecord(s.kind, s.name, 10502, static_cast<uint8_t>(s.sect));
    // The portrait number (the record's masks leave it as it is).
    record[23] = static_cast<char>(s.portrait & 0xFF);
    record[24] = static_cast<char>(s.portrait >> 8);
    out += record;
  }
  return out;
}

std::vector<std::pair<int32_t, std::string>> WithDuelTalkTexts(std::vector<std::pair<int32_t, std::string>> texts) {
  const auto has = [&texts](int32_t id) {
    return std::any_of(texts.begin(), texts.end(), [id](const auto& t) { return t.first == id; });
  };
  for (const DuelSpeaker& s : DuelSpeakers()) {
    const int32_t differ = SectTalkText(s.sect, 0), same = SectTalkText(s.sect, 1);
    if (differ != 0 && !has(differ)) texts.push_back({differ, "久仰大名，今日请赐教！"});
    if (same != 0 && !has(same)) texts.push_back({same, "同门切磋，点到为止。"});
  }
  return texts;
}

}  // namespace testkit
