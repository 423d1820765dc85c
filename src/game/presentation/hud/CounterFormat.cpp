/*
 * Formats a counter's value and repairs the caller's format string when it turns out to be
 * invalid.
 */
#include "game/presentation/hud/CounterFormat.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace tapgrove {

std::string FormatCounter(std::string_view counterName, std::string& format, std::string_view defaultFormat, int value)
{
    if (!IsBlank(format)) {
        if (auto text = TryFormat(format, value))
            return *std::move(text);
        Log::Warning("{} format string '{}' is invalid. Falling back to default.", counterName, format);
        // This overwrites the caller's own string, so the warning isn't repeated at the next
        // update.
        format = defaultFormat;
    }
    return Format(defaultFormat, value);
}

} // namespace tapgrove
