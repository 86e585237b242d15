#pragma once

#include "platform/render/gl/Shader.h"

/// Its switches are LIT, GROUND, WATER, TEXTURED, SHADOWED and FOGGY; with none of the first three it is unlit.
Shader MakeSurfaceShader();

/// Draws depth alone, from the light.
Shader MakeCasterShader();
