#!/usr/bin/env python3
"""Checks that Windows executables hold nothing of when and where they were built.

usage: check_pe_reproducible.py EXE... --absent TEXT...

Fails on a non-zero time stamp in the COFF header, the export directory, any level of the
resource directory or any debug directory entry, and on any --absent text (the absolute
source and build folders) found in the bytes as UTF-8 or UTF-16LE, in either slash form.
"""
import argparse
import struct
import sys

EXPORT, RESOURCE, DEBUG = 0, 2, 6


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        self.pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[self.pe:self.pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        coff = self.pe + 4
        sections, self.time_stamp, _, _, optional_size = struct.unpack_from("<HIIIH", data, coff + 2)
        optional = coff + 20
        magic = struct.unpack_from("<H", data, optional)[0]
        directories = optional + {0x10B: 96, 0x20B: 112}[magic]
        count = struct.unpack_from("<I", data, directories - 4)[0]
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i) for i in range(count)]
        table = optional + optional_size
        self.sections = []
        for i in range(sections):
            virtual_size, address, raw_size, raw_offset = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((address, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return raw_offset + rva - address
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def directory(self, index):
        if index >= len(self.directories) or self.directories[index] == (0, 0):
            return None
        rva, size = self.directories[index]
        return self.offset(rva), size


def time_stamps(image):
    """(where, value) of every time stamp field the image has."""
    found = [("COFF header", image.time_stamp)]
    export = image.directory(EXPORT)
    if export:
        found.append(("export directory", struct.unpack_from("<I", image.data, export[0] + 4)[0]))
    resource = image.directory(RESOURCE)
    if resource:
        pending, seen = [(resource[0], "resource directory")], set()
        while pending:
            table, where = pending.pop()
            if table in seen:
                continue
            seen.add(table)
            stamp, _, _, named, numbered = struct.unpack_from("<IHHHH", image.data, table + 4)
            found.append((where, stamp))
            for i in range(named + numbered):
                name, target = struct.unpack_from("<II", image.data, table + 16 + 8 * i)
                if target & 0x80000000:
                    pending.append((resource[0] + (target & 0x7FFFFFFF), f"{where} / {name:#x}"))
    debug = image.directory(DEBUG)
    if debug:
        for i in range(debug[1] // 28):
            found.append((f"debug directory entry {i}", struct.unpack_from("<I", image.data, debug[0] + 28 * i + 4)[0]))
    return found


def spellings(text):
    for form in {text, text.replace("/", "\\")}:
        yield form.encode("utf-8")
        yield form.encode("utf-16-le")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("executables", nargs="+")
    parser.add_argument("--absent", nargs="+", default=[])
    args = parser.parse_args()
    faults = []
    for path in args.executables:
        data = open(path, "rb").read()
        try:
            stamps = time_stamps(Image(data))
        except (ValueError, KeyError, struct.error) as error:
            faults.append(f"{path}: not a PE image that can be read: {error}")
            continue
        faults += [f"{path}: {where} has the time stamp {value:#010x}" for where, value in stamps if value]
        for text in args.absent:
            if any(spelling in data for spelling in spellings(text)):
                faults.append(f"{path}: holds the build path {text}")
        print(f"{path}: {len(stamps)} time stamps read")
    for fault in faults:
        print(f"FAULT: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
