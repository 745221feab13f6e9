#pragma once
// The card album's files and their sample: "dat\Qvcard1.dat" (a 4-byte head
// whose last two bytes count the sets, then 407-byte records of text fields,
// each a length byte and up to its width of characters) and
// "dat\Qvcard2.dat" (the same head, then 10-byte bonus records). The sample
// holds three sets of the cards 16101..16110 and three bonuses, and the
// sample item file gets the cards' names, the album item and the reward.
#include <cstdint>
#include <string>
#include <vector>

namespace testkit {

constexpr uint16_t kCardSampleFirstCard = 16101;
constexpr uint16_t kCardSampleAlbumItem = 54200;  // using it opens the album
constexpr uint16_t kCardSampleRewardItem = 54201;

// The 4-byte head of both files.
std::string CardFileHead(uint16_t count);
// One text field: the length byte, the text, zeros up to 1 + width bytes
// (a longer text is cut to the width).
std::string CardTextField(const std::string& text, size_t width);
// One set record; the amount is text as the file holds it.
std::string CardSetFileRecord(uint16_t setId, const std::string& name, const std::vector<uint16_t>& cards,
                              uint16_t reward1 = 0, uint8_t count1 = 0, uint16_t reward2 = 0, uint8_t count2 = 0,
                              const std::string& amount = "0", const std::string& description = "");
// One bonus record (its first two bytes unused).
std::string CardBonusFileRecord(uint16_t setsNeeded, uint8_t attribute1, uint16_t bonus1, uint8_t attribute2 = 0,
                                uint16_t bonus2 = 0);

// The sample's set file, bonus file and item records.
std::string CardSampleSetFile();
std::string CardSampleBonusFile();
std::string CardDemoItemFile();

}  // namespace testkit
