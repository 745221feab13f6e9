#pragma once
// The test server's chat commands: one table of the words each script owns
// and the call that hands it the typed text. A world chat line [02 01] and
// a near chat line [04] go through the same table (AccountScript): the
// text's first word picks the entries that name it, which are tried in the
// table's order until one's script takes the text. A word two scripts
// share keeps that order: "#board" seats the own character in a coach at a
// station and is the features' top-ten board elsewhere, "#news TEXT" is
// the important news and "#news" alone the siege news, "#quiz K" a
// festival quiz and "#quiz" alone the quiz event, "#card" a wedding
// invitation card and "#card N" a lottery letter's card.
//
// The script still reads the whole text: an entry that names the word only
// gets its chance, so a word with wrong arguments ends in the script's
// fault, and one its script refuses ("#sink" away from the sea) goes on to
// the next entry naming it and, on the world channel, back as chat.
// docs/demo.md lists every word of the table once (tests/tools checks it).
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

class AccountScript;
class TestGameServer;

struct ChatCommandWord {
  std::string_view Word;
  // Set: every first word that begins with Word is the entry's too (the
  // script compares only the text's beginning: "#cashgift1" reaches the
  // features' fault).
  bool Prefix = false;
};

struct ChatCommandEntry {
  std::string_view Owner;  // the script, as AccountScript names its member
  std::vector<ChatCommandWord> Words;
  // Hands the whole text to the script; true when the script took it.
  bool (*Pass)(AccountScript& accounts, TestGameServer& server, const std::string& text);

  bool Names(std::string_view firstWord) const;
};

// The table, in the order its entries are tried.
const std::vector<ChatCommandEntry>& ChatCommandTable();

// The text's first word as the scripts read it with an input stream: white
// space before it skipped, ending at the next white space; empty for a
// text of white space only.
std::string FirstChatWord(const std::string& text);

// Hands the text to the entries that name its first word, in the table's
// order; true once a script took it, false when none did.
bool DispatchChatCommand(AccountScript& accounts, TestGameServer& server, const std::string& text);

// The table's words, each once, in the order they first appear.
std::vector<std::string> ChatCommandWords();

}  // namespace testkit
