// The level-module parser's fuzz target: any bytes go through parseModule; what
// it accepts is loaded, placed under a stand-in shell, clicked and timed, then
// taken off the stage. libFuzzer calls it through LLVMFuzzerTestOneInput
// (module_fuzzer, built where the compiler has -fsanitize=fuzzer); the plain
// main of module_fuzz calls it on files everywhere else, and in ctest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct Verdict {
  bool accepted = false;
  std::string why;  // the refusal, as the parser gives it
};

// Aborts when the loader and the parser disagree about the bytes.
Verdict playModule(const uint8_t* data, std::size_t size);

}  // namespace fuzz
