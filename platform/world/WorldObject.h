#pragma once
// A map object: a transform, an optional picture, label and collider, and children. Positions
// are world units, y up. A child's position is relative to its parent and scaled by it.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/base/Math.h"

class WorldObject;

struct SpriteRenderer {
    const Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;  // higher draws on top
    Vec2 size{1, 1};       // world units at scale 1, centred on the object
};

// A label drawn on the map (countdown badges).
struct TextRenderer {
    std::string text;
    Color color{1, 1, 1, 1};
    float height = 0.3f;  // world units
    int sortingOrder = 0;
};

// An axis-aligned box. A trigger reports contacts; any collider is found by ray casts.
class Collider2D {
public:
    Vec2 offset{0, 0};  // from the object's position, scaled with it
    Vec2 size{1, 1};
    bool isTrigger = false;
    bool enabled = true;

    WorldObject& gameObject() const { return *owner_; }
    // The box in world units.
    Rect bounds() const;

private:
    friend class WorldObject;
    WorldObject* owner_ = nullptr;
};

class WorldObject {
public:
    explicit WorldObject(std::string name = {});
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;

    std::string name;
    Vec3 position{0, 0, 0};  // local, relative to the parent
    Vec2 scale{1, 1};
    // Turn about the vertical axis in degrees; 180 shows the picture mirrored (figures walking left).
    float rotationY = 0;

    std::optional<SpriteRenderer> spriteRenderer;
    std::optional<TextRenderer> textRenderer;
    Collider2D* collider() const { return collider_.get(); }
    Collider2D& AddCollider(Vec2 size, bool isTrigger = false);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active) { active_ = active; }

    WorldObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    WorldObject* child(std::size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    WorldObject* FindChild(std::string_view childName) const;

    Vec3 worldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec2 worldScale() const;

    // Order of creation in its world: later objects win ties in drawing and ray casts.
    unsigned long long serial() const { return serial_; }
    bool destroyed() const { return destroyed_; }

private:
    friend class World;
    WorldObject* parent_ = nullptr;
    std::vector<std::unique_ptr<WorldObject>> children_;
    std::unique_ptr<Collider2D> collider_;
    bool active_ = true;
    bool destroyed_ = false;
    unsigned long long serial_ = 0;
};
