/*
 * Queues what the host reports and hands it out once a frame, in the order it came. `Deliver`
 * swaps the queue out, updates the state that the queries read, and sends the reports on: text and
 * keys to the keyboard's focus, the pointer first to the overlay and then, if not taken, to the
 * first running `EventSystem`. One shared `InputState` holds it all. Since reports wait, no
 * handler or query knows of them before `Deliver`.
 */
#include "platform/input/Input.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Running.h"

namespace {

struct InputReport {
    // The order matters: `Deliver` treats the kinds up to `Wheel` as the pointer's.
    enum class Kind { Press, Move, Release, Cancel, Wheel, Text, Key, Back, Letter, Function };

    Kind kind;
    // A position, the wheel's notches, or a function key's number in x.
    Vector2 vector;
    std::string text;
    EditKey key{};
};

struct InputState {
    std::vector<InputReport> waiting, delivering;
    Vector2 pointerPosition;
    bool backPressed = false;
    std::string lettersPressed;
    std::vector<int> functionKeysPressed;
    Handle<IKeyboardHandler> keyboardFocus;
    Handle<IPointerOverlay> overlay;
    /// The overlay has the press that is down.
    bool overlayHasPointer = false;
};

/// Offers a report of the pointer to the overlay, and answers whether it took it from the game.
bool OfferToOverlay(const InputReport& report, InputState& state) {
    using enum InputReport::Kind;
    if (!state.overlay) {
        state.overlayHasPointer = false;
        return false;
    }
    const auto action = [&] {
        switch (report.kind) {
        case Press:
            return PointerAction::Press;
        case Move:
            return PointerAction::Move;
        case Release:
            return PointerAction::Release;
        case Cancel:
            return PointerAction::Cancel;
        default:
            return PointerAction::Wheel;
        }
    }();
    // Releases and cancels carry no position and get the last known one. For a wheel this is the
    // notches, not a place.
    const Vector2 at = report.kind == Release || report.kind == Cancel ? state.pointerPosition : report.vector;
    state.overlay->OnPointer(action, at);
    if (report.kind == Press)
        state.overlayHasPointer = state.overlay->Covers(report.vector);
    // A move or a release goes by who has the press, wherever the pointer is now; a wheel goes by
    // what the overlay covers at the pointer.
    const bool taken = report.kind == Wheel ? state.overlay->Covers(state.pointerPosition) : state.overlayHasPointer;
    // Cleared only after the answer is taken, so that the release itself still counts as the
    // overlay's.
    if (report.kind == Release || report.kind == Cancel)
        state.overlayHasPointer = false;
    return taken;
}

void Enqueue(InputReport report) {
    Global<InputState>().waiting.push_back(std::move(report));
}

} // namespace

void Input::PressPointer(Vector2 position) {
    Enqueue({InputReport::Kind::Press, position});
}

void Input::MovePointer(Vector2 position) {
    // A mouse reports many times a frame, but handlers take a delta for the movement of a whole frame.
    std::vector<InputReport>& waiting = Global<InputState>().waiting;
    // Only neighbours merge: moves to 10 and 12, a press and a move to 15 leave the move to 12,
    // the press and the move to 15.
    if (!waiting.empty() && waiting.back().kind == InputReport::Kind::Move)
        waiting.pop_back();
    Enqueue({InputReport::Kind::Move, position});
}

void Input::ReleasePointer() {
    Enqueue({InputReport::Kind::Release});
}

void Input::CancelPointer() {
    // No frame runs while the game is paused, so the cancel that a pause reports is delivered in
    // the first frame after the resume.
    Enqueue({InputReport::Kind::Cancel});
}

void Input::TurnWheel(Vector2 notches) {
    Enqueue({InputReport::Kind::Wheel, notches});
}

void Input::TypeText(std::string_view utf8) {
    Enqueue({.kind = InputReport::Kind::Text, .text = std::string(utf8)});
}

void Input::PressKey(EditKey key) {
    Enqueue({.kind = InputReport::Kind::Key, .key = key});
}

void Input::PressBack() {
    Enqueue({InputReport::Kind::Back});
}

void Input::PressLetter(char letter) {
    Enqueue({.kind = InputReport::Kind::Letter, .text = {letter}});
}

void Input::PressFunctionKey(int number) {
    Enqueue({.kind = InputReport::Kind::Function, .vector = Vector2(static_cast<float>(number), 0)});
}

void Input::Deliver() {
    using enum InputReport::Kind;
    InputState& state = Global<InputState>();

    const auto route = [&](const InputReport& report, EventSystem& events) {
        if (report.kind == Press)
            events.Press(report.vector);
        else if (report.kind == Move)
            events.Move(report.vector);
        else if (report.kind == Release)
            events.Release();
        else if (report.kind == Cancel)
            events.Cancel();
        else if (report.kind == Wheel)
            events.Wheel(state.pointerPosition, report.vector);
    };

    // These last until the next `Deliver`, so scripts, which run later in the same frame, see a
    // press in just that frame.
    state.backPressed = false;
    state.lettersPressed.clear();
    state.functionKeysPressed.clear();
    state.delivering.clear();
    // What a handler reports during the loop goes into `waiting` for the next `Deliver`, and
    // leaves the vector that is walked here unchanged.
    std::swap(state.waiting, state.delivering);
    for (const InputReport& report : state.delivering) {
        state.backPressed |= report.kind == Back;
        if (report.kind == Letter)
            state.lettersPressed += report.text;
        if (report.kind == Function)
            state.functionKeysPressed.push_back(static_cast<int>(report.vector.x));
        if (report.kind == Press || report.kind == Move)
            state.pointerPosition = report.vector;
        // The focus goes before the press is sent, so that a handler of this press can take it
        // anew.
        if (report.kind == Press)
            state.keyboardFocus = nullptr;
        // One boundary for each report, so that a throw does not lose those after it. Text or a
        // key without a focus comes after `Wheel` in the order of kinds and is dropped.
        ErrorBoundary::Run([&] {
            if (report.kind == Text && state.keyboardFocus)
                state.keyboardFocus->OnText(report.text);
            else if (report.kind == Key && state.keyboardFocus)
                state.keyboardFocus->OnKey(report.key);
            else if (report.kind > Wheel || OfferToOverlay(report, state))
                return;
            else if (!Running<EventSystem>::All().empty())
                route(report, *Running<EventSystem>::All().front());
        });
    }
}

Vector2 Input::pointerPosition() {
    return Global<InputState>().pointerPosition;
}

bool Input::backPressed() {
    return Global<InputState>().backPressed;
}

bool Input::letterPressed(char letter) {
    return Global<InputState>().lettersPressed.find(letter) != std::string::npos;
}

bool Input::functionKeyPressed(int number) {
    return std::ranges::find(Global<InputState>().functionKeysPressed, number) !=
           Global<InputState>().functionKeysPressed.end();
}

Handle<IPointerOverlay> Input::overlay() {
    return Global<InputState>().overlay;
}

void Input::overlay(Handle<IPointerOverlay> handler) {
    Global<InputState>().overlay = handler;
}

Handle<IKeyboardHandler> Input::keyboardFocus() {
    return Global<InputState>().keyboardFocus;
}

void Input::keyboardFocus(Handle<IKeyboardHandler> handler) {
    Global<InputState>().keyboardFocus = handler;
}
