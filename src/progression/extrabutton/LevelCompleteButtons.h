#pragma once

#include "app/views/Subscriptions.h"
#include "platform/scene/SceneObject.h"

/// Marks the object that one choice of extra button switches on.
class LevelCompleteButtonView final : public Script {
public:
    void ShowIf(LevelCompleteButton chosen) { gameObject().SetActive(chosen == _buttonType); }

    void Bind(Fields& fields) override;

private:
    LevelCompleteButton _buttonType = LevelCompleteButton::Unset;
};

/// The level-complete popup's row of buttons: "continue" at its origin, and the chosen extra one to the right.
class LevelCompleteButtons final : public Script, public IAnyLevelCompleteButtonListener {
public:
    std::vector<Handle<LevelCompleteButtonView>> LevelCompleteButton;

    /// Centres the row.
    void Setup();

    void Bind(Fields& fields) override;
    void OnAnyLevelCompleteButton(GameEntity entity, ::LevelCompleteButton value) override;

private:
    void OnCreated() override;

    Subscriptions _subscriptions;
};
