/*
 * Stretches a box into the room that an MREC would have taken. OnCreate saves the authored anchors
 * and OnEnable works from that copy, so repeated enabling does not add up and a new orientation
 * counts from the next enabling.
 */
#include "PelluxSDK/Scripts/Components/Ads/MrecLayoutAdjuster.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/content/Fields.h"

namespace tapgrove::Pellux {

void MrecLayoutAdjuster::Describe(Fields<MrecLayoutAdjuster>& fields)
{
    fields.Add("_rectBoxContent", &MrecLayoutAdjuster::_rectBoxContent);
    fields.Add("_minAnchorLeftBottom", &MrecLayoutAdjuster::_minAnchorLeftBottom);
    fields.Add("_minAnchorRightTop", &MrecLayoutAdjuster::_minAnchorRightTop);
}

void MrecLayoutAdjuster::OnCreate()
{
    _anchoringOrg = _rectBoxContent->GetAnchoring();
}

void MrecLayoutAdjuster::OnEnable()
{
    const bool movesLeftBottom = _minAnchorLeftBottom >= 0;
    _rectBoxContent->SetAnchoring(
        Adjusted(_anchoringOrg, movesLeftBottom, movesLeftBottom ? _minAnchorLeftBottom : _minAnchorRightTop));
}

Anchoring MrecLayoutAdjuster::Adjusted(Anchoring authored, bool movesLeftBottom, float to)
{
    // In portrait, moving the right-top edge to 0.9 sets anchorMax.y to 0.9 and leaves the other
    // anchor values alone.
    if (DataSdkManager::IsRemoveBanner())
        (movesLeftBottom ? authored.anchorMin : authored.anchorMax)[SdkScreenUtils::IsPortrait() ? 1 : 0] = to;
    return authored;
}

} // namespace tapgrove::Pellux
