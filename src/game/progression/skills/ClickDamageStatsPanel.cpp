/*
 * Shows the damage preview of the next click in four labels. Snapshots arrive from the manager's
 * event and from a poll on each late update, and both go through `OnDamageStatsChanged`, which
 * drops those that match the cached one. `ApplySnapshot` fills the cache and writes the labels.
 * `Refresh` skips the comparison and always redraws.
 */
#include "game/progression/skills/ClickDamageStatsPanel.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {
namespace {

// Without a manager the default snapshot is returned. Its maximum of 0 makes it invalid, which the
// labels show as "--".
ClickDamageSnapshot NextClick()
{
    const auto engine = SkillManager::Instance();
    return engine ? engine->GetNextClickDamageSnapshot() : ClickDamageSnapshot();
}

void Write(Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace

void ClickDamageStatsPanel::Describe(Fields<ClickDamageStatsPanel>& fields)
{
    fields.Add("damageRangeLabel", &ClickDamageStatsPanel::damageRangeLabel);
    fields.Add("critChanceLabel", &ClickDamageStatsPanel::critChanceLabel);
    fields.Add("critMultiplierLabel", &ClickDamageStatsPanel::critMultiplierLabel);
    fields.Add("multiplierNotesLabel", &ClickDamageStatsPanel::multiplierNotesLabel);
    fields.Add("firstHitNote", &ClickDamageStatsPanel::firstHitNote);
    fields.Add("lowResourceNote", &ClickDamageStatsPanel::lowResourceNote);
    fields.Add("multiplierNote", &ClickDamageStatsPanel::multiplierNote);
    fields.Add("noBonusNote", &ClickDamageStatsPanel::noBonusNote);
}

void ClickDamageStatsPanel::OnEnable()
{
    SkillManager::ClickDamageStatsChanged.Add(this, &ClickDamageStatsPanel::OnDamageStatsChanged);
    // The event tells of later changes, so the present values have to be fetched here.
    Refresh();
}

void ClickDamageStatsPanel::OnDisable()
{
    // The event is static and outlives the panel, so the listener has to be taken off.
    SkillManager::ClickDamageStatsChanged.Remove(this);
    // With an empty cache the next snapshot is drawn whatever it holds.
    cachedSnapshot.reset();
}

void ClickDamageStatsPanel::Refresh()
{
    ApplySnapshot(NextClick());
}

void ClickDamageStatsPanel::AutoRefresh()
{
    OnDamageStatsChanged(NextClick());
}

void ClickDamageStatsPanel::OnDamageStatsChanged(const ClickDamageSnapshot& snapshot)
{
    if (!cachedSnapshot || !cachedSnapshot->Matches(snapshot))
        ApplySnapshot(snapshot);
}

void ClickDamageStatsPanel::ApplySnapshot(const ClickDamageSnapshot& snapshot)
{
    cachedSnapshot = snapshot;
    const bool valid = snapshot.IsValid();
    // A range of 3 to 7 reads "3-7", a chance of 0.125 reads "12.5%" and a multiplier of 2 reads
    // "×2"; the pattern drops trailing zeros.
    Write(damageRangeLabel, valid ? Format("{0}-{1}", snapshot.preCritMin, snapshot.preCritMax) : "--");
    Write(critChanceLabel, valid ? Format("{0:0.##}%", snapshot.critChance * 100) : "--");
    Write(critMultiplierLabel, valid ? Format("×{0:0.##}", snapshot.critMultiplier) : "--");
    Write(multiplierNotesLabel, valid ? Notes(snapshot) : "");
}

std::string ClickDamageStatsPanel::Notes(const ClickDamageSnapshot& next) const
{
    std::vector<std::string> notes;
    // The first-hit factor may be above 1 long after the hit was used, so the note also needs the
    // bonus to be ready.
    if (next.firstHitMultiplier > 1 && next.firstHitBonusReady)
        notes.push_back(Format(firstHitNote.TextOr("首击×{0:0.##}"), next.firstHitMultiplier));
    if (next.lowResourceMultiplier > 1)
        notes.push_back(Format(lowResourceNote.TextOr("低血×{0:0.##}"), next.lowResourceMultiplier));
    if (next.baseMultiplier > 1)
        notes.push_back(Format(multiplierNote.TextOr("总乘×{0:0.##}"), next.baseMultiplier));
    // A negative number brings its own sign, so only a positive one needs the "+": 3 gives "+3"
    // and -2 gives "-2".
    if (next.flatModifier != 0)
        notes.push_back(Format(next.flatModifier > 0 ? "+{0}" : "{0}", next.flatModifier));
    return notes.empty() ? noBonusNote.TextOr("无额外加成") : Join(notes, "  ");
}

} // namespace tapgrove
