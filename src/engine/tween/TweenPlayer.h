#pragma once

#include "engine/core/AppLocal.h"
#include "engine/tween/Playback.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace tapgrove {

/// Owns the tweens that are not inside a sequence, plays them in the order they were made, and finds them by id or by
/// target. A tween that is over is freed only at the end of `Update`, so callbacks may kill any tween at any time.
class TweenPlayer {
public:
    static TweenPlayer& Current() { return AppLocal<TweenPlayer>(); }

    Playback& Add(std::unique_ptr<Playback> playback);
    /// Hands a tween over to a sequence.
    std::unique_ptr<Playback> Release(Playback& playback);

    void SetId(Playback& playback, std::string id);
    void SetTarget(Playback& playback, const Object& target);

    void Kill(Playback& playback, Completing completing = Completing::No);
    void KillId(std::string_view id, Completing completing);
    void KillTarget(const Object& target, Completing completing);
    void KillAll(Completing completing);
    void Reset();

    int Count() const;
    void Update();

private:
    /// Within a key, in the order they were added.
    template <class Key>
    using Index = std::multimap<Key, Playback*, std::less<>>;

    template <class Key, class Wanted>
    void KillListed(const Index<Key>& index, const Wanted& key, Completing completing);
    void List(Playback& playback);
    void Unlist(Playback& playback);
    /// Null where a tween has moved into a sequence or is over.
    Playback* RunningAt(std::size_t slot) const;

    std::vector<std::unique_ptr<Playback>> playbacks;
    Index<std::string> byId;
    Index<int> byTarget;
};

} // namespace tapgrove
