/*
 * Plays a finger and a keyboard. Each helper changes the input and then runs one frame, so the
 * game sees every state before the next replaces it; a tap thus takes two frames. `press` leaves
 * the pointer down, for later `move` and `release` commands to continue the gesture.
 */
#include "driver/library/DriverCommand.h"
#include "driver/library/NamedControls.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"

namespace {

constexpr int MovesInADrag = 6;

Vector2 ReadScreenPoint(DriverCall& call) {
    const auto [x, y] = call.Numbers<2>();
    return DriverPixels::ToScreen(x, y);
}

void PressAt(Driver& driver, Vector2 point) {
    Input::PressPointer(point);
    driver.RunFrames();
}

void MoveTo(Driver& driver, Vector2 point) {
    Input::MovePointer(point);
    driver.RunFrames();
}

void LetGo(Driver& driver) {
    Input::ReleasePointer();
    driver.RunFrames();
}

void TapAt(Driver& driver, Vector2 point) {
    PressAt(driver, point);
    LetGo(driver);
}

} // namespace

DRIVER_COMMAND(press, "X Y") {
    PressAt(call.driver, ReadScreenPoint(call));
}

DRIVER_COMMAND(move, "X Y") {
    MoveTo(call.driver, ReadScreenPoint(call));
}

DRIVER_COMMAND(release, "") {
    LetGo(call.driver);
}

DRIVER_COMMAND(tap, "X Y") {
    TapAt(call.driver, ReadScreenPoint(call));
}

DRIVER_COMMAND(click, "NAME") {
    // The whole rest of the line, so a name may contain blanks.
    const std::string_view name = call.Text();
    const std::optional<Picking::Control> control = FindControl(name);
    Require(control.has_value(), "No control \"{}\" is within reach.", name);
    // Noted before the tap, which may destroy the object.
    call.answer["path"] = control->object->path();
    TapAt(call.driver, control->at);
}

DRIVER_COMMAND(drag, "X0 Y0 X1 Y1") {
    const auto [x0, y0, x1, y1] = call.Numbers<4>();
    const Vector2 from = DriverPixels::ToScreen(x0, y0), to = DriverPixels::ToScreen(x1, y1);
    PressAt(call.driver, from);
    // The cast keeps the division from yielding 0 until the last move. From 0 to 60 the pointer
    // visits 10, 20 and so on to 60, so it has reached the end a frame before it is let go.
    for (int move = 1; move <= MovesInADrag; ++move)
        MoveTo(call.driver, Lerp(from, to, static_cast<float>(move) / MovesInADrag));
    LetGo(call.driver);
}

DRIVER_COMMAND(type, "TEXT") {
    Input::TypeText(call.Text());
    call.driver.RunFrames();
}

DRIVER_COMMAND(back, "") {
    Input::PressBack();
    call.driver.RunFrames();
}
