#pragma once

/// The stacks of modals, bottom to top.
enum class ModalCategory { Screen, Popup, ModalPopup };
