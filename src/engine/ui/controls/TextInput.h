#pragma once

#include "engine/ui/controls/Control.h"

#include <string>
#include <string_view>

namespace tapgrove {

class Text;

/// A field to type in. A tap gives it the keyboard; a press elsewhere, Return or Escape takes that away.
class TextInput : public Control, public ClickHandler {
public:
    static void Describe(Fields<TextInput>& fields);

    void OnEnable() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { SetFocused(false); }
    void OnPointerClick(const PointerEvent&) override { SetFocused(CanInteract()); }

    const std::string& GetText() const { return text; }
    /// Cut to the character limit.
    void SetText(std::string_view value);

private:
    void SetFocused(bool value);
    bool IsCaretDue() const;
    void Show();

    std::string text;
    int characterLimit = 200;
    Ref<Text> label;
    /// Active while the field is empty and not being typed in.
    Ref<SceneObject> placeholder;
    bool focused = false;
    bool caretShown = false;
};

} // namespace tapgrove
