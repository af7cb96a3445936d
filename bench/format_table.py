#!/usr/bin/env python3
"""Prints the benchmark table from the results that scripts/run-benchmarks gathered.

usage: format_table.py RESULTS_DIR RUNS WINE_VERSION
Fails when a measurement is missing; a missed target is reported, never a failure.
"""
import json
import os
import platform
import statistics
import sys

MIB = 1024 * 1024
UNITS_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_startup(path):
    subjects = {}
    with open(path, encoding="ascii", errors="replace") as lines:
        for line in lines:
            words = line.strip().split()
            if len(words) < 2 or words[0] != "startup":
                continue
            fields = dict(word.split("=", 1) for word in words[2:] if "=" in word)
            subjects[words[1]] = fields
    return subjects


def read_tool_memory(path):
    results = {}
    try:
        with open(path, encoding="ascii") as lines:
            for line in lines:
                words = line.split()
                if len(words) >= 2 and words[0] == "tool_memory":
                    results[words[1]] = dict(word.split("=", 1) for word in words[2:] if "=" in word)
    except OSError:
        pass
    return results


def read_parser(path):
    with open(path, encoding="utf-8") as source:
        report = json.load(source)
    medians = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") != "median":
            continue
        length = int(entry["run_name"].rsplit("/", 1)[1])
        medians[length] = entry["cpu_time"] * UNITS_NS[entry["time_unit"]]
    return medians


def machine(wine_version):
    cpu = platform.processor() or "unknown CPU"
    memory = ""
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            cpu = next(line.split(":", 1)[1].strip() for line in info if line.startswith("model name"))
        with open("/proc/meminfo", encoding="utf-8") as info:
            kib = int(next(line.split()[1] for line in info if line.startswith("MemTotal")))
            memory = f", {kib / MIB:.0f} GiB"
    except (OSError, StopIteration):
        pass
    return f"{cpu}, {os.cpu_count()} CPUs{memory}, Linux {platform.release()}, {wine_version}"


def verdict(met, by=None):
    """"met", or "MISSED" with how far off the figure is when that is known."""
    if met:
        return "met"
    return f"MISSED by {by}" if by else "MISSED"


def main():
    results, runs, wine_version = sys.argv[1], sys.argv[2], sys.argv[3]
    startup = read_startup(os.path.join(results, "startup.txt"))
    parser = read_parser(os.path.join(results, "parser.json"))
    with open(os.path.join(results, "imports.txt"), encoding="utf-8") as source:
        imports = [line.strip() for line in source if line.strip()]
    with open(os.path.join(results, "size.txt"), encoding="utf-8") as source:
        size = int(source.read())

    rows = []
    complete = True
    names = {"QuenvixW": "QuenvixW.exe", "plain_dialog": "plain resource dialog", "empty_dialog": "empty dialog",
             "credential_prompt": "credential prompt"}
    for key, label in names.items():
        fields = startup.get(key, {})
        if "median_ms" in fields:
            rows.append((f"Start-up, {label} (ms: median [min-max])",
                         f"{float(fields['median_ms']):.1f} [{float(fields['min_ms']):.1f}-{float(fields['max_ms']):.1f}]",
                         "", ""))
        else:
            rows.append((f"Start-up, {label}", "not measured", "", ""))
            complete = False

    # Ratios run by run (each run starts every program once, in rotating order), then their
    # median: slow and fast phases of the machine hit both sides of a ratio alike.
    def times(key):
        text = startup.get(key, {}).get("times_ms", "")
        return [float(value) for value in text.split(",") if value]

    def run_ratio(key, other):
        pairs = list(zip(times(key), times(other)))
        return statistics.median(a / b for a, b in pairs) if pairs else None

    targets = (("plain_dialog", "plain resource dialog", 1.00), ("credential_prompt", "credential prompt", 0.95),
               ("empty_dialog", "empty dialog", None))
    for key, label, target in targets:
        ratio = run_ratio("QuenvixW", key)
        if ratio is None:
            continue
        rows.append((f"Start-up, QuenvixW.exe / {label} (median of run ratios)", f"{ratio:.2f}",
                     f"<= {target:.2f}" if target else "",
                     verdict(ratio <= target, f"{ratio - target:.2f}") if target else ""))
    ratio = run_ratio("credential_prompt", "plain_dialog")
    if ratio is not None:
        rows.append(("Start-up, credential prompt / plain resource dialog (median of run ratios)", f"{ratio:.2f}", "", ""))

    notes = []
    for key, label in (("QuenvixW", "QuenvixW.exe"), ("plain_dialog", "plain resource dialog"),
                       ("empty_dialog", "empty dialog")):
        fields = startup.get(key, {})
        if "peak_ws" in fields:
            mark = ""
            if fields.get("private_from") != "counters":
                mark = "*"
                notes = ["* Wine reports no private usage for another process: committed private regions summed."]
            rows.append((f"Peak working set / private bytes{mark}, {label}",
                         f"{int(fields['peak_ws']) / MIB:.2f} / {int(fields['private']) / MIB:.2f} MiB", "", ""))
    if "peak_ws" in startup.get("QuenvixW", {}) and "peak_ws" in startup.get("plain_dialog", {}):
        difference = (int(startup["QuenvixW"]["peak_ws"]) - int(startup["plain_dialog"]["peak_ws"])) / MIB
        rows.append(("Peak working set, QuenvixW.exe - plain resource dialog", f"{difference:+.2f} MiB", "<= +0.50 MiB",
                     verdict(difference <= 0.5, f"{difference - 0.5:.2f} MiB")))
        difference = (int(startup["QuenvixW"]["private"]) - int(startup["plain_dialog"]["private"])) / MIB
        rows.append(("Private bytes, QuenvixW.exe - plain resource dialog", f"{difference:+.2f} MiB", "", ""))

    tool_memory = read_tool_memory(os.path.join(results, "tool_memory.txt"))
    for name, target in (("long", 64), ("short", None)):
        fields = tool_memory.get(name)
        if not fields:
            rows.append((f"Peak resident memory, Quenvix.exe, {name} line", "not measured", "", ""))
            complete = False
            continue
        label = (f"Peak resident memory, Quenvix.exe, {int(fields['chars']):,}-character line"
                 + (" of one-character arguments" if name == "long" else ""))
        peak = int(fields["peak_rss"]) / MIB
        rows.append((label, f"{peak:.1f} MiB (exit {fields['exit']})", f"< {target} MiB" if target else "",
                     verdict(peak < target) if target else ""))

    rows.append(("QuenvixW.exe size", f"{size:,} bytes ({size / 1024:.0f} KiB)", "", ""))
    rows.append(("QuenvixW.exe imports", ", ".join(imports) or "none read", "", ""))

    for length in sorted(parser):
        nanoseconds = parser[length]
        rows.append((f"Parser, {length:,} characters (median of 5)",
                     f"{nanoseconds / 1e3:.2f} us = {nanoseconds / length:.2f} ns/char", "", ""))
    if 1024 in parser and 32767 in parser:
        ratio = parser[32767] / parser[1024]
        rows.append(("Parser time, 32,767 / 1,024 characters", f"{ratio:.1f} (length ratio 32.0)", "< 40.0",
                     verdict(ratio < 32 * 1.25)))
        rows.append(("Parser time, 32,767 characters", f"{parser[32767] / 1e6:.3f} ms", "< 1 ms",
                     verdict(parser[32767] < 1e6)))
    else:
        complete = False

    headers = ("Measure", "Value", "Target", "")
    widths = [max(len(row[i]) for row in rows + [headers]) for i in range(4)]
    print()
    print(f"QuenvixW benchmarks on {machine(wine_version)}; start-up: {runs} timed runs each, interleaved")
    line = "  ".join("-" * width for width in widths)
    print(line)
    print("  ".join(text.ljust(width) for text, width in zip(headers, widths)).rstrip())
    print(line)
    for row in rows:
        print("  ".join(text.ljust(width) for text, width in zip(row, widths)).rstrip())
    print(line)
    if any("MISSED" in row[-1] for row in rows):
        notes.append("Where the start-up time goes, step by step: docs/performance.md, "Where the start-up time goes".")
    for note in notes:
        print(note)
    return 0 if complete else 1


if __name__ == "__main__":
    sys.exit(main())
