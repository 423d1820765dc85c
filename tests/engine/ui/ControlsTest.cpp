/*
 * Checks buttons, sliders and text inputs through simulated taps, drags and keys, as a player
 * would use them. Each test spawns its control from JSON, acts on it, then compares values,
 * rectangles or the activity of child objects. Positions are screen pixels, with the centre at
 * (960, 540).
 */
#include "engine/content/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"

namespace tapgrove {
namespace {

using Controls = UiTest;

struct TapCounter : Component {
    // Makes Count callable by name, which the JSON entry "TapCounter.Count" needs.
    static void Describe(Fields<TapCounter>& fields) { fields.Method("Count", &TapCounter::Count); }
    void Count() { ++count; }
    int count = 0;
};

TEST_F(Controls, AButtonClicksExactlyWhenATapWouldReachIt)
{
    Types::AddComponents<TapCounter>();
    SpawnCanvas(R"(
        {"name": "Panel", "components": {"CanvasGroup": {}, "TapCounter": {}}, "children": [
            {"template": "ui/Button", "components": {"Button": {"onClick": [{"call": "TapCounter.Count"}]}}}]},
        {"template": "ui/Backdrop", "active": false})");
    Button& button = At<Button>("Panel/Button");
    TapCounter& counter = At<TapCounter>("Panel");
    // The same method is now hooked up twice, once by the JSON and once here, so a click that gets
    // through counts 2.
    button.onClick.Add(&counter, &TapCounter::Count);

    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetInteractable(!on); },
        [&](bool on) { At<CanvasGroup>("Panel").SetInteractable(!on); },
        [&](bool on) { At("Backdrop").SetActive(on); },
    };
    for (const auto& setObstacle : obstacles) {
        // Blocking comes first and unblocking second, so each obstacle is cleared again before the
        // next is tried.
        for (const bool blocked : {true, false}) {
            setObstacle(blocked);
            EXPECT_EQ(UiEvents::WouldTapReach(button.Owner(), {960, 540}), !blocked);
            Tap(button);
            EXPECT_EQ(std::exchange(counter.count, 0), blocked ? 0 : 2);
        }
    }
    // A click needs both press and release on the button; leaving it or arriving from outside does
    // not count.
    Drag(button, {10, 10});
    Drag({10, 10}, button);
    EXPECT_EQ(counter.count, 0);
}

TEST_F(Controls, ASliderClampsAndShowsItsValue)
{
    SpawnCanvas(R"({"name": "Bar", "size": [400, 40],
        "components": {"Image": {}, "Slider": {"value": 30, "maxValue": 40, "fill": "Fill"}},
        "children": [{"name": "Fill", "stretch": [0, 0, 0, 0]}]})");
    Slider& slider = At<Slider>("Bar");
    // The bar spans x from 760 to 1160. A value of 30 out of 40 fills 0.75 · 400 = 300 pixels, up
    // to 1060.
    EXPECT_THAT(At("Bar/Fill").WorldRect(), IsRect(760, 520, 1060, 560));

    slider.SetMaxValue(60);
    EXPECT_THAT(At("Bar/Fill").WorldRect(), IsRect(760, 520, 960, 560));
    // Lowering the maximum below the value pulls the value down from 30 to 20, which fills the
    // bar.
    slider.SetMaxValue(20);
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_THAT(At("Bar/Fill").WorldRect(), IsRect(760, 520, 1160, 560));
    slider.SetValue(-5);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ATextInputTakesWholeCharactersWhileItHasTheKeyboard)
{
    SpawnCanvas(R"({"name": "Field", "size": [400, 120],
        "components": {"Image": {}, "TextInput": {"label": "Label", "placeholder": "Hint", "characterLimit": 4}},
        "children": [{"name": "Label", "components": {"Text": {}}}, {"name": "Hint"}]})");
    Type("unheard");
    EXPECT_TRUE(At("Field/Hint").IsActive());

    Tap(At("Field"));
    EXPECT_TRUE(GetDevice().textInput);
    // The limit of 4 counts characters, not bytes, so the "!" is dropped. Backspace then removes 玩
    // whole, although it takes three bytes in UTF-8.
    Type("ok好玩!");
    PressKey(Key::Backspace);
    // A tap outside the field gives up the keyboard, so the next typing is ignored.
    Tap({10, 10});
    Type("unheard");
    EXPECT_EQ(At<TextInput>("Field").GetText(), "ok好");
    EXPECT_EQ(At<Text>("Field/Label").GetText(), "ok好");
    EXPECT_FALSE(At("Field/Hint").IsActive());
    EXPECT_FALSE(GetDevice().textInput);
}

} // namespace
} // namespace tapgrove
