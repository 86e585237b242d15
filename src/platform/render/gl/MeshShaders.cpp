// Shading works on sRGB values as they stand, and blends from a shade colour to a sun colour instead of adding lights
// up. That is cheap, never burns out, and shows a sunlit surface in exactly the colour it was given.
#include "platform/render/gl/MeshShaders.h"

namespace {
// Goes ahead of both stages, so VARYING becomes `out` in the vertex stage and `in` in the fragment
// stage, and the two interfaces cannot drift apart. Exposure serves both as well: the vertex stage
// fills flatLight with it, the fragment stage calls it per pixel when LIT. Facing the sun, 0.95 +
// 0.22 is clamped to 1 and gives 1; edge-on, 0.22 * (1.4 - 0.088) gives about 0.29; it reaches 0
// only a little past the edge.
constexpr std::string_view SurfaceShared = R"(
uniform vec3 eye, forward, towardsLight, towardsSky, sunColor, ambient;
// x: its side in texels; y: a texel in world units; z: the strength of shadows.
uniform vec3 shadowing;
uniform vec2 tiling;

VARYING vec4 albedo;
VARYING vec3 normal, position, shadowPoint;
VARYING vec2 uv;
VARYING vec2 flatLight;
VARYING float depth;

// x: how much of the sun a surface gets, wrapped a little round its edge; y: how much of the sky.
vec2 Exposure(vec3 facing) {
    float sun = clamp(dot(facing, towardsLight) * 0.95 + 0.22, 0.0, 1.0);
    return vec2(sun * (1.4 - 0.4 * sun), 0.92 + 0.12 * dot(facing, towardsSky));
}
)";

// The matrix `place` fills locations 4 to 7, so instanceColor starts at 8. Normals go through the
// cofactors because these need no inverse and stay right under uneven scaling: stretching x by 2
// gives the diagonal 1, 2, 2, which tilts normals away from x. A mirroring matrix turns the result
// round, and `handedness` is the factor that can turn it back. float(LIT) needs the switch to be
// the number 0 or 1, and at 0 the lift vanishes. shadowPoint is not divided by w, so toShadow has
// to be a projection without perspective.
constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4x3 place;
layout(location = 8) in vec4 instanceColor;
uniform mat4 toClip, toShadow;
uniform float vertexColors, handedness;

void main() {
    position = place * vec4(vertexPosition, 1.0);
    mat3 cofactors = mat3(cross(place[1], place[2]), cross(place[2], place[0]), cross(place[0], place[1]));
    normal = normalize(cofactors * vertexNormal) * handedness;
    albedo = mix(vec4(1.0), vertexColor, vertexColors) * instanceColor;
    uv = vertexUv * tiling;
    flatLight = Exposure(normal);
    depth = dot(position - eye, forward);

    // Looking the shadow up a little off the surface keeps a slanted one from shading itself. Ground casts none.
    float slant = length(cross(normal, towardsLight));
    vec3 lifted = position + (normal * 2.4 * slant + towardsLight) * shadowing.y * float(LIT);
    shadowPoint = (toShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = toClip * vec4(position, 1.0);
}
)";

// The weights in Sunshine add up to 16: with `part` at 0 they are 3 and 1 along each axis, and (3
// + 1) * (3 + 1) = 16. A fully hidden point at strength 0.6 therefore keeps 0.4 of its sun. The
// result has its colour multiplied by alpha, and texels count as multiplied already, so only
// `cover` is applied at the end. Fog is scaled by the texel's own alpha for the same reason: cover
// 0.5 and texel alpha 0.5 give fog * 0.25, matching the alpha of 0.25. An `opaque` of 1 overrides
// both.
constexpr std::string_view SurfaceFragment = R"(
uniform sampler2D baseMap;
uniform highp sampler2DShadow shadowMap;
uniform float gloss, opaque, phase;
uniform vec3 fogColor;
// Linear fog is x * depth + y; exponential fog has the exponent z * depth + w * depth * depth.
uniform vec4 fog, rippleColor;
out vec4 result;

// A tent filter over four by four texels, made of four bilinear comparisons.
float Sunshine() {
    vec2 texel = shadowPoint.xy * shadowing.x + 0.5;
    vec2 base = floor(texel), part = texel - base;
    vec2 lowWeight = 3.0 - 2.0 * part, highWeight = 1.0 + 2.0 * part;
    vec2 low = (base - 1.5 + (2.0 - part) / lowWeight) / shadowing.x;
    vec2 high = (base + 0.5 + part / highWeight) / shadowing.x;
    float z = min(shadowPoint.z, 1.0);
    float sum = lowWeight.y * (lowWeight.x * texture(shadowMap, vec3(low.x, low.y, z)) +
                               highWeight.x * texture(shadowMap, vec3(high.x, low.y, z))) +
                highWeight.y * (lowWeight.x * texture(shadowMap, vec3(low.x, high.y, z)) +
                                highWeight.x * texture(shadowMap, vec3(high.x, high.y, z)));
    return 1.0 - shadowing.z * (1.0 - sum / 16.0);
}

// As good as a sine to the eye, at a fraction of the cost.
vec4 Waves(vec4 angle) {
    vec4 saw = fract(angle * 0.15915494) * 2.0 - 1.0;
    return 4.0 * saw * (abs(saw) - 1.0);
}

vec3 Rippled(vec3 sea) {
    vec2 p = (abs(normal.y) > 0.5 ? position.xz : position.xy) * tiling * vec2(1.5, 1.0);
    vec4 bend = Waves(vec4(p.y * 0.53, p.x * 0.71, p.x * 0.23 + p.y * 0.31, p.x * 0.37 - p.y * 0.17) +
                      phase * vec4(0.5, -0.6, 0.3, -0.2));
    vec4 wave = Waves(vec4(p.x * 1.1 + p.y * 1.07 + bend.x * 1.3 + bend.z, p.y * 2.9 + bend.y * 1.1 + bend.w * 2.0,
                           p.y * 0.9 + p.x * 0.3 + bend.y * 0.6 + bend.z, p.x * 2.7 + bend.w) +
                      phase * vec4(0.3, 0.8, 0.5, -0.9));
    float crest = wave.y + wave.x * 0.45 + bend.z * bend.w * 0.3 + wave.w * 0.06;
    float blur = fwidth(p.y) * 2.0;
    float glint = clamp((crest - 1.3) / (0.05 + blur), 0.0, 1.0);
    float swell = 0.09 * clamp(wave.z * 1.5 + 0.4, 0.0, 1.0) + 0.05 * clamp(crest, 0.0, 1.0);
    return mix(sea, rippleColor.rgb, (glint * 0.6 + swell) * rippleColor.a / (1.0 + blur * blur));
}

void main() {
    vec4 surface = albedo;
    float cover = albedo.a;
#if TEXTURED
    surface *= texture(baseMap, uv);
#endif
#if WATER
    surface.rgb = Rippled(surface.rgb);
#endif
    vec3 color = surface.rgb;

#if LIT || GROUND || WATER
#if LIT
    vec3 facing = normalize(normal);
    vec2 light = Exposure(facing);
#else
    vec2 light = flatLight;
#endif
#if SHADOWED
    light.x *= Sunshine();
#endif
    // Light that bounces about in the shade takes on the surface's colour, which keeps warm colours from going grey.
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
    vec3 shade = ambient * light.y * (0.62 + 0.38 * hue * hue);
    color *= mix(shade, sunColor, light.x);
#endif

#if LIT
    vec3 towardsEye = normalize(eye - position);
    float mirror = max(dot(facing, normalize(towardsLight + towardsEye)), 0.0);
    float tightness = 12.0 + 140.0 * gloss * gloss;
    float highlight = mirror / (tightness - tightness * mirror + mirror);
    float rim = 1.0 - max(dot(facing, towardsEye), 0.0);
    float sheen = highlight * highlight * gloss * 0.7 * light.x + rim * rim * rim * (0.1 + 0.2 * gloss) * light.y;
    color += (1.0 - color) * sheen;
#endif

#if FOGGY
    float clear = clamp(fog.x * depth + fog.y, 0.0, 1.0) * exp2(-(fog.z + fog.w * depth) * depth);
    color = mix(fogColor * max(surface.a / max(cover, 0.001), opaque), color, clear);
#endif
    result = vec4(color * max(cover, opaque), max(surface.a, opaque));
}
)";

// Takes position and `place` from the same locations as SurfaceVertex, so one vertex layout can
// feed both programs. Its toShadow has to be the matrix that the surface shader gets, or lookups
// land beside the shadows. Casters are drawn where they are; the offset against self-shadowing is
// on the surface's side alone.
constexpr std::string_view CasterVertex = R"(
layout(location = 0) in vec3 vertexPosition;
layout(location = 4) in mat4x3 place;
uniform mat4 toShadow;

void main() {
    gl_Position = toShadow * vec4(place * vec4(vertexPosition, 1.0), 1.0);
}
)";
} // namespace

Shader MakeSurfaceShader() {
    // The order of the names is the order in which Use takes its values, since each name owns the
    // bit of its place: LIT is 1, SHADOWED 16, FOGGY 32, so a lit and shadowed surface is variant
    // 17. Moving a name, or putting one in between, changes what existing calls mean.
    return {{SurfaceShared, SurfaceVertex, SurfaceFragment},
            {"LIT", "GROUND", "WATER", "TEXTURED", "SHADOWED", "FOGGY"}};
}

Shader MakeCasterShader() {
    // No colour is written, yet the program still gets a fragment stage, as GLES requires one.
    // Without switches there is a single variant, 0.
    return {{.vertex = CasterVertex, .fragment = "void main() {}"}, {}};
}
