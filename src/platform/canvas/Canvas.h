#pragma once

#include "platform/canvas/ElementPart.h"
#include "platform/input/Picking.h"

/// Covers the screen with the elements below it, parents before children and earlier siblings first. A canvas inside
/// another only takes its part of the tree out of that order, to stand at its own `sortingOrder` among all canvases.
class Canvas final : public ElementPart<Canvas, &RectTransform::Parts::canvas>, public PickableSurface {
public:
    /// Higher is in front. Of two equal ones, the one enabled later is.
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    /// Whether no running canvas stands above it.
    bool isRoot() const;
    /// Makes a root canvas that has a `CanvasScaler` cover the screen. Layout does this in every frame.
    void FitToScreen();

    std::optional<Hit> Pick(Vector2 screenPoint) const override;
    void ListTargets(std::vector<Target>& targets) const override;
    void Bind(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    int _sortingOrder = 0;
};
