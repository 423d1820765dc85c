#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

class SceneObject;

/// A fault in authored data. Its text names the file, the object and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of an authored file, which knows where it is from. Asking it for what it is not throws `ContentError`.
class FieldReader {
public:
    /// What is being read.
    struct Origin {
        std::string file;
        /// The object whose fields these are, and the top objects of its file: references are resolved among them.
        SceneObject* object = nullptr;
        const std::vector<SceneObject*>* roots = nullptr;
    };

    FieldReader(const nlohmann::ordered_json& value, const Origin& origin, std::string field = {})
        : value(&value), origin(&origin), field(std::move(field))
    {}

    bool IsNull() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    const std::string& Text() const;

    std::size_t Count() const;
    FieldReader Element(std::size_t index) const;

    bool Has(std::string_view name) const;
    FieldReader Member(std::string_view name) const;
    void ForEachMember(const std::function<void(const std::string& name, const FieldReader& member)>& visit) const;

    /// The object that this text refers to. "." is the object being read. Anything else is a name, or the end of a
    /// path such as "Header/Title", and means the nearest match that `accepts`: at or below the object being read,
    /// else below its parent, and so on up to the whole file. Two equally near matches are an error.
    SceneObject& Reference(bool (*accepts)(const SceneObject&), std::string_view kind) const;

    [[noreturn]] void Fail(std::string_view why) const;

private:
    void Expect(bool holds, std::string_view what) const;

    const nlohmann::ordered_json* value;
    const Origin* origin;
    std::string field;
};

} // namespace tapgrove
