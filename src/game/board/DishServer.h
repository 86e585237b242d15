#pragma once

#include "platform/core/Handle.h"
#include "platform/math/Vector.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Script.h"
#include "platform/tween/TweenSequence.h"

class Contexts;
class ParticleSystem;
class PlateView;
class StackPieces;
class Template;

/// Shows the last stack as a dish: served on a plate, bitten, and gone.
class DishServer final : public Script {
public:
    /// Tosses the pieces, slides the plate under them, and turns the dish on the table towards the player.
    void StartFloatingAnimation(Contexts& contexts);
    /// Shows the dish after so many bites, in a spray of crumbs.
    void Bite(int bites);
    /// Throws confetti, and lets the empty plate settle.
    void Celebrate(Contexts& contexts);

    void Bind(Fields& fields) override;

private:
    void TossPiece(int index);
    void Squash();
    void Turn();

    Handle<StackPieces> _pieces;
    Handle<ParticleSystem> _crumbs;
    Resource<Template> _plateTemplate, _winParticlesTemplate;
    Handle<PlateView> _plate;
    Vector3 _plateScale;
    TweenSequence _floatSequence;
    Tween _bitePunch;
};
