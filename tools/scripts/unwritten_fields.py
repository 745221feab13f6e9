#!/usr/bin/env python3
"""Lists the record fields that the client reads but only tests write: data
members declared in a header of src/ that a source of src/ names, that no
source of src/ (nor of tools/, whose programs may fill a record the client
reads) writes, and that a test of tests/ (or a benchmark of bench/ or a fuzz
harness of fuzz/, which fill records the way tests do) writes. Such a
field is a branch the client takes on a value that nothing but a test sets.

    tools/scripts/unwritten_fields.py [--all] [--folder FOLDER]...

Prints one line per field, "header:line: Record::field  (test writes: N)"
(N counts the writes in tests/, bench/ and fuzz/),
grouped by the folder of src/ that declares it, and the count at the end.
--all also lists the fields nobody writes at all (read, never set: a
constant in disguise or a dead branch); --folder keeps only the fields
declared under src/FOLDER (repeatable, e.g. --folder battle --folder world).

It is a grep, not a parser, and its limits are these:
- A field is a line inside a struct or class body of a header of src/ that
  reads "type name;", "type name = value;", "type name{...};" or
  "type name[N];" (no parentheses; not static, using, typedef, friend or
  enum). Fields declared in a .cpp, bit fields and several names on one
  line ("int a, b;") are not seen.
- Fields are matched by name only, not by record or scope: a field whose
  name another record, a local variable or a parameter also has and writes
  counts as written. Common names (id, count, name, ...) therefore rarely
  show; the hits are the specific names. A field's own default value
  ("int x = 0;" in the record) is no write.
- A write is the name followed by an assignment ("=", "+=", "|=", ...,
  after any index), an increment or decrement, "&" before the member access
  (an address handed to a reader), a mutating container call
  (".name.push_back(", ".assign(", ".resize(", ...), a designated
  initialiser, a non-const reference bound to it ("auto& e = r.name;",
  "for (auto& e : r.name)"), std::swap, fill, memset or memcpy naming it (any name in
  their arguments, the source's too), or the name followed by "(" or "{"
  after ":" or "," (a constructor's member initialiser, but also a call in
  an argument list or after a case label). A field filled
  by a positional aggregate initialiser ("Record{1, 2}"), a memcpy of the
  whole record, a structured binding or a non-const reference parameter of
  another name is missed and shows as a false hit.
- Comments and string literals are stripped before matching.
So each hit needs a look: the script finds the candidates, the reader decides.
"""
import argparse
import os
import re
import signal
import sys

signal.signal(signal.SIGPIPE, signal.SIG_DFL)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")

RECORD_START = re.compile(r"^\s*(?:template\s*<[^>]*>\s*)?(?:struct|class|union)\s+(?:\[\[\w+\]\]\s*)?(\w+)")
FIELD = re.compile(
    r"^\s*(?!return\b|using\b|typedef\b|friend\b|static\b|enum\b|case\b|public\b|private\b|protected\b|"
    r"goto\b|delete\b|throw\b|else\b|namespace\b|template\b|virtual\b|explicit\b)"
    r"(?:const\s+|mutable\s+|volatile\s+|inline\s+)*"
    r"[A-Za-z_][\w:<>,\s\*&]*?[\w>\*&]\s+\**&?(\w+)\s*(?:\[[^\]]*\])*\s*(?:=[^;]*|\{[^;]*\})?;\s*$")
MUTATORS = ("push_back", "emplace_back", "emplace", "insert", "assign", "resize", "clear", "fill",
            "swap", "erase", "pop_back", "push_front", "pop_front", "append", "reset")


def strip_comments_and_strings(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and i + 1 < n and text[i + 1] == "/":
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c == "/" and i + 1 < n and text[i + 1] == "*":
            j = text.find("*/", i + 2)
            end = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def files_under(folder):
    for base, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def read_clean(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return strip_comments_and_strings(f.read())


def declared_fields(text):
    """(record, field, line) for the data members of the records of a header."""
    fields = []
    stack = []  # one entry per open brace: the record it opened, or None
    pending = None
    for number, line in enumerate(text.split("\n"), 1):
        m = RECORD_START.match(line)
        if m and "(" not in line:
            pending = m.group(1)
        if stack and stack[-1] is not None and "(" not in line and ")" not in line and "{" not in line[:1]:
            f = FIELD.match(line)
            if f:
                fields.append((stack[-1], f.group(1), number))
        for ch in line:
            if ch == "{":
                stack.append(pending)
                pending = None
            elif ch == "}":
                if stack:
                    stack.pop()
        if line.rstrip().endswith(";"):
            pending = None
    return fields


IDX = r"(?:\s*\[[^\]\n]*\])*"
ASSIGN = r"\s*(?:[+\-*/%|&^]|<<|>>)?=(?![=])"
# Each pattern captures the written name itself (group 1) or an expression
# whose member names are all taken as written (group "expr").
WRITES = [
    # x.name = ..., x->name[i] += ..., name = ... (also designated initialisers)
    re.compile(r"(?<![\w])(\w+)" + IDX + ASSIGN),
    # name++, x.name--
    re.compile(r"(?<![\w])(\w+)" + IDX + r"\s*(?:\+\+|--)"),
    # x.name.push_back(...), name.clear()
    re.compile(r"(?<![\w])(\w+)" + IDX + r"\s*\.\s*(?:" + "|".join(MUTATORS) + r")\s*\("),
    # a constructor's member initialiser ": name(...)", ", name{...}"
    re.compile(r"[:,]\s*(\w+)\s*[({]"),
]
EXPR_WRITES = [
    # ++x.a.name
    re.compile(r"(?:\+\+|--)\s*(?P<expr>[\w.\->\[\]]+)"),
    # &x.name: an address handed to a reader
    re.compile(r"(?<![&])&(?!&)\s*(?P<expr>[\w.\->\[\]()]*(?:\.|->)\s*\w+)"),
    # for (auto& e : r.name) e = ...; T& e = r.name; (a reference that may write)
    re.compile(r"(?<!const )(?<![\w:>])(?:auto|[A-Z]\w*(?:::\w+)*(?:<[^;{}()]*>)?|u?int\d+_t)\s*&\s*\w+\s*[:=]\s*"
               r"(?P<expr>[\w.\->\[\]]+)\s*[;)]"),
    # std::swap(a.x, b.y), memset(&r.x, ...), std::fill(v.begin(), ...)
    re.compile(r"\b(?:std::swap|(?:std::)?(?:fill|memset|memcpy|copy)\w*)\s*\((?P<expr>[^;]*)"),
]
WORD = re.compile(r"[A-Za-z_]\w*")
TOKEN = WORD


def written_names(texts):
    """How often each name is written in these texts (any record, any scope)."""
    counts = {}
    for _, t in texts:
        for p in WRITES:
            for name in p.findall(t):
                counts[name] = counts.get(name, 0) + 1
        for p in EXPR_WRITES:
            for m in p.finditer(t):
                expr = m.group("expr")
                # ++i, ++count: the whole expression is the name
                for name in set(WORD.findall(expr)):
                    counts[name] = counts.get(name, 0) + 1
    return counts


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--all", action="store_true", help="also the fields nobody writes")
    parser.add_argument("--folder", action="append", default=[], help="only fields declared under src/FOLDER")
    args = parser.parse_args(argv)

    src = os.path.join(ROOT, "src")
    corpus = {}
    for area in ("src", "tools", "bench", "fuzz", "tests"):
        corpus[area] = [(p, read_clean(p)) for p in files_under(os.path.join(ROOT, area))]

    fields = []
    declarations = []  # src texts without their field declarations: a default value is no write
    for path, text in corpus["src"]:
        if not path.endswith((".h", ".hpp")):
            declarations.append((path, text))
            continue
        rel = os.path.relpath(path, ROOT)
        declared = declared_fields(text)
        lines = text.split("\n")
        for _, _, line in declared:
            lines[line - 1] = ""
        declarations.append((path, "\n".join(lines)))
        if args.folder and not any(rel.startswith(os.path.join("src", f) + os.sep) for f in args.folder):
            continue
        for record, name, line in declared:
            fields.append((rel, line, record, name))

    names = sorted({f[3] for f in fields})

    def mentions(texts):
        seen = {}
        for _, t in texts:
            for w in TOKEN.findall(t):
                seen[w] = seen.get(w, 0) + 1
        return seen

    client_words = mentions(corpus["src"])
    client_writes = written_names(declarations)
    other_writes = written_names(corpus["tools"])
    test_writes = written_names(corpus["tests"] + corpus["bench"] + corpus["fuzz"])

    verdict = {}
    for n in names:
        if client_words.get(n, 0) < 2:  # named only where it is declared: nothing reads it
            continue
        if client_writes.get(n) or other_writes.get(n):
            continue
        verdict[n] = test_writes.get(n, 0)

    hits = sorted((rel, line, record, name, verdict[name]) for rel, line, record, name in fields
                  if name in verdict and (verdict[name] > 0 or args.all))
    current = None
    for rel, line, record, name, written in hits:
        parts = rel.split(os.sep)
        folder = parts[1] if len(parts) > 2 else "(top)"
        if folder != current:
            print("== src/" + folder)
            current = folder
        print("%s:%d: %s::%s  (test writes: %d)" % (rel, line, record, name, written))
    print("%d field(s)" % len(hits))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
