#!/usr/bin/env python3
"""Compiles every source file of the program on its own, as a file-by-file build does.

The test build compiles its files in unity batches, where a header one file includes is seen by
every later file of its batch: a file that uses a class without including its header still
builds there, and fails in a build that compiles it alone (./run.sh's, a learner's IDE). This
check configures the program as ./run.sh does, without unity batches, takes each compile command
of its compile_commands.json and runs it with -fsyntax-only through clang. The C++ standard
library's headers come from one precompiled header, so a file is parsed in a fraction of a
second; a missing project, system or library header is still an error.

Usage: compile_alone.py SOURCE_DIR WORK_DIR [BUILD_DIR]
BUILD_DIR is the test build of the same sources: headers the build generates (the office's UNO
types, embedded texts) are read from there, at the same place below it, and the files it already
compiles alone (those outside a unity batch, and each batch's first) are not parsed again.
Exits 1 and names each file that does not compile alone, with its first errors.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

CXX = "clang++"

# The standard library's headers the project uses; a file that forgets one of these is not
# caught here (libstdc++ brings many in through others anyway).
STANDARD_HEADERS = """
algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes
climits clocale cmath codecvt compare concepts condition_variable csignal cstdarg cstddef cstdint
cstdio cstdlib cstring ctime cwchar cwctype deque exception filesystem fstream functional future
initializer_list iomanip ios iosfwd iostream istream iterator limits list locale map memory mutex
new numbers numeric optional ostream queue random ranges ratio regex set shared_mutex source_location
span sstream stack stdexcept stop_token streambuf string string_view system_error thread tuple
type_traits typeindex typeinfo unordered_map unordered_set utility variant vector
""".split()


def configure(source, tree):
    """Configures the program as ./run.sh does, each file its own translation unit."""
    subprocess.run(
        ["cmake", "--no-warn-unused-cli", "-S", source, "-B", tree, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
         "-DVESTRO_TESTS=OFF", "-DCMAKE_UNITY_BUILD=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
        check=True, stdout=subprocess.DEVNULL)


def precompile(work, language):
    """The standard library's headers as one precompiled header for a language (-std=...), made
    once per work folder."""
    name = language.lstrip("-").replace("=", "-").replace("+", "x")
    header = work / f"{name}.hpp"
    text = "".join(f"#include <{name}>\n" for name in STANDARD_HEADERS)
    pch = work / f"{name}.pch"
    if header.exists() and header.read_text() == text and pch.exists():
        return pch
    header.write_text(text)
    subprocess.run([CXX, language, "-x", "c++-header", str(header), "-o", str(pch)], check=True)
    return pch


def language_of(flags):
    return next((flag for flag in flags if flag.startswith("-std=")), "-std=c++20")


def syntax_flags(command, generated=None):
    """The flags of a compile command that decide what a file sees: include folders, macros and
    the language. Optimisation, debug and code-generation flags are dropped: they change nothing
    a parse needs, and the precompiled header must agree with them. `generated` (the configured
    tree's path, a built tree's path) reads include folders of the one from the other."""
    def folder(path):
        if generated and (path == generated[0] or path.startswith(generated[0] + os.sep)):
            return generated[1] + path[len(generated[0]):]
        return path

    words = shlex.split(command)
    flags = []
    i = 1
    while i < len(words):
        word = words[i]
        if word in ("-I", "-isystem"):
            flags += [word, folder(words[i + 1])]
            i += 2
        elif word in ("-include", "-D"):
            flags += [word, words[i + 1]]
            i += 2
        elif word in ("-o", "-c", "-MF", "-MT", "-MQ"):
            i += 2
        else:
            if word.startswith("-I"):
                flags.append("-I" + folder(word[2:]))
            elif word.startswith(("-D", "-std=")):
                flags.append(word)
            i += 1
    return flags


def check(entry, pchs, stamps, generated):
    """Parses one file; returns None when it compiles alone, else the compiler's first lines."""
    source = entry["file"]
    flags = syntax_flags(entry["command"], generated)
    args = [CXX, "-fsyntax-only", "-w", "-include-pch", str(pchs[language_of(flags)])] + flags
    key = hashlib.sha1("\0".join(args + [source]).encode()).hexdigest()
    stamp = stamps / (key + ".d")
    if stamp.exists() and up_to_date(stamp):
        return None
    result = subprocess.run(args + ["-MD", "-MF", str(stamp) + ".new", source],
                            cwd=entry["directory"], capture_output=True, text=True)
    if result.returncode == 0:
        os.replace(str(stamp) + ".new", stamp)
        return None
    lines = [line for line in result.stderr.splitlines() if "error" in line or "note" in line]
    return "\n".join(lines[:6]) or result.stderr.strip()


def compiled_alone(build):
    """The files a build compiles with nothing before them: those it compiles as themselves, and
    the first file of each unity batch."""
    alone = set()
    for entry in json.loads((Path(build) / "compile_commands.json").read_text()):
        name = Path(entry["file"])
        if not name.name.startswith("unity_"):
            alone.add(os.path.realpath(name))
            continue
        for line in name.read_text().splitlines():
            if line.startswith("#include "):
                alone.add(os.path.realpath(line.split('"')[1]))
                break
    return alone


def up_to_date(stamp):
    """A file parsed before is parsed again when it or a header it read changed since."""
    made = stamp.stat().st_mtime
    text = stamp.read_text().replace("\\\n", " ")
    for dependency in text.split(":", 1)[1].split():
        try:
            if os.stat(dependency).st_mtime > made:
                return False
        except OSError:
            return False
    return True


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    source = os.path.realpath(sys.argv[1])
    work = Path(sys.argv[2]).resolve()
    tree = work / "tree"
    generated = (str(tree), os.path.realpath(sys.argv[3])) if len(sys.argv) == 4 else None
    stamps = work / "stamps"
    stamps.mkdir(parents=True, exist_ok=True)
    configure(source, str(tree))
    entries = json.loads((tree / "compile_commands.json").read_text())
    # The sources the program is built from; files the build writes are not ours to check.
    outside = [str(work)] + ([generated[1]] if generated else [])
    entries = [e for e in entries if e["file"].startswith(source + os.sep)
               and not any(e["file"].startswith(folder + os.sep) for folder in outside)]
    if generated:
        alone = compiled_alone(generated[1])
        entries = [e for e in entries if os.path.realpath(e["file"]) not in alone]
    languages = {language_of(syntax_flags(e["command"])) for e in entries}
    pchs = {language: precompile(work, language) for language in languages}
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        results = list(pool.map(lambda e: (e["file"], check(e, pchs, stamps, generated)), entries))
    faults = [(name, text) for name, text in results if text is not None]
    for name, text in faults:
        print(f"{os.path.relpath(name, source)} does not compile on its own:\n{text}\n")
    print(f"{len(entries) - len(faults)} of {len(entries)} files parsed compile on their own")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
