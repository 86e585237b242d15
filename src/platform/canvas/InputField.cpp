/*
 * Edits a line of text as UTF-32 characters, so that the caret is a plain index, and keeps a UTF-8
 * copy for the label and the listeners. Clicks, typing, keys and the text setter change the
 * characters or the caret and then call Commit, which restarts the blink and publishes the text if
 * it differs. In each frame, OnFrame lights the caret mark and slides the label. The caret must
 * stay between 0 and the number of characters.
 */
#include "platform/canvas/InputField.h"

#include "platform/canvas/FlatTransform.h"
#include "platform/canvas/Image.h"
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/scene/ScriptFields.h"
#include "platform/text/Utf8.h"

REGISTER_SCRIPT(InputField);

namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1.1;

/// The first `limit` characters of `utf8` that can stand in one line.
std::u32string Printable(std::string_view utf8, size_t limit) {
    std::u32string characters;
    // The limit counts the characters that are kept; control characters are dropped without using
    // it up.
    while (!utf8.empty() && characters.size() < limit)
        if (const char32_t character = Utf8::Take(utf8); character >= ' ' && (character < 0x7F || character > 0x9F))
            characters += character;
    return characters;
}

} // namespace

void InputField::text(std::string_view value) {
    _characters = Printable(value, characterLimit);
    _caret = _characters.size();
    Commit();
}

bool InputField::isFocused() const {
    return Input::keyboardFocus().get() == this;
}

void InputField::OnPointerClick(const PointerEvent& event) {
    const Vector2 point = FlatTransform(label->transform().localToWorld()).Undo(event.position).value_or(Vector2(0));
    const float offset = point.x - label->rectTransform().rect().x;
    // The caret goes before the first character whose middle lies right of the tap. For one that
    // spans 10 to 20, a tap at 14 puts it before, and a tap at 16 moves on to the next.
    for (_caret = 0; _caret < _characters.size(); ++_caret)
        if (offset < (label->OffsetOfCharacter(_caret) + label->OffsetOfCharacter(_caret + 1)) / 2)
            break;
    Input::keyboardFocus(this);
    Commit();
}

void InputField::OnText(std::string_view utf8) {
    // The difference is signed, since the limit can be lowered below the present length: 5 - 8
    // gives -3, which becomes room for 0 characters.
    const std::u32string typed = Printable(utf8, std::max<ptrdiff_t>(characterLimit - std::ssize(_characters), 0));
    _characters.insert(_caret, typed);
    _caret += typed.size();
    Commit();
}

void InputField::OnKey(EditKey key) {
    if (key == EditKey::Backspace && _caret > 0)
        _characters.erase(--_caret, 1);
    else if (key == EditKey::Delete)
        _characters.erase(_caret, 1);
    else if (key == EditKey::Left && _caret > 0)
        --_caret;
    else if (key == EditKey::Right && _caret < _characters.size())
        ++_caret;
    else if (key == EditKey::Home || key == EditKey::End)
        _caret = key == EditKey::Home ? 0 : _characters.size();
    else if (key == EditKey::Enter)
        Input::keyboardFocus(nullptr);
    // Moving the caret alone also comes here, to restart the blink; the text is then equal and
    // nobody is notified.
    Commit();
}

void InputField::Commit() {
    _lastEditTime = Time::Instance().unscaledTime;
    const std::string edited = Utf8::Encode(_characters);
    if (edited == _text)
        return;
    _text = edited;
    ShowText();
    // The text is stored first, so a listener that reads it sees the new value. The local copy is
    // passed, so a listener that sets the text again does not change this argument.
    onValueChanged.Invoke(edited);
}

void InputField::ShowText() {
    label->text(_text);
    if (placeholder)
        placeholder->SetActive(_text.empty());
}

void InputField::OnCreated() {
    if (!label)
        Fail("The input field \"{}\" has no Label", gameObject().path());
    label->richText(false);
    label->format.wrap = false;
    label->align = {{0, 0.5f}};
    ShowText();

    // As a child of the label, the mark slides along with the text. It must not stop the pointer,
    // and stays clear until OnFrame lights it.
    Image& mark = SceneObject::Create<RectTransform>("Caret", &label->transform()).Add<Image>();
    mark.rectTransform().anchorMin(label->align.fraction);
    mark.rectTransform().anchorMax(label->align.fraction);
    mark.raycastTarget(false);
    mark.color(Color::Clear);
    _caretMark = mark;
}

void InputField::OnFrame() {
    if (!_caretMark)
        return;
    // Lit for the first 0.55 seconds after an edit, then dark for as long.
    const bool lit = std::fmod(Time::Instance().unscaledTime - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2;
    _caretMark->color(isFocused() && lit ? label->color() : Color::Clear);
    FollowCaret();
}

void InputField::FollowCaret() {
    RectTransform& line = label->rectTransform();
    const float caret = label->OffsetOfCharacter(_caret) + CaretWidth / 2;
    _caretMark->rectTransform().anchoredPosition({caret, 0});
    _caretMark->rectTransform().sizeDelta({CaretWidth, label->fittedFontSize()});

    const float room = std::max(line.rect().width - CaretWidth, 0.0f);
    const float overflow = std::max(label->OffsetOfCharacter(_characters.size()) - room, 0.0f);
    const float left = caret - CaretWidth / 2;
    // Moves the line no further than needed to show the caret. With a room of 100, a caret at 130
    // and no slide yet, the range is 30 to 130, so the line slides by 30. Room is never negative,
    // which keeps the range in order.
    const float slid = std::clamp(-line.anchoredPosition().x, left - room, left);
    // The overflow limit pulls the line back when the text gets shorter, so no gap is left at its
    // end.
    line.anchoredPosition({-std::clamp(slid, 0.0f, overflow), line.anchoredPosition().y});
}

void InputField::OnDisabled() {
    // Another field may hold the keyboard by now, and must keep it.
    if (isFocused())
        Input::keyboardFocus(nullptr);
}

void InputField::Bind(Fields& fields) {
    BIND(characterLimit);
    fields("Label", label);
    fields("Placeholder", placeholder);
}
