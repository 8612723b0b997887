#!/usr/bin/env python3
"""The layers check, run on small made-up trees: it must catch an include that reaches
a higher layer however the include is written, and pass a tree that keeps the layers.

    check_layers_cases.py <check_layers.py> <C++ compiler>
"""

import json
import os
import subprocess
import sys
import tempfile

# Files every tree has: the engine's and the store's headers, the control and its
# click-sound plugin.
BASE = {
    "src/errors/include/errors/AppError.h": "#pragma once\n",
    "src/errors/AppError.cpp": '#include "errors/AppError.h"\n',
    "src/convert/include/convert/Engine.h": "#pragma once\n",
    "src/convert/Engine.cpp": '#include "convert/Engine.h"\n',
    "src/prefs/include/prefs/FileIo.h": "#pragma once\n",
    "src/prefs/FileIo.cpp": '#include "prefs/FileIo.h"\n',
    "src/controls/hyperlink/include/controls/hyperlink/Link.h": "#pragma once\n",
    "src/controls/hyperlink/Link.cpp": '#include "controls/hyperlink/Link.h"\n',
    "src/controls/hyperlink/sound/Plugin.h": "#pragma once\n",
}

# The include folders of each library's build, as under src/.
INCLUDES = {
    "errors": ["errors/include"],
    "convert": ["convert/include", "errors/include"],
    "prefs": ["prefs/include"],
    "controls/hyperlink": ["controls/hyperlink/include", "errors/include", "convert/include"],
}

# name, files added to (or replacing those of) the base tree, whether the check passes,
# a text its complaint must hold
CASES = [
    ("the layers kept", {}, True, ""),
    ("an upward include through an include folder",
     {"src/convert/Engine.cpp": "#include <../../prefs/include/prefs/FileIo.h>\n"},
     False, "src/convert/Engine.cpp: includes src/prefs/include/prefs/FileIo.h"),
    ("a quoted include found beside the including file",
     {"src/controls/hyperlink/Link.cpp": '#include "sound/Plugin.h"\n'},
     False, "src/controls/hyperlink/Link.cpp: includes src/controls/hyperlink/sound/Plugin.h"),
    ("an upward include in a header that no source reads",
     {"src/convert/include/convert/Unread.h":
          "#pragma once\n#include <../../prefs/include/prefs/FileIo.h>\n"},
     False, "src/convert/include/convert/Unread.h: includes src/prefs"),
    ("an upward include in a header, already read by its source",
     {"src/convert/include/convert/Engine.h":
          "#pragma once\n#include <../../prefs/include/prefs/FileIo.h>\n"},
     False, "src/convert/include/convert/Engine.h: includes src/prefs"),
    ("a lower layer included from above",
     {"src/controls/hyperlink/Link.cpp": '#include "errors/AppError.h"\n'},
     True, ""),
    ("the engine, which the control does not stand on",
     {"src/controls/hyperlink/Link.cpp": '#include "convert/Engine.h"\n'},
     False, "src/controls/hyperlink/Link.cpp: includes src/convert/include/convert/Engine.h"),
    ("a header that the build's flags do not find",
     {"src/convert/Engine.cpp": '#include "prefs/FileIo.h"\n'},
     False, "src/convert/Engine.cpp: the preprocessor fails"),
]


def make_tree(root, files, compiler):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write(text)
    build = os.path.join(root, "build")
    os.makedirs(build)
    entries = []
    for path in sorted(files):
        if not path.endswith(".cpp"):
            continue
        library = os.path.dirname(path)[len("src/"):]
        flags = ["-I" + os.path.join(root, "src", folder) for folder in INCLUDES[library]]
        source = os.path.join(root, path)
        entries.append({
            "directory": build,
            "file": source,
            "arguments": [compiler] + flags + ["-o", "x.o", "-c", source],
        })
    database = os.path.join(build, "compile_commands.json")
    with open(database, "w") as out:
        json.dump(entries, out)
    return database


def main():
    check, compiler = sys.argv[1], sys.argv[2]
    wrong = []
    for name, changes, passes, complaint in CASES:
        with tempfile.TemporaryDirectory() as root:
            database = make_tree(root, dict(BASE, **changes), compiler)
            result = subprocess.run([sys.executable, check, database, root],
                                    capture_output=True, text=True)
        if (result.returncode == 0) != passes or complaint not in result.stderr:
            wrong.append("%s: exit %d, expected %s%s\n%s" % (
                name, result.returncode, "a pass" if passes else "a failure",
                " naming \"%s\"" % complaint if complaint else "", result.stderr))
    for line in wrong:
        print(line, file=sys.stderr)
    print("%d cases, %d wrong" % (len(CASES), len(wrong)))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
