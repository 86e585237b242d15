#include "Fuzzing.h"

#include "platform/core/Console.h"

// Readers log each bad input they meet, which would bury the fuzzer's own lines and slow it down many times.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::Redirect([](Console::Severity, std::string_view) {});
    return 0;
}
