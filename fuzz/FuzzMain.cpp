// One fuzzer per target of the table: DUSTMERE_FUZZ_TARGET names it.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets/FuzzTargets.h"

namespace {

const FuzzTarget* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = FindFuzzTarget(DUSTMERE_FUZZ_TARGET);
    if (!target) FuzzSupport::Broken("no such target");
    target->prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(data, size);
    return 0;
}
