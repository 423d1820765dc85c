#pragma once

#include "engine/scene/SceneSingleton.h"

namespace tapgrove {

class Text;

/// Shows how many clicks are left. The newest counter takes over from an earlier one.
class ClickCountUI : public SceneSingleton<ClickCountUI> {
public:
    static constexpr int ExecutionOrder = 200;
    static constexpr const char* DefaultFormat = "{0}";

    static void Describe(Fields<ClickCountUI>& fields);

    void OnCreate() override { TakeOverInstance(); }
    void OnEnable() override;

    void UpdateDisplay(int value);

private:
    Ref<Text> tmpText;
    std::string format = DefaultFormat;
};

} // namespace tapgrove
