// The demo guide docs/demo.md against the test server's chat command table
// (testkit/ChatCommands.h): every word of the table is in the first column
// of one of the guide's table rows exactly once, written as `#word ...`,
// and every `#word` the guide names anywhere is one the table knows; every
// test a row names exists.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/ChatCommands.h"

namespace demo_guide_test {

struct GuideCheck {
  std::vector<std::string> missing;  // table words the first columns lack
  std::vector<std::string> twice;    // table words in more than one first column cell or span
  std::vector<std::string> unknown;  // `#words` the table does not know
};

// The code spans of a piece of text that name a chat command: `#word` or
// `#word ARGUMENTS`, the word without its arguments.
std::vector<std::string> CommandSpans(const std::string& text) {
  std::vector<std::string> words;
  for (size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open)) {
    const size_t close = text.find('`', open + 1);
    if (close == std::string::npos) break;
    const std::string span = text.substr(open + 1, close - open - 1);
    if (span.size() > 1 && span[0] == '#' && std::isalnum(static_cast<unsigned char>(span[1])))
      words.push_back(span.substr(0, span.find(' ')));
    open = close + 1;
  }
  return words;
}

// The first cell of a table row ("| cell | ..."), empty for other lines.
std::string FirstCell(const std::string& line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos || line[start] != '|') return {};
  for (size_t at = start + 1; at < line.size(); ++at) {
    if (line[at] == '\\') ++at;
    else if (line[at] == '|') return line.substr(start + 1, at - start - 1);
  }
  return line.substr(start + 1);
}

GuideCheck CheckGuide(const std::vector<std::string>& tableWords, const std::string& guide) {
  std::map<std::string, int> listed;
  std::set<std::string> named;
  std::istringstream lines(guide);
  for (std::string line; std::getline(lines, line);) {
    for (const std::string& word : CommandSpans(FirstCell(line))) ++listed[word];
    for (const std::string& word : CommandSpans(line)) named.insert(word);
  }
  GuideCheck check;
  const std::set<std::string> known(tableWords.begin(), tableWords.end());
  for (const std::string& word : tableWords) {
    if (listed[word] == 0) check.missing.push_back(word);
    if (listed[word] > 1) check.twice.push_back(word);
  }
  for (const std::string& word : named)
    if (!known.count(word)) check.unknown.push_back(word);
  return check;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DemoGuide, ListsEveryChatCommandOnceAndNoOther) {
  const std::string guide = ReadFile(std::string(QO_DOCS_ROOT) + "/demo.md");
  ASSERT_FALSE(guide.empty()) << "cannot read docs/demo.md";
  const GuideCheck check = CheckGuide(testkit::ChatCommandWords(), guide);
  EXPECT_TRUE(check.missing.empty()) << "chat commands missing from the first column of docs/demo.md: "
                                     << Joined(check.missing);
  EXPECT_TRUE(check.twice.empty()) << "chat commands listed more than once in docs/demo.md: " << Joined(check.twice);
  EXPECT_TRUE(check.unknown.empty()) << "docs/demo.md names chat commands the test server does not know: "
                                     << Joined(check.unknown);
}

TEST(DemoGuide, EveryTestItNamesExists) {
  // A row names its test as `tests/<area>/<File>Test.cpp`, `Suite.Name`.
  const std::string root = std::string(QO_DOCS_ROOT) + "/..";
  const std::string guide = ReadFile(root + "/docs/demo.md");
  ASSERT_FALSE(guide.empty()) << "cannot read docs/demo.md";
  const std::regex named("`(tests/[A-Za-z0-9_/]+Test\\.cpp)`, `([A-Za-z0-9_]+)\\.([A-Za-z0-9_]+)`");
  int tests = 0;
  for (std::sregex_iterator m(guide.begin(), guide.end(), named), end; m != end; ++m, ++tests) {
    const std::string file = (*m)[1], suite = (*m)[2], name = (*m)[3];
    const std::string source = ReadFile(root + "/" + file);
    if (source.empty()) {
      ADD_FAILURE() << "docs/demo.md names " << file << ", which is not there";
      continue;
    }
    const std::regex defined("TEST(_F|_P)?\\(\\s*" + suite + "\\s*,\\s*" + name + "\\s*\\)");
    EXPECT_TRUE(std::regex_search(source, defined)) << "docs/demo.md names " << suite << "." << name << ", which "
                                                    << file << " does not define";
  }
  EXPECT_GT(tests, 100) << "the guide's rows name their tests";
}

TEST(DemoGuide, TheCheckFindsMissingDoubleAndUnknownWords) {
  const std::vector<std::string> words = {"#sea", "#sink", "#board", "#gift", "#kite"};
  const std::string guide =
      "# The guide\n"
      "\n"
      "| Type or click | What shows | Test |\n"
      "| --- | --- | --- |\n"
      "| `#sea`, then `#sink` | the ship; `#board` is not listed here | `#seas` |\n"
      "| `#kite 0` and `#kite` | a kite |  |\n"
      "|   `#board`  | the board \\| with `#gift` in the second column |  |\n"
      "`#sink` outside a table, and `#nosuch` in prose\n";
  const GuideCheck check = CheckGuide(words, guide);
  EXPECT_EQ(check.missing, (std::vector<std::string>{"#gift"}));
  EXPECT_EQ(check.twice, (std::vector<std::string>{"#kite"}));
  EXPECT_EQ(check.unknown, (std::vector<std::string>{"#nosuch", "#seas"}));
}

}  // namespace demo_guide_test
