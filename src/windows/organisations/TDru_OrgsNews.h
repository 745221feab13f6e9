#pragma once
// The organisation news ("组织情报"): the war the own organisation is in and
// the organisations allied with it, as a two-column list (organisation,
// state) with the layout and scrolling of windows/family/
// TDru_TwoColumnList.h; the title is the picture "alf004" ("alf004s" with
// the simplified character set) at (121, 26). Made and opened by each
// organisation-news message (173/10; an open window is filled again);
// modal until its close box frees it. The window sends nothing.
//
// The news record, 703 bytes (a shorter one reads as if zero-filled, a
// longer one is read to 703): thirty allied organisations of 21 bytes (a
// length byte, 0 for none, and up to 20 name bytes) from 0; the declarer
// of the war at 630, its target at 653 and the target's supporter at 676,
// each 23 bytes (a length byte and the name); the end of the war at 699, a
// signed 32-bit game time. A name longer than 20 bytes is cut to 20 on a
// character boundary.
//
// The rows: first the war, when there is a declarer and the own
// organisation's name is known, seen from the own side:
//   declarer is own:  target "(被宣战)"  "本组织向" target "宣战" [+ "_而"
//                     target "向" supporter "求援"] + end
//   target is own:    declarer "(宣战)"  declarer "向我方宣战" [+ "_本组织向"
//                     supporter "求援"] + end
//   supporter is own: declarer "(求援)"  declarer "向" target "宣战_" target
//                     "向我方求援" + end
// where end is "，战争结束时间：" + the month, day, double hour and quarter
// of the end (core/GameCalendar.h GameMonthDayText; nothing after the
// label for 0, nor for a negative count, which is logged). The state wraps
// at 192 pixels (8 a byte): beyond 192, 384 and 576 pixels one, two or
// three empty rows follow it. Then one row for each allied organisation,
// its state "結盟" (BIG5 bytes B5 B2 B7 F9, drawn as stored).
#include <cstdint>
#include <string>

#include "windows/organisations/TDru_TwoColumnList.h"

class TDru_OrgsNews : public TDru_TwoColumnList {
 public:
  static constexpr size_t kRecordBytes = 703;
  static constexpr size_t kAllyCount = 30, kAllyField = 21;
  static constexpr size_t kDeclarerAt = 630, kTargetAt = 653, kSupporterAt = 676, kWarField = 23;
  static constexpr size_t kEndAt = 699;
  static constexpr size_t kNameBytes = 20;
  static constexpr const char* kAllied = "\xB5\xB2\xB7\xF9";  // 結盟 in BIG5

  TDru_OrgsNews();

  // Takes the record and builds the rows (see the top of this file), then
  // focuses the window and makes it modal.
  void Open(const std::string& payload);
  // The close box: both columns emptied, the modal state released, the
  // window out of the window manager and freed, the global cleared.
  void Close();
  void CloseWindow() override { Close(); }

  // The record's fields.
  std::string Ally(size_t i) const;  // 0-based, empty for none
  std::string Declarer() const { return NameAt(kDeclarerAt, kWarField); }
  std::string Target() const { return NameAt(kTargetAt, kWarField); }
  std::string Supporter() const { return NameAt(kSupporterAt, kWarField); }
  int32_t WarEnd() const;

  // The record, always 703 bytes.
  std::string Record;

 private:
  std::string NameAt(size_t offset, size_t field) const;
  void AddWarRow(const std::string& own);
};

extern TDru_OrgsNews* Dru_OrgsNews;
