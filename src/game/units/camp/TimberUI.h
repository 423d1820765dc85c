#pragma once

#include "engine/localization/LocalizedText.h"
#include "engine/scene/SceneSingleton.h"

namespace tapgrove {

class Text;

/// The timber counter on the screen. The newest one is the instance.
class TimberUI : public SceneSingleton<TimberUI> {
public:
    static constexpr int ExecutionOrder = 200;
    static constexpr std::string_view DefaultFormat = "Timber: {0}";
    static void Describe(Fields<TimberUI>& fields);

    void OnCreate() override;
    void OnEnable() override;

    void UpdateDisplay(int value);

private:
    std::string FormatSafely(int value);

    Ref<Text> tmpText;
    std::string format{DefaultFormat};
    LocalizedText localizedFormat;

    int lastValue = 0;
};

} // namespace tapgrove
