#include "platform/input/Input.h"
#include "platform/web/UrlOpener.h"
#include "ui/widgets/Beside.h"
#include "ui/widgets/OnPointerClickHandler.h"
#include "ui/widgets/UiLabel.h"

/// Opens the link that is clicked in the label on its object.
class UiLabelLink final : public Script {
    void Bind(Fields& fields) override {
        _clicks = Beside<OnPointerClickHandler>(*this, fields, "OnPointerClickHandler");
        _label = Beside<UiLabel>(*this, fields, "UiLabel");
        BIND(UseTextAsLink);
    }

    void OnCreated() override {
        _clicks->OnPointerClicked.Add(this, [this] { OpenLinkAtPointer(); });
    }

    void OpenLinkAtPointer() const {
        if (const RichText::Link* link = _label->Label->LinkAt(Input::pointerPosition()))
            UrlOpener::Open(UseTextAsLink ? link->text : link->id);
    }

    /// The address is what the link shows, instead of its id.
    bool UseTextAsLink = false;
    Handle<OnPointerClickHandler> _clicks;
    Handle<UiLabel> _label;
};

REGISTER_SCRIPT(UiLabelLink);
