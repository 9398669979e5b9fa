"""What the content and devdata generators share: where they read and write, and the writers of
the formats they make.

Every generator takes `--out DIR`, the folder that stands for the repository root (default: this
checkout), and writes all its files through the writers below. They refuse a path outside that
folder and, when scripts/regen asks for it, note each file they write, so regen knows every
generated file and its generator. Inputs that no generator makes are read from the checkout
(`source_path`); generated ones from the output folder (`out_path`), since regen runs the
generators in order into the same folder.
"""

import argparse
import json
import os
import struct
import zlib

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# scripts/regen sets this to a file that each writer appends its path to, relative to the root.
WRITTEN_LOG_VARIABLE = "VANDREL_REGEN_WRITTEN"

_out_root = None


def out_root(description=None):
    """The output folder, from the command line on the first call."""
    global _out_root
    if _out_root is None:
        parser = argparse.ArgumentParser(description=description)
        parser.add_argument("--out", default=SOURCE_ROOT, metavar="DIR",
                            help="write below DIR as if it were the repository root (default: this checkout)")
        _out_root = os.path.abspath(parser.parse_args().out)
    return _out_root


def out_path(*parts):
    return os.path.join(out_root(), *parts)


def source_path(*parts):
    return os.path.join(SOURCE_ROOT, *parts)


def _relative_to_out(path):
    root = os.path.realpath(out_root())
    relative = os.path.relpath(os.path.realpath(path), root)
    if relative == os.curdir or relative.startswith(os.pardir + os.sep) or relative == os.pardir:
        raise ValueError("%s is outside the output folder %s" % (path, root))
    return relative.replace(os.sep, "/")


def write_bytes(path, data):
    relative = _relative_to_out(path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    log = os.environ.get(WRITTEN_LOG_VARIABLE)
    if log:
        with open(log, "a", encoding="utf-8") as f:
            f.write(relative + "\n")


def write_text(path, text):
    write_bytes(path, text.encode("utf-8"))


def write_json(path, data):
    """Indented by one space, non-ASCII kept as it is, with a final newline."""
    write_text(path, json.dumps(data, ensure_ascii=False, indent=1) + "\n")


def write_png(path, w, h, pixel):
    """An 8-bit RGBA picture; pixel(x, y) gives (r, g, b, a) with y from the top."""
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    write_bytes(path, data)


def _record(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def write_master_set(path, lists):
    """A master-set reply as the devserver serves it: {"Error":0, key: [records...]}.

    lists: sequence of (key, list of dicts, or one dict for a member that is a single record).
    One record per line keeps the files readable and their diffs small; keys keep the order given,
    so a file reads like the reply record it stands for.
    """
    lines = ["{", ' "Error": 0,']
    for i, (key, records) in enumerate(lists):
        tail = "," if i + 1 < len(lists) else ""
        if isinstance(records, dict):
            lines.append(" %s: %s%s" % (_record(key), _record(records), tail))
            continue
        if not records:
            lines.append(" %s: []%s" % (_record(key), tail))
            continue
        lines.append(" %s: [" % _record(key))
        for j, record in enumerate(records):
            lines.append("  %s%s" % (_record(record), "," if j + 1 < len(records) else ""))
        lines.append(" ]%s" % tail)
    lines.append("}")
    write_text(path, "\n".join(lines) + "\n")
