/*
 * Resolves a map object's place, scale and active state through its chain of parents. Nothing is
 * cached: each query walks up to the root, so a change to a parent shows at once in its children
 * and in collider bounds.
 */
#include "platform/world/WorldObject.h"

#include <cmath>

Rect Collider2D::bounds() const {
    const Vec3 p = owner_->worldPosition();
    const Vec2 s = owner_->worldScale();
    const Vec2 centre{p.x + offset.x * s.x, p.y + offset.y * s.y};
    // The absolute value keeps min below max when a negative scale mirrors the object.
    const Vec2 half{std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2};
    return {centre - half, centre + half};
}

WorldObject::WorldObject(std::string objectName) : name(std::move(objectName)) {}

Collider2D& WorldObject::AddCollider(Vec2 size, bool isTrigger) {
    // One collider per object: asking again reshapes it, so contacts keep a valid pointer.
    if (!collider_) collider_ = std::make_unique<Collider2D>();
    collider_->owner_ = this;
    collider_->size = size;
    collider_->isTrigger = isTrigger;
    return *collider_;
}

bool WorldObject::activeInHierarchy() const {
    for (const WorldObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

WorldObject* WorldObject::FindChild(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Vec3 WorldObject::worldPosition() const {
    if (!parent_) return position;
    const Vec3 p = parent_->worldPosition();
    const Vec2 s = parent_->worldScale();
    // Under a parent at x 10 with scale 2, local x 2 gives world x 14. Depth is added unscaled.
    return {p.x + position.x * s.x, p.y + position.y * s.y, p.z + position.z};
}

void WorldObject::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        position = world;
        return;
    }
    const Vec3 p = parent_->worldPosition();
    const Vec2 s = parent_->worldScale();
    // Inverts worldPosition. On an axis where the parent's scale is 0 no local value could reach
    // the target, so 0 is stored instead of dividing.
    position = {s.x != 0 ? (world.x - p.x) / s.x : 0, s.y != 0 ? (world.y - p.y) / s.y : 0, world.z - p.z};
}

Vec2 WorldObject::worldScale() const {
    if (!parent_) return scale;
    return parent_->worldScale() * scale;
}
