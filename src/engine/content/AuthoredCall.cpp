/*
 * Resolves a text such as "Menu.Open" to a component type and a method while content is read, so a
 * wrong name fails then and not at the call. `Invoke` later searches the scene for a component of
 * that type. The callee points into the type's method list, which must stay in place.
 */
#include "engine/content/AuthoredCall.h"

#include "engine/content/Types.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace tapgrove {

static void ReadField(const FieldReader& reader, AuthoredCall::Callee& callee)
{
    const std::vector<std::string_view> names = Split(reader.Text(), '.');
    callee.type = names.size() == 2 ? Types::FindComponent(names[0]) : nullptr;
    if (!callee.type)
        reader.Fail("expected a known component and one of its methods, such as \"Menu.Open\"");
    for (const CallableMethod& method : callee.type->fields.methods) {
        if (method.name == names[1])
            callee.method = &method;
    }
    if (!callee.method)
        reader.Fail(fmt::format("{} offers no method \"{}\"", names[0], names[1]));
}

void AuthoredCall::Describe(Fields<AuthoredCall>& fields)
{
    fields.Add("call", &AuthoredCall::call);
    fields.Add("target", &AuthoredCall::target);
    fields.Add("text", &AuthoredCall::text);
    fields.Add("object", &AuthoredCall::object);
}

void AuthoredCall::Invoke() const
{
    for (Component* component : Scene::FindAll<Component>(Search::All)) {
        // The type must match exactly; a subclass does not count. `dynamic_cast<void*>` gives the
        // address of the complete object, which the method's cast back from `void*` relies on.
        if (&component->Type() == call.type && (!target || target.Get() == &component->Owner()))
            return Log::Guarded([&] { call.method->call(dynamic_cast<void*>(component), text, object); });
    }
}

} // namespace tapgrove
