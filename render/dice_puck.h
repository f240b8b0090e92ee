// The two dice and the puck that marks the point.
#pragma once

#include <cstdint>

namespace render {

// Where the puck stands: PuckStartX until the first point, then the box of the last point.
inline constexpr std::int32_t PuckStartX = 75;
extern std::int32_t PuckX;

// Draws face a (0 shows one pip) at (101, 180) and face b at (157, 180), opaque.
void DrawDice(int a, int b);
// Moves the puck onto a point's box and draws it ON, or draws it OFF where it stands for point 0.
void DrawPuck(int point);
// Clears the strip of the point boxes, where the puck moves, back to the layout.
void ErasePuckStrip();

} // namespace render
