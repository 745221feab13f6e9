// The test server's chat command table (testkit/ChatCommands.h): every word
// of it reaches a script on the world channel and on the near channel
// alike, a shared word is tried in the table's order, and a text no script
// takes comes back as world chat and is left alone on the near channel.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testkit/AccountScript.h"
#include "testkit/ChatCommands.h"
#include "testkit/ServerWire.h"
#include "testkit/TestGameServer.h"

namespace chat_command_table_test {

using testkit::AccountScript;
using testkit::TestGameServer;

enum class Channel { World, Near };

// The chat request as the client frames it: [02 01] + an empty link block
// + text, or [04] + one listener + an empty link block + text.
std::string ChatRequest(Channel channel, const std::string& text) {
  if (channel == Channel::World) return std::string("\x02\x01\x00", 3) + text;
  return std::string("\x04\x01", 2) + std::string("\x12\x27\x00\x00", 4) + std::string(1, '\0') + text;
}

struct Accounts {
  TestGameServer server;
  AccountScript accounts{server};
  Accounts() { server.MapNumber = 1000; }
  // True when the server's script took the request.
  bool Say(Channel channel, const std::string& text) {
    return server.OnRequest(server, testkit::ReadRequestOf(ChatRequest(channel, text)));
  }
};

// One text for every word of the table, in an order that gives each the
// state its script wants (at sea before "#sink", at the sea headquarters
// before "#hqfire", on map 1000 for "#roam", at a table for "#leavetable");
// `before` readies what no chat command does.
struct Sample {
  Sample(const char* t, std::function<void(Accounts&)> b = {}) : text(t), before(std::move(b)) {}
  std::string text;
  std::function<void(Accounts&)> before;
};

std::vector<Sample> Samples() {
  return {
      {"#news 今日要闻"}, {"#train"}, {"#pill 2"}, {"#owl"}, {"#merge"},
      {"#goto 1000 60 60"}, {"#whisper"}, {"#status 1"}, {"#clock 36000"}, {"#weather 1 2"}, {"#lanterns"},
      {"#flash 1 5"}, {"#hqbusy"}, {"#show"}, {"#wedding"}, {"#teleport"}, {"#effect"},
      {"#quiz 1"}, {"#riddles"}, {"#treasure"}, {"#coach"}, {"#board"},
      {"#sea"}, {"#sink"}, {"#pirates"}, {"#sinkpirate"}, {"#seahq"}, {"#hqfire"},
      {"#fireworks"}, {"#bigtext"}, {"#cashgift 1"}, {"#search"}, {"#introducer"}, {"#stable"},
      {"#invite"}, {"#challenge"},
      {"#battle"}, {"#battle5"}, {"#siege"}, {"#warmode"},
      {"#hits", [](Accounts& a) { a.accounts.Battles.StartChallenge(a.server); }},
      {"#battleend"}, {"#watch"}, {"#array"}, {"#confusion 1"}, {"#npc"}, {"#thinker 1"}, {"#closing 1"},
      {"#buypet"}, {"#care 17"}, {"#errand 1"}, {"#pettrade"}, {"#foster"},
      {"#list 115"}, {"#record"}, {"#members"}, {"#feature 13"}, {"#create"},
      {"#poke"}, {"#boxes"}, {"#boxranking"}, {"#refuse"}, {"#propose"}, {"#calendar"}, {"#recommend"},
      {"#orginvite"}, {"#gifts"}, {"#card"}, {"#card 5"},
      {"#siegeday"}, {"#ranking"}, {"#news"}, {"#donate"}, {"#encounter 1 2"}, {"#story 1 2"},
      {"#prize 1"}, {"#heroes"}, {"#bounties"}, {"#locate"}, {"#barefire"},
      {"#act 28"}, {"#schedule"}, {"#deletion"},
      {"#quiz"}, {"#war"}, {"#spoils"}, {"#wcg"}, {"#wcgranking"}, {"#king"}, {"#prizes"}, {"#mall 1"},
      {"#eventnpc"}, {"#npcnotice"}, {"#wander 1"}, {"#weapon"}, {"#invasion"}, {"#wave4"}, {"#endinvasion"},
      {"#roam", [](Accounts& a) { a.server.MapNumber = 1000; }}, {"#stage 3"}, {"#suits"},
      {"#letters"}, {"#trade"}, {"#reborn 1"}, {"#ghost"}, {"#cards"},
      {"#strongbox"}, {"#safebox"}, {"#jewelbox"}, {"#master"}, {"#teach"}, {"#strengthen 1 2"}, {"#zodiac 3"},
      {"#campfire"}, {"#wishtree"}, {"#wish 愿天下太平"}, {"#sandcastle"}, {"#nodes"}, {"#stall"}, {"#unstall"},
      {"#guise"}, {"#waistpack"}, {"#remember"}, {"#warning"},
      {"#mahjong"}, {"#chess"}, {"#leavetable"},
      {"#notice 313"}, {"#kinded 1 2"}, {"#timedeffect"}, {"#spar"}, {"#gift"}, {"#killboard"},
      {"#kite"}, {"#fightmode 10002 1"}, {"#maze 1 2"}, {"#online 100"},
      {"#rentoffer"}, {"#saleoffer"}, {"#plotsold"}, {"#visit"}, {"#porter"}, {"#tax"}, {"#taxdue"}, {"#logistics"},
      {"#mercs"}, {"#dismiss 1"}, {"#hire"}, {"#service 有事请讲"}, {"#glow"},
      {"#prospect"}, {"#confess"}, {"#champions"}, {"#ownstall"}, {"#playerstall"},
      {"#signup"}, {"#sparring"}, {"#race"}, {"#ring"}, {"#reward"},
      {"#guildranking"}, {"#storagebox"}, {"#flags"}, {"#memory"}, {"#boss"}, {"#wargod"},
      {"#rescue 1"}, {"#horse"}, {"#lotto"}, {"#dissolve"},
  };
}

TEST(ChatCommandTable, TheSamplesTypeEveryWordOfTheTable) {
  std::set<std::string> typed;
  for (const Sample& s : Samples()) typed.insert(testkit::FirstChatWord(s.text));
  for (const std::string& word : testkit::ChatCommandWords()) EXPECT_TRUE(typed.count(word)) << word << " has no sample";
  for (const std::string& word : typed) {
    bool known = false;
    for (const testkit::ChatCommandEntry& e : testkit::ChatCommandTable()) known = known || e.Names(word);
    EXPECT_TRUE(known) << word << " is not in the table";
  }
}

TEST(ChatCommandTable, EveryWordIsTakenOnBothChannelsWithoutAFault) {
  for (Channel channel : {Channel::World, Channel::Near}) {
    const char* name = channel == Channel::World ? "world" : "near";
    Accounts a;
    for (const Sample& s : Samples()) {
      if (s.before) s.before(a);
      EXPECT_TRUE(a.Say(channel, s.text)) << name << ": " << s.text;
      for (const std::string& fault : a.server.Faults) ADD_FAILURE() << name << ": " << s.text << ": " << fault;
      a.server.Faults.clear();
    }
    EXPECT_TRUE(a.accounts.WorldChat.empty()) << name << ": a command came back as chat: " << a.accounts.WorldChat[0];
  }
}

TEST(ChatCommandTable, AWordTwoScriptsShareIsTriedInTheTableOrder) {
  // The later owner takes what the earlier one leaves: "#board" away from a
  // coach station, "#news" without a text, "#quiz" without a kind, "#card"
  // with a number.
  const std::map<std::string, std::vector<std::string>> shared = {
      {"#board", {"Coaches", "Features"}},
      {"#news", {"News", "Sieges"}},
      {"#quiz", {"Quizzes", "Events"}},
      {"#card", {"WeddingGuests", "Letters"}},
  };
  std::map<std::string, std::vector<std::string>> owners;
  for (const testkit::ChatCommandEntry& e : testkit::ChatCommandTable())
    for (const testkit::ChatCommandWord& w : e.Words) owners[std::string(w.Word)].emplace_back(e.Owner);
  for (const auto& [word, names] : owners) {
    if (names.size() > 1) {
      EXPECT_EQ(shared.count(word), 1u) << word << " has owners the test does not know";
    }
  }
  for (const auto& [word, names] : shared) EXPECT_EQ(owners[word], names) << word;
}

TEST(ChatCommandTable, TextsNoScriptTakesAreChatOnTheWorldChannelOnly) {
  // Not command words, a known word's script refusing it ("#sink" away
  // from the sea), and words that only begin like one.
  const std::vector<std::string> texts = {"hello all", "#nosuch", "#sink", "#shows", "# show", "#show 1", ""};
  Accounts a;
  for (const std::string& text : texts) {
    EXPECT_TRUE(a.Say(Channel::World, text)) << text;
    EXPECT_FALSE(a.Say(Channel::Near, text)) << text;
  }
  EXPECT_EQ(a.accounts.WorldChat, texts);
  EXPECT_TRUE(a.server.Faults.empty());
}

TEST(ChatCommandTable, TheScriptStillReadsTheWholeText) {
  // The first word is read as the scripts read it (white space before it
  // skipped), a word with wrong arguments ends in its script's fault, and
  // "#cashgift" takes every word that begins with it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  #goto 1000 70 70", ""},
      {"#goto 1000", "#goto needs MAP X Y"},
      {"#cashgift1", "#cashgift takes a mode 1, 2 or 3"},
      {"#cashgift 4", "#cashgift takes a mode 1, 2 or 3"},
      {"#pill 9", "#pill needs a pill 1-4"},
  };
  for (Channel channel : {Channel::World, Channel::Near})
    for (const auto& [text, fault] : cases) {
      Accounts a;
      EXPECT_TRUE(a.Say(channel, text)) << text;
      EXPECT_EQ(a.server.Faults, fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{fault}) << text;
      EXPECT_TRUE(a.accounts.WorldChat.empty()) << text;
    }
}

}  // namespace chat_command_table_test
