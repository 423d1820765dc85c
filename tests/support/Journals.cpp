/*
 * Turns journals that hold one JSON object a line into short strings that tests can compare.
 */
#include "support/Journals.h"

#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace tapgrove {
namespace {

std::vector<std::string> Lines(const std::string& journal)
{
    std::vector<std::string> lines;
    for (const std::string_view text : Split(journal, '\n')) {
        // The newline at the end of a journal leaves an empty piece, on which the parser would
        // throw.
        if (text.empty())
            continue;
        // The ordered type keeps keys as they were written, where plain `json` would sort them, so
        // the dumped parameters show the journal's own order.
        const auto line = nlohmann::ordered_json::parse(text);
        if (line.contains("event"))
            lines.push_back(line.at("event").get<std::string>() + " " + line.at("params").dump());
        else
            lines.push_back(line.at("property").get<std::string>() + "=" + line.at("value").get<std::string>());
    }
    return lines;
}

} // namespace

std::vector<std::string> AnalyticsLines(const TemporaryFolder& dataFolder, std::string_view prefix)
{
    std::vector<std::string> lines = Lines(dataFolder.Read("analytics.jsonl"));
    // An empty prefix drops nothing, as every string starts with it.
    std::erase_if(lines, [prefix](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
}

std::vector<std::string> AttributionLines(const TemporaryFolder& dataFolder)
{
    return Lines(dataFolder.Read("attribution.jsonl"));
}

} // namespace tapgrove
