// libFuzzer's entry: module_fuzzer -max_len=... CORPUS_DIR tests/fuzz/refused levels
#include "tests/fuzz/module_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::playModule(data, size);
  return 0;
}
