#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace tapgrove {

struct LogLine {
    Log::Level level;
    std::string text;
};

/// Keeps what any thread logs while it lives, in place of printing it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many of the kept lines hold `piece`.
    int CountLogged(std::string_view piece) const;
    bool Logged(std::string_view piece) const { return CountLogged(piece) > 0; }
    /// Removes the errors that hold `piece`, and says whether there were any.
    bool TakeError(std::string_view piece);
    /// Empty when no error is kept.
    std::string LastError() const;
    /// Removes and gives all the lines.
    std::vector<LogLine> TakeLog();

private:
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
    Log::Sink previousSink;
};

} // namespace tapgrove
