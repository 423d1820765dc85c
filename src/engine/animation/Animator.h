#pragma once

#include "engine/animation/PoseKeys.h"
#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

/// Keyed movement of an animator's object and of those below it.
struct AnimationClip {
    struct Track {
        static void Describe(Fields<Track>& fields);

        /// A path from the animator's object, or "." for that object itself.
        std::string object = ".";
        PoseKeys pose;
        /// Of the object's canvas group, else its graphic, else its renderer.
        Curve alpha;
    };

    static void Describe(Fields<AnimationClip>& fields);

    std::string name;
    /// In seconds.
    float length = 1;
    bool loop = false;
    /// The trigger that starts it, if any.
    std::string trigger;
    /// The clip that follows it; with none it holds its last pose.
    std::string next;
    std::vector<Track> tracks;
};

/// The clips that an animator can play; many animators may share one controller.
struct AnimatorController {
    static void Describe(Fields<AnimatorController>& fields);

    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips;
    /// Plays whenever the animator is enabled; none by default.
    std::string defaultClip;
};

/// Plays one clip of its controller at a time, in game time. What a clip does not key is at rest, as it was authored.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    void Validate() override;
    void OnEnable() override;
    void OnUpdate() override;

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Plays the clip that has this trigger from its start; a trigger that no clip has is a warning.
    void SetTrigger(std::string_view trigger);
    /// Null while there is none.
    const AnimationClip* CurrentClip() const { return clip; }

private:
    /// A track of the current clip, with the object it moves as that was before the clip began.
    struct Binding {
        const AnimationClip::Track* track;
        Ref<SceneObject> object;
        Pose rest;
        float restAlpha;

        void Show(const Pose& pose, float alpha) const;
    };

    void Play(const AnimationClip* next);
    void Apply() const;

    Asset<AnimatorController> controller;
    const AnimationClip* clip = nullptr;
    float time = 0;
    std::vector<Binding> bindings;
};

} // namespace tapgrove
