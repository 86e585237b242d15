/*
 * A BaseLabel that supplies its own font choice and update, and binds a style.
 */
#pragma once

#include "ui/widgets/BaseLabel.h"

/// A label in the world.
class WorldLabel final : public BaseLabel {
public:
    WorldLabelStyle Style = WorldLabelStyle::Text;

    void Bind(Fields& fields) override;

private:
    Resource<Font> GetFont() const override;
    void UpdateState() override;
};
