/*
 * Two buttons that attach their click actions on creation: one closes the interface and asks for
 * the islands, the other hands over to the rating helper.
 */
#include "app/modals/ModalService.h"
#include "app/rating/AppRating.h"
#include "platform/scene/ScriptFields.h"
#include "ui/widgets/UiButton.h"

/// Leaves the level-complete popup for the islands.
class IdleWorldButton final : public Script {
    void Bind(Fields& fields) override { BIND(_button); }

    void OnCreated() override {
        _button->AddClickListener(this, [] {
            // Popups and screens are both closed before the entity that asks for the islands is
            // made.
            ModalService::Instance().CloseAllPopups();
            ModalService::Instance().CloseAllScreens();
            Contexts::sharedInstance().game.CreateEntity().isIdleOpenWorld(true);
        });
    }

    Handle<UiButton> _button;
};
REGISTER_SCRIPT(IdleWorldButton);

/// Opens the app's store page.
class RateButton final : public Script {
    void Bind(Fields& fields) override { BIND(_button); }
    void OnCreated() override { _button->AddClickListener(this, AppRating::Rate); }

    Handle<UiButton> _button;
};
REGISTER_SCRIPT(RateButton);
