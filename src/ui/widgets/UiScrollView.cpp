#include "platform/canvas/Image.h"
#include "platform/scene/ScriptFields.h"
#include "ui/widgets/UiWidget.h"

/// Gives the scrollbars of a scroll view the theme's look. Either may be absent.
class UiScrollView final : public UiWidget {
    void Bind(Fields& fields) override { BIND(HorizontalScrollbar, VerticalScrollbar); }

    void UpdateState() override {
        for (const Handle<Image>& bar : {HorizontalScrollbar, VerticalScrollbar}) {
            if (bar && isThemeable()) {
                bar->sprite(theme().ScrollbarSprite());
                bar->color(theme().ScrollbarColor());
            }
        }
    }

    Handle<Image> HorizontalScrollbar, VerticalScrollbar;
};

REGISTER_SCRIPT(UiScrollView);
