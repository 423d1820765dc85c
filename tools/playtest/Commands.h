#pragma once

#include <string>
#include <string_view>

namespace tapgrove {

class Driver;

/// The playtest tool's language: a line of text in, a line of JSON out.
namespace Commands {

inline constexpr std::string_view Help =
    R"(Reads one command a line from standard input and answers each with a line of JSON:
  wait SECONDS                 let that much real time pass
  tap X Y | press X Y | move X Y | release
                               the pointer, in pixels from the top left
  key NAME | type TEXT         a key press, such as Escape; text input
  background | foreground | offline | online | lowmemory
                               the device
  look                         list what is on screen
  shot FILE                    write the screen as PNG)";

/// Carries out a command. One that is bad or fails gives `"ok": false`.
std::string Answer(Driver& driver, std::string_view line);

} // namespace Commands
} // namespace tapgrove
