#pragma once

#include "engine/content/FieldList.h"
#include "engine/localization/LocalizedText.h"
#include "engine/scene/Component.h"
#include "game/progression/skills/ClickDamageSnapshot.h"

#include <optional>

namespace tapgrove {

class Text;

/// The readout of what the next click will deal. It redraws only when the preview has changed.
class ClickDamageStatsPanel : public Component {
public:
    static void Describe(Fields<ClickDamageStatsPanel>& fields);

    void OnEnable() override;
    void OnDisable() override;
    /// Not every change is announced: a resource that runs low changes the damage too.
    void OnLateUpdate() override { AutoRefresh(); }

    void Refresh();
    void AutoRefresh();
    void OnDamageStatsChanged(const ClickDamageSnapshot& snapshot);

private:
    void ApplySnapshot(const ClickDamageSnapshot& snapshot);
    std::string Notes(const ClickDamageSnapshot& next) const;

    Ref<Text> damageRangeLabel;
    Ref<Text> critChanceLabel;
    Ref<Text> critMultiplierLabel;
    Ref<Text> multiplierNotesLabel;
    // Translations of the notes, which are Chinese without them.
    LocalizedText firstHitNote;
    LocalizedText lowResourceNote;
    LocalizedText multiplierNote;
    LocalizedText noBonusNote;

    std::optional<ClickDamageSnapshot> cachedSnapshot;
};

} // namespace tapgrove
