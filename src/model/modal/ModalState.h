#pragma once

/// A transition of a modal's view.
enum class ModalState { Show, Hide, Suspend, Resume };
