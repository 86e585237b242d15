#include "platform/canvas/ScrollView.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skinscreen/SkinScreenPageView.h"

/// Stands beside a page's `ScrollView`, and gives each drag to either the list or the pager, by its first movement.
class PageScrollView final : public Script, public IDragHandler {
    enum class Gesture { NotPaging, Undecided, Paging };

    void Bind(Fields& fields) override { BIND(Page, Scroll); }

    void OnBeginDrag(const PointerEvent& event) override {
        _gesture = Gesture::Undecided;
        _currentDrag = event.position;
    }

    void OnDrag(const PointerEvent& event) override {
        // In pixels, between two events: only a flick turns the page.
        constexpr float Flick = 20;
        const Vector2 moved = event.position - std::exchange(_currentDrag, event.position);
        if (_gesture == Gesture::Undecided && moved != Vector2(0)) {
            Scroll->vertical = std::abs(moved.x) < std::abs(moved.y);
            _gesture = Scroll->vertical ? Gesture::NotPaging : Gesture::Paging;
        }
        if (_gesture == Gesture::Paging && std::abs(moved.x) > Flick) {
            _gesture = Gesture::NotPaging;
            Page->Scroll(moved.x < 0);
        }
    }

    void OnEndDrag(const PointerEvent&) override { EndGesture(); }
    /// A page that was flicked away may be gone before the finger lifts.
    void OnDisabled() override { EndGesture(); }

    void EndGesture() {
        _gesture = Gesture::NotPaging;
        if (Scroll)
            Scroll->vertical = true;
    }

    Handle<SkinScreenPageView> Page;
    Handle<ScrollView> Scroll;

    Gesture _gesture = Gesture::NotPaging;
    Vector2 _currentDrag{0};
};

REGISTER_SCRIPT(PageScrollView);
