#pragma once

#include "engine/scene/SceneObject.h"

namespace tapgrove::Pellux {

/// Lets a box that was laid out beside an MREC take that room when banners are switched off.
class MrecLayoutAdjuster : public Component {
public:
    static void Describe(Fields<MrecLayoutAdjuster>& fields);
    void OnCreate() override;
    void OnEnable() override;

    /// `authored` as it stands while there are banners. Without them one edge moves to `to`: the left or the right one
    /// in landscape, and the lower or the upper one in portrait.
    static Anchoring Adjusted(Anchoring authored, bool movesLeftBottom, float to);

private:
    Ref<SceneObject> _rectBoxContent;
    /// Below 0 it is the other edge that moves.
    float _minAnchorLeftBottom = -1;
    float _minAnchorRightTop = 0.9f;

    Anchoring _anchoringOrg;
};

} // namespace tapgrove::Pellux
