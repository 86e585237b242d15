#pragma once

/// What a burst of flying particles carries, and so where it lands.
enum class FlyingParticleType { Currency, Experience };
