/*
 * Adds its click listener while the button is enabled, and on a tap sets the pause flag and opens
 * the menu.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/HostedGame.h"
#include "platform/scene/ScriptFields.h"
#include "ui/widgets/UiButtonBase.h"

/// Pauses the game and brings the main menu back over it.
class PauseButton final : public Script {
    void Bind(Fields& fields) override { BIND(Button); }
    void OnEnabled() override { Button->AddClickListener(this, &Pause); }

    void OnDisabled() override {
        // Each enabling adds a listener, so without this a second one would join the first.
        if (Button)
            Button->RemoveClickListener(lifetime());
    }

    static void Pause() {
        Contexts& contexts = Contexts::sharedInstance();
        // This flag makes the menu's Play resume instead of starting a round.
        contexts.gameState.isPause(true);
        const std::string menu = contexts.app.isActiveGame() ? HostedGame::Name() + " MainMenu" : "MainMenu";
        ViewGameContextExtension::CreateGameScreen(contexts.game, menu, true);
    }

    Handle<UiButtonBase> Button;
};

REGISTER_SCRIPT(PauseButton);
