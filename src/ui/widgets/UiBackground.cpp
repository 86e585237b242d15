/*
 * Stretches a backdrop over the safe-area insets and paints it in its theme style. OnEnabled
 * applies the present insets at once, and later changes reach Cover through the listener.
 */
#include "ui/widgets/UiBackground.h"

#include "app/safearea/SafeAreaUtil.h"
#include "ui/themes/ThemeStyles.h"
#include "ui/widgets/Beside.h"

REGISTER_SCRIPT(UiBackground);

void UiBackground::Bind(Fields& fields) {
    Image = Beside<UiImage>(*this, fields, "UiImage");
    BIND(Style);
}

void UiBackground::OnAnySafeArea(AppEntity, int top, int bottom, int, int) {
    Cover(top, bottom);
}

void UiBackground::OnEnabled() {
    _subscriptions.Listen<IAnySafeAreaListener>(this);
    const auto& insets = Contexts::sharedInstance().app.safeArea();
    Cover(insets.Top, insets.Bottom);
    UpdateState();
}

void UiBackground::UpdateState() {
    if (!isThemeable())
        return;
    const UiBackgroundStyleContent& style = StyleOf(theme(), Style);
    Sprite(style.Sprite);
    Color(style.Color);
}

// With a top of 100 and a bottom of 40, the offset comes from 30 and the extra height from 140.
// Around a centred pivot, 70 on either side shifted by 30 makes 100 and 40.
void UiBackground::Cover(int top, int bottom) {
    // One more unit makes up for what the conversion to whole units loses.
    constexpr int Overlap = 1;
    RectTransform& element = RectTransform::Of(*this);
    element.anchoredPosition(Vector2(0, SafeAreaUtil::CalculatePhysicalHeight((top - bottom) / 2)));
    element.sizeDelta(Vector2(0, SafeAreaUtil::CalculatePhysicalHeight(top + bottom) + Overlap));
}
