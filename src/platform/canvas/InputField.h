#pragma once

#include "platform/canvas/TextLabel.h"
#include "platform/core/Signal.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"

/// One line of editable text; a tap gives it the keyboard. Its `label` fills a parent with a `RectClip`, and slides in
/// it to keep the caret in sight.
class InputField final : public Script, public IPointerClickHandler, public IKeyboardHandler {
public:
    Handle<TextLabel> label;
    /// Optional; active while the text is empty.
    Handle<SceneObject> placeholder;
    int characterLimit = 256;

    /// Always valid UTF-8, without control characters.
    const std::string& text() const { return _text; }
    void text(std::string_view value);
    /// Raised by every change, typed or set.
    Signal<const std::string&> onValueChanged;

    bool isFocused() const;

    void OnPointerClick(const PointerEvent& event) override;
    void OnText(std::string_view utf8) override;
    void OnKey(EditKey key) override;
    const SceneObject* keyboardObject() const override { return &gameObject(); }
    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

    void Commit();
    void ShowText();
    void FollowCaret();

    std::string _text;
    std::u32string _characters;
    size_t _caret = 0;
    double _lastEditTime = 0;
    Handle<Graphic> _caretMark;
};
