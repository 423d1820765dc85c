/*
 * Lays out the objects of a field at random without overlap, and saves and restores them.
 * Randomize sends each entry's template to Place, which looks for a free circle; Create then makes
 * the instance, and Adopt tags and tracks it. RestoreFromState uses the same Create and Adopt with
 * saved poses in place of random ones. The tag's label links a saved object back to its entry. A
 * camp is also handed to the wave and resource managers, so OnCreate looks those up before it
 * randomizes.
 */
#include "game/match/world/EnvironmentRandomSpawner.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/match/save/SaveGameManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/resources/ResourceNode.h"

namespace tapgrove {
namespace {

constexpr float DefaultAreaSize = 8;
constexpr int SavedAsCamp = static_cast<int>(SpawnSpecialType::Camp);
/// The types that a save gives the nodes, by `ResourceCategory`.
constexpr std::string_view NodeTypes[] = {"ResourceTree", "Mineral", "BerryBush"};

// The category serves as an index, so the order and number of NodeTypes must follow
// ResourceCategory.
std::string_view TypeOf(const ResourceNode& node)
{
    return NodeTypes[static_cast<int>(node.Category())];
}

bool IsNodeType(std::string_view type)
{
    return std::count(std::begin(NodeTypes), std::end(NodeTypes), type) > 0;
}

// Searches depth first, starting with the object itself, so a template may be its own zone. Null
// when no name matches.
const SceneObject* FindPlacementZone(const SceneObject& object)
{
    if (EqualsIgnoreCase(object.Name(), "Placement Zone") || EqualsIgnoreCase(object.Name(), "PlacementZone"))
        return &object;
    for (const SceneObject* child : object.Children()) {
        if (const SceneObject* zone = FindPlacementZone(*child))
            return zone;
    }
    return nullptr;
}

/// Empty, with a warning, for a template that does not say how much room it needs.
std::optional<float> PlacementRadius(const SceneObject& source)
{
    const SceneObject* zone = FindPlacementZone(source);
    if (!zone) {
        Log::Warning("EnvironmentRandomSpawner: {} lacks a child named \"Placement Zone\".", source.Name());
        return {};
    }
    const auto* picture = zone->Get<SpriteRenderer>();
    // The sprite's bounds are tried first and the zone's world scale second. The first with a
    // positive size gives half its longer side, so bounds of 2 by 3 yield 1.5.
    for (const Vec2 size : {picture && picture->sprite ? picture->Bounds().Size() : Vec2(0), zone->WorldScale()}) {
        if (const float radius = std::max(size.x, size.y) / 2; radius > 0)
            return radius;
    }
    Log::Warning("EnvironmentRandomSpawner: the placement zone of {} has zero scale.", source.Name());
    return {};
}

bool IsNamedLikeCamp(const SceneObject& object)
{
    const std::string name = ToLower(object.Name());
    return name.find("camp") != std::string::npos || name.find("tent") != std::string::npos;
}

void MakeVisible(SceneObject& object)
{
    for (Renderer* renderer : object.GetAllInChildren<Renderer>())
        renderer->SetEnabled(true);
    for (Canvas* canvas : object.GetAllInChildren<Canvas>())
        canvas->SetEnabled(true);
}

EnvironmentObjectState Capture(const SceneObject& object)
{
    EnvironmentObjectState state{.position = {object.Position().x, object.Position().y, 0},
                                 .rotation = {0, 0, object.Rotation()},
                                 .scale = {object.LocalScale().x, object.LocalScale().y, 1}};
    const auto* tag = object.Get<SpawnInstanceTag>();
    if (tag)
        state.label = tag->label;
    // The name test also covers an object whose tag does not mark it as a camp.
    if ((tag && tag->specialType == SpawnSpecialType::Camp) || IsNamedLikeCamp(object)) {
        state.specialType = SavedAsCamp;
        state.type = "Camp";
    }
    if (const auto* node = object.Get<ResourceNode>()) {
        // A node's own type replaces "Camp" here, while specialType stays as set above and still
        // leads FindFor to a camp entry when no label matches.
        state.type = TypeOf(*node);
        const ResourceNode::Health health = node->CaptureSaveState();
        state.current = health.current;
        state.max = health.max;
    }
    return state;
}

} // namespace

void EnvironmentRandomSpawner::SpawnEntry::Describe(Fields<SpawnEntry>& fields)
{
    fields.Add("label", &SpawnEntry::label);
    fields.Add("template", &SpawnEntry::source);
    fields.Add("count", &SpawnEntry::count).Min(1);
    fields.Add("specialType", &SpawnEntry::specialType);
}

void EnvironmentRandomSpawner::Describe(Fields<EnvironmentRandomSpawner>& fields)
{
    fields.Add("spawnArea", &EnvironmentRandomSpawner::spawnArea);
    fields.Add("maxPlacementAttempts", &EnvironmentRandomSpawner::maxPlacementAttempts).Range(1, 100);
    fields.Add("spawnParent", &EnvironmentRandomSpawner::spawnParent);
    fields.Add("randomizeOnAwake", &EnvironmentRandomSpawner::randomizeOnAwake);
    fields.Add("waveManager", &EnvironmentRandomSpawner::waveManager);
    fields.Add("resourceManager", &EnvironmentRandomSpawner::resourceManager);
    fields.Add("entries", &EnvironmentRandomSpawner::entries);
}

// Authored references win; only the empty ones are looked up. The wave manager gets the area even
// when a pending load skips the random layout.
void EnvironmentRandomSpawner::OnCreate()
{
    if (!spawnParent)
        spawnParent = Owner();
    if (!spawnArea)
        spawnArea = Owner().GetInChildren<SpriteRenderer>();
    if (!waveManager)
        waveManager = Scene::Find<WaveManager>();
    if (!resourceManager)
        resourceManager = ResourceManager::Instance();
    if (waveManager && spawnArea)
        waveManager->SetSpawnArea(spawnArea);
    if (randomizeOnAwake && !SaveGameManager::IsLoadPending())
        Randomize();
}

// The zones are shared by all entries, so earlier entries get the first pick of the space and
// later ones must fit round them.
void EnvironmentRandomSpawner::Randomize()
{
    ClearSpawned();
    std::vector<ZoneCircle> occupiedZones;
    for (const SpawnEntry& entry : entries) {
        for (int i = 0; entry.source && i < entry.count; ++i)
            Place(entry, occupiedZones);
    }
}

Rect EnvironmentRandomSpawner::Area() const
{
    return spawnArea && spawnArea->sprite ? spawnArea->Bounds()
                                          : Rect::Around(Owner().Position(), Vec2(DefaultAreaSize));
}

void EnvironmentRandomSpawner::Place(const SpawnEntry& entry, std::vector<ZoneCircle>& occupiedZones)
{
    const SceneObject& source = *entry.source;
    const std::optional<float> radius = PlacementRadius(source);
    if (!radius)
        return;

    // Every entry draws from the whole area, so that each run lays out a field of its own; a point whose zone would
    // cross the area's edge uses up its attempt as one that overlaps does.
    const Rect area = Area();
    // A centre must lie at least one radius inside each edge: in an area 8 wide, a radius of 1.5
    // leaves the middle 5.
    const Rect centers{area.min + *radius, area.max - *radius};
    for (int attempt = 0; attempt < maxPlacementAttempts; ++attempt) {
        const Vec2 point = area.At({Random::Rules().Value(), Random::Rules().Value()});
        const auto overlaps = [&](const ZoneCircle& zone) {
            const float reach = *radius + std::max(zone.radius, 0.0f);
            // Circles that just touch are allowed: for radii 1 and 1.5, a distance of 2.4 overlaps
            // and 2.5 does not. Comparing squares spares a square root.
            return LengthSquared(point - zone.center) < reach * reach;
        };
        if (!centers.Contains(point) || std::any_of(occupiedZones.begin(), occupiedZones.end(), overlaps))
            continue;
        Adopt(Create(source, point, source.LocalRotation(), source.LocalScale()), entry.label, entry.specialType);
        occupiedZones.push_back({point, *radius});
        return;
    }
    Log::Warning("EnvironmentRandomSpawner: {} found no free spot in {} attempts.", source.Name(),
                 maxPlacementAttempts);
}

// The scale is set before the parent, and Keep::World then holds the pose against the parent's own
// transform. The explicit activation makes an inactive template yield an active object.
SceneObject& EnvironmentRandomSpawner::Create(const SceneObject& source, Vec2 position, float rotation, Vec2 scale)
{
    SceneObject& instance = Instantiate(source, {.position = position, .rotation = rotation});
    instance.SetLocalScale(scale);
    instance.SetParent(spawnParent, Keep::World);
    instance.SetActive(true);
    return instance;
}

// Puts the instance on the list that ClearSpawned later destroys, and writes the tag that Capture
// reads back. Each camp adopted is passed to both managers, so the latest one counts.
void EnvironmentRandomSpawner::Adopt(SceneObject& instance, const std::string& label, SpawnSpecialType specialType)
{
    SpawnInstanceTag& tag = instance.Add<SpawnInstanceTag>();
    tag.label = label;
    tag.specialType = specialType;
    spawnedInstances.push_back(instance);
    if (specialType != SpawnSpecialType::Camp)
        return;

    MakeVisible(instance);
    if (waveManager)
        waveManager->SetCampReference(&instance);
    if (resourceManager)
        resourceManager->SetCampTransform(&instance);
}

void EnvironmentRandomSpawner::ClearSpawned()
{
    for (; !spawnedInstances.empty(); spawnedInstances.pop_back()) {
        if (spawnedInstances.back())
            spawnedInstances.back()->Destroy();
    }
}

EnvironmentData EnvironmentRandomSpawner::CaptureState() const
{
    EnvironmentData data;
    std::vector<const SceneObject*> seen;
    // The three passes below overlap, since a spawned tree is tracked, is a live node and carries
    // a tag; seen keeps it to one record. Depleted nodes are left out, so a load does not bring
    // them back.
    const auto capture = [&](const SceneObject* object) {
        if (!object || object->IsDoomed() || std::count(seen.begin(), seen.end(), object) > 0)
            return;
        seen.push_back(object);
        if (const auto* node = object->Get<ResourceNode>(); !node || !node->IsDepleted())
            data.objects.push_back(Capture(*object));
    };

    for (const SceneObject* instance : spawnedInstances)
        capture(instance);
    for (const ResourceCategory category : ResourceCategories) {
        for (const ResourceNode* node : ResourceNode::FindLive(category))
            capture(&node->Owner());
    }
    for (const SpawnInstanceTag* tag : Scene::FindAll<SpawnInstanceTag>())
        capture(&tag->Owner());
    return data;
}

void EnvironmentRandomSpawner::RestoreFromState(const EnvironmentData& data)
{
    // Empty data leaves the current field as it is, with nothing destroyed.
    if (data.objects.empty())
        return;
    // Nodes that were not spawned here go too: CaptureState records live ones from any source, so
    // they would otherwise stand beside their restored copies.
    for (const ResourceNode* node : Scene::FindAll<ResourceNode>(Search::All))
        node->Owner().Destroy();
    ClearSpawned();

    for (const EnvironmentObjectState& state : data.objects) {
        const SpawnEntry* entry = FindFor(state);
        if (!entry || !entry->source || (entry->source->Get<ResourceNode>() && state.current <= 0))
            continue;
        SceneObject& instance = Create(*entry->source, {state.position.x, state.position.y}, state.rotation.z,
                                       {state.scale.x, state.scale.y});
        // The label alone decides here, not the entry found above: an entry matched by type passes
        // on no special type, whereas a state saved as a camp stays one in any case.
        const SpawnEntry* labelled = FindByLabel(state.label);
        const SpawnSpecialType entryType = labelled ? labelled->specialType : SpawnSpecialType::None;
        Adopt(instance, state.label, state.specialType == SavedAsCamp ? SpawnSpecialType::Camp : entryType);
        if (auto* node = instance.Get<ResourceNode>())
            node->ApplySaveState(state.current, state.max);
    }
}

const EnvironmentRandomSpawner::SpawnEntry* EnvironmentRandomSpawner::FindByLabel(std::string_view label) const
{
    for (const SpawnEntry& entry : entries) {
        // An unlabelled state must not match an unlabelled entry; FindFor goes on to search by
        // type instead. Of duplicate labels, the first entry wins.
        if (!label.empty() && entry.label == label)
            return &entry;
    }
    return nullptr;
}

// Tries the label first, then the resource type for a node; any other state gets the first camp
// entry. Null when nothing fits, and RestoreFromState then drops the object.
const EnvironmentRandomSpawner::SpawnEntry* EnvironmentRandomSpawner::FindFor(const EnvironmentObjectState& state) const
{
    if (const SpawnEntry* labelled = FindByLabel(state.label))
        return labelled;
    const bool wantsNode = state.specialType != SavedAsCamp && IsNodeType(state.type);
    for (const SpawnEntry& entry : entries) {
        if (!entry.source)
            continue;
        const auto* node = entry.source->Get<ResourceNode>();
        if (wantsNode ? node && TypeOf(*node) == state.type : entry.specialType == SpawnSpecialType::Camp)
            return &entry;
    }
    return nullptr;
}

} // namespace tapgrove
