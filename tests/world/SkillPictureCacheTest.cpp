// The skill-effect picture cache: hits through the remembered slot and the
// list, loads into free slots and into the least recently used slot's
// picture, eviction by the byte budget (oldest first, never the picture
// just loaded), clearing, and the message box of an empty list.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "media/Tqo_Mem8bit.h"
#include "media/Tqo_MrgFile.h"
#include "platform/headless/HeadlessHost.h"
#include "support/TestSupport.h"
#include "testkit/MrgWriter.h"
#include "testkit/PictureEncoders.h"
#include "world/arts/Tqo_CachePictures.h"

namespace skill_picture_cache_test {

constexpr int32_t kPictures = 310;

// Picture i of the archive is (i % 7 + 1) pixels wide and 2 high, every
// pixel i + 1: 4 x (i % 7 + 1) bytes in the cache.
int32_t WidthOf(int32_t i) { return i % 7 + 1; }
int32_t SizeOf(int32_t i) { return WidthOf(i) * 2 * 2; }

class SkillPictureCache : public ::testing::Test {
 protected:
  SkillPictureCache() {
    testkit::MrgWriter writer;
    for (int32_t i = 0; i < kPictures; ++i) {
      // Zero-padded names keep the entry index equal to i.
      char name[8];
      std::snprintf(name, sizeof name, "%04d", i);
      const int32_t w = WidthOf(i);
      writer.Add(name, testkit::EncodeMem8bit(w, 2, 0, 0, std::vector<uint16_t>(static_cast<size_t>(w) * 2,
                                                                                 static_cast<uint16_t>(i + 1))));
    }
    EXPECT_TRUE(writer.Write(dir.File("pics.mrg")));
    archive = std::make_unique<Tqo_MrgFile>(dir.File("pics.mrg"));
    EXPECT_EQ(archive->Count(), kPictures);
    for (int32_t i = 0; i < kPictures; ++i) requests.push_back(PictureRequest{1000 + i, archive.get(), i, 0});
    cache.SetBudget(int64_t{1} << 30);
    platform::headless().ClearMessageBoxes();
  }

  // The picture of request i, checked to be picture i.
  Tqo_Mem8bit* Get(int32_t i) {
    Tqo_Mem8bit* picture = cache.Get(requests[static_cast<size_t>(i)]);
    EXPECT_NE(picture, nullptr) << i;
    if (picture) {
      EXPECT_EQ(picture->Width(), WidthOf(i)) << i;
      EXPECT_EQ(picture->Pixel(0, 1), i + 1) << i;
    }
    return picture;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : platform::headless().MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  testing_support::TempDir dir;
  std::unique_ptr<Tqo_MrgFile> archive;
  std::vector<PictureRequest> requests;
  Tqo_CachePictures cache;
};

TEST_F(SkillPictureCache, TheSameRequestTwiceLoadsOnceAndAnotherRecordOfItsKeyIsFoundByTheWalk) {
  Tqo_Mem8bit* first = Get(3);
  ASSERT_NE(first, nullptr);
  const int32_t slot = requests[3].Slot;
  EXPECT_GE(slot, 1);
  EXPECT_EQ(cache.Loads(), 1);
  EXPECT_EQ(Get(3), first);
  EXPECT_EQ(cache.Loads(), 1) << "a hit through the remembered slot";
  EXPECT_EQ(cache.Total(), SizeOf(3));

  Get(4);
  PictureRequest again{1003, archive.get(), 3, 0};  // a fresh record of key 1003
  EXPECT_EQ(cache.Get(again), first);
  EXPECT_EQ(again.Slot, slot) << "the walk writes the slot it found";
  EXPECT_EQ(cache.Loads(), 2);
  EXPECT_EQ(cache.KeyOf(cache.Head()), 1003) << "a hit becomes the most recent";
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 1004);
  EXPECT_EQ(cache.Total(), SizeOf(3) + SizeOf(4));
}

TEST_F(SkillPictureCache, NewPicturesTakeTheLowestFreeSlotAndGoInFront) {
  for (int32_t i = 0; i < 3; ++i) Get(i);
  EXPECT_EQ(requests[0].Slot, 1);
  EXPECT_EQ(requests[1].Slot, 2);
  EXPECT_EQ(requests[2].Slot, 3);
  EXPECT_EQ(cache.KeyOf(cache.Head()), 1002);
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 1000);
  Get(0);  // 0 moves in front: the tail is 1 now
  EXPECT_EQ(cache.KeyOf(cache.Head()), 1000);
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 1001);
  Get(1);  // the tail moves in front
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 1002);
  EXPECT_EQ(cache.KeyOf(cache.Head()), 1001);
  EXPECT_EQ(cache.Loads(), 3);
}

TEST_F(SkillPictureCache, The301stPictureReplacesTheLeastRecentlyUsedOneInItsPictureObject) {
  std::vector<Tqo_Mem8bit*> pictures;
  for (int32_t i = 0; i < Tqo_CachePictures::kSlots; ++i) pictures.push_back(Get(i));
  EXPECT_EQ(cache.Loads(), 300);
  const int32_t oldSlot = requests[0].Slot;
  EXPECT_EQ(cache.Tail(), oldSlot);

  EXPECT_EQ(Get(300), pictures[0]) << "the tail slot's picture object takes the new picture";
  EXPECT_EQ(requests[300].Slot, oldSlot);
  EXPECT_EQ(cache.KeyOf(oldSlot), 1300);
  EXPECT_EQ(cache.Head(), oldSlot);
  EXPECT_EQ(cache.KeyOf(cache.Tail()), 1001);

  // The first request's remembered slot now holds another key: it is
  // reloaded, into the slot of the least recently used picture (request 1).
  const int32_t secondSlot = requests[1].Slot;
  EXPECT_EQ(Get(0), pictures[1]);
  EXPECT_EQ(requests[0].Slot, secondSlot);
  EXPECT_EQ(cache.Loads(), 302);
  int64_t total = 0;
  for (int32_t i = 0; i <= 300; ++i)
    if (i != 1) total += SizeOf(i);
  EXPECT_EQ(cache.Total(), total);
}

TEST_F(SkillPictureCache, LoweringTheBudgetEvictsAtOnceOldestFirst) {
  for (int32_t i : {0, 1, 2, 3}) Get(i);  // 4, 8, 12, 16 bytes
  Get(0);                                 // most recent first: 0, 3, 2, 1
  EXPECT_EQ(cache.Total(), 40);
  struct Case {
    int64_t budget;
    int64_t total;
    int32_t tailKey;
  } cases[] = {{40, 40, 1001}, {39, 32, 1002}, {32, 32, 1002}, {20, 20, 1003}, {5, 4, 1000}};
  for (const Case& c : cases) {
    cache.SetBudget(c.budget);
    EXPECT_EQ(cache.Budget(), c.budget);
    EXPECT_EQ(cache.Total(), c.total) << c.budget;
    EXPECT_EQ(cache.KeyOf(cache.Tail()), c.tailKey) << c.budget;
  }
  EXPECT_EQ(cache.Head(), cache.Tail());
  EXPECT_EQ(Get(0), Get(0));
  EXPECT_EQ(cache.Loads(), 4) << "the most recent picture stayed";
  cache.SetBudget(1000);
  Get(2);
  EXPECT_EQ(cache.Loads(), 5) << "an evicted picture loads again";
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SkillPictureCache, ClearEmptiesTheCache) {
  for (int32_t i = 0; i < 5; ++i) Get(i);
  cache.Clear();
  EXPECT_EQ(cache.Total(), 0);
  EXPECT_EQ(cache.Head(), 0);
  EXPECT_EQ(cache.Tail(), 0);
  for (int32_t slot = 1; slot <= Tqo_CachePictures::kSlots; ++slot) EXPECT_EQ(cache.KeyOf(slot), 0) << slot;
  Get(2);
  EXPECT_EQ(cache.Loads(), 6) << "the remembered slot is empty: loaded again";
  EXPECT_EQ(requests[2].Slot, 1);
  EXPECT_EQ(cache.Head(), 1);
  EXPECT_EQ(cache.Tail(), 1);
}

TEST_F(SkillPictureCache, APictureOverTheWholeBudgetStaysUntilTheNextLoad) {
  cache.SetBudget(10);
  Tqo_Mem8bit* big = Get(6);  // 28 bytes
  ASSERT_NE(big, nullptr);
  EXPECT_FALSE(big->Empty()) << "not freed by its own load";
  EXPECT_EQ(cache.Total(), 28);
  EXPECT_EQ(cache.Head(), requests[6].Slot);
  EXPECT_EQ(cache.Tail(), requests[6].Slot);
  EXPECT_EQ(Get(6), big);
  EXPECT_EQ(cache.Loads(), 1);

  Get(5);  // 24 bytes: the earlier one goes, this one stays
  EXPECT_EQ(cache.Total(), 24);
  EXPECT_EQ(cache.Head(), cache.Tail());
  EXPECT_EQ(cache.KeyOf(cache.Head()), 1005);

  // Emptying the list clears both ends; the next load links to nothing.
  cache.SetBudget(0);
  EXPECT_EQ(cache.Total(), 0);
  EXPECT_EQ(cache.Head(), 0);
  EXPECT_EQ(cache.Tail(), 0);
  Get(6);
  EXPECT_EQ(cache.Head(), cache.Tail());
  EXPECT_NE(cache.Head(), 0);
  Get(5);
  Get(6);  // found or reloaded, but the walk ends
  EXPECT_EQ(cache.Loads(), 5);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SkillPictureCache, AnEmptyListOverTheBudgetShowsTheErrorAndKeepsTheTotal) {
  cache.SetBudget(-1);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"least used picture error !"});
  EXPECT_EQ(cache.Total(), 0);
  EXPECT_EQ(cache.Head(), 0);
}

TEST_F(SkillPictureCache, BadRememberedSlotsAndMissingEntriesAreSafe) {
  Get(0);
  struct Case {
    int32_t key;
    int32_t slot;
    Tqo_MrgFile* archive;
    int32_t entry;
    bool empty;
  } cases[] = {
      {1001, -5, archive.get(), 1, false},
      {1002, 999, archive.get(), 2, false},
      {1003, 300, archive.get(), 3, false},  // a free slot
      {0, 250, archive.get(), 4, false},     // key 0 does not match a free slot's zeroed key
      {7, 0, nullptr, 0, true},              // no archive
      {8, 0, archive.get(), 5000, true},     // no such entry
  };
  int32_t loads = cache.Loads();
  for (const Case& c : cases) {
    PictureRequest r{c.key, c.archive, c.entry, c.slot};
    Tqo_Mem8bit* picture = cache.Get(r);
    ASSERT_NE(picture, nullptr) << c.key;
    EXPECT_EQ(picture->Empty(), c.empty) << c.key;
    EXPECT_EQ(cache.Loads(), ++loads) << c.key;
    EXPECT_EQ(cache.KeyOf(r.Slot), c.key) << c.key;
    EXPECT_EQ(cache.Head(), r.Slot) << c.key;
  }
  EXPECT_EQ(cache.Total(), SizeOf(0) + SizeOf(1) + SizeOf(2) + SizeOf(3) + SizeOf(4));
}

}  // namespace skill_picture_cache_test
