/*
 * Screens a parsed save in two passes. RequirePlayable only reads, and throws when the scene is
 * unknown or the run or world is missing. TameAbsurdValues edits the data in place instead,
 * cutting long lists and pulling numbers back into bounds.
 */
#include "game/match/save/SaveChecks.h"

#include "engine/content/Content.h"
#include "game/match/menu/MainMenuController.h"
#include "game/match/save/SaveFormat.h"

#include <algorithm>
#include <cmath>

namespace tapgrove::SaveChecks {
namespace {

constexpr std::size_t MaxHumans = 2000;
constexpr std::size_t MaxWorldObjects = 2000;
constexpr std::size_t MaxNames = 200;
constexpr int MaxSkillCopies = 100;

/// In world units from the middle of the screen: beyond any screen's edge, and well inside every screen.
constexpr float OffTheField = 25;
constexpr float OnTheField = 3;
constexpr float MinScale = 0.01f;
constexpr float MaxScale = 10;

void TamePosition(SerializableVector3& position)
{
    // -400 becomes -3, while 25 itself stays. z is left alone.
    for (float* coordinate : {&position.x, &position.y}) {
        if (std::abs(*coordinate) > OffTheField)
            *coordinate = std::copysign(OnTheField, *coordinate);
    }
}

void TamePose(EnvironmentObjectState& object)
{
    TamePosition(object.position);
    // fmod keeps the sign, so -725 becomes -5.
    object.rotation.z = std::fmod(object.rotation.z, 360.0f);
    for (float* scale : {&object.scale.x, &object.scale.y}) {
        // Only the size is judged, so a mirrored scale of -2 stays, while 0 or 50 becomes 1.
        if (std::abs(*scale) < MinScale || std::abs(*scale) > MaxScale)
            *scale = 1;
    }
}

template <class T>
void Shorten(std::vector<T>& list, std::size_t length)
{
    // Taking the smaller length means a short list is never padded; a long one loses its end.
    list.resize(std::min(list.size(), length));
}

} // namespace

void RequirePlayable(const GameSaveData& data, std::string_view scene)
{
    const std::vector<std::string>& scenes = Content::GetProject().scenes;
    if (!scene.empty() && std::find(scenes.begin(), scenes.end(), scene) == scenes.end())
        throw SaveError("there is no scene \"" + std::string(scene) + "\"");
    // The save that the weapon picker leaves holds nothing but the weapon.
    if (scene == MainMenuController::SceneName)
        return;
    if (!data.human)
        throw SaveError("it holds no run");
    // ToJson writes an absent world as a record with an empty list, so both forms have to be
    // turned down.
    if (!data.environment || data.environment->objects.empty())
        throw SaveError("it holds no world");
}

void TameAbsurdValues(GameSaveData& data)
{
    Shorten(data.humans, MaxHumans);
    for (HumanState& human : data.humans) {
        TamePosition(human.position);
        Shorten(human.traitTypes, MaxNames);
    }
    if (data.environment) {
        Shorten(data.environment->objects, MaxWorldObjects);
        for (EnvironmentObjectState& object : data.environment->objects)
            TamePose(object);
    }
    if (data.skills) {
        for (std::vector<IdCount>* skills : {&data.skills->ownedSkills, &data.skills->inventorySkills}) {
            Shorten(*skills, MaxNames);
            // Each entry is capped by itself, so the sum over all skills can be higher.
            for (IdCount& skill : *skills)
                skill.count = std::min(skill.count, MaxSkillCopies);
        }
    }
}

} // namespace tapgrove::SaveChecks
