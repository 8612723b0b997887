#!/usr/bin/env python3
"""Every library reaches only its own headers and those of the layers below it.

    check_layers.py <compile_commands.json> <source folder>

Each source and header of a library under src/ is run through the preprocessor with the
flags of its build, minus the include folders of every library it may not include. A
header that a library includes from a layer above it is then not found, even where the
build links that layer and so finds it. The table below is the one place that says which
library stands on which; a library under src/ that it does not name fails the check.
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
    "convert": [],
    "prefs": [],
    "stored": ["convert", "prefs"],
    "cli": ["stored"],
    "platform": ["convert"],
    "controls/hyperlink": ["platform"],
    # The click-sound plugin implements the control's player interface only.
    "controls/hyperlink/sound": ["controls/hyperlink"],
    "controls/hyperlink/designer": ["controls/hyperlink"],
    "ui/about": ["controls/hyperlink"],
    "ui/main": ["stored", "ui/about"],
    "app": ["ui/main"],
}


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


def include_root_library(path, src):
    """The library whose include folder `path` is, or None for any other folder."""
    relative = os.path.relpath(os.path.realpath(path), src)
    if relative.startswith("..") or not relative.endswith("/include"):
        return None
    return relative[: -len("/include")]


def restricted_flags(arguments, source, library, src):
    """The compiler and flags of `arguments` without the source, the output, -c,
    -Werror and the include folders of libraries that `library` may not include."""
    allowed = allowed_folders(library)
    kept = []
    i = 1
    while i < len(arguments):
        argument = arguments[i]
        if argument == "-o":
            i += 2
            continue
        if argument in ("-c", "-Werror", source):
            i += 1
            continue
        folder = None
        if argument in ("-I", "-isystem", "-iquote"):
            folder = arguments[i + 1]
            step = 2
        elif argument.startswith("-I"):
            folder = argument[2:]
            step = 1
        if folder is not None:
            owner = include_root_library(folder, src)
            if owner is None or owner in allowed:
                kept.extend(arguments[i : i + step])
            i += step
            continue
        kept.append(argument)
        i += 1
    return [arguments[0]] + kept


def preprocess(flags, directory, path):
    """Runs the preprocessor on a file that includes `path`, so that a header is read as
    a header. Returns the compiler's complaint, or None."""
    command = flags + ["-x", "c++", "-E", "-o", os.devnull, "-"]
    result = subprocess.run(
        command,
        cwd=directory,
        input='#include "%s"\n' % path,
        capture_output=True,
        text=True,
    )
    if result.returncode == 0:
        return None
    return result.stderr.strip()


def main():
    database_path, source = sys.argv[1], sys.argv[2]
    src = os.path.realpath(os.path.join(source, "src"))
    with open(database_path) as database:
        entries = json.load(database)

    failures = []
    jobs = []  # (library, file, flags, directory)
    flags_of_library = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, src)
        if relative.startswith(".."):
            continue  # tests, fuzz targets, benchmarks, generated files
        library = library_of(relative)
        if library is None:
            failures.append("src/%s: its folder is not in the layer table" % relative)
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        flags = restricted_flags(arguments, entry["file"], library, src)
        flags_of_library.setdefault(library, (flags, entry["directory"]))
        jobs.append((library, path, flags, entry["directory"]))

    # Every folder under src/ that exports headers must be a library of the table, and
    # every header is read on its own too: one that no source of its library includes
    # would otherwise go unchecked.
    for folder, _, files in os.walk(src):
        relative_folder = os.path.relpath(folder, src)
        if os.path.basename(folder) == "include":
            if include_root_library(folder, src) not in LAYERS:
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
                flags, directory = flags_of_library[library]
                jobs.append((library, os.path.join(folder, name), flags, directory))

    # A relative include could reach past the include folders.
    pattern = re.compile(r'^\s*#\s*include\s*"([^"]*\.\./[^"]*)"', re.MULTILINE)
    for _, path, _, _ in jobs:
        with open(path, encoding="utf-8") as text:
            for escape in pattern.findall(text.read()):
                failures.append("%s: includes %s by a relative path"
                                % (os.path.relpath(path, source), escape))

    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = pool.map(lambda job: (job, preprocess(job[2], job[3], job[1])), jobs)
        for (library, path, _, _), complaint in results:
            if complaint:
                below = sorted(allowed_folders(library) - {library})
                failures.append(
                    "%s: includes a header outside src/%s and the layers below it (%s):\n%s"
                    % (os.path.relpath(path, source), library,
                       ", ".join(below) or "none", complaint))

    if not jobs:
        failures.append("no source of src/ in %s" % database_path)
    for failure in failures:
        print(failure, file=sys.stderr)
    print("%d files of %d libraries checked, %d faults"
          % (len(jobs), len(flags_of_library), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
