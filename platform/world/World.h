#pragma once
// The map of a scene: its objects, its camera, trigger contacts and ray casts.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/world/Camera.h"
#include "platform/world/WorldObject.h"

struct TriggerContact {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    bool entered = true;  // false: the contact ended
};

// What the renderer draws: an object with a picture or a label, in draw order.
struct DrawItem {
    const WorldObject* object = nullptr;
    bool isText = false;  // the object's textRenderer rather than its spriteRenderer
};

class World {
public:
    World();
    ~World();

    Camera camera;

    // Creates an object, at the top level or under parent.
    WorldObject& Create(std::string name, WorldObject* parent = nullptr);
    // A copy of templ's transform, renderers, collider and children (not its components: the
    // caller attaches what the copy needs).
    WorldObject& Instantiate(const WorldObject& templ, WorldObject* parent = nullptr);
    // Marks object and its subtree destroyed; they are removed at the end of the frame.
    void Destroy(WorldObject& object);
    // The first top-level object with that name, or nullptr.
    WorldObject* Find(std::string_view name) const;
    std::size_t rootCount() const { return roots_.size(); }
    WorldObject* root(std::size_t index) const {
        return index < roots_.size() ? roots_[index].get() : nullptr;
    }

    // The first collider under a world point: the one whose object draws highest (sorting order
    // of its own renderer, or the nearest parent's, 0 if none), then the latest created. Only
    // enabled colliders of active objects count; triggers count too.
    Collider2D* Raycast(Vec2 worldPoint) const;

    // Compares this frame's overlaps (at least one side a trigger) with the previous frame's and
    // returns the contacts that began or ended. A contact also ends when a side is deactivated
    // or disabled; a destroyed side ends it silently.
    std::vector<TriggerContact> UpdateTriggerContacts();

    // Objects with a picture or label, active, lowest sorting order first, then creation order.
    std::vector<DrawItem> DrawList() const;

    // Engine side: objects marked destroyed this frame (subtrees included), then their removal.
    std::vector<WorldObject*> DestroyedObjects() const;
    void RemoveDestroyed();

private:
    void ForEach(const std::function<void(WorldObject&)>& fn) const;
    WorldObject& Adopt(std::unique_ptr<WorldObject> object, WorldObject* parent);
    std::unique_ptr<WorldObject> Copy(const WorldObject& templ);

    std::vector<std::unique_ptr<WorldObject>> roots_;
    std::set<std::pair<const Collider2D*, const Collider2D*>> contacts_;
    unsigned long long nextSerial_ = 1;
    bool pendingDestroy_ = false;
};
