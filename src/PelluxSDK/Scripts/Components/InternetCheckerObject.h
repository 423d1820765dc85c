/*
 * Declares the popup component, whose two button references come from authored data and get their
 * click handlers when it is created.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {
class Button;
}

namespace tapgrove::Pellux {

/// The no-internet popup of the `InternetChecker`.
class InternetCheckerObject : public Component {
public:
    static void Describe(Fields<InternetCheckerObject>& fields);
    void OnCreate() override;

    void OpenSettings();
    void OnClose();

private:
    Ref<Button> _openSettings;
    Ref<Button> _closeButton;
};

} // namespace tapgrove::Pellux
