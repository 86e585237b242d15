// The forms with which the player asks for a copy of their data, or for its deletion.

#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "platform/canvas/InputField.h"
#include "platform/scene/ScriptFields.h"
#include "platform/vendors/Device.h"
#include "services/consent/GdprOptOutHelper.h"
#include "ui/presenters/ModalUiPopup.h"

namespace {

/// Something, an at sign, something, a dot and a letter, anywhere in the text.
bool LooksLikeEmail(std::string_view text) {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Starting at 1 demands a character before the at sign, so "@b.c" fails here.
    const size_t at = text.find('@', 1);
    if (at == std::string_view::npos)
        return false;
    for (size_t dot = at + 2; dot + 1 < text.size(); ++dot)
        if (text[dot] == '.' && Letters.find(text[dot + 1]) != std::string_view::npos)
            return true;
    return false;
}

void OpenFailPopup(Contexts& contexts) {
    ViewGameContextExtension::CreateGamePopup(contexts.game, "GdprFailPopup");
}

} // namespace

/// An e-mail address, the advertising id, which is filled in for the player, and a button that needs both.
class GdprDataForm : public ModalUiPopup {
protected:
    // Runs on every change of either field, so it should be quick and change nothing.
    virtual bool Accepts(const std::string& email) const = 0;
    virtual void Send(const std::string& email, const std::string& advertisingId) = 0;

private:
    void Bind(Fields& fields) override { BIND(EmailInputLabel, AdvertisingIdLabel, SendRequestButton); }

    void Link(Contexts& contexts, GameEntity entity) override {
        ModalUiPopup::Link(contexts, entity);
        // Sets the button's state for the fields as they stand, before there has been any change
        // to react to.
        Evaluate();
        for (const Handle<InputField>& field : {EmailInputLabel, AdvertisingIdLabel})
            field->onValueChanged.Add(linkScope(), [this](const std::string&) { Evaluate(); });
        // Asked for after the listeners are attached, so that they are there when the id is filled
        // in. Until then the empty field keeps the button disabled, unless the player types an id.
        Device::Instance().RequestAdvertisingId(linkScope(),
                                                [this](const std::string& id) { AdvertisingIdLabel->text(id); });
    }

    void AddListeners() override {
        OnClick(SendRequestButton, [this] { Send(EmailInputLabel->text(), AdvertisingIdLabel->text()); });
    }

    void Evaluate() {
        SendRequestButton->UiElement().IsEnabled(Accepts(EmailInputLabel->text()) &&
                                                 !AdvertisingIdLabel->text().empty());
    }

    Handle<InputField> EmailInputLabel, AdvertisingIdLabel;
    Handle<UiButtonBase> SendRequestButton;
};

class GdprAccessDataPopup final : public GdprDataForm {
    // Any text will do, because the address is only quoted in the body of the mail.
    bool Accepts(const std::string& email) const override { return !email.empty(); }

    void Send(const std::string& email, const std::string& advertisingId) override {
        // True means that the mail was opened, not that the player sent it. On false the form
        // stays open under the notice.
        if (GdprOptOutHelper::OpenAccessDataMail(contexts(), email, Device::Instance().uniqueId(), advertisingId))
            Close();
        else
            OpenFailPopup(contexts());
    }
};

class GdprDeleteDataPopup final : public GdprDataForm {
    bool Accepts(const std::string& email) const override { return LooksLikeEmail(email); }

    void Send(const std::string& email, const std::string& advertisingId) override {
        // The overlay must go even if this form has gone first.
        const auto onComplete = [&contexts = contexts(), close = Guarded(linkScope(), [this] { Close(); })](
                                    const WebResponse& response) mutable {
            // `contexts` is captured apart from the form, so this line and the tracking below work
            // without it. Only `close` needs the form, and it is guarded by the form's link scope.
            contexts.app.isAsyncLoading(false);
            if (response.Success)
                close();
            else
                OpenFailPopup(contexts);
            TrackingService::Instance().TrackButtonClicked("delete_my_data", response.Success ? "success" : "fail");
        };
        // Set before the request is sent, so that the callback's reset comes after it however soon
        // the answer arrives.
        contexts().app.isAsyncLoading(true);
        GdprOptOutHelper::SendDeleteDataRequest(contexts(), email, Device::Instance().uniqueId(), advertisingId,
                                                onComplete);
    }
};

REGISTER_SCRIPT(GdprAccessDataPopup);
REGISTER_SCRIPT(GdprDeleteDataPopup);
