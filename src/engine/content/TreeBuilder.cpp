/*
 * Builds a tree of scene objects and components from JSON in two passes. `Create` expands the
 * descriptions, makes each object with its geometry, and attaches its components, but only queues
 * their fields in `unread`. `Finish` then reads those fields, when every object that a reference
 * may name exists, and validates the components. The queued readers point into `document` and
 * `origins`, so both must stay in place until `Finish` is done.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Documents.h"
#include "engine/content/Types.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

namespace tapgrove {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
T Read(const FieldReader& reader)
{
    T value{};
    ReadField(reader, value);
    return value;
}

std::size_t ReadName(const FieldReader& reader, const std::vector<std::string>& names)
{
    return ReadChoice(reader, std::vector<std::string_view>(names.begin(), names.end()));
}

/// Reads one of the members that place an object; false for any other.
bool ReadGeometry(const std::string& name, const FieldReader& member, std::optional<Vec2> pivot, SceneObject& object)
{
    // The anchoring is changed as a copy and written back once below, so a member that sets one
    // part of it leaves the others as they were.
    Anchoring anchoring = object.GetAnchoring();
    if (name == "position") {
        object.SetAnchoredPosition(Read<Vec2>(member));
    } else if (name == "rotation") {
        object.SetLocalRotation(Read<float>(member));
    } else if (name == "scale") {
        object.SetLocalScale(Read<Vec2>(member));
    } else if (name == "size") {
        anchoring.sizeDelta = Read<Vec2>(member);
    } else if (name == "pivot") {
        anchoring.pivot = Read<Vec2>(member);
    } else if (name == "anchorMin") {
        anchoring.anchorMin = Read<Vec2>(member);
    } else if (name == "anchorMax") {
        anchoring.anchorMax = Read<Vec2>(member);
    } else if (name == "anchor") {
        anchoring.anchorMin = anchoring.anchorMax = Read<Vec2>(member);
        // An anchor given without a pivot puts the pivot at the same point of the object.
        anchoring.pivot = pivot.value_or(anchoring.anchorMin);
    } else if (name == "stretch") {
        const auto margins = Read<std::vector<float>>(member);
        if (margins.size() != 4)
            member.Fail("expected [left, top, right, bottom]");
        // With y pointing up, margins [10, 20, 30, 40] give leftBottom (10, 40) and rightTop (30,
        // 20). The size delta is then (-40, -60), and a centred pivot puts the position at (10 -
        // 20, 40 - 30) = (-10, 10).
        const Vec2 leftBottom{margins[0], margins[3]};
        const Vec2 rightTop{margins[2], margins[1]};
        anchoring = {Vec2{0}, Vec2{1}, pivot.value_or(Vec2{0.5f}), -leftBottom - rightTop};
        object.SetAnchoredPosition(leftBottom + anchoring.sizeDelta * anchoring.pivot);
    } else {
        return false;
    }
    object.SetAnchoring(anchoring);
    return true;
}

} // namespace

TreeBuilder::TreeBuilder() : document(std::make_unique<Json>(Json::array())) {}

TreeBuilder::~TreeBuilder()
{
    // `Finish` empties `roots` when it succeeds, so this finds only trees that were never handed
    // over.
    for (SceneObject* root : roots)
        World::Current().Discard(*root);
}

const std::vector<SceneObject*>& TreeBuilder::Create(Json description, const std::string& source)
{
    if (!description.is_array())
        description = Json::array({std::move(description)});
    // The document must be complete before the first object is made: adding to the array can move
    // its elements, and the readers hold pointers to them. For the same reason `Create` is to be
    // called once per builder.
    for (Json& object : description)
        document->push_back(Documents::Expand(std::move(object), source));
    for (const Json& object : *document)
        CreateObject(object, nullptr);
    return roots;
}

void TreeBuilder::CreateObject(const Json& description, SceneObject* parent)
{
    SceneObject& object = World::Current().NewObject("Object", parent, true);
    // The root is listed before any member is read, so that the destructor discards it if one of
    // them throws.
    if (!parent)
        roots.push_back(&object);

    // A deque leaves its elements in place as it grows, so the readers' pointers to earlier
    // origins hold. The pointer to `roots` lets a reference find top objects that are added later.
    origins.push_back({description[Documents::SourceKey].get<std::string>(), &object, &roots});
    const FieldReader reader(description, origins.back());
    if (reader.Has("name"))
        object.SetName(reader.Member("name").Text());
    // Read ahead of the other members, because "anchor" and "stretch" need it wherever it stands
    // in the description.
    const auto pivot = reader.Has("pivot") ? Read<std::optional<Vec2>>(reader.Member("pivot")) : std::nullopt;

    const Project& project = Content::GetProject();
    reader.ForEachMember([&](const std::string& name, const FieldReader& member) {
        if (name == "active")
            object.SetActive(member.Bool());
        else if (name == "tag")
            object.SetTag(project.tags[ReadName(member, project.tags)]);
        else if (name == "layer")
            object.SetLayer(static_cast<int>(ReadName(member, project.layers)));
        else if (name == "components")
            CreateComponents(member, object);
        else if (name != "name" && name != "children" && name != Documents::SourceKey &&
                 !ReadGeometry(name, member, pivot, object))
            member.Fail("unknown field");
    });

    if (const auto children = description.find("children"); children != description.end()) {
        for (const Json& child : *children)
            CreateObject(child, &object);
    }
}

void TreeBuilder::CreateComponents(const FieldReader& reader, SceneObject& object)
{
    reader.ForEachMember([&](const std::string& name, const FieldReader& fields) {
        const ComponentType* type = Types::FindComponent(name);
        if (!type)
            fields.Fail("unknown component type");
        // `Attach` needs this at once, so it is read here, and `Finish` tells the field reader to
        // ignore it.
        const bool enabled = !fields.Has("enabled") || fields.Member("enabled").Bool();
        unread.emplace_back(&World::Current().Attach(object, *type, enabled), fields);
    });
}

std::vector<SceneObject*> TreeBuilder::Finish()
{
    // Every component's fields are read before the first one is validated. The cast to void* gives
    // the address of the complete object, from which the type's field table locates its members.
    for (const auto& [component, reader] : unread)
        component->Type().fields.Read(reader, dynamic_cast<void*>(component), "enabled");
    for (const auto& [component, reader] : unread) {
        try {
            component->Validate();
        } catch (const std::exception& error) {
            // A failed check says only what is wrong; the component's reader adds where.
            reader.Fail(error.what());
        }
    }
    // Emptying `roots` passes the objects to the caller, as the destructor then has nothing to
    // discard.
    return std::exchange(roots, {});
}

} // namespace tapgrove
