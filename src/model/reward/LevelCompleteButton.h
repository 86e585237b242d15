#pragma once

/// The extra buttons of the level-complete popup.
enum class LevelCompleteButton { Unset = -1, BonusCurrency, IdleWorld, Skin, RateUs = 4 };
