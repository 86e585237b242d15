#pragma once

#include "app/core/Singleton.h"
#include "app/views/IView.h"

/// Finds and closes open screens and popups by their view's class `T`. One that is closing no longer counts, and one
/// whose view has not been made yet has no class.
class ModalService final : public Singleton<ModalService> {
public:
    explicit ModalService(Contexts& contexts);

    /// The first such modal, or none.
    template <class T>
    GameEntity GetModalEntity(std::optional<ModalCategory> category = {}) const {
        for (GameEntity modal : _modalGroup)
            if ((!category || modal.modalCategory().Value == category) && modal.hasView() && modal.view().Value.As<T>())
                return modal;
        return nullptr;
    }

    template <class T>
    GameEntity GetScreenEntity() const {
        return GetModalEntity<T>(ModalCategory::Screen);
    }

    template <class T>
    GameEntity GetPopupEntity() const {
        return GetModalEntity<T>(ModalCategory::Popup);
    }

    bool HasAnyModalUi() const { return !_modalGroup.empty(); }

    template <class T>
    bool HasModal(std::optional<ModalCategory> category = {}) const {
        return GetModalEntity<T>(category) != nullptr;
    }

    template <class T>
    bool HasScreen() const {
        return HasModal<T>(ModalCategory::Screen);
    }

    template <class T>
    bool HasPopup() const {
        return HasModal<T>(ModalCategory::Popup);
    }

    void CloseAllModals(ModalCategory category);
    void CloseAllScreens() { CloseAllModals(ModalCategory::Screen); }
    void CloseAllPopups() { CloseAllModals(ModalCategory::Popup); }

    template <class T>
    void CloseModal() {
        if (const GameEntity modal = GetModalEntity<T>())
            modal.isDestroyed(true);
    }

private:
    GameGroup _modalGroup;
};
