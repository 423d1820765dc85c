/*
 * Applies a class's field list to instances known only by address. For each field, `locate` turns
 * the instance's address into the field's, and the stored function for its type does the reading,
 * copying or repointing. `Append` builds the list of a whole from that of a part, so the other
 * methods need not know about nesting.
 */
#include "engine/content/FieldList.h"

#include "engine/content/FieldReader.h"

#include <fmt/core.h>

#include <algorithm>

namespace tapgrove {

void FieldList::Read(const FieldReader& reader, void* instance, std::string_view ignored) const
{
    reader.ForEachMember([&](const std::string& name, const FieldReader& member) {
        if (name == ignored)
            return;
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
        if (field == fields.end())
            member.Fail("unknown field");
        // The limits are infinite unless set. They apply to a value that is itself a number, not
        // to numbers inside a list.
        if (member.IsNumber() && member.Number() < field->min)
            member.Fail(fmt::format("must be at least {:g}", field->min));
        if (member.IsNumber() && member.Number() > field->max)
            member.Fail(fmt::format("must be at most {:g}", field->max));
        field->read(member, field->locate(instance));
    });
}

void FieldList::Assign(void* instance, const void* source) const
{
    for (const Field& field : fields)
        field.assign(field.locate(instance), field.locate(const_cast<void*>(source)));
}

void FieldList::Repoint(void* instance, const Remap& remap) const
{
    for (const Field& field : fields)
        field.repoint(field.locate(instance), remap);
}

void FieldList::Append(const FieldList& part, const std::function<void*(void*)>& locate)
{
    for (const Field& field : part.fields) {
        // Chains the two steps: for a part 16 bytes into the class and a field 8 bytes into the
        // part, the result is 24. `locate` is copied, since the list outlives this call.
        fields.emplace_back(field).locate = [locate, inner = field.locate](void* instance) {
            return inner(locate(instance));
        };
    }
    for (const CallableMethod& method : part.methods) {
        methods.emplace_back(method).call = [locate, inner = method.call](void* instance, const std::string& text,
                                                                          SceneObject* object) {
            inner(locate(instance), text, object);
        };
    }
}

} // namespace tapgrove
