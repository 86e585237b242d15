#pragma once

#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

/// A chest in three dimensions, which hops now and then while it is closed. Template "Chest".
class LootBox final : public Script {
public:
    void Open();
    void Close();
    bool isOpen() const { return _isOpen; }

    void Bind(Fields& fields) override;

private:
    void OnStart() override;

    void Bounce();
    /// Ends the present motion with the chest on the ground.
    void Settle();

    /// The lid's origin is its hinge.
    Handle<Transform> _body, _lid;
    bool _isOpen = false;
    Tween _motion;
};
