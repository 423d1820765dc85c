/*
 * Defines options on a parser that the caller owns; the values land in the caller's variables,
 * which must outlive the parse.
 */
#pragma once

#include "engine/core/Math.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

/// The options that the game and its tools share.
namespace tapgrove::CommandLine {

inline void AddContent(CLI::App& program, std::string& folder)
{
    program.add_option("--content", folder, "The content folder, in place of the shipped one")->type_name("DIR");
}

inline void AddSize(CLI::App& program, std::optional<Vec2>& size)
{
    constexpr int Largest = 8192;
    const auto parse = [&size](const std::string& text) {
        int width = 0;
        int height = 0;
        char rest = 0;
        // The last conversion only catches leftovers: "1280x720" fills two values and passes,
        // "1280x720p" fills three and is refused. Five digits at most keep each number within an
        // int.
        const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
        if (!isPair || std::min(width, height) < 1 || std::max(width, height) > Largest)
            throw CLI::ValidationError("--size", "expected a size such as 1280x720, each side from 1 to 8192");
        size = Vec2(width, height);
    };
    program.add_option_function<std::string>("--size", parse, "The screen's size, such as 1280x720")->type_name("WxH");
}

} // namespace tapgrove::CommandLine
