/*
 * Turns the text of the rules file into a LocalAdRules: Describe names the fields of one kind and
 * their lower limits, and Parse reads the shared values before those of a single kind.
 */
#include "services/local/ads/LocalAdRules.h"

#include "engine/content/Documents.h"
#include "engine/content/Fields.h"

#include <nlohmann/json.hpp>

namespace tapgrove {

void LocalAdRules::Kind::Describe(Fields<Kind>& fields)
{
    fields.Add("latency", &Kind::latency).Min(0);
    fields.Add("fillRate", &Kind::fillRate);
    fields.Add("revenue", &Kind::revenue);
    fields.Add("failure", &Kind::failure);
    fields.Add("source", &Kind::source);
    fields.Add("holdSeconds", &Kind::holdSeconds);
    fields.Add("rewardSeconds", &Kind::rewardSeconds);
    // UpdateView adds this to the current time, so the limit keeps a view from asking for an ad in
    // each frame.
    fields.Add("refreshSeconds", &Kind::refreshSeconds).Min(1);
}

LocalAdRules LocalAdRules::Parse(std::string_view text, const std::string& file)
{
    const nlohmann::ordered_json document = Documents::ParseText(text, file);
    const FieldReader::Origin origin{file};
    const FieldReader reader(document, origin);

    LocalAdRules rules;
    // "All" goes first wherever it stands in the file: {"Banner": {"latency": 2}, "All":
    // {"latency": 1}} leaves 2 for banners and 1 for the rest.
    if (reader.Has("All")) {
        for (Kind& kind : rules.kinds)
            ReadField(reader.Member("All"), kind);
    }
    // "All" has been read by now, and is named at the end just so that it does not count as
    // unknown.
    reader.ForEachMember([&](const std::string& name, const FieldReader& member) {
        if (const std::optional<AdKind> kind = ParseEnum<AdKind>(name))
            ReadField(member, rules.kinds.at(static_cast<std::size_t>(*kind)));
        else if (name == "starts")
            ReadField(member, rules.starts);
        else if (name == "countryCode")
            ReadField(member, rules.countryCode);
        else if (name != "All")
            member.Fail("unknown field");
    });
    return rules;
}

} // namespace tapgrove
