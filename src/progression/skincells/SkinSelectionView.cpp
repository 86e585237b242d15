/*
 * Binds the parts of the cell's picture and registers its script.
 */
#include "progression/skincells/SkinSelectionView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SkinSelectionView);

void SkinSelectionView::Bind(Fields& fields) {
    BIND(Icon, Selected, Animations, Lock, Outline, UnlockBorder);
}
