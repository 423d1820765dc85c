/*
 * Edits a string from the frame's typed input while focused, and shows it in a label with a
 * blinking caret. Text and focus changes both end in `Show`, which keeps label and placeholder in
 * step.
 */
#include "engine/ui/controls/TextInput.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"

#include <cmath>

namespace tapgrove {
namespace {

constexpr double BlinkSeconds = 1;

std::string_view WithoutLastCharacter(std::string_view utf8)
{
    // Notes where each code point starts; the last start is the cut. For "aé", three bytes, that
    // is 1, leaving "a". Empty text stays empty.
    std::size_t kept = 0;
    for (std::string_view rest = utf8; !rest.empty(); PopCodePoint(rest))
        kept = utf8.size() - rest.size();
    return utf8.substr(0, kept);
}

} // namespace

void TextInput::Describe(Fields<TextInput>& fields)
{
    fields.Include<Control>();
    fields.Add("text", &TextInput::text);
    fields.Add("characterLimit", &TextInput::characterLimit).Min(1);
    fields.Add("label", &TextInput::label);
    fields.Add("placeholder", &TextInput::placeholder);
}

void TextInput::OnUpdate()
{
    if (!focused)
        return;
    if (!Input::TypedText().empty())
        SetText(text + Input::TypedText());
    if (Input::WasKeyPressed(Key::Backspace))
        SetText(WithoutLastCharacter(text));

    // A press on the field itself must not end the focus that its click would give again.
    const bool pressedElsewhere = Input::WasPressed() && UiEvents::Pressed() != &Owner();
    if (pressedElsewhere || Input::WasKeyPressed(Key::Return) || Input::WasKeyPressed(Key::Escape) || !CanInteract())
        SetFocused(false);
    else if (caretShown != IsCaretDue())
        Show();
}

void TextInput::SetText(std::string_view value)
{
    text = FirstCharacters(value, static_cast<std::size_t>(characterLimit));
    Show();
}

void TextInput::SetFocused(bool value)
{
    // Disabling an unfocused field also comes here, and must not switch off text input that
    // another field is using.
    if (focused == value)
        return;
    focused = value;
    Input::SetTextInput(value);
    Show();
}

bool TextInput::IsCaretDue() const
{
    // On for the first half of each second: shown at 3.2, hidden at 3.7.
    return focused && std::fmod(Time::UnscaledNow(), BlinkSeconds) < BlinkSeconds / 2;
}

void TextInput::Show()
{
    caretShown = IsCaretDue();
    // The caret goes only into the label, never into `text`.
    if (label)
        label->SetText(caretShown ? text + "|" : text);
    if (placeholder)
        placeholder->SetActive(text.empty() && !focused);
}

} // namespace tapgrove
