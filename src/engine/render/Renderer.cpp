/*
 * Keeps a list of the enabled renderers for each app and draws it back to front. `OnEnable`
 * appends to the list and `OnDisable` removes from it, while `DrawAll` refreshes the sort keys,
 * sorts and draws. Each renderer remembers its index in `slot`, which all three keep up to date,
 * so that removal needs no search.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/SortGroup.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tapgrove {
namespace {

/// An enabled renderer, and what it is sorted by. One without a group is a group of its own.
struct Entry {
    Renderer* renderer;
    int groupOrder = 0;
    float depth = 0;
    int groupId = 0;
    int order = 0;
    int id = 0;

    // Compared from left to right. The ids settle ties, so equal renderers do not swap places
    // between frames, though `std::sort` is not stable.
    auto Key() const { return std::tie(groupOrder, depth, groupId, order, id); }
    bool operator<(const Entry& other) const { return Key() < other.Key(); }
};

struct DrawList {
    std::vector<Entry> entries;
};

} // namespace

void Renderer::Describe(Fields<Renderer>& fields)
{
    fields.Add("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::DrawAll(Painter& painter, const Affine& view)
{
    std::vector<Entry>& entries = AppLocal<DrawList>().entries;
    for (Entry& entry : entries) {
        Renderer& renderer = *entry.renderer;
        const SortGroup* group = renderer.Group();
        const Component& leader = group ? static_cast<const Component&>(*group) : renderer;
        const float y = leader.Owner().Position().y;
        // Negated, so that a lower object gets a larger depth and is drawn later, in front. NaN
        // becomes 0, because it would break the ordering that `std::sort` relies on.
        entry = {&renderer,
                 group ? group->sortingOrder : renderer.sortingOrder,
                 std::isnan(y) ? 0 : -y,
                 leader.Id(),
                 renderer.sortingOrder,
                 renderer.Id()};
    }
    std::sort(entries.begin(), entries.end());

    for (std::size_t i = 0; i < entries.size(); ++i) {
        Renderer& renderer = *entries[i].renderer;
        // Sorting moved the entries, and `OnDisable` relies on this index.
        renderer.slot = i;
        Log::Guarded([&] { renderer.Draw(painter, view); });
    }
}

void Renderer::OnEnable()
{
    std::vector<Entry>& entries = AppLocal<DrawList>().entries;
    slot = entries.size();
    // The sort keys are filled in by the next `DrawAll`.
    entries.push_back({this});
    groupKnown = false;
}

void Renderer::OnDisable()
{
    std::vector<Entry>& entries = AppLocal<DrawList>().entries;
    // A subclass's enable step may have thrown before it got to ours.
    if (slot >= entries.size() || entries[slot].renderer != this)
        return;
    // The last entry fills the gap. Order does not matter here, since `DrawAll` sorts again.
    entries[slot] = entries.back();
    entries[slot].renderer->slot = slot;
    entries.pop_back();
}

Affine Renderer::DesignToScreen(const Affine& view, float pixelsPerUnit) const
{
    const Affine toScreen = view * Owner().Matrix();
    // Only the axes shrink, as the origin is already in pixels. At 54 pixels to a world unit and
    // 100 design units to it, one design unit is 0.54 pixels.
    return {toScreen.xAxis / pixelsPerUnit, toScreen.yAxis / pixelsPerUnit, toScreen.origin};
}

const SortGroup* Renderer::Group()
{
    const Handle parent = Owner().Parent() ? Owner().Parent()->GetHandle() : Handle();
    // The search up the parents is repeated only after enabling or when the direct parent has
    // changed.
    if (!groupKnown || parent != groupParent) {
        group = Owner().GetInParents<SortGroup>();
        groupParent = parent;
        groupKnown = true;
    }
    return group;
}

} // namespace tapgrove
