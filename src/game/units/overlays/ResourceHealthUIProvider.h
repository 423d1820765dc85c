#pragma once

#include "engine/content/Assets.h"
#include "game/units/overlays/OverlayProvider.h"

namespace tapgrove {

class HumanHealthUIBinder;

/// Gives the resource node beside it a health bar and keeps that filled.
class ResourceHealthUIProvider : public OverlayProvider {
public:
    static void Describe(Fields<ResourceHealthUIProvider>& fields);

    void OnEnable() override;
    void OnLateUpdate() override { FillBar(); }
    void OnDisable() override;

private:
    void FillBar() const;

    Template<HumanHealthUIBinder> uiTemplate;
    bool destroyUIOnDisable = true;
};

} // namespace tapgrove
