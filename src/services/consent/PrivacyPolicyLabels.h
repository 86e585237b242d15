#pragma once

#include "app/modals/ModalEngineView.h"
#include "platform/scene/ScriptFields.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiLabel.h"

/// The two labels of the privacy policy. They are long, so they are laid out only once their popup has come to rest.
struct PrivacyPolicyLabels {
    Handle<UiLabel> AppPrivacyPolicyPart1, AppPrivacyPolicyPart2;

    void Bind(Fields& fields) { BIND(AppPrivacyPolicyPart1, AppPrivacyPolicyPart2); }

    /// The completion for the popup's `Show`: fills the labels, then runs `onComplete`.
    ModalEngineView::Completion FillThen(ModalEngineView::Completion onComplete) const {
        return [*this, onComplete = std::move(onComplete)](ModalEngineView& view) {
            AppPrivacyPolicyPart1->LocalizeTextKey(Localization::KeyGdprAppPrivacyPolicyTextPart1);
            AppPrivacyPolicyPart2->LocalizeTextKey(Localization::KeyGdprAppPrivacyPolicyTextPart2);
            if (onComplete)
                onComplete(view);
        };
    }
};
