/*
 * Removes the splash object when the game is reported ready, and then marks the application
 * usable.
 */
#include "app/startup/SplashScreenView.h"

#include "platform/host/Application.h"
#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(SplashScreenView);

void SplashScreenView::OnStart() {
    _subscriptions.Listen<IAnyGameReadyListener>(this);
}

void SplashScreenView::OnAnyGameReady(AppEntity) {
    gameObject().Destroy();
    Application::Instance().usable = true;
}
