#pragma once

#include "platform/scene/Script.h"

class ViewBuilder;

/// A script that shows something to the cameras that see its object.
class Renderer : public Script {
public:
    /// Among see-through things, a higher one is drawn later, whatever its distance.
    int32_t sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int32_t value) { _sortingOrder = value; }

    /// Adds what is to be drawn to one camera's view.
    virtual void Submit(ViewBuilder& view) = 0;

    void Bind(Fields& fields) override;

protected:
    /// An override calls these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int32_t _sortingOrder = 0;
};
