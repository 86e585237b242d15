#pragma once

/// The strength of a haptic knock.
enum class ImpactFeedback { None, Light, Medium, Heavy };
