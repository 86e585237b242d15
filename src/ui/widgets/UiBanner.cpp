/*
 * Holds a strip of layout height for the ad banner and switches its object on and off. OnCreated
 * sets the first state, and later events lead either to UpdateVisible or to a new height.
 */
#include "ui/widgets/UiBanner.h"

#include "app/safearea/SafeAreaUtil.h"
#include "model/config/IThemeConfig.h"
#include "platform/canvas/LayoutElement.h"
#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(UiBanner);

void UiBanner::Bind(Fields& fields) {
    _image = Beside<UiImage>(*this, fields, "UiImage");
    BIND(Height);
}

void UiBanner::OnAnySafeArea(AppEntity, int, int, int, int) {
    const auto height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(Height));
    RectTransform::Of(*this).sizeDelta({0, height});
    // The layout element is optional; without one, the size alone is set.
    if (const Handle<LayoutElement> layout = gameObject().Get<LayoutElement>())
        layout->preferredHeight(height);
}

void UiBanner::OnCreated() {
    SetBannerBackgroundColor(Contexts::sharedInstance().config.theme().BannerBackgroundColor());
    _image->Image->enabled(false);
    // Subscribed for longer than one enabled spell, because UpdateVisible deactivates this very
    // object and must still hear of the change that brings it back.
    _subscriptions.Listen<IAnyAdsDisabledListener, IAnyAdsDisabledRemovedListener, IAnyActiveGameListener,
                          IAnyActiveGameRemovedListener, IAnySafeAreaListener>(this);
    UpdateVisible();
}

void UiBanner::UpdateVisible() {
    AppContext& app = Contexts::sharedInstance().app;
    gameObject().SetActive(!app.areAdsDisabled() && app.isActiveGame());
}
