#!/usr/bin/env python3
"""Generates the built-in GB/BIG5 code tables of src/text.

Run once by hand from the repository root; the output is committed and the
client never runs this script, ICU or the Unihan data:

    python3 tools/scripts/gen_chinese_tables.py

Needs: glibc iconv (code pages CP936, CP950 and EUC-CN, reached through
ctypes), ICU's `uconv` (package icu-devtools: the Hans-Hant and Hant-Hans
transliterators are the published simplified/traditional correspondence) and
the Unihan variant data (package unicode-data), which supplies a variant
whenever ICU's choice is missing from the target code page.

Writes:
  src/text/OrderTableData.cpp    the GB-to-BIG5 grid and the BIG5-to-GB table
                                 read by the bitmap fonts' code-point conversion
  src/text/VariantTableData.cpp  the simplified/traditional character pairs,
                                 as GBK codes, for the whole-text conversion of
                                 texts the operating system shows
"""

import bz2
import ctypes
import ctypes.util
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
UNIHAN_VARIANTS = '/usr/share/unicode/Unihan_Variants.txt.bz2'
BLANK = 0x2020
WHITE_SQUARE = 0xA1BC

# ---------------------------------------------------------------------------
# glibc iconv, one character at a time.

_libc = ctypes.CDLL(ctypes.util.find_library('c'), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_FAILED = ctypes.c_size_t(-1).value


class _Iconv:
    def __init__(self, source, target):
        self.cd = _libc.iconv_open(target.encode(), source.encode())
        if self.cd == ctypes.c_void_p(-1).value or self.cd is None:
            sys.exit('iconv cannot convert %s to %s' % (source, target))

    def __call__(self, data):
        _libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        outbuf = ctypes.create_string_buffer(64)
        inp = ctypes.c_char_p(ctypes.addressof(inbuf))
        inleft = ctypes.c_size_t(len(data))
        outp = ctypes.c_char_p(ctypes.addressof(outbuf))
        outleft = ctypes.c_size_t(64)
        if _libc.iconv(self.cd, ctypes.byref(inp), ctypes.byref(inleft), ctypes.byref(outp),
                       ctypes.byref(outleft)) == _FAILED:
            return None
        if _libc.iconv(self.cd, None, None, ctypes.byref(outp), ctypes.byref(outleft)) == _FAILED:
            return None
        return outbuf.raw[:64 - outleft.value]


def _decoder(codepage):
    conv = _Iconv(codepage, 'UTF-8')

    def decode(code):
        out = conv(bytes([code >> 8, code & 0xFF]))
        if out is None:
            return None
        text = out.decode('utf-8')
        return text if len(text) == 1 else None
    return decode


def _encoder(codepage):
    conv = _Iconv('UTF-8', codepage)

    def encode(ch):
        if ch is None or len(ch) != 1:
            return None
        out = conv(ch.encode('utf-8'))
        if out is None or len(out) != 2:
            return None
        return (out[0] << 8) | out[1]
    return encode


gbk_decode, gbk_encode = _decoder('CP936'), _encoder('CP936')
big5_decode, big5_encode = _decoder('CP950'), _encoder('CP950')
gb2312_decode, gb2312_encode = _decoder('EUC-CN'), _encoder('EUC-CN')


def is_private(ch):
    return ch is not None and 0xE000 <= ord(ch) <= 0xF8FF


# ---------------------------------------------------------------------------
# The simplified/traditional correspondence.

def is_ideograph(ch):
    return 0x3400 <= ord(ch) <= 0x9FFF or 0xF900 <= ord(ch) <= 0xFAFF


def transliterate(chars, transform):
    """ICU's transliteration of each ideograph on its own (ICU also turns
    quotation marks into corner brackets, which the tables must not do)."""
    chars = sorted(set(c for c in chars if is_ideograph(c)))
    text = '\n'.join(chars) + '\n'
    out = subprocess.run(['uconv', '-f', 'utf-8', '-t', 'utf-8', '-x', transform],
                         input=text.encode('utf-8'), capture_output=True, check=True).stdout
    lines = out.decode('utf-8').split('\n')
    if len(lines) < len(chars):
        sys.exit('uconv returned %d lines for %d characters' % (len(lines), len(chars)))
    return {c: r for c, r in zip(chars, lines) if len(r) == 1}


class Variants:
    """Unihan's variant fields: traditional, simplified and the look-alikes."""
    LOOK_ALIKE = ('kZVariant', 'kSemanticVariant', 'kSpecializedSemanticVariant')

    def __init__(self):
        self.fields = {}
        with bz2.open(UNIHAN_VARIANTS, 'rt', encoding='utf-8') as f:
            for line in f:
                if line.startswith('#') or not line.strip():
                    continue
                cp, field, value = line.rstrip('\n').split('\t')
                ch = chr(int(cp[2:], 16))
                for item in value.split():
                    var = chr(int(item.split('<')[0][2:], 16))
                    self.fields.setdefault((ch, field), []).append(var)

    def get(self, ch, *fields):
        out = []
        for field in fields:
            out += self.fields.get((ch, field), [])
        return out

    def traditional(self, ch):
        return self.get(ch, 'kTraditionalVariant')

    def simplified(self, ch):
        return self.get(ch, 'kSimplifiedVariant')

    def look_alikes(self, ch):
        return self.get(ch, *self.LOOK_ALIKE)


# ---------------------------------------------------------------------------
# Code ranges.

def gb_grid_codes():
    for lead in range(0xA1, 0xFF):
        for trail in range(0xA1, 0xFF):
            yield (lead << 8) | trail


def big5_codes():
    for lead in range(0xA1, 0xFF):
        for trail in list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF)):
            yield (lead << 8) | trail


def gbk_codes():
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            if trail != 0x7F:
                yield (lead << 8) | trail


def code_range(text):
    """'A1A8..A1A9' or 'A1A1' -> list of codes, stepping over the gap between
    BIG5's two trail ranges and within one lead byte only."""
    if '..' in text:
        first, last = (int(x, 16) for x in text.split('..'))
    else:
        first = last = int(text, 16)
    codes = []
    code = first
    while code <= last:
        trail = code & 0xFF
        if 0x40 <= trail <= 0x7E or 0xA1 <= trail <= 0xFE:
            codes.append(code)
        code += 1
    return codes


def code_set(listing):
    """The codes of a listing of codes and ranges separated by commas or blanks."""
    codes = set()
    for item in listing.replace(',', ' ').split():
        codes.update(code_range(item))
    return codes


def big5_sequence(first, count):
    """`count` BIG5 positions from `first` in BIG5 order."""
    codes = []
    code = first
    while len(codes) < count:
        trail = code & 0xFF
        if 0x40 <= trail <= 0x7E or 0xA1 <= trail <= 0xFE:
            codes.append(code)
        code += 1
    return codes


# ---------------------------------------------------------------------------
# The GB-to-BIG5 grid: fixed rows of the fonts.

GB_BLANK = code_set("""
    A1A1 A1A8..A1A9 A1AD A1BC..A1BD A1CA..A1CB A1CE A1D5..A1D8 A1DA..A1DB A1E4 A1E8 A1EB A1ED
    A1FE A2B1..A2E2 A2E5..A2EE A2FB..A2FC A3A2 A3DB A3DD..A3DE A3FE A6B0 A6B2 A7A1..A7C1
    A7D1..A7F1 A8A1..A8BA A9A9..A9AF A9C2..A9C3 A9C5..A9C6 A9CA..A9CB A9CD..A9CE A9D1..A9D2
    A9D5..A9D6 A9D9..A9DA A9DD..A9DE A9E1..A9E2 A9E4..A9E5 A9E7..A9EE F7FE""")

GB_WHITE_SQUARE = code_set("""
    C3B8 CCAA D8BB D8E5 D8EF DBCA DBD2 DBE2 DBF0..DBF1 DBFE DCA8 DCAB DCAE DCC3 DCCE DCD0 DCDC
    DCE1 DDA4 DDA7 DDC1 DDC6 DDD6 DDDC DDEC DDFA DEEE DFA6 DFB0 DFC1 DFC5 DFDF DFE1 E0DD E1B9
    E1EF E1F3 E2AA E2AD E2C7 E3F5 E4E2 E5C1 E6C0 E6D9 E7EB E8EA E8F0 E9AF E9EF E9F5 EAA6 EACF
    EBA4 EBB8 EBBF EBC2 EBC4 EBC9 EBCB..EBCC EBDB EBDF EBE6 EBEA..EBEB EBFA ECA1 ECC2..ECC3
    ECCE ECD3 ECD5 EDBB EDBF EDC1 EDC5 EDD0 EDDB EDDE EDEE EDFC EEBD EFC1 EFE9 F0C5 F0D7 F0DF
    F0E7 F0E9 F1AF F1EC F1F2 F2AC F2ED F2F1 F2F4 F2FD F3B5 F3E0 F4B0 F4B8 F4D9 F5A3 F5AB F5DD
    F6CD F6D2 F6F1 F6F5 F6F7 F6FD..F6FE F7AB F7B3 F7B9 F7BE..F7BF F7DD F7F1""")

# Glyphs the font files keep outside standard BIG5.
GB_FONT_EXTRAS = {
    0xD8D6: 0xC87D, 0xD8E9: 0x8BC7, 0xDAA5: 0x8BE7, 0xDAE2: 0x8BFB, 0xDBC8: 0xFBFD, 0xDCB3: 0x994A,
    0xDED0: 0x8BCD, 0xE1EB: 0x8BD5, 0xE2BA: 0x8BC1, 0xE2BB: 0x8BF2, 0xE2E0: 0x8BCB, 0xE3DC: 0x8BD4,
    0xE3DF: 0x8BD0, 0xECE1: 0x8BD2, 0xECEA: 0x8BD8, 0xEEC4: 0x8BE9, 0xF1B3: 0xFEC0, 0xF1C2: 0x8BE4,
    0xF6D3: 0x916D,
    # GB2312 leaves D7FA..D7FE unassigned; the fonts have glyphs there.
    0xD7FA: 0x9657, 0xD7FB: 0x9658, 0xD7FC: 0x9659, 0xD7FD: 0x965A, 0xD7FE: 0x965B,
    # The one position beyond GB2312 with a glyph.
    0xF8A1: 0xC2C8,
}

# Rows where the fonts differ from the plain correspondence.
GB_FIXED = {
    0xB9FA: 0xB0EA,  # 国 -> 國
    0xD5E2: 0xB36F,  # 这 -> 這
    0xBAF3: 0xABE1,  # 后 -> 後
    0xB7A2: 0xB56F,  # 发 -> 發
    0xD6BB: 0xB0A6,  # 只 -> 隻
    0xCCA8: 0xBB4F,  # 台 -> 臺
    0xA1A4: 0xA145,  # middle dot
    0xA1A7: 0xA14C,  # diaeresis -> two-dot leader
    0xB0A1: 0xB0DA, 0xA1A2: 0xA142, 0xA3AC: 0xA141, 0xA3B1: 0xA2B0,
    0xDEB9: 0xB943,  # never read: DE B9 is sent to the last spare entry
}

# GB symbols that BIG5 lacks, given the BIG5 symbol of like shape.
GB_LIKE_SHAPE = {
    0xA1AC: 0xA1FC,  # ‖ -> ∥
    0xA1C3: 0xA147,  # ∶ -> ：
    0xA1C4: 0xA173,  # ∧ -> ︿
    0xA1C5: 0xA174,  # ∨ -> ﹀
    0xA1C6: 0xA355,  # ∑ -> Σ
    0xA1C7: 0xA353,  # ∏ -> Π
    0xA1D0: 0xA15F,  # ⌒ -> ︵
    0xA1DC: 0xA1D8,  # ≤ -> ≦
    0xA1DD: 0xA1D9,  # ≥ -> ≧
    0xA1E5: 0xA1A8,  # ″ -> ”
    0xA3A7: 0xA1A6,  # ＇ -> ’
    0xA3E0: 0xA1AB,  # ｀ -> ‵
    0xA9A5: 0xA2A4,  # ━ -> ═
    0xA9A7: 0xA278,  # ┃ -> │
    0xA9A8: 0xA277,  # ┄ -> ─
    0xA9B1: 0xA27A,  # ┍ -> ┌
    0xA9B2: 0xA27A,  # ┎ -> ┌
    0xA9B3: 0xA27A,  # ┏ -> ┌
    0xA9B5: 0xA27B,  # ┑ -> ┐
    0xA9B6: 0xA27B,  # ┒ -> ┐
    0xA9B7: 0xA27B,  # ┓ -> ┐
    0xA9B9: 0xA27C,  # ┕ -> └
    0xA9BA: 0xA27C,  # ┖ -> └
    0xA9BB: 0xA27C,  # ┗ -> └
    0xA9BD: 0xA27D,  # ┙ -> ┘
    0xA9BE: 0xA27D,  # ┚ -> ┘
    0xA9BF: 0xA27D,  # ┛ -> ┘
    0xA9C1: 0xA275,  # ┝ -> ├
    0xA9C4: 0xA275,  # ┠ -> ├
    0xA9C7: 0xA275,  # ┣ -> ├
    0xA9C9: 0xA274,  # ┥ -> ┤
    0xA9CC: 0xA274,  # ┨ -> ┤
    0xA9CF: 0xA274,  # ┫ -> ┤
    0xA9D3: 0xA273,  # ┯ -> ┬
    0xA9D4: 0xA273,  # ┰ -> ┬
    0xA9D7: 0xA273,  # ┳ -> ┬
    0xA9DB: 0xA272,  # ┷ -> ┴
    0xA9DC: 0xA272,  # ┸ -> ┴
    0xA9DF: 0xA272,  # ┻ -> ┴
    0xA9E3: 0xA271,  # ┿ -> ┼
    0xA9E6: 0xA271,  # ╂ -> ┼
    0xA9EF: 0xA271,  # ╋ -> ┼
}

# Rare GB characters whose traditional form BIG5 lacks and that the fonts do not
# show as a white square: the BIG5 character of like shape, mostly the part
# that gives the sound (锨 -> 欣), or the variant BIG5 has (卺 -> 巹).
GB_LIKE_CHARACTER = {
    '傈': '栗', '钎': '千', '墒': '商', '锨': '欣', '伲': '尼', '倮': '果', '氽': '汆',
    '凇': '松', '卺': '巹', '勐': '孟', '苷': '甘', '藁': '稿', '卟': '卜', '吖': '丫',
    '呋': '夫', '咔': '卡', '咝': '絲', '哐': '匡', '咴': '灰', '咣': '光', '唣': '皂',
    '啉': '林', '唿': '忽', '喹': '奎', '嗪': '秦', '嗬': '呵', '嗵': '通', '嘞': '勒',
    '嘣': '崩', '嘭': '彭', '噔': '登', '噻': '塞', '噼': '劈', '嚯': '霍', '岜': '巴',
    '岽': '東', '崾': '要', '嵛': '俞', '嵴': '脊', '馓': '散', '馕': '囊', '憷': '楚',
    '浜': '兵', '滟': '豔', '珏': '玨', '枧': '見', '榘': '矩', '檫': '察', '犟': '強',
    '犏': '扁', '脲': '尿', '熘': '溜', '肀': '聿', '畲': '畬', '钚': '不', '钷': '叵',
    '铘': '邪', '铞': '弔', '锃': '呈', '锍': '流', '锎': '開', '锏': '間', '锘': '諾',
    '锝': '得', '锫': '培', '锿': '哀', '镅': '眉', '镎': '拿', '镢': '厥', '镥': '魯',
    '镲': '察', '鹚': '鶿', '鹛': '眉', '癀': '黃', '癍': '斑', '耠': '合', '耥': '尚',
    '筢': '耙', '箢': '宛', '篼': '兜', '鲅': '犮', '鳘': '敏',
    '丨': '│',
}
# Radicals the fonts keep in the ETEN block of BIG5 (C6BF..C6D7).
GB_ETEN_RADICALS = {
    '丶': 0xC6BF, '丿': 0xC6C0, '亠': 0xC6C2, '冖': 0xC6C4, '宀': 0xC6CB, '彐': 0xC6D0,
    '彡': 0xC6D1, '攴': 0xC6D2, '攵': 0xC6D2, '疒': 0xC6D4,
}

# The kana follow the fonts' BIG5 kana block, position by position in BIG5
# order: 83 hiragana from C6E7, 86 katakana from C77B.
KANA = dict(zip(code_range('A4A1..A4F3'), big5_sequence(0xC6E7, 83)))
KANA.update(zip(code_range('A5A1..A5F6'), big5_sequence(0xC77B, 86)))

# ---------------------------------------------------------------------------
# The BIG5-to-GB table: fixed rows.

BIG5_BLANK_ASSIGNED = code_set("""
    A1C5 A3E1 C6A1..C6E6 C6E8..C6F8 C6FA..C6FE C740..C77E C7A1..C7FC""")
# Positions treated as unassigned besides those iconv cannot decode.
BIG5_UNASSIGNED_EXTRA = code_set("C840..C87E C8A1..C8FE C7FD..C7FE")

BIG5_FIXED = {
    0xB0EA: 0xB9FA,  # 國 -> 国
    0xBE76: 0xB7A2,  # 髮 -> 发
    0xB746: 0xB8C9,  # 幹 -> 干
    0xBBE4: 0xCCA8,  # 颱 -> 台
    0xA14B: 0xA9A9,  # ellipsis
    0xABE1: 0xE1E1,  # 後 stays
    0xB0AE: 0xC7AC,  # 乾 stays
    0xA140: 0xA1A1,  # ideographic space
    0xF9D8: 0xD159,  # 裏 stays (GBK extension)
    0xDEB4: 0xAB60,  # simplified forms from the GBK extension
    0xE2FC: 0xB574,
}

# BIG5 symbols that GBK lacks, given the GB symbol of like shape.
BIG5_LIKE_SHAPE = {
    0xA145: 0xA1A4,  # ‧ -> ·
    0xA15A: 0xA9A4,  # ╴ -> ─
    0xA1C2: 0xA1A5,  # ¯ -> ˉ
}


def build_gb_order(h2t, t2h_reverse, variants):
    table = []
    unresolved = []
    for code in gb_grid_codes():
        ch = gbk_decode(code)
        assigned = gb2312_decode(code) is not None
        if code in GB_FONT_EXTRAS:
            value = GB_FONT_EXTRAS[code]
        elif not assigned or code in GB_BLANK:
            value = BLANK
        elif code in GB_WHITE_SQUARE:
            value = WHITE_SQUARE
        elif code in GB_FIXED:
            value = GB_FIXED[code]
        elif code in KANA:
            value = KANA[code]
        elif code in GB_LIKE_SHAPE:
            value = GB_LIKE_SHAPE[code]
        elif ch in GB_ETEN_RADICALS:
            value = GB_ETEN_RADICALS[ch]
        elif ch in GB_LIKE_CHARACTER:
            value = big5_encode(GB_LIKE_CHARACTER[ch])
            if value is None:
                sys.exit('BIG5 lacks the like-shape character %s' % GB_LIKE_CHARACTER[ch])
        else:
            value = traditional_big5(ch, h2t, t2h_reverse, variants)
            if value is None:
                unresolved.append(code)
                value = WHITE_SQUARE
        table.append(value)
    return table, unresolved


def traditional_big5(ch, h2t, t2h_reverse, variants):
    """BIG5 code of the traditional form of a GB character."""
    trad = h2t.get(ch, ch)
    for candidate in (trad, ch):
        code = big5_encode(candidate)
        if code is not None:
            return code
    # BIG5 characters whose simplified form is this character, the most common
    # (lowest code) first.
    if ch in t2h_reverse:
        return min(t2h_reverse[ch])
    for var in variants.traditional(ch) + variants.look_alikes(ch) + variants.look_alikes(trad):
        code = big5_encode(var)
        if code is not None:
            return code
    return None


def build_big5_order(t2h, variants):
    # Of the fonts' kana block only C6E7 and C6F9 are not blank; they are read
    # back as the GB kana that lead there.
    kana_back = {b: g for g, b in KANA.items()}
    table = []
    unresolved = []
    for code in big5_codes():
        ch = big5_decode(code)
        if code in BIG5_FIXED:
            value = BIG5_FIXED[code]
        elif ch is None or code in BIG5_UNASSIGNED_EXTRA or code in BIG5_BLANK_ASSIGNED:
            value = BLANK
        elif is_private(ch):
            value = kana_back.get(code)
            if value is None:
                unresolved.append(code)
                value = BLANK
        elif code in BIG5_LIKE_SHAPE:
            value = BIG5_LIKE_SHAPE[code]
        else:
            value = simplified_gb(ch, t2h, variants)
            if value is None:
                unresolved.append(code)
                value = BLANK
        table.append(value)
    return table, unresolved


def in_gb2312(ch):
    return gb2312_encode(ch) is not None


def simplified_gb(ch, t2h, variants):
    """GBK code of a BIG5 character: itself where GB2312 has it, else its
    simplified form from GB2312, else itself from the GBK extension."""
    if in_gb2312(ch):
        return gbk_encode(ch)
    simp = t2h.get(ch, ch)
    for candidate in [simp] + variants.simplified(ch):
        if in_gb2312(candidate):
            return gbk_encode(candidate)
    for candidate in [ch, simp] + variants.look_alikes(ch):
        code = gbk_encode(candidate)
        if code is not None:
            return code
    return None


# ---------------------------------------------------------------------------
# Checks of the result against the rules the tables must meet.

def check_gb(table):
    def entry(code):
        return table[((code >> 8) - 0xA1) * 94 + (code & 0xFF) - 0xA1]
    errors = []
    for gb, big5 in list(GB_FIXED.items()) + list(GB_FONT_EXTRAS.items()) + list(KANA.items()):
        if entry(gb) != big5:
            errors.append('GB %04X gives %04X, not %04X' % (gb, entry(gb), big5))
    blanks = {c for c in gb_grid_codes() if entry(c) == BLANK}
    assigned = {c for c in gb_grid_codes() if gb2312_decode(c) is not None}
    expected_blank = (set(gb_grid_codes()) - assigned - set(GB_FONT_EXTRAS)) | GB_BLANK
    if blanks != expected_blank:
        errors.append('GB blank set differs: %d extra, %d missing'
                      % (len(blanks - expected_blank), len(expected_blank - blanks)))
    # Besides the listed characters only the white square itself (A1F5) gives it.
    whites = {c for c in gb_grid_codes() if entry(c) == WHITE_SQUARE}
    if whites != GB_WHITE_SQUARE | {0xA1F5}:
        errors.append('GB white-square set differs: %s'
                      % sorted('%04X' % c for c in whites ^ (GB_WHITE_SQUARE | {0xA1F5})))
    same = other = 0
    for c in assigned:
        v = entry(c)
        if v in (BLANK, WHITE_SQUARE) or c in GB_FONT_EXTRAS:
            continue
        if big5_decode(v) == gbk_decode(c):
            same += 1
        else:
            other += 1
    counts = 'GB grid: %d same, %d other, %d white square, %d blank (%d unassigned)' % (
        same, other, len(whites), len(blanks), len(set(gb_grid_codes()) - assigned - set(GB_FONT_EXTRAS)))
    return errors, counts


def check_big5(table):
    codes = list(big5_codes())
    index = {c: i for i, c in enumerate(codes)}
    errors = []
    for big5, gb in BIG5_FIXED.items():
        if table[index[big5]] != gb:
            errors.append('BIG5 %04X gives %04X, not %04X' % (big5, table[index[big5]], gb))
    blanks = {c for c in codes if table[index[c]] == BLANK}
    undecodable = {c for c in codes if big5_decode(c) is None}
    unassigned = undecodable | BIG5_UNASSIGNED_EXTRA
    if blanks != unassigned | BIG5_BLANK_ASSIGNED:
        errors.append('BIG5 blank set differs: %s'
                      % sorted('%04X' % c for c in blanks ^ (unassigned | BIG5_BLANK_ASSIGNED)))
    same_gb2312 = same_gbk = other_gb2312 = other_gbk = 0
    for c in codes:
        v = table[index[c]]
        if v == BLANK:
            continue
        same = gbk_decode(v) == big5_decode(c)
        ext = gb2312_decode(v) is None
        if same and not ext:
            same_gb2312 += 1
        elif same:
            same_gbk += 1
        elif not ext:
            other_gb2312 += 1
        else:
            other_gbk += 1
    counts = ('BIG5: %d same in GB2312, %d same from the GBK extension, %d other in GB2312, '
              '%d other from the GBK extension, %d blank (%d unassigned)'
              % (same_gb2312, same_gbk, other_gb2312, other_gbk, len(blanks), len(unassigned)))
    return errors, counts


# ---------------------------------------------------------------------------
# Output.

HEADER = '// Generated by tools/scripts/gen_chinese_tables.py; do not edit by hand.\n'


def hex_rows(values, per_line=16, indent='  '):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append(indent + ','.join('0x%04X' % v for v in values[i:i + per_line]) + ',')
    return lines


def table_by_lead(comment, declaration, values, row_length):
    """A C++ array definition with one comment line per lead byte."""
    out = [comment, declaration + ' = {']
    for row in range(94):
        out.append('  // lead %02X' % (0xA1 + row))
        out += hex_rows(values[row * row_length:(row + 1) * row_length])
    return out + ['};', '']


def write_order_tables(gb, big5):
    out = [HEADER, '#include "text/OrderTableData.h"', '']
    out += table_by_lead('// GB grid position (lead - 0xA1) * 94 + (trail - 0xA1) -> BIG5 code.',
                         'extern constexpr uint16_t kBuiltInGbGrid[kGbGridSize]', gb, 94)
    out += table_by_lead('// BIG5 position (lead - 0xA1) * 157 + column -> GBK code.',
                         'extern constexpr uint16_t kBuiltInBig5Order[kBig5OrderSize]', big5, 157)
    out += ['// The working tables hold the built-in contents from the start of the program.',
            'constinit OrderTables gOrderTables = MakeOrderTables(kBuiltInGbGrid, kBuiltInBig5Order);',
            '']
    with open(os.path.join(ROOT, 'src/text/OrderTableData.cpp'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


def write_variant_tables(to_trad, to_simp):
    out = [HEADER, '#include "text/VariantTableData.h"', '', 'namespace {', '']
    names = (('kSimplifiedToTraditional', to_trad, 'simplified -> traditional'),
             ('kTraditionalToSimplified', to_simp, 'traditional -> simplified'))
    for name, pairs, what in names:
        out.append('// GBK codes, %s, sorted by the first code.' % what)
        out.append('constexpr CodePair %sPairs[] = {' % name)
        flat = ['{0x%04X,0x%04X}' % (a, b) for a, b in pairs]
        for i in range(0, len(flat), 8):
            out.append('  ' + ','.join(flat[i:i + 8]) + ',')
        out.append('};')
        out.append('')
    out.append('}  // namespace')
    out.append('')
    for name, _, _ in names:
        out.append('extern constinit const std::span<const CodePair> %s(%sPairs);' % (name, name))
    out.append('')
    with open(os.path.join(ROOT, 'src/text/VariantTableData.cpp'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(out))


def main():
    variants = Variants()

    gb_chars = [gbk_decode(c) for c in gb_grid_codes() if gb2312_decode(c) is not None]
    big5_chars = [big5_decode(c) for c in big5_codes()]
    big5_chars = [c for c in big5_chars if c is not None and not is_private(c)]
    gbk_chars = [c for c in (gbk_decode(code) for code in gbk_codes()) if c is not None and not is_private(c)]

    h2t = transliterate(gb_chars + gbk_chars, 'Hans-Hant')
    t2h = transliterate(big5_chars + gbk_chars, 'Hant-Hans')

    t2h_reverse = {}
    for code in big5_codes():
        ch = big5_decode(code)
        if ch is None or is_private(ch):
            continue
        simp = t2h.get(ch)
        if simp is not None and simp != ch:
            t2h_reverse.setdefault(simp, []).append(code)

    gb, gb_unresolved = build_gb_order(h2t, t2h_reverse, variants)
    big5, big5_unresolved = build_big5_order(t2h, variants)

    failed = False
    for name, unresolved in (('GB', gb_unresolved), ('BIG5', big5_unresolved)):
        if unresolved:
            failed = True
            print('%s positions without a counterpart: %s' % (name, ' '.join('%04X' % c for c in unresolved)))
    for errors, counts in (check_gb(gb), check_big5(big5)):
        print(counts)
        for e in errors:
            failed = True
            print('error:', e)
    if failed:
        sys.exit(1)

    # Whole-text conversion pairs, within GBK.
    to_trad, to_simp = [], []
    for code in gbk_codes():
        ch = gbk_decode(code)
        if ch is None or is_private(ch):
            continue
        trad = gbk_encode(h2t.get(ch, ch))
        if trad is not None and trad != code:
            to_trad.append((code, trad))
        simp = gbk_encode(t2h.get(ch, ch))
        if simp is not None and simp != code:
            to_simp.append((code, simp))
    print('text conversion pairs: %d to traditional, %d to simplified' % (len(to_trad), len(to_simp)))

    write_order_tables(gb, big5)
    write_variant_tables(to_trad, to_simp)


if __name__ == '__main__':
    main()
