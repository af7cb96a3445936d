#!/usr/bin/env python3
"""Checks a release zip as a user would receive it.

usage: check_release_zip.py ZIP --expect NAME... [--built NAME=PATH]...

Fails unless the zip holds exactly the expected entries in that order, ZIP.sha256 beside
it matches the zip, SHA256SUMS lists every other entry once with its true SHA-256, all
entries carry one time and plain file permissions, the .txt entries are UTF-8 with a byte
order mark and CRLF line ends (as Notepad reads them), and each --built file is packed
byte for byte.
"""
import argparse
import hashlib
import os
import re
import sys
import zipfile

SUMS_LINE = re.compile(r"([0-9a-f]{64})  ([^/\\\n]+)")


def check(zip_path, expected, built):
    faults = []
    zip_bytes = open(zip_path, "rb").read()
    zip_name = os.path.basename(zip_path)
    try:
        published = open(zip_path + ".sha256", encoding="ascii").read()
    except OSError as error:
        published = f"<{error.strerror}>"
    if published != f"{hashlib.sha256(zip_bytes).hexdigest()}  {zip_name}\n":
        faults.append(f"{zip_name}.sha256 does not hold the zip's SHA-256: {published!r}")

    with zipfile.ZipFile(zip_path) as archive:
        broken = archive.testzip()
        if broken:
            return [f"{broken}: bad CRC"]
        infos = archive.infolist()
        names = [info.filename for info in infos]
        if names != expected:
            faults.append(f"entries {names}, expected {expected}")
        contents = {info.filename: archive.read(info) for info in infos}

    if len({info.date_time for info in infos}) != 1:
        faults.append(f"entries carry different times: {[info.date_time for info in infos]}")
    for info in infos:
        if info.external_attr >> 16 != 0o100644 or info.extra or info.comment:
            faults.append(f"{info.filename}: mode {info.external_attr >> 16:o}, extra {info.extra!r}, "
                          f"comment {info.comment!r}; expected a plain 644 file")

    sums = contents.get("SHA256SUMS", b"").decode("ascii", errors="replace")
    listed = {}
    for number, line in enumerate(sums.splitlines(keepends=True), 1):
        match = SUMS_LINE.fullmatch(line.rstrip("\n"))
        if not match or not line.endswith("\n"):
            faults.append(f"SHA256SUMS line {number} is not 'SHA-256  NAME': {line!r}")
        elif match[2] in listed:
            faults.append(f"SHA256SUMS lists {match[2]} twice")
        else:
            listed[match[2]] = match[1]
    others = [name for name in names if name != "SHA256SUMS"]
    if sorted(listed) != sorted(others):
        faults.append(f"SHA256SUMS lists {sorted(listed)}, the zip holds {sorted(others)}")
    for name, digest in listed.items():
        if name in contents and hashlib.sha256(contents[name]).hexdigest() != digest:
            faults.append(f"SHA256SUMS: {name} does not match its SHA-256")

    for name, data in contents.items():
        if not name.endswith(".txt"):
            continue
        if not data.startswith(b"\xef\xbb\xbf"):
            faults.append(f"{name}: no UTF-8 byte order mark")
        try:
            data.decode("utf-8")
        except UnicodeDecodeError as error:
            faults.append(f"{name}: not UTF-8: {error}")
        if data.count(b"\n") != data.count(b"\r\n") or data.count(b"\r") != data.count(b"\r\n"):
            faults.append(f"{name}: a line end other than CRLF")
        if not data.endswith(b"\r\n"):
            faults.append(f"{name}: the last line has no line end")

    for name, path in built:
        if contents.get(name) != open(path, "rb").read():
            faults.append(f"{name} in the zip is not the built {path}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zip")
    parser.add_argument("--expect", nargs="+", required=True)
    parser.add_argument("--built", action="append", default=[], type=lambda argument: tuple(argument.split("=", 1)))
    args = parser.parse_args()
    faults = check(args.zip, args.expect, args.built)
    for fault in faults:
        print(f"FAULT: {fault}")
    if not faults:
        print(f"{os.path.basename(args.zip)}: {', '.join(args.expect)}; checksums match")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
