#pragma once

#include "engine/content/Assets.h"
#include "game/units/overlays/OverlayProvider.h"

namespace tapgrove {

class HumanHealthUIBinder;

/// Gives the human beside it a health bar from its first frame on. Disabling it removes the bar.
class HumanHealthUIProvider : public OverlayProvider {
public:
    static void Describe(Fields<HumanHealthUIProvider>& fields);

    void OnStart() override { CreateBar(); }
    void OnEnable() override;
    void OnDisable() override;

    void SetVisible(bool visible) const;

private:
    void CreateBar();

    Template<HumanHealthUIBinder> uiTemplate;
    bool destroyUIOnDeath = true;

    bool initialized = false;
};

} // namespace tapgrove
