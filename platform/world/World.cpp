/*
 * Keeps the tree of map objects and derives ray casts, trigger contacts and draw order from it.
 * New objects enter through Adopt, which numbers them; those serials break ties in Raycast and
 * DrawList and fix the order within a contact pair. Destroy only sets flags, so the objects stay
 * in memory until RemoveDestroyed frees them, and DestroyedObjects has to be read before that.
 * contacts_ carries the overlaps from one UpdateTriggerContacts call to the next.
 */
#include "platform/world/World.h"

#include <algorithm>

namespace {
// Only sprite renderers count, a text renderer does not. An object without a sprite under a parent
// of order 5 gets 5.
int SortingOrderOf(const WorldObject& object) {
    for (const WorldObject* o = &object; o; o = o->parent())
        if (o->spriteRenderer) return o->spriteRenderer->sortingOrder;
    return 0;
}

// The destroyed test matters because marked objects stay in the tree until RemoveDestroyed.
bool Live(const Collider2D* c) {
    return c && c->enabled && c->gameObject().activeInHierarchy() && !c->gameObject().destroyed();
}
}  // namespace

World::World() = default;
World::~World() = default;

WorldObject& World::Adopt(std::unique_ptr<WorldObject> object, WorldObject* parent) {
    // Numbers parents before their children. Counting starts at 1, so serial 0 means the object
    // has not been adopted yet.
    std::function<void(WorldObject&)> number = [&](WorldObject& o) {
        o.serial_ = nextSerial_++;
        for (auto& c : o.children_) number(*c);
    };
    number(*object);
    auto& list = parent ? parent->children_ : roots_;
    object->parent_ = parent;
    list.push_back(std::move(object));
    // The reference survives later growth of the list, since the vector moves pointers and not the
    // objects.
    return *list.back();
}

WorldObject& World::Create(std::string name, WorldObject* parent) {
    return Adopt(std::make_unique<WorldObject>(std::move(name)), parent);
}

std::unique_ptr<WorldObject> World::Copy(const WorldObject& templ) {
    auto copy = std::make_unique<WorldObject>(templ.name);
    copy->position = templ.position;
    copy->scale = templ.scale;
    copy->rotationY = templ.rotationY;
    copy->spriteRenderer = templ.spriteRenderer;
    copy->textRenderer = templ.textRenderer;
    copy->active_ = templ.active_;
    if (const Collider2D* c = templ.collider()) {
        // The collider is rebuilt rather than shared, so that its owner is the copy.
        Collider2D& mine = copy->AddCollider(c->size, c->isTrigger);
        mine.offset = c->offset;
        mine.enabled = c->enabled;
    }
    for (const auto& child : templ.children_) {
        auto childCopy = Copy(*child);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

WorldObject& World::Instantiate(const WorldObject& templ, WorldObject* parent) {
    // The copy is finished before it is attached, so templ itself may serve as parent without the
    // copying running into its own result.
    return Adopt(Copy(templ), parent);
}

void World::Destroy(WorldObject& object) {
    std::function<void(WorldObject&)> mark = [&](WorldObject& o) {
        o.destroyed_ = true;
        for (auto& c : o.children_) mark(*c);
    };
    mark(object);
    pendingDestroy_ = true;
}

WorldObject* World::Find(std::string_view name) const {
    for (const auto& o : roots_)
        if (o->name == name && !o->destroyed_) return o.get();
    return nullptr;
}

// Visits parents before children, including inactive and destroyed objects, so callers filter for
// themselves. fn must not add or remove objects: that would invalidate the loops over the lists.
void World::ForEach(const std::function<void(WorldObject&)>& fn) const {
    std::function<void(WorldObject&)> walk = [&](WorldObject& o) {
        fn(o);
        for (auto& c : o.children_) walk(*c);
    };
    for (const auto& o : roots_) walk(*o);
}

Collider2D* World::Raycast(Vec2 point) const {
    Collider2D* best = nullptr;
    int bestOrder = 0;
    ForEach([&](WorldObject& o) {
        Collider2D* c = o.collider();
        if (!Live(c) || !c->bounds().Contains(point)) return;
        const int order = SortingOrderOf(o);
        // A higher order wins; at equal order the higher serial does, so of objects 3 and 7 on the
        // same order 7 is hit.
        if (!best || order > bestOrder || (order == bestOrder && o.serial() > best->gameObject().serial())) {
            best = c;
            bestOrder = order;
        }
    });
    return best;
}

std::vector<TriggerContact> World::UpdateTriggerContacts() {
    std::vector<Collider2D*> live;
    ForEach([&](WorldObject& o) {
        if (Live(o.collider())) live.push_back(o.collider());
    });
    // Ordered by creation, so every pair has one spelling and events come in a stable order.
    std::sort(live.begin(), live.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->gameObject().serial() < b->gameObject().serial();
    });

    std::vector<TriggerContact> events;
    std::set<std::pair<const Collider2D*, const Collider2D*>> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const Rect a = live[i]->bounds();
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            // Two solid colliders never form a contact; one trigger in the pair is enough.
            if (!live[i]->isTrigger && !live[j]->isTrigger) continue;
            if (!a.Overlaps(live[j]->bounds())) continue;
            now.insert({live[i], live[j]});
            // The pair is new only if the previous call did not record it, so a lasting overlap is
            // reported once.
            if (!contacts_.count({live[i], live[j]})) events.push_back({live[i], live[j], true});
        }
    }
    for (const auto& pair : contacts_) {
        // What remains was recorded last time and no longer overlaps, or has a side that is no
        // longer live.
        if (now.count(pair)) continue;
        // A side that is gone (destroyed) cannot be told about; a side switched off can.
        auto* a = const_cast<Collider2D*>(pair.first);
        auto* b = const_cast<Collider2D*>(pair.second);
        if (a->gameObject().destroyed() || b->gameObject().destroyed()) continue;
        events.push_back({a, b, false});
    }
    contacts_ = std::move(now);
    return events;
}

std::vector<DrawItem> World::DrawList() const {
    struct Entry {
        DrawItem item;
        int order;
        unsigned long long serial;
    };
    std::vector<Entry> entries;
    ForEach([&](WorldObject& o) {
        if (!o.activeInHierarchy() || o.destroyed_) return;
        // The sprite goes in before the text, and the stable sort keeps that order when both share
        // a sorting order, so a label is drawn over its own picture.
        if (o.spriteRenderer) entries.push_back({{&o, false}, o.spriteRenderer->sortingOrder, o.serial()});
        if (o.textRenderer) entries.push_back({{&o, true}, o.textRenderer->sortingOrder, o.serial()});
    });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.serial < b.serial;
    });
    std::vector<DrawItem> items;
    items.reserve(entries.size());
    for (const Entry& e : entries) items.push_back(e.item);
    return items;
}

std::vector<WorldObject*> World::DestroyedObjects() const {
    std::vector<WorldObject*> gone;
    if (!pendingDestroy_) return gone;
    ForEach([&](WorldObject& o) {
        if (o.destroyed_) gone.push_back(&o);
    });
    return gone;
}

void World::RemoveDestroyed() {
    if (!pendingDestroy_) return;
    pendingDestroy_ = false;
    // Must run before the pruning: the test reads through the collider pointers, which are freed
    // along with their objects.
    std::erase_if(contacts_, [](const auto& pair) {
        return pair.first->gameObject().destroyed() || pair.second->gameObject().destroyed();
    });
    std::function<void(std::vector<std::unique_ptr<WorldObject>>&)> prune = [&](auto& list) {
        // Erasing an object frees its whole subtree, so only the lists of survivors are searched
        // further.
        std::erase_if(list, [](const std::unique_ptr<WorldObject>& o) { return o->destroyed_; });
        for (auto& o : list) prune(o->children_);
    };
    prune(roots_);
}
