#!/usr/bin/env bash
# Lists the client's functions of src/ that nothing reachable from main
# references: code that only tests call.
#
#   tools/scripts/unreached.sh [-b BUILD_DIR] [-j JOBS]
#
#   -b BUILD_DIR  the build folder it configures and builds
#                 (default build/unreached of the repository)
#   -j JOBS       parallel compile jobs (default: nproc)
#
# The client and every program of tools/bin are built unoptimised and
# without inlining (-O0 -fno-inline, so no function disappears into its
# callers), every function and datum in a section of its own
# (-ffunction-sections -fdata-sections), in the unity batches of the other
# builds (a batch per folder, some 110 compilations instead of 1,400) and
# with line tables (-g1), from which each function's source file is read. Each program is then linked again
# with -Wl,--gc-sections -Wl,--print-gc-sections and a link map. The layers'
# libraries are handed to the linker as their object files between
# --start-lib and --end-lib: the same lazy extraction as the archives, with
# each object named by its path. A function counts as unreached when every
# one of those links leaves it out: its section was removed as unused, or its
# object file was never extracted (nothing the program reaches names it).
# A function that the test server, the sample-data tool or another program
# of tools/bin keeps counts as used. The roots are main and what the linker
# keeps by itself, among them .init_array (the global initialisers of the
# extracted objects); the script checks that the client's map holds them.
#
# Output: the unreached functions of src/, demangled, each with the file
# that defines it (an inline function of a header: the header, marked
# "inline"), grouped by that file's folder, then lambdas and
# compiler-generated destructors and copy/move members on lists of their own,
# then the counts. Instances of the standard library's templates (std::,
# __gnu_cxx::) and the compiler's own routines (global initialisers) are left
# out and only counted. A destructor, copy or move member counts as
# compiler-generated when it is inline and src/ declares none for its class
# (a search of the text for "~Name(", "Name(const Name&" or "Name(Name&&",
# "Name& operator=(": a declaration the search misses lists the member as
# the project's own, one it finds wrongly lists it as compiler-generated).
#
# Needs LLVM's linker (ld.lld; --start-lib is its option), python3, c++filt.
set -euo pipefail
jobs=$(nproc)
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
build=
while getopts "b:j:" option; do
  case $option in
    b) build=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '2,9p' "$0"; exit 2 ;;
  esac
done
[ -n "$build" ] || build="$repo/build/unreached"
command -v ld.lld >/dev/null || { echo "unreached.sh: needs ld.lld (LLVM's linker)" >&2; exit 2; }
mkdir -p "$build"
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

flags="-O0 -g1 -fno-inline -ffunction-sections -fdata-sections"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_UNITY_BUILD=ON -DQO_TESTS=OFF \
      "-DCMAKE_CXX_FLAGS=$flags" >"$build/unreached-configure.log" 2>&1 \
  || { cat "$build/unreached-configure.log" >&2; exit 1; }
programs=(client)
for src in "$repo"/tools/bin/*.cpp; do
  programs+=("$(basename "$src" .cpp)")
done
cmake --build "$build" -j "$jobs" --target "${programs[@]}" >"$build/unreached-build.log" 2>&1 \
  || { tail -n 40 "$build/unreached-build.log" >&2; exit 1; }

# Each program's link again, with the libraries as lazy object lists.
out="$build/unreached"
mkdir -p "$out"
relink() {
  local program=$1 command compiler
  command=$(ninja -C "$build" -t commands "$program" | tail -n 1)
  command=${command#": && "}
  command=${command%" && :"}
  compiler=$(python3 - "$build" "$program" "$command" <<'EOF'
import shlex, subprocess, sys
build, program, command = sys.argv[1:]
words = shlex.split(command)
args, result, i = words[1:], [], 0
while i < len(args):
    a = args[i]
    if a == "-o":
        result += ["-o", "unreached/" + program]
        i += 2
        continue
    if a.startswith("lib") and a.endswith(".a") and "/" not in a:
        query = subprocess.run(["ninja", "-C", build, "-t", "query", a],
                               capture_output=True, text=True, check=True).stdout
        objects = [l.strip() for l in query.splitlines()
                   if l.startswith("    ") and l.strip().endswith(".o")]
        result += ["-Wl,--start-lib"] + objects + ["-Wl,--end-lib"]
    else:
        result.append(a)
    i += 1
result += ["-fuse-ld=lld", "-Wl,--gc-sections", "-Wl,--print-gc-sections",
           "-Wl,-Map=unreached/" + program + ".map"]
with open(build + "/unreached/" + program + ".args", "w") as f:
    f.write("\n".join(shlex.quote(w) for w in result) + "\n")
print(words[0])
EOF
)
  (cd "$build" && "$compiler" "@unreached/$program.args" >"unreached/$program.gc" 2>&1) \
    || { cat "$out/$program.gc" >&2; return 1; }
  nm --defined-only "$out/$program" | awk '{ print $NF }' | sort -u >"$out/$program.symbols"
}
pids=()
for program in "${programs[@]}"; do
  relink "$program" & pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

# Every object file of src/ the programs link, with its sections and the kind
# of each section's symbol (a weak one is an inline function or a template's).
(cd "$build" && ninja -t targets all | sed -n 's/^\(libqo[a-z]*\.a\):.*/\1/p' | grep -v '^libqotoolkit\.a$' | sort -u \
   | while read -r lib; do ninja -t query "$lib"; done \
   | sed -n 's/^    \(CMakeFiles\/.*\.o\)$/\1/p' | sort -u >"unreached/objects")
(cd "$build" && xargs -a unreached/objects -P "$jobs" -I{} sh -c 'nm -A -l --defined-only --format=sysv "$1" >"$1.nm" 2>/dev/null' nm {} \
   && sed 's/$/.nm/' unreached/objects | xargs cat \
   | awk -F'|' '$7 ~ /^\.text/ {
       # name|value|class|type|size|line|section, the file and line after a tab
       split($1, head, ":"); sym = head[2]; obj = head[1]
       where = ""; sec = $7
       tab = index(sec, "\t")
       if (tab > 0) { where = substr(sec, tab + 1); sec = substr(sec, 1, tab - 1) }
       gsub(/ /, "", sym); gsub(/ /, "", $3); gsub(/ /, "", sec)
       print obj "\t" sec "\t" sym "\t" $3 "\t" where }') >"$out/sections.tsv"

python3 - "$repo" "$out" "${programs[@]}" <<'EOF'
import collections, os, re, subprocess, sys
repo, out, programs = sys.argv[1], sys.argv[2], sys.argv[3:]

# Object -> section -> (symbol, kind); a section holding aliases (the
# complete and base constructors) is named by its first symbol.
sections = collections.defaultdict(dict)
with open(os.path.join(out, "sections.tsv")) as f:
    for line in f:
        obj, sec, sym, kind, where = line.rstrip("\n").split("\t")
        sections[obj].setdefault(sec, (sym, kind, where))

removed_lld = re.compile(r"removing unused section (\S+?):\((\S+)\)$")
map_line = re.compile(r"^\s*[0-9a-f]+\s+[0-9a-f]+\s+[0-9a-f]+\s+\d+\s+(\S+?):\((\S+)\)\s*$")
weak = ("W", "w", "V", "v")

def unreached_by(program):
    """The sections of src/ objects the program's link leaves out."""
    removed, pulled, init_array = set(), set(), False
    with open(os.path.join(out, program + ".gc")) as f:
        for line in f:
            m = removed_lld.search(line.strip())
            if m:
                removed.add((m.group(1), m.group(2)))
    with open(os.path.join(out, program + ".map")) as f:
        for line in f:
            m = map_line.match(line)
            if m:
                pulled.add(m.group(1))
                if m.group(2).startswith(".init_array") and m.group(1) in sections:
                    init_array = True
    with open(os.path.join(out, program + ".symbols")) as f:
        defined = set(l.strip() for l in f)
    if not removed:
        sys.exit("unreached.sh: the link of %s printed no removed section" % program)
    if program == "client":
        if not init_array:
            sys.exit("unreached.sh: the client's map holds no .init_array of src/: its roots are lost")
        lost = [s for (o, s) in removed if s.startswith(".text._GLOBAL__sub_I") or s.startswith(".text.startup")]
        if lost:
            sys.exit("unreached.sh: the client's link removed global initialisers: " + ", ".join(lost[:5]))
    result = set()
    for obj, secs in sections.items():
        for sec, (sym, kind, _) in secs.items():
            if obj in pulled and (obj, sec) not in removed:
                continue
            # An inline function or template instance the link took from
            # another object file.
            if kind in weak and sym in defined:
                continue
            result.add((obj, sec))
    return result

unreached = None
for program in programs:
    found = unreached_by(program)
    unreached = found if unreached is None else unreached & found

entries = sorted((obj, sec) + sections[obj][sec] for obj, sec in unreached)
mangled = [e[2] for e in entries]
demangled = subprocess.run(["c++filt"], input="\n".join(mangled) + "\n", capture_output=True,
                           text=True, check=True).stdout.split("\n")[:len(mangled)]

def qualified_name(text):
    """The function's qualified name without return type, parameters and
    template arguments; every operator is "operator@"."""
    t = text.replace("(anonymous namespace)", "ANON")
    t = re.sub(r"operator(\(\)|\[\]|<=>|<<=|>>=|<<|>>|->\*|->|&&|\|\||[-+*/%^&|~!=<>,]=?)",
               "operator@", t)
    depth, start, cut = 0, 0, len(t)
    for i, c in enumerate(t):
        if c in "<({[":
            if c == "(" and depth == 0:
                cut = i
                break
            depth += 1
        elif c in ">)}]":
            depth -= 1
        elif c == " " and depth == 0 and not t[:i].endswith("operator"):
            start = i + 1
    name, depth = [], 0
    for c in t[start:cut]:
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif depth == 0:
            name.append(c)
    return "".join(name)

# The classes whose destructor, copy or move member src/ declares.
dtors, copies, assigns = set(), set(), set()
dtor_re = re.compile(r"~\s*(\w+)\s*\(")
copy_re = re.compile(r"\b(\w+)\s*\(\s*(?:const\s+(\w+)\s*&|(\w+)\s+const\s*&|(\w+)\s*&&)")
assign_re = re.compile(r"\b(\w+)\s*&\s*operator\s*=\s*\(")
for folder, _, files in os.walk(os.path.join(repo, "src")):
    for name in files:
        if name.endswith((".h", ".cpp", ".inc")):
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            dtors.update(m.group(1) for m in dtor_re.finditer(text))
            copies.update(m.group(1) for m in copy_re.finditer(text)
                          if m.group(1) in (m.group(2), m.group(3), m.group(4)))
            assigns.update(m.group(1) for m in assign_re.finditer(text))

def compiler_generated(name, text, kind):
    parts = name.split("::")
    if kind not in weak or len(parts) < 2:
        return False
    cls, member = parts[-2], parts[-1]
    own = re.escape(cls) + r"(?:<.*>)?"
    if member == "~" + cls:
        return cls not in dtors
    if member == cls and re.search(r"\((?:%s const&|%s&&)\)$" % (own, own), text):
        return cls not in copies
    if member == "operator@" and re.search(r"::operator=\((?:%s const&|%s&&)\)$" % (own, own), text):
        return cls not in assigns
    return False

own = collections.defaultdict(list)
lambdas, generated = [], []
library = compiler = elsewhere = 0
# The deleting destructor has no line of its own: it goes where the
# destructor of the same name has one.
with_line = {text for (obj, sec, sym, kind, where), text in zip(entries, demangled) if where}
for (obj, sec, sym, kind, where), text in zip(entries, demangled):
    if not where and text in with_line:
        continue
    name = qualified_name(text)
    if name.startswith(("std::", "__gnu_cxx::", "__cxxabiv1::")):
        library += 1
        continue
    if sym.startswith(("_GLOBAL__sub_I", "__cxx_global_var")) or "__static_initialization_and_destruction" in text:
        compiler += 1
        continue
    if not where:
        # A member the compiler made has no line of its own: its folder is
        # the unity batch's.
        batch = re.search(r"unity_qo[a-z]+_(src_.*?)(?:_\d+)?_cxx\.cxx\.o$", obj)
        source = (batch.group(1).replace("_", "/") + "/(no line)") if batch else obj
    else:
        source = os.path.relpath(where.rsplit(":", 1)[0], repo)
        if not source.startswith("src/"):
            elsewhere += 1
            continue
    line = "  %s    %s%s" % (text, source, " (inline)" if kind in weak else "")
    if "{lambda(" in text:
        lambdas.append(line)
    elif compiler_generated(name, text, kind):
        generated.append(line)
    else:
        own[os.path.dirname(source)].append(line)

# One line for the members that share a name (the complete and base
# constructors and destructors).
def unique(lines):
    return sorted(set(lines))
for folder in own:
    own[folder] = unique(own[folder])
lambdas, generated = unique(lambdas), unique(generated)
total = 0
for folder in sorted(own):
    print("%s (%d)" % (folder, len(own[folder])))
    print("\n".join(sorted(own[folder])))
    print()
    total += len(own[folder])
print("lambdas (%d)" % len(lambdas))
print("\n".join(sorted(lambdas)))
print()
print("compiler-generated destructors, copy and move members (%d)" % len(generated))
print("\n".join(sorted(generated)))
print()
print("unreached functions of src/: %d the project's own, %d lambdas, %d compiler-generated members"
      % (total, len(lambdas), len(generated)))
print("left out: %d instances of the standard library's templates, %d global initialisers, "
      "%d functions defined outside src/" % (library, compiler, elsewhere))
print("in all: %d" % (total + len(lambdas) + len(generated) + library + compiler + elsewhere))
EOF
