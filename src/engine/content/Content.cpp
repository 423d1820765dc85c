/*
 * Maps names to files under one content folder and keeps what it has loaded. `Open` must come
 * first, since the paths start from the folder that it stores. Templates and data are cached by
 * name, while scenes and inline text are built anew at each call. Objects go through a
 * `TreeBuilder` in two steps, `Create` and then `Finish`; plain records go through `Read` and a
 * `FieldReader`.
 */
#include "engine/content/Content.h"

#include "engine/content/Documents.h"
#include "engine/content/Fields.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <typeindex>

namespace tapgrove {

void Project::Describe(Fields<Project>& fields)
{
    fields.Add("scenes", &Project::scenes);
    fields.Add("layers", &Project::layers);
    fields.Add("tags", &Project::tags);
}

namespace Content {
namespace {

struct Library {
    std::string folder;
    Project project;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> data;
};

Library& Loaded()
{
    return AppLocal<Library>();
}

} // namespace

void Open(std::string folder)
{
    Loaded().folder = std::move(folder);
    // The folder must be set by now, because `Read` finds the file through `PathOf`.
    Read("project.json", [](const FieldReader& reader) {
        ReadField(reader, Loaded().project);
        // A layer needs a bit of its own in the mask, so a mask of 32 bits would allow 32 layers.
        if (Loaded().project.layers.size() > std::numeric_limits<decltype(LayerMask::bits)>::digits)
            reader.Member("layers").Fail("too many layers");
    });
}

const Project& GetProject()
{
    return Loaded().project;
}

std::string PathOf(std::string_view file)
{
    return fmt::format("{}/{}", Loaded().folder, file);
}

bool Exists(std::string_view file)
{
    std::error_code ignored;
    // With the error code a path that cannot be examined gives false instead of throwing. A folder
    // gives false too.
    return std::filesystem::is_regular_file(PathOf(file), ignored);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    const std::filesystem::path top = PathOf(folder);
    std::vector<std::string> names;
    std::error_code absent;
    // A folder that cannot be opened gives an empty list, not an error.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, absent)) {
        // In "templates", the file "templates/units/Lumberjack.json" becomes "units/Lumberjack",
        // the form that `LoadTemplate` takes.
        if (entry.is_regular_file() && entry.path().string().ends_with(extension))
            names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    // The file system promises no order, so sorting keeps the result the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

void Read(std::string_view file, const std::function<void(const FieldReader&)>& read)
{
    const FieldReader::Origin origin{std::string(file)};
    // The document ends with this call, so `read` must copy what it wants to keep.
    const nlohmann::ordered_json document = Documents::ParseFile(origin.file);
    read(FieldReader(document, origin));
}

SceneObject& LoadTemplate(std::string_view name)
{
    // A map does not move its entries, so this reference holds even if other templates are added
    // during the load.
    Ref<SceneObject>& root = Loaded().templates[std::string(name)];
    if (!root) {
        const std::string file = fmt::format("templates/{}.json", name);
        TreeBuilder builder;
        const std::vector<SceneObject*>& roots = builder.Create(Documents::ParseFile(file), file);
        if (roots.size() != 1)
            throw ContentError(file + ": a template is one object");
        // Stored before `Finish`, so that a request for the same template from within it finds
        // this root instead of loading the file again.
        root = roots.front();
        builder.Finish();
    }
    return *root;
}

std::vector<SceneObject*> BuildScene(std::string_view name)
{
    const std::string file = fmt::format("scenes/{}.json", name);
    TreeBuilder builder;
    builder.Create(Documents::ParseFile(file), file);
    return builder.Finish();
}

SceneObject& Spawn(std::string_view json)
{
    const std::string source = "inline text";
    TreeBuilder builder;
    // An empty list must be refused here, as `front` below needs at least one object.
    if (builder.Create(Documents::ParseText(json, source), source).empty())
        throw ContentError(source + ": expected an object");
    const std::vector<SceneObject*> roots = builder.Finish();
    World::Current().Enter(roots);
    return *roots.front();
}

std::shared_ptr<const void> LoadData(std::string_view name, const std::type_info& type,
                                     std::shared_ptr<const void> (*read)(const FieldReader&))
{
    // The type is part of the key because one file may be read as different types, each with its
    // own value. If `read` throws, the entry stays null and the next call tries again.
    std::shared_ptr<const void>& value = Loaded().data[{std::string(name), type}];
    if (!value)
        Read(fmt::format("data/{}.json", name), [&](const FieldReader& reader) { value = read(reader); });
    return value;
}

std::vector<std::string> CheckAll()
{
    std::vector<std::string> errors;
    const auto checkEach = [&](const std::vector<std::string>& names, void (*check)(const std::string&)) {
        for (const std::string& name : names) {
            try {
                check(name);
            } catch (const ContentError& error) {
                // The first error ends the check of that file and the next one follows, so a file
                // adds at most one entry. Other exceptions pass through.
                errors.emplace_back(error.what());
            }
        }
    };
    // These are the scenes that the project lists. The built objects never enter the world, so
    // they are discarded here.
    checkEach(GetProject().scenes, [](const std::string& name) {
        for (SceneObject* root : BuildScene(name))
            World::Current().Discard(*root);
    });
    checkEach(List("templates", ".json"), [](const std::string& name) { LoadTemplate(name); });
    // A data file has no type of its own: its fields are checked when something that refers to it is loaded.
    checkEach(List("data", ".json"), [](const std::string& name) { Documents::ParseFile("data/" + name + ".json"); });
    return errors;
}

} // namespace Content
} // namespace tapgrove
