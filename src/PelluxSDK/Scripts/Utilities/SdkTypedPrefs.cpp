/*
 * Stores booleans as integers, and vectors, colours and quaternions as JSON objects with one
 * member a component. A string of letters such as "xyz" pairs member names with component indices,
 * so a getter and its setter must use the same letters in the same order.
 */
#include "PelluxSDK/Scripts/Utilities/SdkTypedPrefs.h"

#include <nlohmann/json.hpp>

namespace tapgrove::Pellux::SdkTypedPrefs {

namespace {

/// Each letter of `names` is the member that holds one component.
template <class Vector>
Vector GetComponents(std::string_view key, std::string_view names, Vector value)
{
    // A value that is absent or unreadable gives an empty map, and every component then keeps its
    // default.
    const auto members = GetObject<std::map<std::string, float>>(key);
    for (int i = 0; i < Vector::length(); ++i) {
        // Components are filled in singly: {"x": 2} read with the default (0, 5) gives (2, 5).
        if (const auto found = members.find(std::string(1, names[i])); found != members.end())
            value[i] = found->second;
    }
    return value;
}

template <class Vector>
void SetComponents(std::string_view key, std::string_view names, Vector value)
{
    // The ordered kind keeps members as they were inserted, so the text follows `names`.
    nlohmann::ordered_json members;
    for (int i = 0; i < Vector::length(); ++i)
        members[std::string(1, names[i])] = value[i];
    Set(key, members);
}

} // namespace

bool GetBool(std::string_view key, bool defaultValue)
{
    // The default passes through as 1 or 0. Any stored number other than 1 reads as false.
    return Prefs::GetInt(key, defaultValue) == 1;
}

void SetBool(std::string_view key, bool value)
{
    Prefs::SetInt(key, value);
}

Vec2 GetVector2(std::string_view key, Vec2 defaultValue)
{
    return GetComponents(key, "xy", defaultValue);
}

Vec3 GetVector3(std::string_view key, Vec3 defaultValue)
{
    return GetComponents(key, "xyz", defaultValue);
}

Vec4 GetVector4(std::string_view key, Vec4 defaultValue)
{
    return GetComponents(key, "xyzw", defaultValue);
}

Color GetColor(std::string_view key, Color defaultValue)
{
    // The helper needs `length()` and an index, so a colour travels as a `Vec4` in the order r, g,
    // b, a.
    const Vec4 value = GetComponents(key, "rgba", Vec4(defaultValue.r, defaultValue.g, defaultValue.b, defaultValue.a));
    return {value.x, value.y, value.z, value.w};
}

Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue)
{
    // `Quaternion` is the same type as `Vec4`, so both share one stored form.
    return GetVector4(key, defaultValue);
}

void SetVector2(std::string_view key, Vec2 value)
{
    SetComponents(key, "xy", value);
}

void SetVector3(std::string_view key, Vec3 value)
{
    SetComponents(key, "xyz", value);
}

void SetVector4(std::string_view key, Vec4 value)
{
    SetComponents(key, "xyzw", value);
}

void SetColor(std::string_view key, Color value)
{
    SetComponents(key, "rgba", Vec4(value.r, value.g, value.b, value.a));
}

void SetQuaternion(std::string_view key, Quaternion value)
{
    SetVector4(key, value);
}

} // namespace tapgrove::Pellux::SdkTypedPrefs
