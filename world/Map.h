#pragma once
// The map in world units: the side of its picture, and the camera's size at the start (it shows
// a part of the map).
namespace Map {

inline constexpr float size = 20;
inline constexpr float cameraSize = 8;

}  // namespace Map
