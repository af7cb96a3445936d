#!/usr/bin/env python3
"""Peak resident memory of Quenvix.exe under Wine on a long and on a short command line.

usage: tool_memory.py QUENVIX_EXE OUTPUT_FILE   (in a Wine session's environment)
The long line is one-character arguments up to about 32,600 characters, which Quenvix
splits in full before it refuses the line as too long for the logon call. `wine` runs the
program in the process it starts, so that process's own peak resident set (wait4's
ru_maxrss) is the program's. Writes lines "tool_memory <name> chars=<n> peak_rss=<bytes>
exit=<code>".
"""
import os
import subprocess
import sys

LONG_LINE = 32_600


def peak_of(quenvix, arguments):
    with open(os.devnull, "rb") as nothing_in, open(os.devnull, "wb") as nothing_out:
        process = subprocess.Popen(["wine", quenvix] + arguments, stdin=nothing_in, stdout=nothing_out,
                                   stderr=nothing_out)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss * 1024, process.returncode


def main():
    quenvix, output = sys.argv[1], sys.argv[2]
    # Quenvix.exe's own path, quoted, comes first on the line Wine makes.
    start = ["/user", "bob", "notepad"]
    fixed = len(quenvix) + 2 + sum(len(word) + 1 for word in start)
    long_arguments = start + ["a"] * ((LONG_LINE - fixed) // 2)
    lines = []
    for name, arguments in (("long", long_arguments), ("short", start)):
        chars = fixed + 2 * (len(arguments) - len(start))
        peak, code = peak_of(quenvix, arguments)
        lines.append(f"tool_memory {name} chars={chars} peak_rss={peak} exit={code}\n")
    with open(output, "w", encoding="ascii") as results:
        results.writelines(lines)
    return 0


if __name__ == "__main__":
    sys.exit(main())
