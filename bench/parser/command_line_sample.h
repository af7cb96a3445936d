#pragma once
// Realistic command lines of an exact length for the parser benchmark.
#include <cstddef>
#include <string>

namespace quenvix::bench {

// A command line of exactly `length` characters: known switches with values, pass-through
// switches with and without values, quoted paths with spaces and plain tokens, ending in a
// program.
std::u16string CommandLineSample(std::size_t length);

}  // namespace quenvix::bench
