/*
 * Registers the three reward views and binds their handles; the last inherits its binding from the
 * skin view.
 */
#include "progression/chests/ChestRewardViews.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(CoinRewardView);
REGISTER_SCRIPT(SkinRewardView);
REGISTER_SCRIPT(BestRewardView);

void CoinRewardView::Bind(Fields& fields) {
    BIND(CoinLabel);
}

void SkinRewardView::Bind(Fields& fields) {
    BIND(Icon);
}
