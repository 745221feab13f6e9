#include "testkit/ChatCommands.h"

#include <sstream>

#include "testkit/AccountScript.h"
#include "testkit/MazeScript.h"
#include "testkit/NewsScript.h"

namespace testkit {

namespace {

using ChatWord = ChatCommandWord;

// An entry's call: `call` hands the text t to a script of the accounts a
// on the server s.
#define QO_CHAT_PASS(call) \
  []([[maybe_unused]] AccountScript& a, TestGameServer& s, const std::string& t) { return call; }

const std::vector<ChatCommandEntry> kChatCommandTable = {
    // "#news TEXT"; "#news" alone is the siege news further down.
    {"News", {ChatWord{"#news"}}, QO_CHAT_PASS(NewsCommand(s, t))},
    {"AdvancedSkills", {ChatWord{"#train"}, ChatWord{"#pill"}, ChatWord{"#owl"}, ChatWord{"#merge"}}, QO_CHAT_PASS(a.AdvancedSkills.Command(s, t))},
    {"World",
     {ChatWord{"#goto"}, ChatWord{"#whisper"}, ChatWord{"#status"}, ChatWord{"#clock"}, ChatWord{"#weather"}, ChatWord{"#lanterns"}, ChatWord{"#flash"}},
     QO_CHAT_PASS(a.World.Command(s, t))},
    {"HeadquartersZone", {ChatWord{"#hqbusy"}}, QO_CHAT_PASS(a.HeadquartersZone.Command(s, t))},
    {"Celebrations", {ChatWord{"#show"}, ChatWord{"#wedding"}, ChatWord{"#teleport"}, ChatWord{"#effect"}},
     QO_CHAT_PASS(a.Celebrations.Command(s, t))},
    // "#quiz K" (a festival quiz); "#quiz" alone is the quiz event's.
    {"Quizzes", {ChatWord{"#quiz"}, ChatWord{"#riddles"}, ChatWord{"#treasure"}}, QO_CHAT_PASS(a.Quizzes.Command(s, t))},
    // The coach line, before the features' "#board" (taken only while a
    // coach stands at a station).
    {"Coaches", {ChatWord{"#coach"}, ChatWord{"#board"}}, QO_CHAT_PASS(a.Coaches.Command(s, t))},
    {"Sea", {ChatWord{"#sea"}, ChatWord{"#sink"}, ChatWord{"#pirates"}, ChatWord{"#sinkpirate"}, ChatWord{"#seahq"}, ChatWord{"#hqfire"}},
     QO_CHAT_PASS(a.Sea.Command(s, t))},
    {"Features", {ChatWord{"#fireworks"}, ChatWord{"#bigtext"}, ChatWord{"#cashgift", true}, ChatWord{"#board"}, ChatWord{"#search"}},
     QO_CHAT_PASS(a.Features.Command(s, t))},
    {"Bonus", {ChatWord{"#introducer"}}, QO_CHAT_PASS(a.Bonus.Command(s, t))},
    {"Stable", {ChatWord{"#stable"}}, QO_CHAT_PASS(a.Stable.Command(s, t))},
    {"Teams", {ChatWord{"#invite"}, ChatWord{"#challenge"}}, QO_CHAT_PASS(a.Teams.Command(s, t))},
    // The demo battles and the commands within one (its formations,
    // companion and events).
    {"Battles",
     {ChatWord{"#battle"}, ChatWord{"#battle5"}, ChatWord{"#siege"}, ChatWord{"#warmode"}, ChatWord{"#hits"}, ChatWord{"#battleend"}, ChatWord{"#watch"}, ChatWord{"#array"},
      ChatWord{"#confusion"}, ChatWord{"#npc"}, ChatWord{"#thinker"}, ChatWord{"#closing"}},
     QO_CHAT_PASS(a.Battles.Command(s, t))},
    {"Pets", {ChatWord{"#buypet"}, ChatWord{"#care"}, ChatWord{"#errand"}, ChatWord{"#pettrade"}, ChatWord{"#foster"}}, QO_CHAT_PASS(a.Pets.Command(s, t))},
    {"Lists", {ChatWord{"#list"}}, QO_CHAT_PASS(a.Lists.Command(s, t))},
    {"Training", {ChatWord{"#record"}}, QO_CHAT_PASS(a.Training.Command(s, t))},
    {"Social", {ChatWord{"#members"}}, QO_CHAT_PASS(a.Social.Command(s, t))},
    {"FeatureLists", {ChatWord{"#feature"}}, QO_CHAT_PASS(a.FeatureLists.Command(s, t))},
    {"ArtWizard", {ChatWord{"#create"}}, QO_CHAT_PASS(a.ArtWizard.Command(s, t, a.Role.Values))},
    // The poke board, the treasure boxes and their ranking.
    {"RewardBoxes", {ChatWord{"#poke"}, ChatWord{"#boxes"}, ChatWord{"#boxranking"}}, QO_CHAT_PASS(a.RewardBoxes.Command(s, t))},
    {"Contacts", {ChatWord{"#refuse"}}, QO_CHAT_PASS(a.Contacts.Command(s, t))},
    {"Weddings", {ChatWord{"#propose"}, ChatWord{"#calendar"}}, QO_CHAT_PASS(a.Weddings.Command(s, t))},
    {"Organisations", {ChatWord{"#recommend"}, ChatWord{"#orginvite"}}, QO_CHAT_PASS(a.Organisations.Command(s, t))},
    // "#card" alone, before the lottery letters' "#card N".
    {"WeddingGuests", {ChatWord{"#gifts"}, ChatWord{"#card"}}, QO_CHAT_PASS(a.WeddingGuests.Command(s, t))},
    {"Sieges", {ChatWord{"#siegeday"}, ChatWord{"#ranking"}, ChatWord{"#news"}, ChatWord{"#donate"}, ChatWord{"#encounter"}, ChatWord{"#story"}},
     QO_CHAT_PASS(a.Sieges.Command(s, t))},
    // The tournament prizes and hero roles.
    {"PrizeHeroes", {ChatWord{"#prize"}, ChatWord{"#heroes"}}, QO_CHAT_PASS(a.PrizeHeroes.Command(s, t))},
    {"Boards", {ChatWord{"#bounties"}}, QO_CHAT_PASS(a.Boards.Command(s, t))},
    {"Maps", {ChatWord{"#locate"}}, QO_CHAT_PASS(a.Maps.Command(s, t))},
    // The own bare camp fire of the roasting demo.
    {"Roasting", {ChatWord{"#barefire"}}, QO_CHAT_PASS(a.Roasting.Command(s, t))},
    // The activity messages.
    {"Activities", {ChatWord{"#act"}, ChatWord{"#schedule"}, ChatWord{"#deletion"}}, QO_CHAT_PASS(a.Activities.Command(s, t))},
    // The quiz event, the famous-sect war, the cross-server lobby, the
    // champion king, the mall result, the event NPCs and the invasion.
    {"Events",
     {ChatWord{"#quiz"}, ChatWord{"#war"}, ChatWord{"#spoils"}, ChatWord{"#wcg"}, ChatWord{"#wcgranking"}, ChatWord{"#king"}, ChatWord{"#prizes"}, ChatWord{"#mall"},
      ChatWord{"#eventnpc"}, ChatWord{"#npcnotice"}, ChatWord{"#wander"}, ChatWord{"#weapon"}, ChatWord{"#invasion"}, ChatWord{"#wave4"}, ChatWord{"#endinvasion"},
      ChatWord{"#roam"}, ChatWord{"#stage"}, ChatWord{"#suits"}},
     QO_CHAT_PASS(a.Events.Command(s, t))},
    {"Letters", {ChatWord{"#letters"}, ChatWord{"#card"}, ChatWord{"#trade"}}, QO_CHAT_PASS(a.Letters.Command(s, t))},
    // The attribute-point window's openings and the ghost pet.
    {"Companions", {ChatWord{"#reborn"}, ChatWord{"#ghost"}}, QO_CHAT_PASS(a.Companions.Command(s, t))},
    // The card market's offers.
    {"Exchanges", {ChatWord{"#cards"}}, QO_CHAT_PASS(a.Exchanges.Command(s, t))},
    // The strong box and the safe box of the player services.
    {"Services", {ChatWord{"#strongbox"}, ChatWord{"#safebox"}}, QO_CHAT_PASS(a.Services.Command(s, t))},
    // The treasure box.
    {"Services", {ChatWord{"#jewelbox"}}, QO_CHAT_PASS(a.Services.TreasureCommand(s, t))},
    // Teaching between master and apprentice.
    {"Teaching", {ChatWord{"#master"}, ChatWord{"#teach"}}, QO_CHAT_PASS(a.Teaching.Command(s, t))},
    // The small service windows.
    {"SmallServices", {ChatWord{"#strengthen"}, ChatWord{"#zodiac"}}, QO_CHAT_PASS(a.SmallServices.Command(s, t))},
    // The world objects on the map.
    {"WorldObjects",
     {ChatWord{"#campfire"}, ChatWord{"#wishtree"}, ChatWord{"#wish"}, ChatWord{"#sandcastle"}, ChatWord{"#nodes"}, ChatWord{"#stall"}, ChatWord{"#unstall"}, ChatWord{"#guise"},
      ChatWord{"#waistpack"}, ChatWord{"#remember"}, ChatWord{"#warning"}},
     QO_CHAT_PASS(a.WorldObjects.Command(s, t))},
    // The game hall's tables.
    {"TableGames", {ChatWord{"#mahjong"}, ChatWord{"#chess"}, ChatWord{"#leavetable"}}, QO_CHAT_PASS(a.TableGames.Command(s, t))},
    // The notice messages.
    {"Notices", {ChatWord{"#notice"}, ChatWord{"#kinded"}, ChatWord{"#timedeffect"}, ChatWord{"#spar"}, ChatWord{"#gift"}, ChatWord{"#killboard"}},
     QO_CHAT_PASS(a.Notices.Command(s, t))},
    // The held kite and the fighters' marks.
    {"Fighters", {ChatWord{"#kite"}, ChatWord{"#fightmode"}}, QO_CHAT_PASS(a.Fighters.Command(s, t))},
    // The maze map's marks.
    {"Maze", {ChatWord{"#maze"}}, QO_CHAT_PASS(MazeScript::Command(s, t))},
    // The online counter the manual asks.
    {"Manuals", {ChatWord{"#online"}}, QO_CHAT_PASS(a.Manuals.Command(s, a.Role, t))},
    // The housing offers.
    {"Housing",
     {ChatWord{"#rentoffer"}, ChatWord{"#saleoffer"}, ChatWord{"#plotsold"}, ChatWord{"#visit"}, ChatWord{"#porter"}, ChatWord{"#tax"}, ChatWord{"#taxdue"},
      ChatWord{"#logistics"}},
     QO_CHAT_PASS(a.Housing.Command(s, t))},
    // Mercenaries, the service line and the item glow.
    {"SecondLevel", {ChatWord{"#mercs"}, ChatWord{"#dismiss"}, ChatWord{"#hire"}, ChatWord{"#service"}, ChatWord{"#glow"}},
     QO_CHAT_PASS(a.SecondLevel.Command(s, t))},
    // The radar, a confession, the champions and the stalls.
    {"Resources", {ChatWord{"#prospect"}, ChatWord{"#confess"}, ChatWord{"#champions"}, ChatWord{"#ownstall"}, ChatWord{"#playerstall"}},
     QO_CHAT_PASS(a.Resources.Command(s, t))},
    // The contest and event messages.
    {"Contests", {ChatWord{"#signup"}, ChatWord{"#sparring"}, ChatWord{"#race"}, ChatWord{"#ring"}, ChatWord{"#reward"}},
     QO_CHAT_PASS(a.Contests.Command(s, t))},
    // The contest lists and boxes.
    {"ContestLists", {ChatWord{"#guildranking"}, ChatWord{"#storagebox"}, ChatWord{"#flags"}}, QO_CHAT_PASS(a.ContestLists.Command(s, t))},
    // The special event battles' counters and banners.
    {"EventBattles", {ChatWord{"#memory"}, ChatWord{"#boss"}, ChatWord{"#wargod"}},
     QO_CHAT_PASS(EventBattleScript::Command(s, t, a.Battles))},
    // The rescue result, the horse, the lotto draw and the dissolution.
    {"Jail", {ChatWord{"#rescue"}}, QO_CHAT_PASS(a.Jail.Command(s, t))},
    {"Horses", {ChatWord{"#horse"}, ChatWord{"#lotto"}, ChatWord{"#dissolve"}}, QO_CHAT_PASS(a.Horses.Command(s, t))},
};

#undef QO_CHAT_PASS

}  // namespace

bool ChatCommandEntry::Names(std::string_view firstWord) const {
  for (const ChatCommandWord& w : Words)
    if (firstWord == w.Word || (w.Prefix && firstWord.starts_with(w.Word))) return true;
  return false;
}

const std::vector<ChatCommandEntry>& ChatCommandTable() { return kChatCommandTable; }

std::string FirstChatWord(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  in >> word;
  return word;
}

bool DispatchChatCommand(AccountScript& accounts, TestGameServer& server, const std::string& text) {
  const std::string word = FirstChatWord(text);
  if (word.empty()) return false;
  for (const ChatCommandEntry& entry : kChatCommandTable)
    if (entry.Names(word) && entry.Pass(accounts, server, text)) return true;
  return false;
}

std::vector<std::string> ChatCommandWords() {
  std::vector<std::string> words;
  for (const ChatCommandEntry& entry : kChatCommandTable)
    for (const ChatCommandWord& w : entry.Words) {
      bool seen = false;
      for (const std::string& known : words) seen = seen || known == w.Word;
      if (!seen) words.emplace_back(w.Word);
    }
  return words;
}

}  // namespace testkit
