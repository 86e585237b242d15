#pragma once

/// The haptic pattern that announces an outcome.
enum class NotificationFeedback { None, Success, Warning, Error };
