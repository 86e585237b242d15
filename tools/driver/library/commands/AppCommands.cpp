#include "app/canvas/ViewGameContextExtension.h"
#include "app/core/Assets.h"
#include "driver/library/DriverCommand.h"

namespace {

/// Most screens and popups look into the game, which comes up some frames after the start.
constexpr int64_t MostFramesToBringUpAGame = 10 * Driver::FramesPerSecond;

bool AnyModalIsOpen(AppContext& app) {
    for (AppEntity stack : app.GetGroup(AppMatcher::ModalStack))
        for (GameEntity modal : stack.modalStack().Value)
            if (modal.isModal() && !modal.isDestroyed())
                return true;
    return false;
}

/// Runs frames until a game is active, unless the app asks the player something first: a game waits on consent.
void LetAGameComeUp(Driver& driver) {
    AppContext& app = Contexts::sharedInstance().app;
    for (int64_t frames = 0; !app.isActiveGame() && !AnyModalIsOpen(app); ++frames) {
        Require(frames < MostFramesToBringUpAGame, "No game has come up to open it over.");
        driver.RunFrames();
    }
}

} // namespace

DRIVER_COMMAND(open, "TEMPLATE") {
    const std::string name(call.Text());
    Require(Assets::Load<Template>(false, name) != nullptr, "There is no template \"{}\".", name);
    LetAGameComeUp(call.driver);
    // A template's name says what kind it is. The loading overlay is no modal: it stands while its flag is set, and
    // is raised here as a full-screen ad raises it, so that it fades in and offers its close button.
    Contexts& contexts = Contexts::sharedInstance();
    GameContext& game = contexts.game;
    if (name == "AsyncLoading") {
        contexts.app.isAsyncLoading(true);
        contexts.app.asyncLoadingEntity().isCancelable(true);
        contexts.app.asyncLoadingEntity().isAsyncLoadingFadeIn(true);
    } else if (name.ends_with("Popup"))
        ViewGameContextExtension::CreateAppPopup(game, name);
    else
        ViewGameContextExtension::CreateAppScreen(game, name);
    call.driver.RunFrames();
}

DRIVER_COMMAND(screen, "") {
    DriverAnswer modals = DriverAnswer::array();
    for (AppEntity stack : Contexts::sharedInstance().app.GetGroup(AppMatcher::ModalStack))
        for (GameEntity modal : stack.modalStack().Value)
            if (modal.isModal() && !modal.isDestroyed())
                modals.push_back(modal.asset().Value);
    call.answer["modals"] = std::move(modals);
}

DRIVER_COMMAND(stats, "") {
    int entities = 0;
    for (const ecs::ContextBase* context : Contexts::sharedInstance().allContexts())
        entities += context->count();
    call.answer["entities"] = entities;
}
