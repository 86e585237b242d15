/*
 * Connects the two rows of consent controls to their scene fields and turns the switch positions
 * into stored choices. Clicks only flip a switch or open a details popup; the choices reach the
 * app context when `SaveChoices` runs.
 */
#include "services/consent/ConsentChoicesPopup.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "platform/scene/ScriptFields.h"
#include "services/consent/Consent.h"

void ConsentChoicesPopup::Row::Bind(Fields& fields, const std::string& name) {
    fields(name + "Button", Button);
    fields(name + "Switch", Switch);
    fields(name + "DetailsButton", DetailsButton);
}

void ConsentChoicesPopup::Bind(Fields& fields) {
    _advertising.Bind(fields, "Advertising");
    _analytics.Bind(fields, "Analytics");
}

void ConsentChoicesPopup::AddListeners() {
    AddListeners(_advertising, "GdprAdvertisingPartnersPopup");
    AddListeners(_analytics, "GdprAnalyticsPartnersPopup");
}

void ConsentChoicesPopup::AddListeners(const Row& row, std::string detailsPopup) {
    OnClick(row.Button, [toggle = row.Switch] { toggle->SetIsToggled(!toggle->IsToggled(), true); });
    OpenOnClick(row.DetailsButton, std::move(detailsPopup));
}

void ConsentChoicesPopup::OpenOnClick(const Handle<UiButtonBase>& button, std::string popup) {
    OnClick(button,
            [this, popup = std::move(popup)] { ViewGameContextExtension::CreateAppPopup(contexts().game, popup); });
}

bool ConsentChoicesPopup::SaveChoices() {
    AppContext& app = contexts().app;
    app.ReplaceGdprAdvertising(_advertising.choice());
    app.ReplaceGdprAnalytics(_analytics.choice());
    // Both choices are stored before this test, so one refusal does not undo the other consent:
    // advertising on and analytics off stores `OptIn` and `OptOut`, and returns false.
    return Consent::Advertising(app) && Consent::Analytics(app);
}
