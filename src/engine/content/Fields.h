#pragma once

// Include this in the source file that defines a `Describe`:
//
//     void Banner::Describe(Fields<Banner>& fields)
//     {
//         fields.Include<Panel>();
//         fields.Add("holdSeconds", &Banner::holdSeconds).Min(0);
//         fields.Method("Close", &Banner::Close);
//     }
//
// A field may be a bool, a number, a text, a `Vec2`, `Color`, `Curve` or `LayerMask`, a scoped enumeration (authored by
// name), a record with a `Describe` (and perhaps a `void Validate()`) of its own, a `Ref`, `Template`, `Asset` or
// `Polymorphic`, or a vector or optional of any of these. Any other type joins in by declaring
// `void ReadField(const FieldReader&, T&)` beside itself.

#include "engine/content/Content.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

#include <map>
#include <optional>
#include <span>

namespace tapgrove {

void ReadField(const FieldReader& reader, bool& value);
void ReadField(const FieldReader& reader, int& value);
void ReadField(const FieldReader& reader, std::int64_t& value);
void ReadField(const FieldReader& reader, float& value);
void ReadField(const FieldReader& reader, double& value);
void ReadField(const FieldReader& reader, std::string& value);
/// [x, y], or one number for both.
void ReadField(const FieldReader& reader, Vec2& value);
void ReadField(const FieldReader& reader, Color& value);
void ReadField(const FieldReader& reader, Curve& value);
void ReadField(const FieldReader& reader, LayerMask& value);

/// The place of the reader's text among `names`.
std::size_t ReadChoice(const FieldReader& reader, std::span<const std::string_view> names);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadField(const FieldReader& reader, Enum& value)
{
    value = static_cast<Enum>(ReadChoice(reader, EnumNames<Enum>));
}

/// What the data leaves out keeps the value it has.
template <class Record>
void ReadRecord(const FieldReader& reader, Record& value, std::string_view ignored = {})
{
    FieldsOf<Record>().Read(reader, &value, ignored);
    if constexpr (requires { value.Validate(); })
        value.Validate();
}

template <Described Record>
void ReadField(const FieldReader& reader, Record& value)
{
    ReadRecord(reader, value);
}

template <class T>
void ReadField(const FieldReader& reader, std::vector<T>& list)
{
    list.clear();
    for (std::size_t i = 0; i < reader.Count(); ++i)
        ReadField(reader.Element(i), list.emplace_back());
}

template <class T>
void ReadField(const FieldReader& reader, std::optional<T>& value)
{
    value.reset();
    if (!reader.IsNull())
        ReadField(reader, value.emplace());
}

namespace detail {

/// The object itself, or its component of type `T`.
template <class T>
T* PartOf(const SceneObject& object)
{
    if constexpr (std::is_same_v<T, SceneObject>)
        return const_cast<SceneObject*>(&object);
    else
        return object.Get<T>();
}

template <class T>
std::shared_ptr<const void> ReadShared(const FieldReader& reader)
{
    auto value = std::make_shared<T>();
    ReadField(reader, *value);
    return value;
}

/// The subclasses of `Base` that data may name.
template <class Base>
struct Kinds {
    std::map<std::string, Polymorphic<Base> (*)(const FieldReader&)> readers;
};

/// Runs `load`, and adds the reader's place to the error it throws.
void LoadFor(const FieldReader& reader, const std::function<void()>& load);

} // namespace detail

namespace Content {

/// `data/<name>.json`, loaded at first use.
template <class T>
Asset<T> Load(std::string_view name)
{
    return std::static_pointer_cast<const T>(LoadData(name, typeid(T), detail::ReadShared<T>));
}

} // namespace Content

template <class T>
void ReadField(const FieldReader& reader, Ref<T>& reference)
{
    constexpr auto HasPart = [](const SceneObject& object) { return detail::PartOf<T>(object) != nullptr; };
    reference = reader.IsNull() ? nullptr : detail::PartOf<T>(reader.Reference(HasPart, TypeName(typeid(T))));
}

template <class T>
void ReadField(const FieldReader& reader, Template<T>& reference)
{
    reference = {};
    if (reader.IsNull())
        return;
    const std::string& name = reader.Text();
    detail::LoadFor(reader, [&] { reference = detail::PartOf<T>(Content::LoadTemplate(name)); });
    if (!reference)
        reader.Fail("the template's root has no " + TypeName(typeid(T)));
}

template <class T>
void ReadField(const FieldReader& reader, Asset<T>& asset)
{
    if (reader.IsText())
        detail::LoadFor(reader, [&] { asset = Content::Load<T>(reader.Text()); });
    else
        asset = reader.IsNull() ? nullptr : std::static_pointer_cast<const T>(detail::ReadShared<T>(reader));
}

template <class Base>
void ReadField(const FieldReader& reader, Polymorphic<Base>& value)
{
    value = {};
    if (reader.IsNull())
        return;
    const auto& readers = AppLocal<detail::Kinds<Base>>().readers;
    const auto found = readers.find(reader.Member("type").Text());
    if (found == readers.end())
        reader.Member("type").Fail("unknown type \"" + reader.Member("type").Text() + "\"");
    value = found->second(reader);
}

/// From the objects and components of a tree to those of its copy.
class Remap {
public:
    void Add(const Object& source, Object& copy) { pairs.emplace_back(&source, &copy); }
    /// Null for what lies outside the tree.
    Object* CopyOf(const Object* source) const;

private:
    std::vector<std::pair<const Object*, Object*>> pairs;
};

/// Makes the references in a copied field point into the copy, where they pointed into the source.
template <class T>
void RepointField(T& value, const Remap& remap)
{
    if constexpr (Described<T>)
        FieldsOf<T>().Repoint(&value, remap);
}

template <class T>
void RepointField(Ref<T>& reference, const Remap& remap)
{
    if (Object* copy = remap.CopyOf(reference.Get()))
        reference = static_cast<T*>(copy);
}

template <class T>
void RepointField(std::vector<T>& list, const Remap& remap)
{
    for (T& element : list)
        RepointField(element, remap);
}

template <class T>
void RepointField(std::optional<T>& value, const Remap& remap)
{
    if (value)
        RepointField(*value, remap);
}

template <class Value>
Field detail::MakeField(std::string_view name, std::function<void*(void*)> locate)
{
    return {name, std::move(locate),
            [](const FieldReader& reader, void* field) { ReadField(reader, *static_cast<Value*>(field)); },
            [](void* field, const void* source) { *static_cast<Value*>(field) = *static_cast<const Value*>(source); },
            [](void* field, const Remap& remap) { RepointField(*static_cast<Value*>(field), remap); }};
}

} // namespace tapgrove
