#pragma once

#include "harness/RewardTest.h"

/// The game with a small catalogue of the kinds of skin that it does not ship, and plain templates for their views.
///
///     page 0: Own (owned), Bought (300 coins), Social, Fifth (level), Hour (1 h 5 min)
///     page 1: First, Second (progress), Video
///     page 2: Own, and an id that names no skin
class SkinKitTest : public RewardTest {
protected:
    /// Also writes the template "SkinProgress", whose root has a `SkinProgressView`.
    SkinKitTest();

    static GameEntity Skin(const std::string& id) { return game().GetEntityWithSkinId(id); }
    static std::string SelectedSkin() { return game().GetEntityWithSkinSelected("Ingredients").skinSelected().Id; }

    /// Taps a button that shows a video, and closes that before it has paid.
    void AbandonVideo(std::string_view button);
};
