#pragma once
// The help window: a menu of 13 topics; OK shows the chosen topic as a
// full-screen picture (three pages for the sect introduction, topic 2),
// which a click (left or right) pages through and closes; OK on the page
// kind 13 hides the window and opens the rules guide instead.
//
// (290, 180), 238 x 210, border 8, border set 3, background "add005". Topic
// item i (1-13) lies at x 30 (i odd) or 130 (i even), y 25 + 20 ((i - 1)
// div 2) from the window's corner, 64 x 16.
//
// Page names: "n00" + (topic + 1) + "_1" for the topics 0-8 (topic 1:
// "n201"), "n003_" + (page + 1) for topic 2, "n0" + (topic + 1) + "_1" for
// the topics 9-12; with the simplified character set "s" follows. The
// pictures are the full-screen pictures of the UI picture cache.
#include <cstdint>
#include <string>

#include "ui/Tqo_Form.h"

class Tqo_Button;

class Tqo_NewInfoForm : public Tqo_Form {
 public:
  static constexpr int32_t kTopics = 13;
  static constexpr int32_t kSectTopic = 2;
  static constexpr int32_t kSectPages = 3;
  // The page kind (a SelectedTopic past the menu's thirteen, which an
  // opener sets) whose OK hides the window and opens the master, disciple
  // and sect rules guide (windows/sects/TDru_Simulate.h) instead of a page.
  static constexpr int32_t kGuideKind = 13;

  Tqo_NewInfoForm();

  // OK: shows the chosen topic's first page.
  void ShowTopic();
  void LoadPage();
  // The picture name of the chosen topic's current page.
  std::string PageName() const;
  // The topic item under a screen point, 1..13; 0 for none.
  int32_t ItemAt(int32_t x, int32_t y) const;

  void Draw(const TPaintContext& ctx) override;
  void Paint(const TPaintContext& ctx) override;
  void MouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;
  void RightMouseDown(uint8_t button, uint8_t shift, int32_t x, int32_t y) override;

  int32_t SelectedTopic = 0;
  int32_t PageIndex = 0;
  uint8_t ShowingPage = 0;
  int32_t PagePicture = -1;
  Tqo_Button* OkButton = nullptr;
  Tqo_Button* CancelButton = nullptr;

 private:
  // A click on a shown page: the next page of the sect introduction, else
  // the page closes.
  void TurnPage();
};

extern Tqo_NewInfoForm* NewInfoForm;
