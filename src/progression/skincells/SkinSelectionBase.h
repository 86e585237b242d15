#pragma once

#include "app/views/EngineView.h"
#include "progression/skincells/SkinSelectionView.h"
#include "ui/widgets/UiButton.h"

/// One skin's tile on the skin screen, linked to the skin's entity. A tap selects a skin that is owned; the derived
/// cells each add one way to unlock it.
class SkinSelectionBase : public EngineView,
                          public ISkinUnlockedListener,
                          public ISkinUnlockedRemovedListener,
                          public ISkinSeenListener,
                          public ISkinSeenRemovedListener,
                          public IAnySkinSelectedListener {
public:
    /// The whole tile.
    Handle<UiButton> Button;

    void Link(Contexts& contexts, GameEntity entity) override;
    void Bind(Fields& fields) override;

    void OnSkinUnlocked(GameEntity) override { UpdateUnlocked(); }
    void OnSkinUnlockedRemoved(GameEntity) override { UpdateUnlocked(); }
    void OnSkinSeen(GameEntity) override { UpdateSeen(); }
    void OnSkinSeenRemoved(GameEntity) override { UpdateSeen(); }
    void OnAnySkinSelected(GameEntity entity, const std::string& type, const std::string& id) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;

    /// Shows all of the skin's state: at the link, and whenever the cell comes back into view.
    virtual void RefreshView();
    virtual void UpdateUnlocked() {}
    /// What a tap does while the skin is locked.
    virtual void TryToUnlock() {}

    void OnClicked();
    bool IsUnlocked() const { return LinkedEntity().isSkinUnlocked(); }
    Image& Icon() const { return *_view->Icon; }

    // These take the skin, since an unlock that comes late may find the cell gone.
    /// Selects it, and marks it as seen.
    static void ApplySkin(GameEntity skin);
    static void UnlockAndApply(GameEntity skin);

private:
    void UpdateSelected();
    void UpdateSeen();

    /// A cell with a picture of its own making has none.
    Handle<SkinSelectionView> _view;
};
