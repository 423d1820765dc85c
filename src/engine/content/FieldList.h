#pragma once

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

class FieldReader;
class Remap;
class SceneObject;

/// One authored field of a class.
struct Field {
    /// An authored number below `value` is an error.
    Field& Min(double value) { return Range(value, max); }

    Field& Range(double lowest, double highest)
    {
        min = lowest;
        max = highest;
        return *this;
    }

    std::string_view name;
    /// From the address of an instance to that of the field.
    std::function<void*(void*)> locate;
    void (*read)(const FieldReader& reader, void* field);
    void (*assign)(void* field, const void* source);
    void (*repoint)(void* field, const Remap& remap);
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

/// A method that authored data, such as a button's click, may call by name.
struct CallableMethod {
    std::string_view name;
    std::function<void(void* instance, const std::string& text, SceneObject* object)> call;
};

/// The authored fields of a class, with the class itself erased. The one list serves loading, copying and checking.
struct FieldList {
    /// Reads a JSON object into an instance. A member that is neither a field nor named `ignored` is an error.
    void Read(const FieldReader& reader, void* instance, std::string_view ignored = {}) const;
    void Assign(void* instance, const void* source) const;
    void Repoint(void* instance, const Remap& remap) const;

    /// Adds the fields and methods of a part of the class, which `locate` finds.
    void Append(const FieldList& part, const std::function<void*(void*)>& locate);

    std::vector<Field> fields;
    std::vector<CallableMethod> methods;
};

namespace detail {

// Defined in Fields.h, which only the source file with a `Describe` needs.
template <class Value>
Field MakeField(std::string_view name, std::function<void*(void*)> locate);

} // namespace detail

template <class T>
const FieldList& FieldsOf();

/// What a class's `static void Describe(Fields<T>& fields)` fills in; see `Fields.h`.
template <class T>
class Fields : public FieldList {
public:
    template <class Value, class Owner>
    Field& Add(std::string_view name, Value Owner::*member)
    {
        return fields.emplace_back(detail::MakeField<Value>(name, Locator(member)));
    }

    /// Takes over the fields of a base class.
    template <class Base>
    void Include()
    {
        Append(FieldsOf<Base>(), [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); });
    }

    /// Takes over the fields of a member, as if they were the class's own.
    template <class Part, class Owner>
    void Include(Part Owner::*member)
    {
        Append(FieldsOf<Part>(), Locator(member));
    }

    /// Lets authored data call a method that takes nothing, a text or a `SceneObject*`.
    template <class Pointer>
    void Method(std::string_view name, Pointer method)
    {
        methods.push_back({name, [method](void* instance, const std::string& text, SceneObject* object) {
                               T* self = static_cast<T*>(instance);
                               if constexpr (std::is_invocable_v<Pointer, T*>)
                                   (self->*method)();
                               else if constexpr (std::is_invocable_v<Pointer, T*, SceneObject*>)
                                   (self->*method)(object);
                               else
                                   (self->*method)(text);
                           }});
    }

private:
    template <class Value, class Owner>
    static std::function<void*(void*)> Locator(Value Owner::*member)
    {
        return [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
    }
};

namespace detail {

/// `Declarer` is `T` itself, or the base class whose `Describe` it inherits.
template <class T, class Declarer>
FieldList ListFields(void (*describe)(Fields<Declarer>&))
{
    Fields<T> fields;
    if constexpr (std::is_same_v<T, Declarer>)
        describe(fields);
    else
        fields.template Include<Declarer>();
    return std::move(static_cast<FieldList&>(fields));
}

} // namespace detail

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const FieldList& FieldsOf()
{
    static const FieldList list = [] {
        if constexpr (Described<T>)
            return detail::ListFields<T>(&T::Describe);
        else
            return FieldList();
    }();
    return list;
}

} // namespace tapgrove
