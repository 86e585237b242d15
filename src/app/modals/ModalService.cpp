/*
 * Closes modals by flagging them as destroyed, which also drops them from the group that the
 * lookups search.
 */
#include "app/modals/ModalService.h"

ModalService::ModalService(Contexts& contexts)
    : _modalGroup(
          contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::ModalCategory).NoneOf(GameMatcher::Destroyed))) {}

void ModalService::CloseAllModals(ModalCategory category) {
    for (GameEntity modal : _modalGroup)
        if (modal.modalCategory().Value == category)
            modal.isDestroyed(true);
}
