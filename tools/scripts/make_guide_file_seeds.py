#!/usr/bin/env python3
"""Writes the seeds of the guide_file fuzz target (see the head of
fuzz/guide_file.cpp for the input): a guide file of five whole pages with
turns, a final answer and examples, pressed through its choices, back and
example buttons; the same file cut inside a page, a count larger than the
pages present, a negative count, texts whose length bytes run past their
fields, targets past the pages, and an empty file. Texts in GBK. Run from
the repository's top folder; the output is committed."""
import os
import struct

OUT = "fuzz/seeds/guide_file"
PAGE = 1799


def gbk(text):
    return text.encode("gbk")


def short_string(text, length=None):
    b = gbk(text) if isinstance(text, str) else text
    b = b[:255]
    return bytes([len(b) if length is None else length]) + b.ljust(255, b"\0")


def page(text, choices, targets, example, raw_lengths=None):
    choices = (list(choices) + [""] * 5)[:5]
    targets = (list(targets) + [1] * 5)[:5]
    out = b"\0" + short_string(text, raw_lengths)
    for c in choices:
        out += short_string(c, raw_lengths)
    out += bytes(targets) + b"\0" + short_string(example, raw_lengths)
    assert len(out) == PAGE
    return out


def guide(pages, count=None):
    return struct.pack("<i", len(pages) if count is None else count) + b"".join(pages)


def sample_pages():
    ex = "拜师@先找师父@再行拜礼@礼成之后便是师徒"
    return [
        page("欢迎来到门派规范指引。请选择你想了解的内容：", ["师徒规范", "门派规范", "什么也不做"], [2, 3, 1], ex),
        page("师徒之间须相互扶持。" * 8, ["我已明白师徒规范"], [0], ex),
        page("门派规范如下，请仔细阅读。", ["门规一", "门规二"], [4, 5], "无@@@"),
        page("门规一：不得欺师灭祖。", ["我已明白门规一", "返回"], [0, 3], ex),
        page("门规二：同门互助。", ["我已明白门派规范"], [0], "只有一段"),
    ]


def step_choice(n):
    return bytes([0, n])


BACK, EXAMPLE, REOPEN = bytes([1]), bytes([2]), bytes([4])


def step_point(x, y):
    return bytes([3, (x + 2) // 2, (y + 2) // 2])


def seed(name, file, *steps):
    assert len(file) < 65536
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(struct.pack("<H", len(file)) + file + b"".join(steps))


def main():
    os.makedirs(OUT, exist_ok=True)
    pages = sample_pages()
    whole = guide(pages)
    seed("whole_turns", whole, step_choice(1), step_choice(0), step_choice(1), BACK, BACK, step_choice(0),
         EXAMPLE, step_choice(0))
    seed("whole_example_back", whole, EXAMPLE, step_choice(2), BACK, step_choice(0), EXAMPLE, BACK, BACK)
    seed("whole_final_reopen", whole, step_choice(0), step_choice(0), REOPEN, step_choice(1), step_choice(1),
         step_choice(0), REOPEN, BACK)
    seed("whole_points", whole, step_point(30, 55), step_point(240, 440), step_point(340, 440),
         step_point(430, 440), step_point(499, 478), step_point(0, 0), step_point(30, 75))
    seed("cut_in_page", whole[:4 + 3 * PAGE + 700], step_choice(1), step_choice(0), step_choice(1), EXAMPLE,
         BACK)
    seed("count_over", guide(pages, 4096), step_choice(1), step_choice(1), BACK)
    seed("count_under", guide(pages, 2), step_choice(1), step_choice(0), step_choice(0))
    seed("count_negative", guide(pages[:2], -1), step_choice(0), step_choice(0))
    seed("count_zero", guide(pages, 0), REOPEN, step_choice(0))
    over = page("x" * 255, ["y" * 255] * 5, [250, 6, 0, 2, 255], "@" * 255, raw_lengths=255)
    seed("overlong_texts", guide([over, pages[0]]), step_choice(0), step_choice(1), step_choice(3), EXAMPLE,
         step_choice(2))
    seed("targets_past", guide([page("越界", ["第六页", "第二百页", "本页"], [6, 200, 1], "")]),
         step_choice(0), step_choice(1), step_choice(2), BACK)
    seed("empty", b"", REOPEN, step_choice(0))
    seed("header_only", struct.pack("<i", 5), REOPEN)
    seed("over_long_file", whole + b"\xAB" * 900, step_choice(1), step_choice(0), EXAMPLE)


if __name__ == "__main__":
    main()
