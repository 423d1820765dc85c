#pragma once

#include "engine/content/Fields.h"

/// The classes that authored data may name, by their bare names. Each layer adds its own when the app starts.
namespace tapgrove::Types {

void AddComponent(const ComponentType& type);
const ComponentType* FindComponent(std::string_view name);

template <class... Components>
void AddComponents()
{
    (AddComponent(ComponentType::Of<Components>()), ...);
}

/// Subclasses that a `Polymorphic<Base>` may hold.
template <class Base, class... Kind>
void AddKinds()
{
    (AppLocal<detail::Kinds<Base>>().readers.emplace(TypeName(typeid(Kind)),
                                                     [](const FieldReader& reader) -> Polymorphic<Base> {
                                                         Kind kind;
                                                         ReadRecord(reader, kind, "type");
                                                         return kind;
                                                     }),
     ...);
}

} // namespace tapgrove::Types
