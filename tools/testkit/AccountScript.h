#pragma once
// The test game server's scripted accounts: the answers a real server gives
// to a login, to the first passwords of a new account and to the creation
// of a character, kept in memory for the server's run.
//
// - An unknown account is a new account: the login is accepted with the
//   marker that asks for the first passwords; the password request [58]
//   is answered with success [22] 01, the account keeps the new password
//   and has no character yet, so the client goes on to character creation.
// - A known account with the wrong password is refused with code 8.
// - A known account without a character is accepted with the marker for
//   "no character yet": character creation again.
// - A known account with a character is accepted with the character's
//   name; the request to enter the game [19] is answered with the world
//   entry [30].
// - The world entry carries the scripted own role (testkit/RoleScript.h:
//   bags, equipment, role block; Role.Step changes its essence).
// - After the world entry the scripted world's players, sects and guilds
//   follow (testkit/SocialLists.h), then its characters come into view on
//   the own map and one of them starts walking (testkit/MapCharacters.h:
//   Characters.Step moves it on).
// - The name check [20] answers [37] 01 (taken) for a name of another
//   character or a reserved name, else [37] 00; the creation request [19]
//   with a payload stores the character and enters the world with it.
// - The request for new base values [76 03] is answered with [90] 03 and
//   seven new values.
// - After every world entry the greeting follows (SendWorldGreeting), then
//   the mail notice that mail waits (SendMailNotice).
// - A world chat request [02 01] is answered with the world chat line a
//   real server sends to everyone, the speaker included: [04] 01, the own
//   character's id, the request's link block and text; the texts are kept
//   in WorldChat. A chat command (the "#" words below) typed as world chat
//   or as near chat [04] (the bar's default channel) goes instead to the
//   script the command table of testkit/ChatCommands.h names for its first
//   word, and is not echoed.
// - The map changes of testkit/WorldScript.h: [49] after the world entry,
//   the change requests answered with [8] and [49], and the chat commands
//   "#goto MAP X Y" and "#clock VALUE".
// - After [49] the probe records of testkit/ProbeScript.h follow ([6] and
//   [7] of the own id); their replies are counted in Probes.
// - A mail list request [38] is counted (MailRequests) and answered with
//   the mailbox (testkit/ServiceScript.h).
// - The walk requests [06] are accepted (the server's log lists them).
// - After the characters the own character founds a party ([42]: party 1,
//   "同行小队", led by the own id) and the scripted player 10004 joins it
//   ([47] 01), so the own character leads a walking group with one member.
//   The group move [2E] is answered by walking each listed member from
//   where it stands to its place ([06]); GroupMoves counts them.
// - The ground of testkit/GroundScript.h: items and a corpse near the
//   arrival point after the world entry, the pick-up [0F] and drop [0D]
//   answers, the upkeep [138] 02 every minute.
// - The password change [14] (old password, new password, PIN) is answered
//   [22] 01 when the old password is the account's (which then keeps the
//   new one), else [22] 00; the quit request [05] ends the connection.
// - An expression [11] aimed at one of the scripted characters is answered
//   with that character's own expression aimed back ([19]: its id, the own
//   id, the same expression); ExpressionsAnswered counts them.
// - The encounter request [82] is answered a second later with the reset
//   order [161] (testkit/MonsterScript.h).
// - The children of testkit/ChildScript.h: the own child and another
//   player's child after the world entry, the work request [A4] 16.
// - The player services of testkit/ServiceScript.h: the shopkeeper's shop,
//   a trade the scripted characters accept, the bank list, the refused
//   character deletion, the strong box ("#strongbox") and the safe box's
//   list ("#safebox", [185] 36) with its withdrawals ([99 26] -> [185] 38).
// - The recruit, team invitation, challenge and battle starts, the own team
//   commands and the inner-power share of testkit/TeamScript.h.
// - The time queries answered with notices and the refused server move of
//   testkit/QueryScript.h.
// - The demo battle "#battle" of testkit/BattleScript.h.
// - The stable's horse list on "#stable", the horse requests and the
//   costume choice of testkit/StableScript.h.
// - A few seconds after the world entry the scripted player 10002 says a
//   near chat line with the demo sword's link (testkit/ItemLinkScript.h).
// - The pet keeper, the pet's care and the chat command "#foster" of
//   testkit/PetScript.h, its backpack and its errands (Pets.Step sends the
//   errands' timed answers); the friend the pet looks for comes online
//   after the world's lists.
// - The shared list window's server lists of testkit/ListScript.h: the
//   chat command "#list F S", the sect member and sect goods requests, and
//   the recorded auction look-ups and hunt orders.
// - The training progress, the study results and the martial-arts record
//   "#record" of testkit/TrainingScript.h.
// - The growth windows' requests of testkit/GrowthScript.h: the point
//   items' caps and allocations, the inner-power uses, the third-rebirth
//   practice choice, the unique-skill points and the fighting mode.
// - The feature lists of testkit/FeatureListScript.h: the chat command
//   "#feature K" and the kinds' requests answered with notices.
// - The holy beast of testkit/HolyBeastScript.h: after the world entry the
//   own guild holds the first headquarters (maps 9601 and 9606) with its
//   beast upgraded; the feed value query, the item feeding and the feeding
//   unit's money are answered with feeding results.
// - The combined art's preview request [96 08] echoed as [182] 9
//   (testkit/LightPreviewScript.h).
// - The tournament queries and histories [9B 03], [9B 04], [9B 07],
//   [9B 08] and [9B 0D] answered with [169] 5, 6, 8, 9 and 14-19
//   (testkit/TournamentScript.h).
// - The self-made art's solo creation of testkit/ArtLightScript.h,
//   answered with its success.
// - The poke board and treasure boxes of testkit/RewardBoxScript.h:
//   "#poke", "#boxes" and "#boxranking" (the siege script has "#ranking"),
//   the poke and box requests answered.
// - The self-made art wizard of testkit/ArtWizardScript.h: "#create" (the
//   scripted role first raised to what a solo sword art needs), the
//   self-challenge passed at once and the scripted partner's answer.
// - The advanced tools of testkit/AdvancedToolScript.h: a prospecting
//   choice is answered with a radar reading of level 3; the repair
//   invitations are counted and open the repair window.
// - The advanced work of testkit/AdvancedWorkScript.h: an axe, a
//   prospecting tool and a repair tool in the bags with their records after
//   the world entry; the work steps answered with work results.
// - The boosts of testkit/BoostScript.h: a boost's start and its end
//   request answered with the boost message.
// - The manual of testkit/ManualScript.h: manual 33612 in the bags;
//   "#online N" sets the online counter and enters the world again.
// - The housing of testkit/HousingScript.h: the own-plot list, the street
//   list of 21000 on entering it, a plot purchase; "#rentoffer" and
//   "#saleoffer" send the offers of 10002, whose answers are printed; the
//   demo house's stalls, and "#visit", which makes it 10002's; the
//   paid rest, "#porter", "#taxdue", "#logistics" and the logistics
//   centre's requests.
// - The practices of testkit/PracticeScript.h: a practice book and a
//   life-skill item in the bags; their requests answered with progress and
//   results.
// - The gun of testkit/GunScript.h: a gun and bullets in the bags; its
//   loads and unloads answered with the gun's new counts.
// - The repair box of testkit/RepairBoxScript.h: a sun repair box and the
//   advanced equipment it repairs in the bags; its repair answered with
//   the repaired items and the box's uses left.
// - The bonus dialog and the slot machines of testkit/BonusScript.h:
//   "#introducer", the introducer and exchange answers, the prizes.
// - The furnaces of testkit/FurnaceScript.h: the alchemy of tools after the
//   world entry, the furnace tool, its ingredients, the crystal refining
//   furnace and two materials in the bags; a composition answered with its
//   burning, the time-up report with one treasure; the refining requests
//   recorded.
// - The portable stalls of testkit/StallScript.h: every [A0] request
//   printed; the stall item 58257, trade level 10 and three 木剑 in the
//   bags; the put-in, take-back, price and phrase requests answered with
//   their [189] results; the second edition's term and cash box after the
//   world entry.
// - The storage bag of testkit/StorageBagScript.h: the bag and a charm in
//   the bags, three pieces stored; the contents query, the stores and the
//   take-outs answered with [184] 177, 178 and 179.
// - The scripted repairer of testkit/RepairScript.h: a damaged advanced
//   item, its crystals and a greeting card in the bags
//   (testkit/RepairDemo.h); the repair window's requests echoed as the
//   server's replies to both sides.
// - The flower and lantern requests recorded, their love and wish chats
//   echoed as the receiver sees them, and "#members" sending the member
//   list (testkit/SocialScript.h).
// - The refuse list of testkit/ContactsScript.h: "#refuse" sends the list
//   ([190] 4), its additions and removals are answered with [190] 5.
// - The wedding of testkit/WeddingScript.h: "#propose" and "#calendar"
//   send the proposal and the calendar; the proposal's answer is recorded
//   and the booking answered with its result and three invitation cards.
// - The wedding gifts and guests of testkit/WeddingGuestScript.h: the
//   lottery gifts [8A 03] / [8A 08] and the invitations [8A 04] answered,
//   "#gifts" and "#card" sending the current gifts and a card.
// - The sect rules, punishment and duty requests recorded
//   (testkit/SectRulesScript.h).
// - The sect features and records: [A1 16] and [A1 18] answered with the
//   points and the fifteen records, their changes kept
//   (testkit/SectRecordsScript.h).
// - The sieges of testkit/SiegeScript.h: the guard's query [94 08] and
//   the booking [94 0A], the bidding list and bids [92], and "#siegeday",
//   "#ranking", "#news", "#donate", "#encounter E O" and "#story V S".
// - The life skills, owl, pills and sect merge of
//   testkit/AdvancedSkillScript.h: "#train", "#pill N", "#owl", "#merge"
//   and the merge answer [9E 3B].
// - The sea headquarters of testkit/SeaHqScript.h: the requests
//   [A6 01]-[A6 07].
// - The contest lists of testkit/ContestListScript.h: "#guildranking",
//   "#storagebox" with its withdrawals [31 78] answered, and "#flags".
// - The jail of town 10 (testkit/JailScript.h): the list [8B 01] and the
//   paid rescue [8B 02] answered with [175] 1 and 2.
// - The appearance choices [91] recorded (testkit/AppearanceScript.h).
// - The tournament prizes and hero roles of testkit/PrizeHeroScript.h:
//   "#prize R" and "#heroes"; the prize order [9B 06] and the hero-role
//   choice [9B 0F] and its end [9B 13] recorded.
// - The boards of testkit/BoardScript.h: [56] + code answered with the
//   ten entries of [57]; the bounties [64] and permits [65] recorded;
//   "#bounties" sends the bounty list [115].
// - The world map of testkit/MapScript.h: [7A] answered with [149] and
//   three marks, "#locate" sending the locate result [190] 17 of 10003.
// - The auction hall of testkit/AuctionScript.h: the enter request [34]
//   answered with the four channels' offers [55], the bids [36] with
//   [58], the put-ups [35] with [56] 1, the own-items query [94 13] with
//   [181] 32; the leave request [24 02] counted.
// - The slot machine of testkit/RewardScript.h: the prize choice [31 3F]
//   answered with 96 status 1, the spin [31 40] with 97 naming a chosen
//   prize, a double [31 41] + side with 98; the collect and leave counted.
// - The item mall of testkit/MallScript.h: the catalogue [C1 06 02]
//   answered with [93] 09 02, the openings [31 77] counted, the purchases
//   [9F 33] recorded and answered with [50] 5F 01.
// - The item exchange, daily-login reward and card market of
//   testkit/ExchangeScript.h: the daily gift state [93] 04 01 at the world
//   entry (when asked for), the claim [C1 04 02] answered with [93] 04 02 00, the exchanges
//   [96 0F] printed, "#cards" sending the card offers [169] 69, the card
//   buys and withdrawals [9B 3D|43|3C|42] printed.
// - Teaching between master and apprentice of testkit/TeachScript.h:
//   "#master" sends [185] 12 and 15, "#teach" and [99 06] [185] 12
//   alone; [99 0C], [99 0D], [99 0E] and [99 11] printed.
// - The sea voyage of testkit/SeaScript.h: "#sea" takes the own character
//   aboard its ship on sea map 9801 among two sailing ships, each [9C 10]
//   is answered with the own ship's motion toward its target, "#sink"
//   sinks one of the others; "#pirates" brings a pirate chasing the own
//   ship (its steering, shots and landing reports answered) and
//   "#sinkpirate" sinks it; "#seahq" takes the ship to the sea
//   headquarters' map 9857 with its tower and gate, "#hqfire" fires the
//   tower at it.
// - The coach line of testkit/CoachScript.h: "#coach" lists a line-1 cart
//   docked near the arrival point, which departs and reaches the next stop
//   (Coaches.Step); "#board" at a station seats the own character; the get-off [99 02]
//   is answered with the arrival unloading it.
// - The small service windows of testkit/SmallServiceScript.h: the lottery
//   ticket [84], the zone store's materials [93 0F] and the socketing
//   requests [9F 34]..[9F 38] printed and recorded; "#strengthen R L" sends
//   the strengthening result [169] 210.
// - Skill removal, offline study and expelling of testkit/TeachScript.h:
//   [6A] printed without the credentials and answered with [122], its
//   [A0 05] entries printed without the credentials; [31 A8], [50] and
//   [4F 07] printed.
// - The world objects of testkit/WorldObjectScript.h: "#campfire",
//   "#wishtree", "#wish TEXT", "#sandcastle" (its progress sent by
//   WorldObjects.Step), "#nodes", "#stall" and "#unstall" send the camp
//   fires, the wish tree and a wish, a sandcastle, resource nodes and a
//   player's stall ([184] and [189]); "#guise", "#waistpack", "#remember"
//   and "#warning" a deferred own guise and a player's, the waist pack, a
//   memorised point's teleport question and a warning letter ([184] 150,
//   17, [185] 32, 21).
// - The game hall's tables of testkit/TableGameScript.h: "#mahjong" seats
//   the player at the scene mahjong's table 3 with three scripted players
//   and deals a hand; the pass [98 34] is answered with the own turn and
//   draw. "#chess" seats a chess game and sends the opponent's move;
//   "#leavetable" ends the table.
// - The roasting demo of testkit/RoastingScript.h: "#barefire" lights the
//   own camp fire without a grill; [98 11], [98 12] and [98 14] are answered
//   with the grill, the grill list and the roast ([184] 22, 26, 27-30),
//   [98 13] counted, [A0 07] for the own ore node answered with [189] 9.
// - The notice messages of testkit/NoticeScript.h: "#notice N [VALUE
//   TEXT]...", "#kinded K N", "#timedeffect" (its end Notices.Step sends),
//   "#spar" (the answer [C1 07 02] recorded), "#gift" and "#killboard" send
//   [93] with their codes.
// - The held kite and the fighters' marks of testkit/FighterScript.h:
//   "#kite" sends [190] 23 with a new kite for the own character, "#kite 0"
//   the broken kite's one zero byte, "#fightmode ID MODE" [185] 29 with
//   the mode mark of player ID.
// - The activity messages of testkit/ActivityScript.h: "#act SUB HEX" sends
//   any sub-code with its body, "#schedule" the tournament's next match
//   (86, S = 1), "#deletion" the deletion notice (123) ([50]).
// - The maze map's marks of testkit/MazeScript.h: "#maze B..." sends
//   [169] 98 with the given bytes.
// - The quiz event and the famous-sect war of testkit/EventScript.h:
//   "#quiz", "#war", "#spoils" and the requests [31 09], [31 0A], [31 16],
//   [31 1A], [31 1B] and [31 1C]; the cross-server lobby "#wcg" and its
//   battle requests, "#wcgranking", the champion-king "#king" and "#prizes"
//   with their requests, and the mall result "#mall R".
// - The lottery letters of testkit/LetterScript.h: [A2 01] answered with
//   the counts, "#card N" stores card N, [A2 02] answered with the result,
//   "#trade" has player 10002 ask for a letter trade, run on by the
//   requests [A2 05] to [A2 0B].
// - The attribute-point window and the ghost pet of testkit/CompanionScript.h:
//   "#reborn N" sends the opening [176] N; [8D] is answered with its
//   result; "#ghost" sends a ghost whose hunger falls every 10 s; the
//   ghost's naming, feeding and discarding [97 28], [97 2A], [97 2B],
//   [97 29].
// Accounts and passwords are compared in the lower case the requests carry.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testkit/ActivityScript.h"
#include "testkit/EventScript.h"
#include "testkit/LetterScript.h"
#include "testkit/CompanionScript.h"
#include "testkit/AppearanceScript.h"
#include "testkit/ArtLightScript.h"
#include "testkit/ArtWizardScript.h"
#include "testkit/AuctionScript.h"
#include "testkit/RewardBoxScript.h"
#include "testkit/BattleScript.h"
#include "testkit/BoardScript.h"
#include "testkit/CelebrationScript.h"
#include "testkit/QuizScript.h"
#include "testkit/CoachScript.h"
#include "testkit/SeaScript.h"
#include "testkit/ContactsScript.h"
#include "testkit/WeddingGuestScript.h"
#include "testkit/ChildScript.h"
#include "testkit/FeatureListScript.h"
#include "testkit/FeatureScript.h"
#include "testkit/FurnaceScript.h"
#include "testkit/BonusScript.h"
#include "testkit/AdvancedToolScript.h"
#include "testkit/GrowthScript.h"
#include "testkit/AdvancedWorkScript.h"
#include "testkit/AdvancedSkillScript.h"
#include "testkit/BoostScript.h"
#include "testkit/PracticeScript.h"
#include "testkit/GunScript.h"
#include "testkit/RepairBoxScript.h"
#include "testkit/SectScript.h"
#include "testkit/RepairScript.h"
#include "testkit/SectRecordsScript.h"
#include "testkit/SectRulesScript.h"
#include "testkit/SiegeScript.h"
#include "testkit/SeaHqScript.h"
#include "testkit/JailScript.h"
#include "testkit/CraftScript.h"
// The tournament prizes and hero roles.
#include "testkit/PrizeHeroScript.h"
// The item mall.
#include "testkit/MallScript.h"
// The item exchange, daily-login reward and card market.
#include "testkit/ExchangeScript.h"
#include "testkit/TeachScript.h"
#include "testkit/HolyBeastScript.h"
#include "testkit/StorageBagScript.h"
#include "testkit/PlugInScript.h"
// The slot machine.
#include "testkit/RewardScript.h"
// The small service windows.
#include "testkit/SmallServiceScript.h"
// The world objects on the map.
#include "testkit/TableGameScript.h"
#include "testkit/WorldObjectScript.h"
// The held kite and the fighters' marks.
#include "testkit/FighterScript.h"
#include "testkit/GroundScript.h"
#include "testkit/ItemLinkScript.h"
#include "testkit/LightPreviewScript.h"
#include "testkit/TournamentScript.h"
#include "testkit/MapScript.h"
#include "testkit/MapClickScript.h"
#include "testkit/RoastingScript.h"
// The notice messages: numbered and kinded notices, a timed effect, a
// sparring invitation, the daily gift and the kill board.
#include "testkit/NoticeScript.h"
#include "testkit/ListScript.h"
#include "testkit/MapCharacters.h"
#include "testkit/MonsterScript.h"
#include "testkit/OrgScript.h"
#include "testkit/MercenaryScript.h"
#include "testkit/ResourceScript.h"
#include "testkit/ContestListScript.h"
#include "testkit/ContestScript.h"
#include "testkit/EventBattleScript.h"
#include "testkit/SecondLevelScript.h"
#include "testkit/HorseScript.h"
#include "testkit/PetScript.h"
#include "testkit/ProbeScript.h"
#include "testkit/QueryScript.h"
#include "testkit/RoleScript.h"
#include "testkit/ServiceScript.h"
#include "testkit/EscortScript.h"
#include "testkit/StallScript.h"
#include "testkit/SocialScript.h"
#include "testkit/StableScript.h"
#include "testkit/TeamScript.h"
#include "testkit/TrainingScript.h"
#include "testkit/ManualScript.h"
#include "testkit/HeadquartersZoneScript.h"
#include "testkit/HousingScript.h"
#include "testkit/WeddingScript.h"
#include "testkit/WorkScript.h"
#include "testkit/WorldScript.h"

namespace testkit {

class TestGameServer;
struct ClientRequest;

// The greeting after a world entry: a status notice with a text for the
// notice line ([26] 100), the day's server notice for the chat log ([20]
// 01) and a world chat line from the staff id 200 holding a link to item
// 1001 of the sample item table ([04] 01).
constexpr uint16_t kGreetingItem = 1001;
constexpr int32_t kGreetingSender = 200;
extern const char* const kGreetingText;
void SendWorldGreeting(TestGameServer& server);
// The mail notice [63] from sender 0: whether mail waits (the mail bird
// flies in). Sent after every world entry with mail waiting.
void SendMailNotice(TestGameServer& server, bool waiting);
// The request for the waiting mail: the mail list.
constexpr uint8_t kMailRequest = 0x38;

class AccountScript {
 public:
  struct Account {
    std::string password;
    std::string character;  // empty: none yet
  };

  // Installs itself as the server's request script (the server must
  // outlive neither: both live for the run).
  explicit AccountScript(TestGameServer& server);

  // Handles the requests of the script; false for any other request.
  bool Handle(TestGameServer& server, const ClientRequest& request);
  // A chat command typed on the world or the near channel: the text goes to
  // the scripts the command table names for its first word
  // (testkit/ChatCommands.h); false when none takes it.
  bool ChatCommand(TestGameServer& server, const std::string& text);

  std::map<std::string, Account> Accounts;
  std::vector<std::string> ReservedNames;
  // The seven base values of a new character, and what [76 03] deals next.
  std::array<uint8_t, 7> BaseValues{{8, 7, 6, 5, 6, 7, 8}};
  uint32_t Seed = 0x5EED1234;
  // The scripted map's characters; the server's owner steps them with its
  // clock.
  CharacterScript Characters;
  // Map changes, the scene-ready message and the demo commands typed as
  // world chat (testkit/WorldScript.h).
  WorldScript World;
  // The probe records after the world entry and their replies
  // (testkit/ProbeScript.h).
  ProbeScript Probes;
  std::vector<std::string> WorldChat;  // the texts of the world chat heard
  int MailRequests = 0;
  int PasswordChanges = 0;
  int ExpressionsAnswered = 0;
  // The scripted party member and where it stands.
  static constexpr uint32_t kPartyMemberId = 10004;
  static constexpr int16_t kPartyId = 1;
  uint16_t MemberX = kThirdX;
  uint16_t MemberY = kThirdY;
  int GroupMoves = 0;
  // The own role every scripted character enters with (its essence
  // changes by Role.Step).
  RoleScript Role;
  // The items and the corpse near the arrival point, the pick-up and drop
  // answers and the upkeep message (Ground.Step).
  GroundScript Ground;
  // The work spots' states after each entry and the gathering-work answers
  // (testkit/WorkScript.h).
  WorkScript Work;
  // The own child and another player's child (testkit/ChildScript.h).
  ChildScript Children;
  // The reset answers to encounters (Monsters.Step).
  MonsterScript Monsters;
  // The chat commands "#show" (the firework show and the lantern),
  // "#wedding" and "#teleport" (testkit/CelebrationScript.h).
  CelebrationScript Celebrations;
  // "#quiz N", "#riddles", "#treasure" and their answers (testkit/QuizScript.h).
  QuizScript Quizzes;
  // Fireworks, the top-ten board, the inn rest and a found player
  // (testkit/FeatureScript.h).
  FeatureScript Features;
  // The stable's horse list on "#stable", the horse requests and the
  // costume choice (testkit/StableScript.h).
  StableScript Stable;
  // The play assistant's travel and synthesis (testkit/PlugInScript.h);
  // the world entry enables the assistant for "player" only.
  PlugInScript PlugIn;
  // The shop, the trade, the mail, the bank list and the deletion
  // (testkit/ServiceScript.h).
  ServiceScript Services;
  // The escort agency: consignments, their collection and the escort jobs
  // (testkit/EscortScript.h; after Services, which keeps the post office's
  // job acceptance).
  EscortScript Escort;
  // Recommendations, founding, hand-over, recruiting and a war declaration;
  // the online members list and the invitation of "#orginvite"
  // (testkit/OrgScript.h).
  OrgScript Organisations;
  // Recruits, team invitations, challenges, battle starts, the own team's
  // founding, dissolving and leaving, and the inner-power share
  // (testkit/TeamScript.h).
  TeamScript Teams;
  // The time queries' notices and the refused server move
  // (testkit/QueryScript.h).
  QueryScript Queries;
  // The demo battle "#battle" (testkit/BattleScript.h).
  BattleScript Battles;
  // The near chat line with the demo sword's link (ItemLinks.Step).
  ItemLinkScript ItemLinks;
  // The pet keeper's sales, the pet's care and the pets in care
  // (testkit/PetScript.h).
  PetScript Pets;
  // The mercenary merchant's lists and the recorded mercenary and house
  // purchase requests (testkit/MercenaryScript.h).
  MercenaryScript Mercenaries;
  // The small second-level messages' demo commands (testkit/SecondLevelScript.h).
  SecondLevelScript SecondLevel;
  // The resource-area family's demo commands: the radar, a confession,
  // the arena champions and the stalls (testkit/ResourceScript.h).
  ResourceScript Resources;
  // The contest and event demo commands and answers (testkit/ContestScript.h).
  ContestScript Contests;
  // The contest lists and boxes (testkit/ContestListScript.h).
  ContestListScript ContestLists;
  // The horse, lotto and dissolution demo commands (testkit/HorseScript.h).
  HorseScript Horses;
  // The attribute-point window's "#reborn N" and its confirmation [8D];
  // "#ghost", the ghost's naming, feeding and discarding and its falling
  // hunger (testkit/CompanionScript.h; Companions.Step lowers it).
  CompanionScript Companions;
  // The server lists of the shared list window on "#list F S", the list
  // requests' answers and the recorded look-ups and hunt orders
  // (testkit/ListScript.h).
  ListScript Lists;
  // The training progress, the study results and the martial-arts record
  // (testkit/TrainingScript.h; Training.Step sends the progress).
  TrainingScript Training;
  // The flowers, lanterns and their chats, and "#members"
  // (testkit/SocialScript.h).
  SocialScript Social;
  // The point items' caps and allocations, the inner-power uses, the
  // third-rebirth practice choice, the unique-skill points and the fighting
  // mode (testkit/GrowthScript.h).
  GrowthScript Growth;
  // The feature lists "#feature K" opens and their requests' notices
  // (testkit/FeatureListScript.h).
  FeatureListScript FeatureLists;
  // The first headquarters' beast and the answers to its requests
  // (testkit/HolyBeastScript.h).
  HolyBeastScript HolyBeasts;
  // The combined art's preview request echoed as [182] 9
  // (testkit/LightPreviewScript.h).
  LightPreviewScript LightPreviews;
  // The recorded solo creations of self-made arts
  // (testkit/ArtLightScript.h).
  ArtLightScript ArtLights;
  // "#create", the passed self-challenge and the partner's answer of the
  // self-made art wizard (testkit/ArtWizardScript.h).
  ArtWizardScript ArtWizard;
  // "#poke", "#boxes", "#boxranking" and the answers to the poke and the
  // treasure boxes' requests (testkit/RewardBoxScript.h).
  RewardBoxScript RewardBoxes;
  // The prospecting choice's radar reading and the counted repair
  // invitations (testkit/AdvancedToolScript.h).
  AdvancedToolScript AdvancedTools;
  // The advanced work: its records and the work results
  // (testkit/AdvancedWorkScript.h).
  AdvancedWorkScript AdvancedWork;
  // The armed map clicks' placings, sea points, talisman removals and the
  // public-enemy check answered positively (testkit/MapClickScript.h).
  MapClickScript MapClicks;
  // The camp fire's grill, roasting window and roasts, and the own node's
  // permit list (testkit/RoastingScript.h; Roasting.Step gives the roasted
  // items back).
  RoastingScript Roasting;
  // The activity messages "#act", "#schedule" and "#deletion"
  // (testkit/ActivityScript.h).
  ActivityScript Activities;
  // The quiz event and the famous-sect war "#quiz", "#war", "#spoils" and
  // their requests (testkit/EventScript.h).
  EventScript Events;
  // The lottery letters and their trade (testkit/LetterScript.h).
  LetterScript Letters;
  // The boosts' starts and end requests (testkit/BoostScript.h).
  BoostScript Boosts;
  // "#train", "#pill N", "#owl", "#merge" and the merge answer
  // (testkit/AdvancedSkillScript.h).
  AdvancedSkillScript AdvancedSkills;
  // "#online N" and the martial-art manual (testkit/ManualScript.h).
  ManualScript Manuals;
  // The street plots, the plot purchase and the offers
  // (testkit/HousingScript.h).
  HousingScript Housing;
  HeadquartersZoneScript HeadquartersZone;
  // The practice books and items: progress and results
  // (testkit/PracticeScript.h).
  PracticeScript Practice;
  // The demo gun's loads and unloads (testkit/GunScript.h).
  GunScript Guns;
  // The sun repair box's repairs (testkit/RepairBoxScript.h).
  RepairBoxScript RepairBoxes;
  // The self-founded sect's founding, rules and status answers
  // (testkit/SectScript.h; the founding answer is sent by Sects.Step).
  SectScript Sects;
  // The alchemy furnace's compositions and the refining furnace's requests
  // (testkit/FurnaceScript.h).
  FurnaceScript Furnaces;
  // The bonus dialog's requests and the slot machines' prizes
  // (testkit/BonusScript.h).
  BonusScript Bonus;
  // The storage bag's contents, stores and take-outs
  // (testkit/StorageBagScript.h).
  StorageBagScript StorageBag;
  // The scripted repairer of advanced equipment: the repair window opened
  // on an invitation and its requests echoed (testkit/RepairScript.h).
  RepairScript Repairs;
  // The refuse list: "#refuse" and the list's change results
  // (testkit/ContactsScript.h).
  ContactsScript Contacts;
  // The proposal, the calendar and the booking (testkit/WeddingScript.h).
  WeddingScript Weddings;
  // The wedding gifts and guests: the gift and invitation answers, "#gifts"
  // and "#card" (testkit/WeddingGuestScript.h).
  WeddingGuestScript WeddingGuests;
  // The sect rules, punishment rows and duty holders sent
  // (testkit/SectRulesScript.h).
  SectRulesScript SectRules;
  // The sect feature points and records (testkit/SectRecordsScript.h).
  SectRecordsScript SectRecords;
  // The headquarters guard, the siege booking, bids, the ranking and the
  // news, and the talk and goods openers (testkit/SiegeScript.h).
  SiegeScript Sieges;
  // The sea headquarters' editing, holy beast and depot
  // (testkit/SeaHqScript.h).
  SeaHqScript SeaHq;
  // The jail of town 10: its list and the paid rescue
  // (testkit/JailScript.h).
  JailScript Jail;
  // The appearance choices [91] (testkit/AppearanceScript.h).
  AppearanceScript Appearances;
  // The crafting requests [1B] and [96 C9] (testkit/CraftScript.h).
  CraftScript Crafting;
  // The tournament queries and histories answered with [169] 5, 6, 8, 9
  // and 14-19 (testkit/TournamentScript.h).
  TournamentScript Tournaments;
  // "#prize R", "#heroes" and the recorded prize orders and hero-role
  // choices (testkit/PrizeHeroScript.h).
  PrizeHeroScript PrizeHeroes;
  // The item mall's catalogue, openings and purchases
  // (testkit/MallScript.h).
  MallScript Mall;
  // The item exchange, the daily-login reward and the card market
  // (testkit/ExchangeScript.h).
  ExchangeScript Exchanges;
  // "#notice", "#kinded", "#timedeffect", "#spar", "#gift" and "#killboard"
  // and the recorded sparring answers (testkit/NoticeScript.h; Notices.Step
  // ends the timed effect).
  NoticeScript Notices;
  // The top-ten boards, the bounties, the hunter's permit and the bounty
  // list of "#bounties" (testkit/BoardScript.h).
  BoardScript Boards;
  // The world map's marks and the locate result (testkit/MapScript.h).
  MapScript Maps;
  // The portable stalls: every [A0] request printed, the stall's put-in,
  // take-back, price and phrase answers, the term and the cash box after
  // the world entry (testkit/StallScript.h).
  StallScript Stalls;
  // The auction hall: the channels' offers, the bids, the put-ups, the
  // own-items query and the leave request (testkit/AuctionScript.h).
  AuctionScript Auctions;
  // The slot machine's prize choice, spins, doubles, collect and leave
  // (testkit/RewardScript.h).
  RewardScript Rewards;
  // Teaching between master and apprentice: "#master" and the printed
  // teaching requests (testkit/TeachScript.h).
  TeachScript Teaching;
  // The lottery tickets, the zone store's materials and the socketing
  // requests printed, and the strengthening result of "#strengthen R L"
  // (testkit/SmallServiceScript.h).
  SmallServiceScript SmallServices;
  // The camp fires, the wish tree and wishes, the sandcastle, the resource
  // nodes and the stall of the chat commands (testkit/WorldObjectScript.h;
  // WorldObjects.Step sends the sandcastle's progress).
  WorldObjectScript WorldObjects;
  // The game hall's mahjong and chess tables (testkit/TableGameScript.h).
  TableGameScript TableGames;
  // "#kite", "#kite 0" and "#fightmode ID MODE": the kite reports and the
  // fighters' marks (testkit/FighterScript.h).
  FighterScript Fighters;
  // The coach line of "#coach" and "#board", its departure and arrival
  // (Coaches.Step) and the get-off answer (testkit/CoachScript.h).
  CoachScript Coaches;
  // The sea voyage of testkit/SeaScript.h ("#sea", "#sink", the sea
  // battle's "#pirates", "#sinkpirate", "#seahq", "#hqfire", the steering
  // answers; Sea.Step gives it the clock).
  SeaScript Sea;

  // The account of the last accepted login; empty before one.
  const std::string& CurrentAccount() const { return current_; }

 private:
  bool EchoWorldChat(TestGameServer& server, const std::string& request);
  bool NearChatCommand(TestGameServer& server, const std::string& request);
  void Login(TestGameServer& server, const std::string& request);
  void SetPasswords(TestGameServer& server, const std::string& request);
  void ChangePassword(TestGameServer& server, const std::string& request);
  bool AnswerExpression(TestGameServer& server, const std::string& request);
  void CheckName(TestGameServer& server, const std::string& request);
  void EnterGame(TestGameServer& server, const std::string& request);
  void DealBaseValues(TestGameServer& server);
  void StartParty(TestGameServer& server);
  void MoveMembers(TestGameServer& server, const std::string& request);
  bool NameTaken(const std::string& name) const;

  std::string current_;
  std::string pendingName_;
  uint32_t deals_ = 0;
};

}  // namespace testkit
