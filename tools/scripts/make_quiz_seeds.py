#!/usr/bin/env python3
"""Writes the quiz_file seeds (a stitching file of three records with the
catch-all answers, a count above its records, a length byte above its
room, a cut record) and the stage_dispatch seeds of the quizzes, lantern
riddles and treasure location: service message 181 sub-codes 15 and 17-25,
feature message 184 sub-codes 11, 96, 97, 174, 175 and 182-185, and the
wish-lantern message 188 sub-code 77 with first byte 2. Run from the
repository's top folder; the output is committed."""
import os
import struct

from dispatch_seeds import dispatch_seed, le16, le32, message

QUIZ = "fuzz/seeds/quiz_file"
KEY = 0x5A
SERVICE, FEATURES, HOUSING = 181, 184, 188


def short(text, room):
    raw = text.encode("gbk")[:room]
    return bytes([len(raw)]) + bytes(b ^ KEY for b in raw) + bytes(room - len(raw))


def record(question, answers):
    return short(question, 100) + b"".join(short(a, 30) for a in answers)


def quiz_file(name, data):
    with open(os.path.join(QUIZ, name), "wb") as f:
        f.write(data)


def main():
    records = [record("一加一等于多少？", ["二", "三", "四", "五"]),
               record("下列哪些是门派？", ["以上皆是", "少林", "武当", "峨嵋"]),
               record("二加二等于多少？", ["四", "三", "五", "以上皆非"])]
    quiz_file("three_records", struct.pack("<i", 3) + b"".join(records))
    quiz_file("count_above_records", struct.pack("<i", 9) + b"".join(records))
    long_length = bytearray(struct.pack("<i", 1) + records[0])
    long_length[4] = 200
    long_length[4 + 101] = 255
    quiz_file("length_above_room", bytes(long_length))
    quiz_file("cut_record", struct.pack("<i", 2) + records[0] + records[1][:50])
    quiz_file("negative_count", struct.pack("<i", -1) + records[0])

    def service(sub, payload=b""):
        return message(SERVICE, bytes([sub]) + payload)

    def feature(sub, payload=b""):
        return message(FEATURES, bytes([sub]) + payload)

    numbers = b"".join(le16(0 if n in (5, 12) else n) for n in range(1, 21))
    dispatch_seed("lantern_riddles", [
        service(17), service(19, numbers), service(20, bytes([3, 21, 0])), service(21, bytes([4]) + le16(7)),
        service(22, bytes([4, 2])), service(23, bytes([4]) + le32(10002) + le16(40270)), service(24, bytes([1])),
        service(24, bytes([2])), service(25, numbers[:10]), service(21, bytes([30]) + le16(1)), service(18),
        service(17), message(HOUSING, bytes([77, 2]))])
    dispatch_seed("timed_quizzes", [
        service(15, bytes([1, 2, 3, 4, 1, 2, 3, 4, 1, 2])), service(15, bytes([1, 2])),
        feature(96, le16(1) + bytes([2])), feature(97, bytes([1])), feature(174, le16(1) + bytes([3])),
        feature(175, bytes([3])), feature(182, le16(0) + bytes([1])), feature(183, bytes([2])),
        feature(184, le16(900) + bytes([4])), feature(185, bytes([1])), feature(96, le16(1))])
    dispatch_seed("treasure_location", [
        feature(11, le16(9806) + le16(8736) + le16(2304)), feature(11, le16(9806)),
        message(169, bytes([183, 1])), feature(11, le16(1001) + le16(150) + le16(150))])


if __name__ == "__main__":
    main()
