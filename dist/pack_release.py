#!/usr/bin/env python3
"""Packs the release zip: the given files, then SHA256SUMS of them, in the order given.

usage: pack_release.py --source-dir DIR --output ZIP [--binary NAME=PATH]... [--text NAME=PATH]...

--binary entries are packed as they are. --text entries are UTF-8 text made readable in
Notepad: CRLF line ends and a byte order mark. Beside the zip it writes ZIP.sha256, the
line to publish with the download, and prints the zip's path and SHA-256.

The zip is the same bytes from every build of the same sources: its entries keep the
given order, all carry one time (SOURCE_DATE_EPOCH, or else the commit time of the
source folder's HEAD), fixed permissions, and no extra fields.
"""
import argparse
import hashlib
import io
import os
import subprocess
import sys
import time
import zipfile

ZIP_EARLIEST = 315532800  # 1980-01-01 00:00:00 UTC, the earliest time a zip holds
ZIP_LATEST = 4354819198   # 2107-12-31 23:59:58 UTC, the latest
FILE_MODE = 0o100644       # a regular file, rw-r--r--, for unzip on Unix; Windows ignores it
SUMS_NAME = "SHA256SUMS"


def fail(message):
    raise SystemExit(f"pack_release: {message}")


def commit_time(source_dir):
    """HEAD's commit time when source_dir is itself the top of a git work tree."""
    def git(*args):
        return subprocess.run(["git", "-C", source_dir, *args], capture_output=True, text=True, check=False)
    try:
        top = git("rev-parse", "--show-toplevel")
        if top.returncode != 0 or os.path.realpath(top.stdout.strip()) != os.path.realpath(source_dir):
            return None  # not a checkout, or one that only contains the sources: its time is not theirs
        log = git("log", "-1", "--format=%ct")
    except OSError:
        return None
    return log.stdout.strip() if log.returncode == 0 else None


def release_time(source_dir):
    text = os.environ.get("SOURCE_DATE_EPOCH")
    origin = "SOURCE_DATE_EPOCH"
    if not text:
        text = commit_time(source_dir)
        origin = f"the commit time of {source_dir}"
    if not text:
        fail(f"{source_dir} is no git checkout: set SOURCE_DATE_EPOCH to the release commit's time "
             "(seconds since 1970-01-01 UTC, as `git log -1 --format=%ct` prints it)")
    if not text.isdigit():
        fail(f"{origin} must be a whole number of seconds since 1970-01-01 UTC, not {text!r}")
    seconds = int(text)
    if seconds > ZIP_LATEST:
        fail(f"{origin} ({seconds}) is later than a zip can record")
    return time.gmtime(max(seconds, ZIP_EARLIEST))[:6]


def notepad_text(path):
    try:
        text = open(path, encoding="utf-8", newline="").read()
    except UnicodeDecodeError as error:
        fail(f"{path} is not UTF-8 text: {error}")
    text = text.lstrip("\ufeff").replace("\r\n", "\n")
    if "\r" in text:
        fail(f"{path} holds a carriage return that ends no line")
    return ("\ufeff" + text.replace("\n", "\r\n")).encode("utf-8")


def entry(argument):
    name, separator, path = argument.partition("=")
    if not separator or not name or not path:
        fail(f"an entry is NAME=PATH, not {argument!r}")
    if "/" in name or "\\" in name or name == SUMS_NAME:
        fail(f"entry name {name!r} is not a plain file name of its own")
    return name, path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--binary", action="append", default=[], type=entry)
    parser.add_argument("--text", action="append", default=[], type=entry)
    args = parser.parse_args()

    # argparse keeps each kind's order; the zip takes the binaries first, then the texts.
    contents = []
    for name, path in args.binary:
        try:
            contents.append((name, open(path, "rb").read()))
        except OSError as error:
            fail(f"cannot read {path}: {error.strerror}")
    for name, path in args.text:
        try:
            contents.append((name, notepad_text(path)))
        except OSError as error:
            fail(f"cannot read {path}: {error.strerror}")
    names = [name for name, _ in contents]
    if len(set(names)) != len(names):
        fail(f"two entries share a name: {names}")
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in contents)
    contents.append((SUMS_NAME, sums.encode("ascii")))

    stamp = release_time(args.source_dir)
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        for name, data in contents:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the mode below is read
            info.external_attr = FILE_MODE << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    zip_bytes = packed.getvalue()

    output = os.path.abspath(args.output)
    os.makedirs(os.path.dirname(output), exist_ok=True)
    digest = hashlib.sha256(zip_bytes).hexdigest()
    for path, data in ((output, zip_bytes), (output + ".sha256", f"{digest}  {os.path.basename(output)}\n".encode())):
        partial = path + ".partial"
        with open(partial, "wb") as file:
            file.write(data)
        os.replace(partial, path)
    print(f"Release zip: {output} ({len(zip_bytes)} bytes)")
    print(f"SHA-256:     {digest}")


if __name__ == "__main__":
    sys.exit(main())
