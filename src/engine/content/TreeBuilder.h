#pragma once

#include "engine/content/FieldReader.h"

#include <deque>
#include <memory>
#include <vector>

namespace tapgrove {

class Component;

/// Makes objects, outside the scene, from their description. It works in two steps, so that a field can refer to an
/// object that comes later, and a template to itself. Unless `Finish` succeeds, the objects are discarded.
class TreeBuilder {
public:
    TreeBuilder();
    TreeBuilder(const TreeBuilder&) = delete;
    TreeBuilder& operator=(const TreeBuilder&) = delete;
    ~TreeBuilder();

    /// Makes the objects and their components from one object's description or a list of them.
    const std::vector<SceneObject*>& Create(nlohmann::ordered_json description, const std::string& source);
    /// Reads and validates the components' fields, and hands over the top objects.
    std::vector<SceneObject*> Finish();

private:
    void CreateObject(const nlohmann::ordered_json& description, SceneObject* parent);
    void CreateComponents(const FieldReader& reader, SceneObject& object);

    std::unique_ptr<nlohmann::ordered_json> document;
    std::vector<SceneObject*> roots;
    std::deque<FieldReader::Origin> origins;
    std::vector<std::pair<Component*, FieldReader>> unread;
};

} // namespace tapgrove
