/*
 * Parses JSON strictly and flattens an object's description, so that what is left no longer
 * depends on other files. An `Expander` stands for one file: it first expands the template or
 * scene that the object starts from, with a nested `Expander`, and then merges the object's own
 * members over the result. Children go through the same steps. Each merge also notes its file
 * under `SourceKey`.
 */
#include "engine/content/Documents.h"

#include "engine/content/Content.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace tapgrove::Documents {
namespace {

using Json = nlohmann::ordered_json;

/// Resolves the description of one file's objects.
class Expander {
public:
    // Keeps a reference to `source`, which must outlive it. `outer` leads to the file that uses
    // this one and is null for the outermost.
    Expander(const std::string& source, const Expander* outer) : source(source), outer(outer) {}

    Json Expand(Json object) const
    {
        if (!object.is_object())
            Fail(Json::object(), "expected an object");
        // `Base` must run before `Merge`: it takes the "template" or "include" out of the object,
        // which would otherwise be merged as a plain member.
        Json result = Base(object);
        Merge(result, std::move(object));
        return result;
    }

private:
    /// What the object starts from; the member that says so is taken out of it.
    Json Base(Json& object) const
    {
        for (const auto& [key, folder] : {std::pair("template", "templates"), std::pair("include", "scenes")}) {
            if (!object.contains(key))
                continue;
            if (!object[key].is_string())
                Fail(object, fmt::format("\"{}\" must be a text", key));
            const std::string file = fmt::format("{}/{}.json", folder, object[key].get<std::string>());
            object.erase(key);
            if (!Content::Exists(file))
                Fail(object, fmt::format("there is no file {}", file));
            // Only the files now being expanded are compared, so two siblings may use the same
            // template, but a template may not appear anywhere inside itself.
            for (const Expander* user = this; user; user = user->outer) {
                if (user->source == file)
                    Fail(object, fmt::format("{} contains itself", file));
            }
            return Expander(file, this).Expand(ParseFile(file));
        }
        return Json::object();
    }

    void Merge(Json& object, Json changes) const
    {
        // A template A used in scene Main gives "scenes/Main.json (over templates/A.json)".
        const std::string earlier = object.value(SourceKey, "");
        object[SourceKey] = earlier.empty() ? source : fmt::format("{} (over {})", source, earlier);

        for (auto change = changes.begin(); change != changes.end(); ++change) {
            const std::string& key = change.key();
            if (key == "components") {
                // A merge patch goes member by member: fields that are not mentioned keep their
                // value, and a null removes the member, such as a whole component.
                object[key].merge_patch(*change);
            } else if (key == "children" && change->is_array()) {
                // Added after the inherited children, not in place of them.
                for (Json& child : *change)
                    object[key].push_back(Expand(std::move(child)));
            } else if (key == "overrides" && change->is_object()) {
                // Members are handled in the order written, so an override can reach inherited
                // children and those listed before it, but not those listed after it.
                for (auto entry = change->begin(); entry != change->end(); ++entry)
                    Override(object, entry.key(), std::move(*entry));
            } else if (key == "children" || key == "overrides") {
                Fail(object, fmt::format("\"{}\" is of the wrong kind", key));
            } else {
                // Taken out and added again, because of two ways to give a rectangle the later one holds.
                object.erase(key);
                object[key] = std::move(*change);
            }
        }
    }

    // Walks down by child names: "Body/Hat" changes the child "Hat" of the child "Body". Where
    // siblings share a name, the first is taken.
    void Override(Json& object, const std::string& path, Json changes) const
    {
        Json* descendant = &object;
        for (const std::string_view name : Split(path, '/')) {
            // Where there are no children this adds a null, which is searched like an empty list
            // and so ends in the error below.
            Json& children = (*descendant)["children"];
            const auto found = std::find_if(children.begin(), children.end(), [name](const Json& child) {
                return child.value("name", Json()) == std::string(name);
            });
            if (found == children.end())
                Fail(object, fmt::format("there is no \"{}\" to override", path));
            descendant = &*found;
        }
        if (!changes.is_object())
            Fail(object, fmt::format("the override of \"{}\" must be an object", path));
        // Merged by the same rules as the object itself, so an override may add children or hold
        // further overrides.
        Merge(*descendant, std::move(changes));
    }

    [[noreturn]] void Fail(const Json& object, std::string_view why) const
    {
        // The name is dumped as JSON because it may itself be of the wrong kind.
        throw ContentError(fmt::format("{}, object {}: {}", source, object.value("name", Json("")).dump(), why));
    }

    const std::string& source;
    const Expander* outer;
};

} // namespace

Json ParseText(std::string_view text, std::string_view source)
{
    // The parser would let the later of two equal keys win without a word.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    // One set for each object still open, the innermost last. In {"a": 1, "b": {"a": 2}} the
    // second "a" goes into a set of its own and is accepted.
    const auto refuseRepeatedKeys = [&](int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            keysOfOpenObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keysOfOpenObjects.pop_back();
        else if (event == Json::parse_event_t::key &&
                 !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
            throw ContentError(fmt::format("{}: the key {} is given twice", source, parsed.dump()));
        // False would drop the value from the result.
        return true;
    };
    try {
        // The two flags make syntax errors throw and let the parser skip comments.
        return Json::parse(text, refuseRepeatedKeys, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
}

Json ParseFile(const std::string& file)
{
    const std::ifstream stream(Content::PathOf(file), std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("{}: the file cannot be read", Content::PathOf(file)));
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseText(text.str(), file);
}

Json Expand(Json object, const std::string& source)
{
    return Expander(source, nullptr).Expand(std::move(object));
}

} // namespace tapgrove::Documents
