#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/platform/Prefs.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <vector>

/// Structured values in the preference store, each as a JSON text. One that is absent or cannot be read gives the
/// default. The templates take any type with `to_json` and `from_json`; their caller includes `nlohmann/json.hpp`.
namespace tapgrove::Pellux::SdkTypedPrefs {

using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
/// x, y, z and w.
using Quaternion = glm::vec4;

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

Vec2 GetVector2(std::string_view key, Vec2 defaultValue = Vec2(0));
Vec3 GetVector3(std::string_view key, Vec3 defaultValue = Vec3(0));
Vec4 GetVector4(std::string_view key, Vec4 defaultValue = Vec4(0));
Color GetColor(std::string_view key, Color defaultValue = {0, 0, 0, 0});
Quaternion GetQuaternion(std::string_view key, Quaternion defaultValue = {0, 0, 0, 1});

void SetVector2(std::string_view key, Vec2 value);
void SetVector3(std::string_view key, Vec3 value);
void SetVector4(std::string_view key, Vec4 value);
void SetColor(std::string_view key, Color value);
void SetQuaternion(std::string_view key, Quaternion value);

template <class T, class Json = nlohmann::ordered_json>
T Get(std::string_view key, const T& defaultValue)
{
    try {
        return Json::parse(Prefs::GetString(key)).template get<T>();
    } catch (const typename Json::exception&) {
        return defaultValue;
    }
}

template <class T, class Json = nlohmann::ordered_json>
void Set(std::string_view key, const T& value)
{
    Prefs::SetString(key, Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

template <class T>
T GetObject(std::string_view key, const T& defaultValue = {})
{
    return Get(key, defaultValue);
}

template <class T>
void SetObject(std::string_view key, const T& value)
{
    Set(key, value);
}

/// A list is stored as an object with this one member.
template <class T>
struct ListWrapper {
    std::vector<T> list;
};

template <class Json, class T>
void to_json(Json& json, const ListWrapper<T>& wrapper)
{
    json["list"] = wrapper.list;
}

template <class Json, class T>
void from_json(const Json& json, ListWrapper<T>& wrapper)
{
    json.at("list").get_to(wrapper.list);
}

template <class T>
std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {})
{
    return Get(key, ListWrapper<T>{std::move(defaultValue)}).list;
}

template <class T>
void SetList(std::string_view key, std::vector<T> list)
{
    Set(key, ListWrapper<T>{std::move(list)});
}

} // namespace tapgrove::Pellux::SdkTypedPrefs
