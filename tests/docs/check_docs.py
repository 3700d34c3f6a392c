#!/usr/bin/env python3
"""Checks that the project's docs name what the code has.

    check_docs.py <source tree>

Fails, listing each fault, when
- a doc (docs/*.md, README.md) names a `Class::member` (or `namespace::name`) that the code does
  not declare: the pair must stand in the code as written (outside comments and strings), or the
  member must be declared in a body of the class, enum or namespace (outside the bodies of the
  functions the body defines);
- a decision's heading in docs/<subsystem>.md is cut by a line break, or docs/ARCHITECTURE.md's
  index of decisions leaves a heading out or names one that is not there;
- the code reads a cfg.ini key that docs/GLOSSARY.md's settings table does not list.

The cfg.ini keys are found in the source files that name cfg.ini (`cfg.ini`, `cfg_ini`,
`CfgIni`): calls of the INI readers with a written section and key, sections held in a
`constexpr` constant of the file, and the file's helpers that take the key (or the section and
the key) as arguments, at their calls in the file itself and in the files that include its header.
"""

import os
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inc", ".c"}
SKIPPED_DIRS = {".git", "node_modules", "build", "__pycache__"}
# Names of the libraries the code uses, not its own.
OUTSIDE_NAMESPACES = {"std", "rtl", "css", "com", "sal", "uno", "testing", "boost"}

NAME = r"[A-Za-z_][A-Za-z0-9_]*"
QUALIFIED = re.compile(rf"(?<![A-Za-z0-9_:])({NAME}(?:::~?{NAME})+)")
INI_READERS = r"(?:ReadIniString|ReadIniInt|WriteIniString|GetString|GetInt)"
STRING = r'"([A-Za-z0-9_]+)"'
# A comment, a string literal or a character literal (raw strings are read as plain ones).
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build"))
        if pathlib.Path(folder) == root / "tests":
            dirs.remove("docs")  # this check's own fixture tree
        for name in sorted(files):
            path = pathlib.Path(folder) / name
            if path.suffix in SOURCE_SUFFIXES:
                yield path


def doc_files(root):
    files = sorted((root / "docs").glob("*.md"))
    if (root / "README.md").is_file():
        files.append(root / "README.md")
    return files


def read(path):
    return path.read_text(encoding="utf-8", errors="replace")


# ---- Class::member -----------------------------------------------------------------------------


def strip_comments(text):
    """The text with its comments, string literals and character literals blanked (newlines
    kept), so that what is left is what the compiler reads."""
    return COMMENT_OR_LITERAL.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def block_end(text, open_at):
    """Where the block opened by the brace at `open_at` closes (after its brace)."""
    depth = 0
    for at in range(open_at, len(text)):
        if text[at] == "{":
            depth += 1
        elif text[at] == "}":
            depth -= 1
            if depth == 0:
                return at + 1
    return len(text)


def declared_names(body):
    """The names a class's, a namespace's or an enum's body declares: its words, without the
    bodies of the functions it defines (their locals and calls are not its members)."""
    kept = []
    at = 0
    while True:
        brace = body.find("{", at)
        if brace < 0:
            kept.append(body[at:])
            break
        before = body[at:brace].rstrip()
        function_body = re.search(r"(?:\)|\b(?:const|override|final|noexcept|mutable))$", before)
        kept.append(body[at:brace])
        end = block_end(body, brace)
        if not function_body:
            kept.append(body[brace + 1:end - 1])
        at = end
    return set(re.findall(NAME, "".join(kept)))


def missing_members(root, sources):
    codes = {path: strip_comments(read(path)) for path in sources}
    pairs = set()  # every `A::B` the code writes (outside comments and strings)
    members = {}  # class, struct, union, enum or namespace -> the names its bodies declare
    declaration = re.compile(
        rf"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?|namespace)\s+((?:{NAME}::)*{NAME})"
        rf"[^;{{}}()]*\{{")
    for path, code in codes.items():
        pairs.update(re.findall(rf"(?<![A-Za-z0-9_])(?=({NAME})::~?({NAME}))", code))
        for match in declaration.finditer(code):
            open_at = match.end() - 1
            body = code[open_at + 1:block_end(code, open_at) - 1]
            path_names = match.group(1).split("::")  # `namespace a::b {` declares b in a
            for outer, inner in zip(path_names, path_names[1:]):
                members.setdefault(outer, set()).add(inner)
            members.setdefault(path_names[-1], set()).update(declared_names(body))

    faults = []
    for doc in doc_files(root):
        seen = set()
        for number, line in enumerate(read(doc).splitlines(), 1):
            for match in QUALIFIED.finditer(line):
                parts = match.group(1).split("::")
                if parts[0] in OUTSIDE_NAMESPACES or match.group(1) in seen:
                    continue
                seen.add(match.group(1))
                owner, member = parts[-2], parts[-1].lstrip("~")
                if (owner, member) in pairs or member in members.get(owner, ()):
                    continue
                faults.append(f"{doc.relative_to(root)}:{number}: `{match.group(1)}` is not in the code")
    return faults


# ---- the index of decisions -------------------------------------------------------------------


def index_faults(root):
    """A subsystem's decisions each start with a bold heading on one line (`- **Heading.**`), and
    docs/ARCHITECTURE.md's index lists each doc's headings, as they stand."""
    architecture = root / "docs" / "ARCHITECTURE.md"
    if not architecture.is_file():
        return []
    faults = []
    index = read(architecture)
    for match in re.finditer(r"^- \[[^\]]*\]\(([\w-]+\.md)\): (.*)$", index, re.M):
        doc = root / "docs" / match.group(1)
        if not doc.is_file():
            faults.append(f"docs/ARCHITECTURE.md: the index names {match.group(1)}, which is missing")
            continue
        headings = []
        for number, line in enumerate(read(doc).splitlines(), 1):
            if not line.startswith("- **"):
                continue
            heading = re.match(r"- \*\*(.+?)\*\*", line)
            if not heading:
                faults.append(f"{doc.relative_to(root)}:{number}: a heading cut by a line break")
                continue
            headings.append(heading.group(1).rstrip("."))
        listed = [entry.strip() for entry in match.group(2).split(", ")]
        for heading in headings:
            if heading not in listed:
                faults.append(f"docs/ARCHITECTURE.md: the index of {match.group(1)} lacks \"{heading}\"")
        for entry in listed:
            if entry not in headings:
                faults.append(f"docs/ARCHITECTURE.md: the index of {match.group(1)} names \"{entry}\", "
                              "which is no heading of it")
    return faults


# ---- cfg.ini keys ------------------------------------------------------------------------------


def enclosing_function(text, position):
    """The name of the function whose definition holds `position` (a definition starts at the
    line's first column, as the project's format writes them)."""
    name = None
    for match in re.finditer(rf"^[A-Za-z][^\n;]*?\b({NAME})\(", text[:position], re.M):
        name = match.group(1)
    return name


def call_arguments(text, start):
    """The text of the arguments of the call whose '(' is at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "(":
            depth += 1
        elif text[index] == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1:index]
    return ""


def split_arguments(arguments):
    parts, depth, current = [], 0, ""
    for char in arguments:
        if char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
        if char == "," and depth == 0:
            parts.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        parts.append(current.strip())
    return parts


def literal(argument, constants):
    match = re.fullmatch(STRING, argument)
    if match:
        return match.group(1)
    return constants.get(argument)


def read_keys(root, sources):
    """(section, key) pairs the code reads from cfg.ini, each with the place that reads it."""
    texts = {path: read(path) for path in sources}
    readers = [p for p, t in texts.items()
               if re.search(r"cfg\.ini|cfg_ini|CfgIni", t) and p.suffix != ".h"
               and "tests" not in p.relative_to(root).parts[:1]]
    keys = {}

    def note(section, key, path, text, position):
        number = text.count("\n", 0, position) + 1
        keys.setdefault((section, key), f"{path.relative_to(root)}:{number}")

    for path in readers:
        text = texts[path]
        constants = dict(re.findall(rf'constexpr[^=;]*\b(k{NAME})\s*=\s*{STRING}', text))
        helpers = {}  # helper name -> (section or None when the helper takes it, key's position)
        for call in re.finditer(rf"\b{INI_READERS}\(", text):
            arguments = split_arguments(call_arguments(text, call.end() - 1))
            for index in range(len(arguments) - 1):
                section = literal(arguments[index], constants)
                key = literal(arguments[index + 1], constants)
                if section and key:
                    note(section, key, path, text, call.start())
                    break
                if section and re.fullmatch(NAME, arguments[index + 1]):
                    helpers[enclosing_function(text, call.start())] = (section, arguments[index + 1])
                    break
                if (re.fullmatch(NAME, arguments[index]) and re.fullmatch(NAME, arguments[index + 1])
                        and arguments[index] == "section"):
                    helpers[enclosing_function(text, call.start())] = (None, arguments[index + 1])
                    break
        # The helpers' calls, in this file and in the files that include its header.
        header = path.with_suffix(".h")
        callers = [path]
        if header.is_file():
            include = str(header.relative_to(root))
            callers += [p for p, t in texts.items() if p != path and f'#include "{include}"' in t]
        for name, (section, _) in helpers.items():
            if not name:
                continue
            for caller in callers:
                caller_text = texts[caller]
                for call in re.finditer(rf"(?<![A-Za-z0-9_]){name}\(", caller_text):
                    before = caller_text[:call.start()].rstrip()
                    if re.search(rf"\b(?:int|bool|void|std::string|auto|{NAME}Settings)\s*$", before):
                        continue  # the helper's own definition
                    strings = [literal(a, constants) for a in
                               split_arguments(call_arguments(caller_text, call.end() - 1))]
                    strings = [s for s in strings if s]
                    if section is None and len(strings) >= 2:
                        note(strings[0], strings[1], caller, caller_text, call.start())
                    elif section is not None and strings:
                        note(section, strings[0], caller, caller_text, call.start())
    return keys


def glossary_keys(root):
    glossary = root / "docs" / "GLOSSARY.md"
    listed = set()
    if not glossary.is_file():
        return listed
    in_table = False
    for line in read(glossary).splitlines():
        if line.startswith("## "):
            in_table = "cfg.ini" in line
            continue
        if not in_table or not line.startswith("|"):
            continue
        first_cell = line.split("|")[1]
        section = None
        for token in re.findall(r"`([^`]+)`", first_cell):
            match = re.fullmatch(rf"\[({NAME})\]\s*({NAME})", token.strip())
            if match:
                section = match.group(1)
                listed.add((section, match.group(2)))
            elif section and re.fullmatch(NAME, token.strip()):
                listed.add((section, token.strip()))
    return listed


def missing_keys(root, sources):
    listed = glossary_keys(root)
    return [f"{place}: cfg.ini [{section}] {key} is not in docs/GLOSSARY.md's settings table"
            for (section, key), place in sorted(read_keys(root, sources).items())
            if (section, key) not in listed]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1]).resolve()
    sources = list(source_files(root))
    faults = missing_members(root, sources) + index_faults(root) + missing_keys(root, sources)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s): mend the docs (or the code) so that they agree")
        return 1
    print("The docs name only what the code has, the index lists every decision and the glossary "
          "every cfg.ini key")
    return 0


if __name__ == "__main__":
    sys.exit(main())
