/*
 * Loads carrier paths and clouds from scene data and sets them moving on the map. ReadPaths and
 * ReadClouds check the data and fill the shared sceneData; Create then builds a CarrierCrew for
 * each path, a route and a figure for each carrier, and one cloud manager, so both reads have to
 * come first. Afterwards each crew's Update puts as many figures on duty as the home building's
 * record asks for, and FollowPath moves them.
 */
#include "world/MapMotion.h"

#include "buildings/ProductionTick.h"
#include "platform/engine/Scene.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "world/FollowPath.h"
#include "world/Map.h"
#include "world/ResourceMove.h"
#include "world/WorkersAnimations.h"

namespace {
const Sprite carrierEmpty{"map/carrier_empty.png"};
const Sprite carrierLoaded{"map/carrier_loaded.png"};
constexpr Vec2 carrierSize{0.9f, 1.1f};
constexpr Vec2 carrierReach{0.3f, 0.3f};  // its trigger box
constexpr int carrierOrder = 500;         // over the buildings, under their labels

std::string PointText(Vec2 p) {
    return "(" + UIUtils::FloatToString(p.x) + ", " + UIUtils::FloatToString(p.y) + ")";
}

bool ReadNumber(SceneData& data, const SceneData::Json& object, const char* name, const std::string& key,
                float& into) {
    if (!object.contains(name) || !object[name].is_number()) {
        data.Problem(key + "." + name, "must be a number");
        return false;
    }
    into = object[name].get<float>();
    return true;
}

bool ReadPoint(SceneData& data, const SceneData::Json& point, const std::string& key, Vec2& into) {
    if (!point.is_object()) {
        data.Problem(key, "must be {\"x\": number, \"y\": number}");
        return false;
    }
    return ReadNumber(data, point, "x", key, into.x) && ReadNumber(data, point, "y", key, into.y);
}

// The square of the building's picture: a place at (3, 1) gives (1.8, -0.2) to (4.2, 2.2).
Rect BoxOf(const MapPlace& place) {
    const Vec2 half{Building::side / 2, Building::side / 2};
    return {place.position - half, place.position + half};
}

bool ReachesStorage(const CarrierPath& path, const std::vector<MapPlace>& buildingPlaces) {
    for (const MapPlace& place : buildingPlaces) {
        if (place.building->buildingType != BuildingsType::storages) continue;
        const Rect box = BoxOf(place);
        for (size_t i = 0; i < path.points.size(); ++i) {
            // The last point is paired with itself, so even a path of one point is tested.
            const Vec2 next = path.points[i + 1 < path.points.size() ? i + 1 : i];
            if (MapMotion::SegmentTouches(path.points[i], next, box)) return true;
        }
        // A loop also walks from the last point back to the first, and that stretch may be the one
        // that reaches a storage.
        if (path.pathType == PathTypes::loop && path.points.size() > 1 &&
            MapMotion::SegmentTouches(path.points.back(), path.points.front(), box))
            return true;
    }
    return false;
}

// Reports a problem and goes on where it can, so one read can show several. The path is stored
// only with a known home, at least one good point and a way to a storage; a bad point or carrier
// is dropped on its own.
void ReadPath(SceneData& data, const SceneData::Json& entry, const std::string& key,
              const std::vector<MapPlace>& buildingPlaces) {
    if (!entry.is_object()) {
        data.Problem(key, "must be {\"pathType\", \"points\", \"home\", \"carriers\"}");
        return;
    }
    CarrierPath path;
    // A missing key gives a null value here, which then fails the same check as a value of the
    // wrong type.
    const SceneData::Json type = entry.value("pathType", SceneData::Json());
    if (type == "lener")
        path.pathType = PathTypes::lener;
    else if (type == "loop")
        path.pathType = PathTypes::loop;
    else
        data.Problem(key + ".pathType", "must be \"lener\" (back and forth) or \"loop\"");

    // The map is centred on the origin, so with a size of 20 coordinates run from -10 to 10.
    const float edge = Map::size / 2;
    const SceneData::Json points = entry.value("points", SceneData::Json());
    if (!points.is_array() || points.empty()) data.Problem(key + ".points", "must be an array of points");
    for (size_t i = 0; points.is_array() && i < points.size(); ++i) {
        const std::string pointKey = key + ".points[" + std::to_string(i) + "]";
        Vec2 point;
        if (!ReadPoint(data, points[i], pointKey, point)) continue;
        if (std::abs(point.x) > edge || std::abs(point.y) > edge)
            data.Problem(pointKey, PointText(point) + " is off the map");
        else
            path.points.push_back(point);
    }

    path.home = data.BuildingNamed(entry.value("home", SceneData::Json()), key + ".home");
    if (!path.home) data.Problem(key + ".home", "must name the building whose carriers walk the path");

    const SceneData::Json carriers = entry.value("carriers", SceneData::Json());
    if (!carriers.is_array()) data.Problem(key + ".carriers", "must be an array of {\"startAt\", \"speed\"}");
    for (size_t i = 0; carriers.is_array() && i < carriers.size(); ++i) {
        const std::string carrierKey = key + ".carriers[" + std::to_string(i) + "]";
        const SceneData::Json& carrier = carriers[i];
        CarrierPlacement placement;
        float startAt = 0;
        if (!carrier.is_object() || !ReadNumber(data, carrier, "startAt", carrierKey, startAt) ||
            !ReadNumber(data, carrier, "speed", carrierKey, placement.speed))
            continue;
        placement.startAt = static_cast<int>(startAt);
        // Checked against the points kept above, so the points must be read before the carriers.
        // CreateCarrier indexes with startAt and relies on this range.
        if (placement.startAt < 0 || placement.startAt >= static_cast<int>(path.points.size()))
            data.Problem(carrierKey + ".startAt", "must be the index of one of the path's points");
        else
            path.carriers.push_back(placement);
    }

    if (!path.points.empty() && !ReachesStorage(path, buildingPlaces)) {
        data.Problem(key, "the carriers' path reaches no storage");
        return;
    }
    if (path.home && !path.points.empty()) MapMotion::sceneData.paths.push_back(std::move(path));
}

void CreateCarrier(Scene& scene, const CarrierPath& path, const CarrierPlacement& placement,
                   CarrierCrew& crew) {
    // Each carrier gets a route of its own, because moveingTo is the place along the path and
    // carriers may start at different points.
    MovementSystem& route = scene.Add<MovementSystem>();
    route.pathElements = path.points;
    route.pathType = path.pathType;
    route.moveingTo = placement.startAt;

    WorldObject& figure = scene.world().Create("carrier");
    SpriteRenderer& renderer = figure.spriteRenderer.emplace();
    renderer.sprite = &carrierEmpty;
    renderer.size = carrierSize;
    renderer.sortingOrder = carrierOrder;
    figure.AddCollider(carrierReach, true);
    // Placed on its first point at once; the walk starts when it first goes on duty.
    const Vec2 first = path.points[static_cast<size_t>(placement.startAt)];
    figure.position = {first.x, first.y, 0};
    figure.SetActive(false);

    FollowPath& walk = scene.Attach<FollowPath>(figure);
    walk.myPath = &route;
    walk.speed = placement.speed;
    scene.Attach<WorkersAnimations>(figure);
    // The order of the carriers decides who goes on duty first.
    crew.carriers.push_back(&scene.Attach<ResourceMove>(figure));
}
}  // namespace

namespace MapMotion {

// Keeps the part of the segment, from 0 to 1, that lies within the box on both axes. From (0, 0)
// to (10, 0) with a box of x 4 to 6 and y -1 to 1, x leaves 0.4 to 0.6 and y takes nothing away,
// so the result is true. Touching an edge counts.
bool SegmentTouches(Vec2 a, Vec2 b, const Rect& box) {
    // Clips the segment against the box's slabs.
    float from = 0, to = 1;
    const float start[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
    const float low[2] = {box.min.x, box.min.y}, high[2] = {box.max.x, box.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Without movement along this axis there is nothing to divide by; the segment only has to
        // start inside the slab. A segment of no length thus becomes a point test.
        if (delta[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - start[axis]) / delta[axis];
        float t1 = (high[axis] - start[axis]) / delta[axis];
        // A segment running towards smaller coordinates meets the high edge first.
        if (t0 > t1) std::swap(t0, t1);
        from = std::max(from, t0);
        to = std::min(to, t1);
        if (from > to) return false;
    }
    return true;
}

void ReadPaths(SceneData& data, const std::vector<MapPlace>& buildingPlaces) {
    // Cleared before the checks, so a repeated read does not add to the old paths and a value of
    // the wrong type leaves none.
    sceneData.paths.clear();
    const SceneData::Json& paths = data.Value("paths");
    if (!paths.is_array()) {
        data.Problem("paths", "must be an array of paths");
        return;
    }
    for (size_t i = 0; i < paths.size(); ++i) ReadPath(data, paths[i], "paths[" + std::to_string(i) + "]", buildingPlaces);
}

void ReadClouds(SceneData& data) {
    sceneData.cloudDelay = data.Float("delay");
    if (!(sceneData.cloudDelay > 0)) data.Problem("delay", "must be above 0");
    sceneData.clouds.clear();
    const SceneData::Json& clouds = data.Value("clouds");
    if (!clouds.is_array()) {
        data.Problem("clouds", "must be an array of clouds");
        return;
    }
    for (size_t i = 0; i < clouds.size(); ++i) {
        const std::string key = "clouds[" + std::to_string(i) + "]";
        const SceneData::Json& entry = clouds[i];
        CloudTemplate cloud;
        if (!entry.is_object() || !entry.contains("sprite") || !entry["sprite"].is_string()) {
            data.Problem(key + ".sprite", "must be a picture path");
            continue;
        }
        cloud.sprite.path = entry["sprite"].get<std::string>();
        CloudSettings& drift = cloud.drift;
        if (!ReadNumber(data, entry, "width", key, cloud.size.x) ||
            !ReadNumber(data, entry, "height", key, cloud.size.y) ||
            !ReadNumber(data, entry, "minSpeed", key, drift.minSpeed) ||
            !ReadNumber(data, entry, "maxSpeed", key, drift.maxSpeed) ||
            !ReadNumber(data, entry, "minY", key, drift.minY) ||
            !ReadNumber(data, entry, "maxY", key, drift.maxY) ||
            !ReadNumber(data, entry, "buffer", key, drift.buffer))
            continue;
        if (drift.maxSpeed < drift.minSpeed) data.Problem(key + ".maxSpeed", "must not be below minSpeed");
        if (drift.maxY < drift.minY) data.Problem(key + ".maxY", "must not be below minY");
        sceneData.clouds.push_back(cloud);
    }
}

void Create(Scene& scene) {
    for (const CarrierPath& path : sceneData.paths) {
        CarrierCrew& crew = scene.Add<CarrierCrew>();
        crew.home = path.home;
        for (const CarrierPlacement& placement : path.carriers) CreateCarrier(scene, path, placement, crew);
    }
    CloudManagerScript& clouds = scene.Add<CloudManagerScript>();
    // The manager works on its own copy, so its cloud sprites do not depend on sceneData.
    clouds.clouds = sceneData.clouds;
    clouds.delay = sceneData.cloudDelay;
}

}  // namespace MapMotion

// Withdraws the mark that Update set on the home building, which would otherwise stay set with
// this crew gone.
CarrierCrew::~CarrierCrew() {
    if (homeIndex >= 0) SetCarriedOnMap(static_cast<size_t>(homeIndex), false);
}

// With 2 transport workers and 3 figures, the first two walk and the third is hidden; with more
// workers than figures, all figures walk. A home without a record or below level 1 has none on
// duty.
void CarrierCrew::Update(float) {
    homeIndex = home ? Global::FindBuildingIndexInGlobalList(home->name) : -1;
    const Buildings* record = homeIndex >= 0 ? &Global::buildings[static_cast<size_t>(homeIndex)] : nullptr;
    const int onDuty = record && record->level >= 1 ? record->workersTransportation : 0;
    if (homeIndex >= 0) SetCarriedOnMap(static_cast<size_t>(homeIndex), onDuty > 0 && !carriers.empty());
    for (size_t i = 0; i < carriers.size(); ++i) {
        ResourceMove& carrier = *carriers[i];
        WorldObject& figure = *carrier.gameObject();
        const bool duty = static_cast<int>(i) < onDuty;
        // Runs on the frame a figure leaves duty: activeSelf is still true here, so the load has
        // to go back before the figure is switched off.
        if (figure.activeSelf() && !duty) carrier.ReturnLoad();
        figure.SetActive(duty);
        figure.spriteRenderer->sprite = carrier.Carried() > 0 ? &carrierLoaded : &carrierEmpty;
    }
}
