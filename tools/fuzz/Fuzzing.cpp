/*
 * Hands libFuzzer's bytes to the `Fuzz` of the fuzzer it is linked with, and turns a broken
 * expectation into an abort.
 */
#include "fuzz/Fuzzing.h"

#include "playtest/LogCapture.h"

#include <cstdint>
#include <cstdlib>

namespace tapgrove {

void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    fmt::print(stderr, "Fault: {}\n", what);
    std::abort();
}

void RequireNoException(LogCapture& log)
{
    for (const LogLine& line : log.TakeLog())
        Require(!line.text.starts_with("Exception: "), line.text);
}

} // namespace tapgrove

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // A view of the bytes in place, with no terminating null.
    tapgrove::Fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
