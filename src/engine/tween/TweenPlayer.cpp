/*
 * Owns the running tweens, advances them once a frame and finds them by id or target to kill them.
 * A playback's slot is its place in the list, and the two indices hold plain pointers to it.
 * Killing only unlists and retires a playback; its memory stays until the end of Update, so
 * callbacks may kill or add tweens while a loop walks the list.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace tapgrove {
namespace {

template <class Index, class Key>
void Erase(Index& index, const Key& key, const Playback& playback)
{
    const auto [first, last] = index.equal_range(key);
    // Several playbacks may share a key, so the entry is matched by its pointer as well. Finding
    // none is fine.
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second == &playback; });
    if (found != last)
        index.erase(found);
}

} // namespace

Playback& TweenPlayer::Add(std::unique_ptr<Playback> playback)
{
    playback->slot = playbacks.size();
    return *playbacks.emplace_back(std::move(playback));
}

std::unique_ptr<Playback> TweenPlayer::Release(Playback& playback)
{
    Unlist(playback);
    playback.nested = true;
    // An endless tween would give its sequence an infinite length, so it plays once: -1 becomes 1.
    playback.loops = std::max(1, playback.loops);
    // Leaves an empty pointer behind, so the other slots keep their numbers until Update closes
    // the gap.
    return std::move(playbacks[playback.slot]);
}

void TweenPlayer::List(Playback& playback)
{
    if (playback.nested)
        return;
    if (!playback.id.empty())
        byId.emplace(playback.id, &playback);
    if (playback.hasTarget)
        byTarget.emplace(playback.targetId, &playback);
}

void TweenPlayer::Unlist(Playback& playback)
{
    Erase(byId, playback.id, playback);
    Erase(byTarget, playback.targetId, playback);
}

void TweenPlayer::SetId(Playback& playback, std::string id)
{
    // The old id is the key to the entry, so this must come before the change.
    Unlist(playback);
    playback.id = std::move(id);
    List(playback);
}

void TweenPlayer::SetTarget(Playback& playback, const Object& target)
{
    Unlist(playback);
    playback.target = &target;
    playback.targetId = target.Id();
    playback.hasTarget = true;
    List(playback);
}

void TweenPlayer::Kill(Playback& playback, Completing completing)
{
    if (playback.nested)
        return;
    // Playing to the end normally kills the playback from within PlayTo, callbacks included, and
    // the check below then returns.
    if (completing == Completing::Yes && playback.loops >= 0 && !playback.IsOrphaned())
        playback.PlayTo(playback.Length());
    if (playback.IsOver())
        return;

    Unlist(playback);
    // Retiring comes before the callbacks: they see empty handles, and one that kills this tween
    // again does nothing.
    playback.Retire();
    std::vector<Action> callbacks;
    playback.CollectKillCallbacks(callbacks);
    RunActions(callbacks);
}

template <class Key, class Wanted>
void TweenPlayer::KillListed(const Index<Key>& index, const Wanted& key, Completing completing)
{
    // Kill erases from the index being walked, so the matches are gathered first. One that a
    // callback kills meanwhile is passed over by Kill, and its pointer still holds.
    std::vector<Playback*> found;
    for (auto [entry, last] = index.equal_range(key); entry != last; ++entry)
        found.push_back(entry->second);
    for (Playback* playback : found)
        Kill(*playback, completing);
}

void TweenPlayer::KillId(std::string_view id, Completing completing)
{
    KillListed(byId, id, completing);
}

void TweenPlayer::KillTarget(const Object& target, Completing completing)
{
    KillListed(byTarget, target.Id(), completing);
}

void TweenPlayer::KillAll(Completing completing)
{
    // The second pass takes what the callbacks of the first have made. Callbacks could go on making tweens for ever,
    // so what is left after that goes without a word.
    for (const Completing pass : {completing, Completing::No}) {
        // The count is fixed for each pass: if three tweens make two more as they end, the second
        // pass covers five slots.
        for (std::size_t slot = 0, count = playbacks.size(); slot < count; ++slot) {
            if (Playback* playback = RunningAt(slot))
                Kill(*playback, pass);
        }
    }
    Reset();
}

void TweenPlayer::Reset()
{
    // No callbacks run here, and the memory stays until the next Update.
    for (const auto& playback : playbacks) {
        if (playback)
            playback->Retire();
    }
    byId.clear();
    byTarget.clear();
}

Playback* TweenPlayer::RunningAt(std::size_t slot) const
{
    Playback* playback = playbacks[slot].get();
    return playback && !playback->IsOver() ? playback : nullptr;
}

int TweenPlayer::Count() const
{
    int count = 0;
    for (std::size_t slot = 0; slot < playbacks.size(); ++slot)
        count += RunningAt(slot) != nullptr;
    return count;
}

void TweenPlayer::Update()
{
    const float delta = Time::Delta();
    const float unscaledDelta = Time::UnscaledDelta();
    // What the callbacks make begins in the next frame.
    for (std::size_t slot = 0, count = playbacks.size(); slot < count; ++slot) {
        Playback* playback = RunningAt(slot);
        if (!playback)
            continue;
        // Checked before playing, so a tween whose subject has gone is not advanced; its kill
        // callbacks still run.
        if (playback->IsOrphaned()) {
            Kill(*playback);
            continue;
        }
        playback->elapsed += playback->unscaled ? unscaledDelta : delta;
        playback->PlayTo(playback->elapsed);
    }

    if (std::erase_if(playbacks, [](const auto& playback) { return !playback || playback->IsOver(); }) > 0) {
        // Release finds a playback by its slot, so the numbers must follow the move: with slot 1
        // gone, slot 2 becomes 1.
        for (std::size_t slot = 0; slot < playbacks.size(); ++slot)
            playbacks[slot]->slot = slot;
    }
}

} // namespace tapgrove
