// Turns shapes into triangles with a feathered rim one pixel wide, so that edges are smooth
// on every renderer.
#pragma once

#include <vector>

#include "engine/backend.h"

namespace eng {

/// The outline of a rectangle with rounded corners, clockwise, in device pixels.
std::vector<Vec2> roundedOutline(const Rect& device, float radius);
/// A filled convex polygon with an anti-aliased rim.
void fillConvex(const std::vector<Vec2>& outline, Color color, std::vector<Vertex>& out);
/// A closed ring of a given width along an outline (a stroke), anti-aliased on both sides.
void strokeRing(const std::vector<Vec2>& outline, float width, Color color, std::vector<Vertex>& out);
/// An open polyline of a given width.
void strokePolyline(const std::vector<Vec2>& points, float width, Color color, std::vector<Vertex>& out);

}  // namespace eng
