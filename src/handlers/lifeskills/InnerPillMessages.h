#pragma once
// Two rows of the resource-area message (opcode 189): the timed question
// (sub-code 66: question number 16-bit, doubled byte, question text) and
// the five-element inner pill (sub-code 69: a selector byte, then by
// selector). The fields are those after the sub-code.
#include <string>

// The multi-purpose window of kind 1 in place of an open one, showing the
// question with its header (doubled when the byte is 1).
void OnTimedQuestion(const std::string& fields);
// 1 the choice result's notice; 2 the pill record, 3 its grade, 4 its
// value (each refreshes an open pill window); 5 the characters' pill marks
// set or cleared, 7 their mark 0 set; 6 the conversion result (success asks
// again with [31 AF 02]); 8 the strengthening result and stage (an open
// window of kind 4 refreshed). Another selector changes nothing.
void OnInnerPill(const std::string& fields);
