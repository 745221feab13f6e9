#!/usr/bin/env python3
"""Prints the project headers that cost the build most: for each header, the
number of sources that include it (directly or through other headers) times
the size of the header alone after preprocessing.

    tools/scripts/include_weight.py [BUILD_DIR] [-j JOBS] [-n COUNT]
                                    [--filter REGEX] [--json FILE]

BUILD_DIR is a configured build folder (default build/dev) whose
compile_commands.json CMake wrote (CMAKE_EXPORT_COMPILE_COMMANDS is on).
Every compile command in it is one source, so a file compiled for two
targets counts twice, as it costs the build twice. Each source is
preprocessed once with its own flags (g++ -E, with -MMD listing the headers
it includes that are not system headers); a project header is one under the
source folder (the folder above tools/). Each project header is then
preprocessed alone (a file that includes just it, with the flags of a source
that includes it), and its size in bytes is the "preprocessed" figure.

    weight = sources including the header x its preprocessed size

It prints the COUNT heaviest headers (default 10) with their sources,
preprocessed KB and weight in MB, then the number of sources and the
preprocessed bytes of all sources together (the sum of each source's g++ -E
output), the figure a slimmer header lowers. JOBS compilers run at once
(default 2). --filter keeps only the sources whose path matches REGEX (for
example '^src/' for the client alone); --json writes every header's figures
and the totals to FILE, for comparing two runs.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def compile_arguments(entry):
    """The compiler and its flags of one compile command, without the output,
    the source and any dependency-file options, ready for -E."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    source = entry["file"]
    kept = []
    skip = False
    for i, arg in enumerate(args):
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD", "-M", "-MM", "-MP"):
            continue
        if i > 0 and os.path.normpath(os.path.join(entry["directory"], arg)) == os.path.normpath(source):
            continue
        kept.append(arg)
    return kept


def parse_depfile(text):
    """The prerequisites of a make rule written by -MMD."""
    text = text.replace("\\\n", " ")
    _, _, deps = text.partition(":")
    return deps.split()


def preprocess_source(entry, workdir, index):
    """(preprocessed bytes, the project headers it includes) of one source."""
    depfile = os.path.join(workdir, f"{index}.d")
    cmd = compile_arguments(entry) + ["-E", "-MMD", "-MF", depfile, "-MT", "x", "-o", "-", entry["file"]]
    run = subprocess.run(cmd, cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.stderr.write(f"include_weight: {entry['file']} does not preprocess:\n{run.stderr.decode(errors='replace')}")
        return len(run.stdout), set()
    with open(depfile, encoding="utf-8", errors="replace") as f:
        deps = parse_depfile(f.read())
    os.unlink(depfile)
    headers = set()
    for dep in deps:
        path = os.path.realpath(os.path.join(entry["directory"], dep))
        if path == os.path.realpath(entry["file"]):
            continue
        if path.startswith(ROOT + os.sep):
            headers.add(os.path.relpath(path, ROOT))
    return len(run.stdout), headers


def preprocess_header(header, entry, workdir, index):
    """The bytes g++ -E writes for a file that includes just `header`."""
    probe = os.path.join(workdir, f"h{index}.cpp")
    with open(probe, "w", encoding="utf-8") as f:
        f.write(f'#include "{os.path.join(ROOT, header)}"\n')
    cmd = compile_arguments(entry) + ["-E", "-o", "-", probe]
    run = subprocess.run(cmd, cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    os.unlink(probe)
    if run.returncode != 0:
        errors = [line for line in run.stderr.decode(errors="replace").splitlines() if "error" in line]
        sys.stderr.write(f"include_weight: {header} does not preprocess alone ({errors[0] if errors else 'no message'})\n")
    return len(run.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", default=os.path.join(ROOT, "build", "dev"))
    parser.add_argument("-j", "--jobs", type=int, default=2)
    parser.add_argument("-n", "--count", type=int, default=10)
    parser.add_argument("--filter", default=None)
    parser.add_argument("--json", default=None)
    options = parser.parse_args()

    with open(os.path.join(options.build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    if options.filter:
        pattern = re.compile(options.filter)
        entries = [e for e in entries if pattern.search(os.path.relpath(os.path.realpath(e["file"]), ROOT))]
    if not entries:
        sys.exit("include_weight: no sources")

    with tempfile.TemporaryDirectory(prefix="include_weight.") as workdir:
        with ThreadPoolExecutor(max_workers=options.jobs) as pool:
            results = list(pool.map(lambda item: preprocess_source(item[1], workdir, item[0]), enumerate(entries)))
        total_bytes = sum(size for size, _ in results)
        users = {}    # header -> number of sources including it
        flags_of = {}  # header -> a compile command that includes it
        for entry, (_, headers) in zip(entries, results):
            for header in headers:
                users[header] = users.get(header, 0) + 1
                flags_of.setdefault(header, entry)
        headers = sorted(users)
        with ThreadPoolExecutor(max_workers=options.jobs) as pool:
            sizes = dict(zip(headers, pool.map(
                lambda item: preprocess_header(item[1], flags_of[item[1]], workdir, item[0]), enumerate(headers))))

    table = sorted(((users[h] * sizes[h], users[h], sizes[h], h) for h in headers), reverse=True)
    width = max(len(h) for _, _, _, h in table[:options.count])
    print(f"{'header':<{width}}  {'sources':>7}  {'prep. KB':>8}  {'weight MB':>10}")
    for weight, count, size, header in table[:options.count]:
        print(f"{header:<{width}}  {count:>7}  {size / 1024:>8.1f}  {weight / 1e6:>10.1f}")
    print(f"{len(entries)} sources, {len(headers)} project headers, "
          f"preprocessed bytes of all sources together: {total_bytes} ({total_bytes / 1e6:.1f} MB)")
    if options.json:
        with open(options.json, "w", encoding="utf-8") as f:
            json.dump({"sources": len(entries), "preprocessed_bytes": total_bytes,
                       "headers": {h: {"sources": users[h], "bytes": sizes[h]} for h in headers},
                       "source_bytes": {os.path.relpath(os.path.realpath(e["file"]), ROOT) + f"#{i}": size
                                        for i, (e, (size, _)) in enumerate(zip(entries, results))}},
                      f, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
