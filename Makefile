# The two commands of the README, each doing all setup on a fresh Debian machine.
#   make test            build both builds and run every test
#   make run ARGS='...'  build QuenvixW.exe and Quenvix.exe and start the dialog under Wine
#   make dist            build the release zip
.PHONY: test run bench fuzz fuzz-build deps native windows dist check-reproducible format format-check tidy clean

ARGS ?=

deps:
	@scripts/ensure-deps

native: deps
	cmake --preset native
	cmake --build --preset native

windows: deps
	cmake --preset windows
	cmake --build --preset windows

# libFuzzer targets, built with clang; `make test` gives each a short bounded pass.
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

# Formats every C++ source with .clang-format; format-check only lists what would change.
format: deps
	scripts/format-sources

format-check: deps
	scripts/format-sources --check

# clang-tidy (.clang-tidy) over the portable sources, as the native build compiles them.
tidy: deps
	cmake --preset native
	scripts/tidy-sources

# `make test` checks the formatting as well; FORMAT_CHECK=0 leaves that out, for a tree
# that has not been formatted yet.
FORMAT_CHECK ?= 1

# Runs every check and suite even when an earlier one failed, then fails if any did; the
# last line sums up each of them.
test: native windows fuzz-build
	@FORMAT_CHECK=$(FORMAT_CHECK) scripts/run-tests

# Benchmarks: start-up, footprint and parser scaling, printed as one table.
bench: deps
	scripts/run-benchmarks

# Every fuzz target for FUZZ_SECONDS each, all at once, through their CTest entries.
FUZZ_SECONDS ?= 60
fuzz: fuzz-build
	QUENVIX_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz --verbose

# The release: build/dist/QuenvixW-<version>-win-x64.zip; prints its path and SHA-256.
dist: deps
	cmake --preset windows
	cmake --build --preset windows --target dist

# Builds the release twice from fresh copies of HEAD in two folders and compares them
# byte for byte.
check-reproducible: deps
	scripts/check-reproducible

run: deps
	cmake --preset windows
	cmake --build --preset windows --target QuenvixW Quenvix
	scripts/run-under-wine $(ARGS)

clean:
	rm -rf build
