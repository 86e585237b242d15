/*
 * Turns a drag into a swipe back: the top screen follows the pointer out while the one beneath is
 * pulled in, and the release either closes the top screen or sends both back. `OnBeginDrag` notes
 * the starting point and the screen below, on which the later handlers rely.
 */
#include "ui/presenters/BackAreaView.h"

#include "model/config/IAppConfig.h"
#include "platform/scene/ScriptFields.h"
#include "ui/presenters/ModalCategoryReader.h"

REGISTER_SCRIPT(BackAreaView);
BINDABLE_ENUM(DragAxis, Horizontal, Vertical);

void BackAreaView::Bind(Fields& fields) {
    BIND(ModalCategory, DragAxis);
}

void BackAreaView::OnBeginDrag(const PointerEvent& event) {
    _startPosition = event.position;
    _previousUiScreen = IsSwipeable() ? FindPreviousScreen() : nullptr;
    if (_previousUiScreen)
        _previousUiScreen->gameObject().SetActive(true);
}

void BackAreaView::OnDrag(const PointerEvent& event) {
    if (!IsSwipeable())
        return;
    const float drag = GetClampedAxisAwareDrag(event.position);
    _modalUiScreen->Drag(drag);
    if (_previousUiScreen)
        _previousUiScreen->Drag(drag);
}

void BackAreaView::OnEndDrag(const PointerEvent& event) {
    constexpr float ClosingDrag = 0.5f;
    if (!IsSwipeable())
        return;
    const float lastMove = Along(event.delta);
    // The last movement decides: a flick onwards closes even after a short pull, and a flick back
    // keeps the screen even after a long one. Only if the pointer stood still at the release does
    // the distance count, from 0.5 up.
    if (lastMove != 0 ? lastMove > 0 : GetClampedAxisAwareDrag(event.position) >= ClosingDrag)
        _modalUiScreen->Close();
    else
        SnapBackToCurrentScreen();
}

void BackAreaView::OnCreated() {
    _modalUiScreen = gameObject().GetInParent<ModalUiScreen>();
    if (const Handle<UiImage> image = gameObject().Get<UiImage>())
        image->Color(Color::Clear);
}

bool BackAreaView::IsSwipeable() const {
    return _modalUiScreen->UiScreen().CanGoBack() && _modalUiScreen->LinkedEntity().isTopModal();
}

float BackAreaView::Along(Vector2 movement) const {
    return DragAxis == DragAxis::Horizontal ? movement.x : -movement.y;
}

float BackAreaView::GetClampedAxisAwareDrag(Vector2 position) const {
    const Vector2 reference = Contexts::sharedInstance().config.app().ReferenceResolution();
    // With a reference width of 1000, a horizontal drag from x 200 to 450 gives 0.25, and one from
    // 200 to 100 gives 0, so a screen is never pulled the wrong way.
    return std::max(0.0f, Along((position - _startPosition) / reference));
}

Handle<ModalUiScreen> BackAreaView::FindPreviousScreen() const {
    const auto& stack = Contexts::sharedInstance().app.GetEntityWithModalStack(ModalCategory).modalStack().Value;
    // The top of the stack is its last entry, so the screen below is the last but one; a stack of
    // one has none.
    const GameEntity below = stack.size() > 1 ? stack[stack.size() - 2] : nullptr;
    return below && below.hasView() ? below.view().Value.As<ModalUiScreen>() : nullptr;
}

void BackAreaView::SnapBackToCurrentScreen() {
    _modalUiScreen->Resume({});
    if (_previousUiScreen && _previousUiScreen->LinkedEntity().isEnabled())
        _previousUiScreen->Suspend({});
}
