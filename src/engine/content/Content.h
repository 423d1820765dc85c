#pragma once

#include "engine/content/Assets.h"
#include "engine/content/FieldList.h"
#include "engine/content/FieldReader.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace tapgrove {

/// `project.json`, at the top of the content folder.
struct Project {
    static void Describe(Fields<Project>& fields);

    /// The app starts in the first.
    std::vector<std::string> scenes;
    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;
};

/// The content folder. Whatever is wrong in it throws `ContentError`. `docs/content.md` describes the files.
namespace Content {

void Open(std::string folder);
const Project& GetProject();

/// The full path of a file given relative to the content folder.
std::string PathOf(std::string_view file);
bool Exists(std::string_view file);
/// The files with an extension in and below a folder, sorted, each without the folder and the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// Parses a JSON file, in which comments are allowed, and hands it to `read`.
void Read(std::string_view file, const std::function<void(const FieldReader&)>& read);

/// The root of `templates/<name>.json`, loaded at first use.
SceneObject& LoadTemplate(std::string_view name);
/// The top objects of `scenes/<name>.json`, not yet in the scene.
std::vector<SceneObject*> BuildScene(std::string_view name);
/// Adds to the scene the object, or the list of objects, that a JSON text describes, and gives the first.
SceneObject& Spawn(std::string_view json);

/// The type-erased form of `Load`.
std::shared_ptr<const void> LoadData(std::string_view name, const std::type_info& type,
                                     std::shared_ptr<const void> (*read)(const FieldReader&));

/// Loads every scene, template and data file, and gives the errors.
std::vector<std::string> CheckAll();

} // namespace Content
} // namespace tapgrove
