/*
 * Puts the whole stack's box among the pickable shapes while the script is enabled. Its hits are
 * reported 20 units farther off than they are, so they rank behind any shape nearby that reports
 * its true distance; a miss stays a miss.
 */
#include "game/board/StackGrip.h"

#include "game/fold/Board.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(StackGrip);

namespace {

/// So many pieces hide less than half of the cell behind them.
constexpr int FirmPieces = 4;
/// More than any board is deep.
constexpr float GiveWayDistance = 20;

Bounds Column(float foot, int pieces) {
    return {{-0.5f, -0.5f, foot - static_cast<float>(pieces) * Plyfold::LayerThickness}, {0.5f, 0.5f, foot}};
}

} // namespace

void StackGrip::Bind(Fields& fields) {
    BIND(_wholeStack);
}

void StackGrip::Fit(BoxCollider& bottomPiece, int pieces) {
    // The piece's origin is its middle, so its foot lies half a layer behind it. With six pieces,
    // this box covers four and the whole stack's box six.
    bottomPiece.localBounds(Column(Plyfold::LayerThickness / 2, std::min(pieces, FirmPieces)));
    _wholeStack->localBounds(Column(0, pieces));
}

std::optional<float> StackGrip::Raycast(const Ray& ray) const {
    const std::optional<float> distance = _wholeStack->Raycast(ray);
    return distance ? std::optional(*distance + GiveWayDistance) : std::nullopt;
}

Bounds StackGrip::bounds() const {
    return _wholeStack->bounds();
}

void StackGrip::OnEnabled() {
    Running<PickableShape>::Join(*this);
}

void StackGrip::OnDisabled() {
    Running<PickableShape>::Leave(*this);
}
