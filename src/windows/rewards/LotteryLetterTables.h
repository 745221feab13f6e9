#pragma once
// The lottery letters, the prizes they are exchanged for and the golden
// tools of the tool-set prize, shared by the exchange window, the king-card
// chooser and the letter trade window. Letter numbers run 1..22 (index + 1);
// letters 1..14 form the main set.
#include <string>

namespace lottery_letters {

constexpr int kLetterCount = 22;
constexpr int kMainLetters = 14;
constexpr int kPrizeCount = 19;
constexpr int kToolCount = 6;

// The letter of a number 1..22; nullptr for any other number.
const char* Letter(int number);
// The number (1..22) of the first letter equal to the text; 0 for none.
int LetterNumber(const std::string& text);
// A prize's name and its rule text (prize 0..18); nullptr outside.
const char* PrizeName(int prize);
const char* PrizeRule(int prize);
// A golden tool's name (0..5); nullptr outside.
const char* ToolName(int tool);

}  // namespace lottery_letters
