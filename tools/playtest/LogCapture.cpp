/*
 * Takes the log's sink over for as long as it lives and keeps the lines in a vector, which one
 * mutex guards because any thread may log.
 */
#include "playtest/LogCapture.h"

#include <algorithm>
#include <utility>

namespace tapgrove {

// `previousSink` is declared last, so the mutex and the vector already exist when the new sink can
// first be called.
LogCapture::LogCapture()
    : previousSink(Log::SetSink([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(mutex);
          lines.push_back({level, std::string(text)});
      }))
{}

LogCapture::~LogCapture()
{
    // Captures that overlap must end in the reverse order of their making, or a sink whose capture
    // is gone would be put back.
    Log::SetSink(std::move(previousSink));
}

int LogCapture::CountLogged(std::string_view piece) const
{
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [piece](const LogLine& line) {
        return line.text.find(piece) != std::string::npos;
    }));
}

bool LogCapture::TakeError(std::string_view piece)
{
    const std::lock_guard lock(mutex);
    return std::erase_if(lines, [piece](const LogLine& line) {
               return line.level == Log::Level::Error && line.text.find(piece) != std::string::npos;
           }) > 0;
}

std::string LogCapture::LastError() const
{
    const std::lock_guard lock(mutex);
    // Searched from the back, so the latest error is found first.
    const auto found =
        std::find_if(lines.rbegin(), lines.rend(), [](const LogLine& line) { return line.level == Log::Level::Error; });
    return found == lines.rend() ? "" : found->text;
}

std::vector<LogLine> LogCapture::TakeLog()
{
    const std::lock_guard lock(mutex);
    return std::exchange(lines, {});
}

} // namespace tapgrove
