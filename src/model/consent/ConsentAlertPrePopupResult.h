#pragma once

/// The answer to the popup that comes before the system's tracking question.
enum class ConsentAlertPrePopupResult { Allow, Deny, Later };
