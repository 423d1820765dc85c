/*
 * Reads one JSON value with its kind checked, and knows where the value stands. `Element`,
 * `Member` and `ForEachMember` give readers for nested values that share the origin and extend the
 * field path, so `Fail` can name the exact place. `Reference` uses the origin's object and roots
 * to turn a path into an object. Mismatches end in `Fail`, which throws and does not return.
 */
#include "engine/content/FieldReader.h"

#include "engine/scene/SceneObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tapgrove {
namespace {

// Compares whole names from the end: "Menu/Button" fits a "Button" whose parent is "Menu",
// whatever lies above. A longer path than the object has ancestors does not fit.
bool PathEndsWith(const SceneObject& object, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return object.Name() == path;
    return object.Name() == path.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), path.substr(0, slash));
}

} // namespace

bool FieldReader::IsNull() const
{
    return value->is_null();
}

bool FieldReader::IsText() const
{
    return value->is_string();
}

bool FieldReader::IsNumber() const
{
    return value->is_number();
}

bool FieldReader::IsList() const
{
    return value->is_array();
}

bool FieldReader::IsRecord() const
{
    return value->is_object();
}

bool FieldReader::Bool() const
{
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

double FieldReader::Number() const
{
    Expect(IsNumber(), "a number");
    return value->get<double>();
}

std::int64_t FieldReader::Integer(std::int64_t min, std::int64_t max) const
{
    // Goes by how the number is written: 2 is accepted, 2.0 is not.
    Expect(value->is_number_integer(), "a whole number");
    const auto integer = value->get<std::int64_t>();
    // An unsigned value too large for 64 signed bits turns negative in the conversion:
    // 18446744073709551615 becomes -1. The last test refuses it even where the range includes -1.
    if (integer < min || integer > max || (value->is_number_unsigned() && integer < 0))
        Fail(fmt::format("must lie between {} and {}", min, max));
    return integer;
}

const std::string& FieldReader::Text() const
{
    Expect(IsText(), "a text");
    // Refers into the document, so it is valid only as long as that is.
    return value->get_ref<const std::string&>();
}

std::size_t FieldReader::Count() const
{
    Expect(IsList(), "a list");
    return value->size();
}

FieldReader FieldReader::Element(std::size_t index) const
{
    // `Count` also refuses a value that is not a list. Index 2 in a list of two gives "expected at
    // least 3 entries".
    if (index >= Count())
        Fail(fmt::format("expected at least {} entries", index + 1));
    return {(*value)[index], *origin, fmt::format("{}[{}]", field, index)};
}

bool FieldReader::Has(std::string_view name) const
{
    Expect(IsRecord(), "an object");
    return value->contains(std::string(name));
}

FieldReader FieldReader::Member(std::string_view name) const
{
    if (!Has(name))
        Fail(fmt::format("\"{}\" is missing", name));
    // Builds paths such as "layers" at the top and "target.name" below it.
    return {value->at(std::string(name)), *origin, fmt::format("{}{}{}", field, field.empty() ? "" : ".", name)};
}

void FieldReader::ForEachMember(const std::function<void(const std::string&, const FieldReader&)>& visit) const
{
    Expect(IsRecord(), "an object");
    const std::string prefix = field.empty() ? "" : field + '.';
    for (auto member = value->begin(); member != value->end(); ++member)
        visit(member.key(), FieldReader(member.value(), *origin, prefix + member.key()));
}

// "." means the object itself. Other paths are searched for in widening circles, and the object
// must also be one that `accepts` takes, so a namesake of another kind does not get in the way.
SceneObject& FieldReader::Reference(bool (*accepts)(const SceneObject&), std::string_view kind) const
{
    const std::string& path = Text();
    if (!origin->object)
        Fail("only an object's field can refer to another object");
    if (path == ".") {
        if (!accepts(*origin->object))
            Fail(fmt::format("the object has no {}", kind));
        return *origin->object;
    }

    SceneObject* match = nullptr;
    const auto consider = [&](SceneObject& object) {
        if (!PathEndsWith(object, path) || !accepts(object))
            return;
        // Two matches in the same circle are an error, not a matter of which comes first.
        if (match)
            Fail(fmt::format("\"{}\" could mean {} or {}", path, match->Path(), object.Path()));
        match = &object;
    };
    // Starts with the object's own tree, then its parent's, and so on. The nearest circle with a
    // match decides, so a "Button" below the object wins over one elsewhere in the scene.
    for (SceneObject* scope = origin->object; scope; scope = scope->Parent()) {
        scope->ForEachInTree(consider);
        if (match)
            return *match;
    }
    // Reached only when the object's whole tree has no match. The roots form one circle, so
    // matches under two of them are ambiguous.
    for (SceneObject* root : *origin->roots)
        root->ForEachInTree(consider);
    if (!match)
        Fail(fmt::format("no {} is named \"{}\"", kind, path));
    return *match;
}

void FieldReader::Fail(std::string_view why) const
{
    std::string place = origin->file;
    // Files such as `project.json` have no object; their errors read like "project.json, field
    // layers: too many layers".
    if (origin->object)
        place += ", object " + origin->object->Path();
    if (!field.empty())
        place += ", field " + field;
    throw ContentError(fmt::format("{}: {}", place, why));
}

void FieldReader::Expect(bool holds, std::string_view what) const
{
    if (!holds)
        Fail(fmt::format("expected {}", what));
}

} // namespace tapgrove
