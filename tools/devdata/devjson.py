"""Writes a master-set reply as the devserver serves it: {"Error":0, key: [records...]}.

One record per line keeps the generated files readable and their diffs small. Key order is the
order given, so a file reads like the reply record it stands for.
"""

import json
import os


def _dump(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_master_set(path, lists):
    """lists: sequence of (key, list of dicts, or one dict for a member that is a single record)."""
    lines = ["{", ' "Error": 0,']
    for i, (key, records) in enumerate(lists):
        tail = "," if i + 1 < len(lists) else ""
        if isinstance(records, dict):
            lines.append(" %s: %s%s" % (_dump(key), _dump(records), tail))
            continue
        if not records:
            lines.append(" %s: []%s" % (_dump(key), tail))
            continue
        lines.append(" %s: [" % _dump(key))
        for j, record in enumerate(records):
            lines.append("  %s%s" % (_dump(record), "," if j + 1 < len(records) else ""))
        lines.append(" ]%s" % tail)
    lines.append("}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def repo_path(*parts):
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.join(here, "..", "..", *parts)
