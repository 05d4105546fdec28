/*
 * Holds the two shader stages that MeshPass links into one program. The vertex stage bends a
 * vertex in the mesh's own space, places it by three matrix rows, then folds paint, glow, fog and
 * opacity into the values that pixels blend. Normals are divided by the squared scale because the
 * rows multiply by the scale again: stretched twofold, 1 becomes 1/4 and then 1/2, as a normal
 * needs. Halfway through the fog range, without glow or edge haze, clarity 0.2 gives fog 0.45 and
 * clarity 0.8 gives 0.3. Locations and uniform names must agree with MeshPass.
 */
#pragma once

#include <string_view>

namespace zarv::gl {

/// All that can be is worked out for each vertex: on a software rasteriser, pixels are what costs.
inline constexpr std::string_view kMeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 traits;  // emissive, sway, tint
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 recolor;
layout(location = 9) in vec4 emission;
layout(location = 10) in vec4 motion;  // phase, strength, opacity, ripples

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 fogColor;
uniform vec3 deepColor;
uniform vec2 fogRange;
uniform float edgeHaze;
uniform float floorHeight;
uniform float causticsBrightness;
uniform float patternScale;
uniform vec4 motionKind;   // which of swim, flap, sway and pulse
uniform vec2 motionShape;  // amplitude, wavelength

out vec4 surface;  // the colour that light falls on, and opacity
out vec4 haze;     // the colour that light does not change, and how much rim there is
out vec4 light;    // facing the sun, facing away from the eye, caustics, ripples: see the pixels' use of them
out vec2 floorPoint;

const float kTurn = 6.2831853;

vec3 turn(vec3 v) { return vec3(dot(row0.xyz, v), dot(row1.xyz, v), dot(row2.xyz, v)); }

void main() {
    vec3 origin = vec3(row0.w, row1.w, row2.w);
    float along = position.z * motionKind.x + (position.z * 0.5 - abs(position.x)) * motionKind.y
                + (dot(turn(position) + origin, vec3(0.21, 0.0, 0.13)) - position.y * 0.5) * motionKind.z
                + position.y * motionKind.w * 0.5;
    float angle = kTurn * (motion.x + along / motionShape.y);
    float reach = motionShape.x * motion.y * traits.y;
    vec3 bend = vec3(motionKind.x + motionKind.z, motionKind.y, 0.0) + normal * motionKind.w;
    vec3 local = position + reach * (bend * sin(angle) + vec3(0.0, 0.0, 0.5 * motionKind.z * cos(angle)));

    vec3 world = turn(local) + origin;
    gl_Position = worldToClip * vec4(world, 1.0);

    vec3 squaredScale = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
    vec3 facing = turn(normal / max(squaredScale, 1e-8));
    facing *= inversesqrt(max(dot(facing, facing), 1e-12));
    vec3 toEye = eye - world;
    float eyeDistance = length(toEye);
    float towardEye = dot(facing, toEye) / eyeDistance;
    // The back of a fin or a leaf is lit as its front.
    if (towardEye < -0.35) facing = -facing;

    float brightness = max(color.r, max(color.g, color.b));
    float paleness = min(color.r, min(color.g, color.b));
    vec3 repainted = mix(recolor.rgb * min(brightness * 1.15, 1.0), vec3(brightness), paleness * paleness);
    vec3 paint = mix(color.rgb, repainted, recolor.a * traits.z) * tint.rgb;

    float glow = max(traits.x, emission.a);
    float fog = clamp((eyeDistance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    // What rises from the floor is clearer than it, and so stands out; in the far distance all is lost alike.
    float clarity = max(0.8 * clamp((world.y - floorHeight) * 1.3, 0.0, 1.0), 0.2);
    fog *= mix(1.0, fog, clarity) * (1.0 - 0.6 * glow * (1.0 - fog * fog));
    // The water closes in toward the edges of the view, and deepens as it does.
    vec2 fromMiddle = gl_Position.xy / max(gl_Position.w, 1.0) * vec2(0.72, 0.95) + vec2(0.0, 0.06);
    float edge = edgeHaze * smoothstep(0.36, 1.35, length(fromMiddle));
    fog = mix(fog, 1.0, edge * (0.92 - 0.88 * clarity) * (1.0 - glow));
    vec3 water = mix(fogColor, deepColor, edge * (0.3 + 0.62 * edge));
    float alpha = mix(1.0, color.a, step(tint.a * motion.z, 0.999)) * tint.a;
    float lit = (1.0 - fog) * (1.0 - glow) * alpha;
    float upward = clamp(facing.y * 1.4 - 0.2, 0.0, 1.0);

    surface = vec4(paint * lit, alpha * motion.z);
    haze = vec4(((paint * glow + emission.rgb) * (1.0 - fog) + water * fog * motion.z) * alpha,
                lit * (1.0 - min(motion.w * 8.0, 1.0)));
    // Some light comes from the eye, so that the faces the player sees are never dull.
    // Scaled here as the pixels want them: a straight line through a triangle is the same line once blended.
    light = vec4(5.0 * mix(dot(facing, toSun), abs(towardEye), 0.25), 3.2 * (1.0 - abs(towardEye)) - 1.75,
                 causticsBrightness * upward * lit, 0.2 * motion.w * upward);
    floorPoint = (world.xz - toSun.xz * world.y) * patternScale;
}
)";

// Light rises in soft steps. A share of 0.6 arrives as 3 and gives 0.42 + 0.21 + 0.204 = 0.834;
// full sun arrives as 5 and gives 1.06, a little beyond the sun's colour, and anything negative
// stays at the shade. The rim is clamped here and not per vertex, since a clamped value would no
// longer run straight across a triangle. A ripple value of 0.5 changes nothing, and lower ones
// darken. Haze is added after the lighting, so glow and fog keep their colour in shade.
inline constexpr std::string_view kMeshFragmentShader = R"(
in vec4 surface;
in vec4 haze;
in vec4 light;
in vec2 floorPoint;

uniform sampler2D floorPattern;  // caustics, ripples
uniform vec3 shadeColor;
uniform vec3 sunColor;
uniform vec3 rimColor;

out vec4 result;

void main() {
    vec2 pattern = texture(floorPattern, floorPoint).rg;
    float sun = light.x;  // five times the light's share that faces the sun
    float bands = 0.42 * clamp(sun, 0.0, 1.0) + 0.3 * clamp(sun - 2.3, 0.0, 1.0) + 0.068 * sun;
    float rim = clamp(light.y, 0.0, 1.0) * haze.a;
    float caustic = pattern.r * light.z;
    vec3 lighting = mix(shadeColor, sunColor, max(bands, 0.0)) + caustic * 0.05 + (pattern.g - 0.5) * light.w;
    result = vec4(surface.rgb * lighting + rimColor * (rim * 0.2 + caustic * 0.13) + haze.rgb, surface.a);
}
)";

}  // namespace zarv::gl
