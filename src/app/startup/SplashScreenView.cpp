#include "app/startup/SplashScreenView.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SplashScreenView);

void SplashScreenView::OnStart() {
    _subscriptions.Listen<IAnyGameReadyListener>(this);
}

void SplashScreenView::OnAnyGameReady(AppEntity) {
    gameObject().Destroy();
}
