#!/usr/bin/env python3
"""Every library reaches only its own headers and those of the layers below it.

    check_layers.py <compile_commands.json> <source folder>

Each source of a library under src/ is run through the preprocessor with the flags of
its build, and the preprocessor lists every header it opens and which file opened it
(-H). Each such pair is judged by where the header really lies, whatever the include
said: `<../../x/include/x/A.h>`, or a quoted name found beside the including file,
counts as a header of x. A header that no source of its own library reads is also run
on its own, so that its includes are judged too. The table below is the one place that
says which library stands on which; a library under src/ that it does not name fails
the check.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

# Folder under src/ -> the folders under src/ whose headers it includes directly. What
# those include in turn is allowed too.
LAYERS = {
    "language": [],
    "errors": [],
    "convert": ["errors"],
    "prefs": [],
    "stored": ["convert", "prefs"],
    "cli": ["stored", "language"],
    "platform": ["errors"],
    "controls/hyperlink": ["platform"],
    # The click-sound plugin implements the control's player interface only.
    "controls/hyperlink/sound": ["controls/hyperlink"],
    "controls/hyperlink/designer": ["controls/hyperlink", "language"],
    "ui/about": ["controls/hyperlink"],
    "ui/main": ["stored", "ui/about", "language"],
    "app": ["ui/main", "language"],
}

# A line of -H: one dot per level of nesting, a space and the path as opened.
OPENED = re.compile(r"^(\.+) (.*)$")


def allowed_folders(library):
    seen = {library}
    todo = list(LAYERS[library])
    while todo:
        below = todo.pop()
        if below not in seen:
            seen.add(below)
            todo.extend(LAYERS[below])
    return seen


def library_of(relative):
    """The longest folder of the table that holds `relative` (a path under src/)."""
    best = None
    for library in LAYERS:
        if relative.startswith(library + "/") and (best is None or len(library) > len(best)):
            best = library
    return best


class Tree:
    """Where the sources and the generated files of the build lie."""

    def __init__(self, source, build):
        self.source = os.path.realpath(source)
        self.src = os.path.join(self.source, "src")
        # Files the build generates for a library (moc output, forms) lie in the same
        # folders under the build's src/ and belong to that library.
        self.generated = os.path.join(os.path.realpath(build), "src")

    def owner(self, path):
        """(library or None, True) for a file of src/ or generated for it, else
        (None, False): system and Qt headers, and everything outside the project."""
        for root in (self.src, self.generated):
            relative = os.path.relpath(path, root)
            if not relative.startswith(".."):
                return library_of(relative), True
        return None, False

    def shown(self, path):
        return os.path.relpath(path, self.source)


def compile_flags(arguments, source):
    """The compiler and flags of `arguments` without the source, the output, -c and
    -Werror."""
    kept = []
    i = 1
    while i < len(arguments):
        argument = arguments[i]
        if argument in ("-o", "-MF", "-MT", "-MQ"):
            i += 2
            continue
        if argument in ("-c", "-Werror", "-MD", "-MMD", source):
            i += 1
            continue
        kept.append(argument)
        i += 1
    return [arguments[0]] + kept


def opened_headers(flags, directory, path, standalone):
    """Runs the preprocessor over `path` (a source, or a header read on its own) and
    returns ([(includer, header)], complaint or None): each header as the preprocessor
    opened it, by its real path, with the file that opened it."""
    listing = ["-MM", "-MF", os.devnull, "-H"]
    if standalone:
        command = flags + ["-x", "c++"] + listing + ["-"]
        text = '#include "%s"\n' % path
    else:
        command = flags + listing + [path]
        text = None
    result = subprocess.run(command, cwd=directory, input=text, capture_output=True, text=True)
    pairs = []
    chain = [path]  # chain[n]: the file open at nesting level n
    for line in result.stderr.splitlines():
        match = OPENED.match(line)
        if not match:
            continue
        depth = len(match.group(1))
        header = os.path.realpath(os.path.join(directory, match.group(2)))
        del chain[depth:]
        if standalone and depth == 1:
            chain.append(header)  # the header itself, not something it includes
            continue
        pairs.append((chain[-1], header))
        chain.append(header)
    complaint = None
    if result.returncode != 0:
        complaint = "\n".join(l for l in result.stderr.splitlines() if not OPENED.match(l))
    return pairs, complaint


def main():
    database_path, source = sys.argv[1], sys.argv[2]
    tree = Tree(source, os.path.dirname(os.path.abspath(database_path)))
    with open(database_path) as database:
        entries = json.load(database)

    failures = []
    jobs = []  # (library, file, flags, directory, standalone)
    flags_of_library = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, tree.src)
        if relative.startswith(".."):
            continue  # tests, fuzz targets, benchmarks, generated files
        library = library_of(relative)
        if library is None:
            failures.append("src/%s: its folder is not in the layer table" % relative)
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        flags = compile_flags(arguments, entry["file"])
        flags_of_library.setdefault(library, (flags, entry["directory"]))
        jobs.append((library, path, flags, entry["directory"], False))

    # Every folder under src/ that exports headers must be a library of the table.
    headers = []  # (library, path)
    for folder, _, files in os.walk(tree.src):
        relative_folder = os.path.relpath(folder, tree.src)
        if os.path.basename(folder) == "include":
            owner = relative_folder[: -len("/include")]
            if owner not in LAYERS:
                failures.append("src/%s: an include folder of no library in the layer table"
                                % relative_folder)
        for name in sorted(files):
            relative = os.path.join(relative_folder, name)
            if not name.endswith(".h"):
                continue
            library = library_of(relative)
            if library is None:
                failures.append("src/%s: its folder is not in the layer table" % relative)
            elif library in flags_of_library:
                headers.append((library, os.path.join(folder, name)))

    # A relative include could reach past the include folders.
    pattern = re.compile(r'^\s*#\s*include\s*"([^"]*\.\./[^"]*)"', re.MULTILINE)
    for _, path in [(job[0], job[1]) for job in jobs] + headers:
        with open(path, encoding="utf-8") as text:
            for escape in pattern.findall(text.read()):
                failures.append("%s: includes %s by a relative path"
                                % (tree.shown(path), escape))

    faults = {}  # (includer, header) -> message, each pair reported once

    def judge(library, path, pairs, complaint):
        if complaint:
            failures.append("%s: the preprocessor fails with the flags of its build:\n%s"
                            % (tree.shown(path), complaint))
        for includer, header in pairs:
            including, in_project = tree.owner(includer)
            if not in_project:
                continue  # a system or Qt header including its own
            including = including or library
            owner, header_in_project = tree.owner(header)
            if not header_in_project or owner is None:
                continue  # outside the libraries: system, Qt, the version header
            if owner not in allowed_folders(including):
                below = sorted(allowed_folders(including) - {including})
                faults.setdefault(
                    (includer, header),
                    "%s: includes %s, a header of src/%s, outside src/%s and the layers "
                    "below it (%s)" % (tree.shown(includer), tree.shown(header), owner,
                                       including, ", ".join(below) or "none"))

    # A header opened in a source of its own library had every include it makes
    # judged there: an include the preprocessor skipped (#pragma once) was opened
    # earlier in the same source by a file whose layers are no wider.
    read_at_home = set()
    workers = max(2, os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        results = pool.map(lambda job: (job, opened_headers(job[2], job[3], job[1], False)),
                           jobs)
        for (library, path, _, _, _), (pairs, complaint) in results:
            judge(library, path, pairs, complaint)
            for _, header in pairs:
                if tree.owner(header)[0] == library:
                    read_at_home.add(header)

        alone = [(library, path) + flags_of_library[library] for library, path in headers
                 if os.path.realpath(path) not in read_at_home]
        results = pool.map(
            lambda job: (job, opened_headers(job[2], job[3], os.path.realpath(job[1]), True)),
            alone)
        for (library, path, _, _), (pairs, complaint) in results:
            judge(library, path, pairs, complaint)

    failures.extend(faults[key] for key in sorted(faults))
    if not jobs:
        failures.append("no source of src/ in %s" % database_path)
    for failure in failures:
        print(failure, file=sys.stderr)
    print("%d sources and %d headers on their own, of %d libraries, checked: %d faults"
          % (len(jobs), len(alone), len(flags_of_library), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
