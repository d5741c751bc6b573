// Checks the shipped battle data in content/: the gun, bullet and zombie
// tables, the corners, routes and waves of every battlefield, and the two
// plist files. Everything here reads the real files with the engine's
// readers, so a broken or unplayable file fails a test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "design/Battlefields.h"
#include "engine/resources/PlistValue.h"
#include "engine/resources/SaxParser.h"

namespace {

// Table and file names used below are relative to this folder, so the tests find the data whatever
// directory they are started from.
const std::string kLevelSource = std::string(LASTWALL_SOURCE_DIR) + "/content/";

// ----------------------------------------------------------------- reading

// One XML element with its text (pieces joined) and children in file order.
struct Element {
    // Attributes are not kept anywhere in the tree, so a value written as an attribute would look
    // missing to the checks below.
    std::string name;
    std::string text;
    std::vector<Element> children;

    // Looks at direct children only, not deeper ones. The pointers lead into this element's own
    // vector, so the element must outlive them; callers keep the XmlFile in a local variable while
    // they use the result.
    std::vector<const Element*> all(const std::string& childName) const {
        std::vector<const Element*> found;
        for (const Element& c : children)
            if (c.name == childName) found.push_back(&c);
        return found;
    }
};

// Turns the parser's start, text and end calls into an Element tree. The stack of open elements
// decides where the next child or piece of text goes. A copy of a builder would still point into
// the tree of the first one, so use it in place and take the result with root().
class TreeBuilder : public eng::SaxDelegate {
public:
    // With nothing open, the new element goes under m_document, so the top-level element needs no
    // special case. The pointer is taken after push_back because that call may move the sibling
    // elements; those are closed by then and no longer on the stack.
    void startElement(const char* name, const char**) override {
        Element* parent = m_open.empty() ? &m_document : m_open.back();
        parent->children.push_back(Element{name, "", {}});
        m_open.push_back(&parent->children.back());
    }
    // Relies on the parser pairing each end with an earlier start; popping an empty stack would be
    // undefined.
    void endElement(const char*) override { m_open.pop_back(); }
    // The length is passed on because the text need not end in a null character. Pieces are
    // appended, so an element whose text arrives in two calls still ends up with the whole value.
    // Text outside any element is dropped.
    void textHandler(const char* text, int length) override {
        if (!m_open.empty()) m_open.back()->text.append(text, static_cast<std::size_t>(length));
    }
    // The document element, or an empty element when there was none.
    Element root() const { return m_document.children.empty() ? Element{} : m_document.children.front(); }

private:
    // A nameless holder above the real root; its first child is what root() hands out.
    Element m_document;
    // Children are only appended to the innermost open element, so these
    // pointers stay valid while it is open.
    std::vector<Element*> m_open;
};

// When parsed is false, root may still hold the part of the tree built before the error, so check
// parsed before relying on root.
struct XmlFile {
    bool parsed = false;
    std::string error;
    Element root;
};

// The root is copied out of the builder, which is destroyed on return; no pointer into the
// builder's tree survives in the result.
XmlFile readXml(const std::string& name) {
    TreeBuilder builder;
    XmlFile file;
    file.parsed = eng::SaxParser::parseFile(builder, kLevelSource + name, &file.error);
    file.root = builder.root();
    return file;
}

// The value rules of the content readers: numbers as sscanf reads them,
// booleans exactly "true", "false", "1" or "0" in any case.
bool readInt(const std::string& text, int& out) { return std::sscanf(text.c_str(), "%d", &out) == 1; }
// As with readInt, out keeps its old value when no number is found, and characters after the
// number are ignored: "2.5s" reads as 2.5.
bool readFloat(const std::string& text, float& out) { return std::sscanf(text.c_str(), "%f", &out) == 1; }
// Compares the whole text, so unlike the sscanf readers it rejects surrounding spaces. On a
// mismatch out is left alone.
bool readBool(const std::string& text, bool& out) {
    std::string lower = text;
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The comma operator stores the value first and then yields true as the result of the return.
    if (lower == "1" || lower == "true") return out = true, true;
    if (lower == "0" || lower == "false") return out = false, true;
    return false;
}
// Both numbers must be read. "400, -30" passes because %f skips leading spaces, while "400 ,-30"
// stops at the space before the comma and fails. A failed call may already have changed x.
bool readPoint(const std::string& text, float& x, float& y) { return std::sscanf(text.c_str(), "%f,%f", &x, &y) == 2; }
// Only checks that four numbers are there; the values are thrown away because no test here uses a
// collide area.
bool readRect(const std::string& text) {
    float v[4];
    return std::sscanf(text.c_str(), "%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3]) == 4;
}

// The kinds of value a table field may hold; valueFits maps each one to its reader.
enum class Kind { Int, Ranged, Float, Bool, Point, Rect };

// The limits are inclusive and count only for Kind::Ranged. Their defaults let the other entries
// leave them out.
struct FieldRule {
    const char* name;
    Kind kind;
    int min = 0;
    int max = 0;
};

// Tests whether the text can be read as the field's kind; the value itself goes into a scratch
// variable. Ranged adds the limits, so with 0 and 9 the text "9" fits and "10" does not.
bool valueFits(const FieldRule& field, const std::string& text) {
    int i = 0;
    float f = 0, g = 0;
    bool b = false;
    switch (field.kind) {
        case Kind::Int: return readInt(text, i);
        case Kind::Ranged: return readInt(text, i) && i >= field.min && i <= field.max;
        case Kind::Float: return readFloat(text, f);
        case Kind::Bool: return readBool(text, b);
        case Kind::Point: return readPoint(text, f, g);
        case Kind::Rect: return readRect(text);
    }
    // Reached only if kind holds something other than the listed enumerators.
    return false;
}

// A table item: field name -> text.
using Item = std::map<std::string, std::string>;

// Throws std::out_of_range when the item lacks the field. Items from readTable have every field of
// their rule, so only a name outside that rule can trigger it. Integer fields go through this too
// and come back as float.
float number(const Item& item, const std::string& field) {
    float value = 0;
    readFloat(item.at(field), value);
    return value;
}

// Same conditions as number(). Meant for fields whose rule is Kind::Bool, since any other text
// would silently give false.
bool flag(const Item& item, const std::string& field) {
    bool value = false;
    readBool(item.at(field), value);
    return value;
}

// Describes one table file: its path, the expected root name, the name of the repeated child, how
// many complete items there must be and the fields each must carry exactly once.
struct TableRule {
    const char* file;
    const char* list;
    const char* item;
    int count;
    std::vector<FieldRule> fields;
};

// Type runs from 0 to 9, repeats are refused and ten items are required, so a table without
// problems holds each type exactly once. BulletType has the same range, which is why a gun's
// bullet can be looked up directly in a complete bullet table.
const TableRule kWeapons{"misc/Weapon.xml", "Weapons", "Weapon", 10,
    {{"Type", Kind::Ranged, 0, 9}, {"BulletType", Kind::Ranged, 0, 9}, {"BulletNumOnce", Kind::Int},
     {"FireInterval", Kind::Float}, {"BulletInterval", Kind::Float}, {"GunAnimLoops", Kind::Int},
     {"GunFireAnimLoops", Kind::Int}, {"BulletNum", Kind::Int}, {"Cost", Kind::Int}, {"AnimGun", Kind::Float},
     {"AnimGunFire", Kind::Float}, {"GunPos", Kind::Point}, {"GunFirePos", Kind::Point}, {"Through", Kind::Bool},
     {"Critical", Kind::Int}}};
// Critical is limited to 0 to 100 here, whereas the weapon table accepts any integer for it.
const TableRule kBullets{"misc/Bullet.xml", "Bullets", "Bullet", 10,
    {{"Type", Kind::Ranged, 0, 9}, {"Speed", Kind::Float}, {"Harm", Kind::Int}, {"CollideArea", Kind::Rect},
     {"Through", Kind::Bool}, {"Critical", Kind::Ranged, 0, 100}}};
// Eleven enemies with types 0 to 10, the same range readWaves allows for an order's enemy type.
// Changing one means changing the other.
const TableRule kEnemies{"misc/Enemy.xml", "Enemys", "Enemy", 11,
    {{"Type", Kind::Ranged, 0, 10}, {"SpeedX", Kind::Float}, {"SpeedY", Kind::Float}, {"Hp", Kind::Int},
     {"CollideArea", Kind::Rect}, {"AttackInterval", Kind::Float}, {"Hurt", Kind::Int}, {"Golden", Kind::Int},
     {"AnimAttackFront", Kind::Float}, {"AnimAttackSide", Kind::Float}, {"AnimWalkFront", Kind::Float},
     {"AnimWalkSide", Kind::Float}, {"AnimBlood", Kind::Float}, {"AnimDead", Kind::Float}}};

// Reads a table file; every problem goes into `problems`. Items are keyed by Type.
std::map<int, Item> readTable(const TableRule& table, std::vector<std::string>& problems) {
    // Without a parsed tree the field checks would only add noise, so a parse error is reported
    // alone and the map comes back empty. A wrong root name is noted, but the items are still
    // read.
    const XmlFile file = readXml(table.file);
    std::map<int, Item> items;
    if (!file.parsed) {
        problems.push_back(std::string(table.file) + ": " + file.error);
        return items;
    }
    if (file.root.name != table.list) problems.push_back(std::string(table.file) + ": root is " + file.root.name);
    for (const Element* element : file.root.all(table.item)) {
        Item item;
        for (const FieldRule& field : table.fields) {
            const auto found = element->all(field.name);
            // The size test comes first, so front() is not called on an empty vector. A field
            // given twice counts as bad just like a missing one.
            if (found.size() != 1 || !valueFits(field, found.front()->text))
                problems.push_back(std::string(table.file) + ": bad or missing " + field.name);
            else
                item[field.name] = found.front()->text;
        }
        // Only fields that passed were stored, so a smaller map means an incomplete item. It is
        // left out, which also shows up in the count below: one bad field usually gives two
        // messages.
        if (item.size() != table.fields.size()) continue;
        int type = 0;
        readInt(item["Type"], type);
        // emplace does not overwrite, so the first item of a repeated type is the one kept.
        if (!items.emplace(type, item).second) problems.push_back(std::string(table.file) + ": Type repeated");
    }
    if (static_cast<int>(items.size()) != table.count)
        problems.push_back(std::string(table.file) + ": " + std::to_string(items.size()) + " complete items");
    return items;
}

// For tests that need the values. Problems are reported as a non-fatal failure and the possibly
// partial map is still returned, so callers assert its size before using at(). The front() after
// << is evaluated only when the check fails, so an empty list is no danger.
std::map<int, Item> loadTable(const TableRule& table) {
    std::vector<std::string> problems;
    std::map<int, Item> items = readTable(table, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return items;
}

// ----------------------------------------------------------------- battlefields

struct Point {
    float x;
    float y;
};

// action is one of the constants below or a higher attack value; readCorners lets 0 to 5 through.
struct Corner {
    Point pos;
    int action;
    bool canBeAttack;
};

// Enemy actions a corner may carry.
constexpr int kWalkLeft = 0;
constexpr int kWalkRight = 1;
constexpr int kWalkDown = 2;
// The lowest attack action: legProblem treats this value and anything above it as attacking, and
// anything below as walking.
constexpr int kAttackLeft = 3;
// The highest type in the enemy table.
constexpr int kFatZombie = 10;

// One zombie to release. routeId is an index into Battlefield::routes and is not range-checked
// while reading.
struct Order {
    int enemyType;
    int routeId;
    float time;  // seconds after the battle started
};

// Everything read for one battlefield. The readers fill it in the order corners, routes, waves and
// collect faults in problems instead of stopping. Routes hold copies of their corners, so they do
// not depend on the corner map once built.
struct Battlefield {
    std::map<int, Corner> corners;
    // The position in this vector is the route id. An empty route is not stored, so the ids after
    // it would shift down by one; readRoutes reports that case as a problem.
    std::vector<std::vector<Corner>> routes;
    std::vector<std::vector<Order>> waves;  // the orders of each wave
    std::vector<std::string> problems;

    // Flattens the waves into release order. Sorting is needed because groups can overlap: an
    // order with Delay 12 in a group starting at 0 comes after an order with Delay 0 in a group
    // starting at 10. The stable sort keeps file order for equal times.
    std::vector<Order> spawns() const {
        std::vector<Order> all;
        for (const auto& wave : waves) all.insert(all.end(), wave.begin(), wave.end());
        std::stable_sort(all.begin(), all.end(), [](const Order& a, const Order& b) { return a.time < b.time; });
        return all;
    }
};

std::string fileName(const char* kind, int map, int variant) {
    char name[64];
    // Both numbers are padded to two digits: "waves", 1 and 6 give misc/waves_01_06.xml.
    std::snprintf(name, sizeof name, "misc/%s_%02d_%02d.xml", kind, map, variant);
    return name;
}

// Fills field.corners, which readRoutes depends on. A corner with any bad part is reported and
// skipped whole, so no half-read corner gets into the map.
void readCorners(Battlefield& field, const std::string& name) {
    const XmlFile file = readXml(name);
    if (!file.parsed || file.root.name != "Corners") return field.problems.push_back(name + " unreadable " + file.error);
    for (const Element* element : file.root.all("Corner")) {
        const auto id = element->all("Id"), pos = element->all("Pos"), action = element->all("Action"),
                   attack = element->all("CanBeAttack");
        int cornerId = 0;
        Corner corner{};
        // The order of these tests matters: the four size checks must come before any [0], and ||
        // stops at the first failure.
        if (id.size() != 1 || pos.size() != 1 || action.size() != 1 || attack.size() != 1 ||
            !readInt(id[0]->text, cornerId) || !readPoint(pos[0]->text, corner.pos.x, corner.pos.y) ||
            !readInt(action[0]->text, corner.action) || corner.action < 0 || corner.action > 5 ||
            !readBool(attack[0]->text, corner.canBeAttack)) {
            field.problems.push_back(name + ": incomplete corner");
            continue;
        }
        // The first corner with an id wins; the repeat is only reported.
        if (!field.corners.emplace(cornerId, corner).second) field.problems.push_back(name + ": corner id repeated");
    }
}

// Must run after readCorners on the same field, because each corner text is an id looked up there.
// With an empty corner map every id would be unknown.
void readRoutes(Battlefield& field, const std::string& name) {
    const XmlFile file = readXml(name);
    if (!file.parsed || file.root.name != "Routes") return field.problems.push_back(name + " unreadable " + file.error);
    for (const Element* element : file.root.all("Route")) {
        std::vector<Corner> route;
        for (const Element* corner : element->all("Corner")) {
            int id = 0;
            const bool known = readInt(corner->text, id) && field.corners.count(id) == 1;
            // An unknown id is reported and left out, so the route may be stored with the
            // remaining corners. Callers should look at problems before trusting its shape.
            if (known) route.push_back(field.corners.at(id));
            else field.problems.push_back(name + ": unknown corner " + corner->text);
        }
        if (route.empty()) field.problems.push_back(name + ": empty route");
        else field.routes.push_back(route);
    }
}

// Plays the timing rules of the level battle: the first group starts at 0,
// each later group its TotalTime after the one before, each order its Delay
// after its group.
void readWaves(Battlefield& field, const std::string& name) {
    const XmlFile file = readXml(name);
    // Can be asked even after a failed parse, since root is then at least an empty element and the
    // list is simply empty.
    const auto lists = file.root.all("Waves");
    if (!file.parsed || file.root.name != "LevelWaves" || lists.size() != 1)
        return field.problems.push_back(name + " unreadable " + file.error);
    // The clock and the first-group mark run on across waves and are not reset per wave. With
    // TotalTime 5, 10 and 8 in three successive groups, the groups start at 0, 10 and 18; the
    // first value is required but not used.
    float groupStart = 0;
    bool firstGroup = true;
    for (const Element* waveElement : lists.front()->all("Wave")) {
        std::vector<Order> wave;
        for (const Element* sub : waveElement->all("WaveSub")) {
            const auto total = sub->all("TotalTime");
            float wait = 0;
            if (total.size() != 1 || !readFloat(total[0]->text, wait)) {
                field.problems.push_back(name + ": group without TotalTime");
                // The skipped group leaves the clock and the first-group mark untouched, so the
                // next readable group takes its place.
                continue;
            }
            groupStart += firstGroup ? 0 : wait;
            firstGroup = false;
            for (const Element* orderElement : sub->all("WaveOrder")) {
                const auto type = orderElement->all("EnemyType"), route = orderElement->all("RouteId"),
                           delay = orderElement->all("Delay");
                Order order{};
                float after = 0;
                // As in readCorners, sizes are tested before [0]. The route id is only read as a
                // number here, because this function does not compare it with the routes.
                if (type.size() != 1 || route.size() != 1 || delay.size() != 1 || !readInt(type[0]->text, order.enemyType) ||
                    order.enemyType < 0 || order.enemyType > 10 || !readInt(route[0]->text, order.routeId) ||
                    !readFloat(delay[0]->text, after)) {
                    field.problems.push_back(name + ": incomplete order");
                    continue;
                }
                order.time = groupStart + after;
                wave.push_back(order);
            }
        }
        // A wave is stored even when it has no orders, so wave positions match the file.
        field.waves.push_back(wave);
    }
}

// Battlefield id (0..9) and file variant (1..6); levels play variant 1.
Battlefield loadBattlefield(int id, int variant) {
    // The id counts from 0 but file names count from 1, so id 0 with variant 1 reads
    // corners_01_01.xml and its partners. Corners must be read before routes.
    Battlefield field;
    readCorners(field, fileName("corners", id + 1, variant));
    readRoutes(field, fileName("routes", id + 1, variant));
    readWaves(field, fileName("waves", id + 1, variant));
    return field;
}

// Where the pictures put their bullet-stopping obstacles and foreground masks.
struct Box {
    // x and y are the low corner; y grows upwards, since walking down lowers it. contains() counts
    // the edges as inside.
    float x, y, w, h;
    bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Converts a middle point and size to a Box: centred(21, 168, 42, 96) becomes {0, 120, 42, 96}.
Box centred(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }

std::vector<Box> obstaclesOf(int battlefield) {
    std::vector<Box> boxes;
    for (const design::Box& box : design::obstacles(battlefield)) boxes.push_back({box.x, box.y, box.w, box.h});
    return boxes;
}

std::vector<Box> masksOf(int battlefield) {
    std::vector<Box> boxes;
    for (const design::Mask& mask : design::masks(battlefield))
        boxes.push_back(centred(mask.x, mask.y, static_cast<float>(mask.width), static_cast<float>(mask.height)));
    return boxes;
}

// The gunner turns about this point; bullets appear 130 points out.
constexpr Point kPivot{400, -30};
constexpr float kBulletStart = 130;
// Obstacles are grown by this much on each side, so that testing the line of the bullet's centre
// accounts for its width.
constexpr float kBulletHalfSize = 6;
constexpr float kBodyMiddle = 40;  // a zombie is aimed at this far above its feet
// The y at which every route must end.
constexpr float kWallFront = 100;
constexpr float kClearApproach = 200;  // the last stretch of every route stays in the open

bool segmentMeetsBox(Point a, Point b, Box r) {
    float t0 = 0, t1 = 1;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x - r.x, r.x + r.w - a.x, a.y - r.y, r.y + r.h - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so dividing would fail. It is either wholly
        // outside, which settles the matter, or the side sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const float t = q[i] / p[i];
        // A negative p means the segment enters across this side, which raises the lower limit; a
        // positive p means it leaves, which lowers the upper one.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// Can the gunner hit a zombie whose feet stand at `feet`? The aim must be
// inside the gunner's turning range, the bullet's path free of obstacles and
// the zombie not under a foreground mask.
bool inTheOpen(int field, Point feet) {
    const Point body{feet.x, feet.y + kBodyMiddle};
    const float angle = std::atan2(body.y - kPivot.y, body.x - kPivot.x) * 180 / 3.1415925f;
    if (angle < 25 || angle > 155) return false;
    const float r = angle * 3.1415925f / 180;
    const Point start{kPivot.x + kBulletStart * std::cos(r), kPivot.y + kBulletStart * std::sin(r)};
    for (Box o : obstaclesOf(field)) {
        const Box padded{o.x - kBulletHalfSize, o.y - kBulletHalfSize, o.w + 2 * kBulletHalfSize, o.h + 2 * kBulletHalfSize};
        if (segmentMeetsBox(start, body, padded)) return false;
    }
    for (Box m : masksOf(field))
        if (m.contains(body)) return false;
    return true;
}

// Points every 4 units along a route together with the distance still to walk.
std::vector<std::pair<Point, float>> walk(const std::vector<Corner>& route) {
    // Adding the x and y distances gives the true length only because legs are horizontal or
    // vertical, which legProblem checks. The route must not be empty; readRoutes does not store
    // empty ones.
    float remaining = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        remaining += std::abs(route[i].pos.x - route[i - 1].pos.x) + std::abs(route[i].pos.y - route[i - 1].pos.y);
    std::vector<std::pair<Point, float>> points;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const Point a = route[i - 1].pos, b = route[i].pos;
        const float length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
        // Stops short of the leg's end, which the next leg or the final push adds. A leg of length
        // 10 gives points at 0, 4 and 8. A leg of length 0 skips the loop, so the division by
        // length is not reached.
        for (float s = 0; s < length; s += 4)
            points.push_back({{a.x + (b.x - a.x) * s / length, a.y + (b.y - a.y) * s / length}, remaining - s});
        remaining -= length;
    }
    points.push_back({route.back().pos, 0});
    return points;
}

// What is wrong with a route's legs: each leg goes the way its starting
// corner says (left, right or down), only the last corner attacks.
std::string legProblem(const std::vector<Corner>& route) {
    // Written as i + 1 < size so the unsigned count cannot wrap. The back() below still needs at
    // least one corner.
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const Corner& from = route[i];
        const Point to = route[i + 1].pos;
        // Compares coordinates exactly, so a leg even slightly off the axis is refused. An attack
        // action on any corner but the last matches none of the three cases and fails here as
        // well.
        const bool ok = (from.action == kWalkLeft && to.y == from.pos.y && to.x < from.pos.x) ||
                        (from.action == kWalkRight && to.y == from.pos.y && to.x > from.pos.x) ||
                        (from.action == kWalkDown && to.x == from.pos.x && to.y < from.pos.y);
        if (!ok) return "leg " + std::to_string(i) + " does not go the way its corner says";
    }
    if (route.back().action < kAttackLeft) return "the last corner does not attack";
    return "";
}

// Levels are played on ten battlefields, always with their first file variant.
constexpr int kBattlefieldCount = 10;

// ----------------------------------------------------------------- play estimate

// A careful player with the starting gun: aims at the zombie in sight that
// will reach the wall first (or has stood there longest), lands a share of
// the shots and needs a moment to turn to the next zombie after each kill. Zombies walk their routes at their
// speeds and strike the wall every attack interval once they are there.
class PlayEstimate {
public:
    // Keeps references to the battlefield and the enemy table, so both must outlive the estimate.
    PlayEstimate(int id, const Battlefield& field, const std::map<int, Item>& enemies)
        : m_id(id), m_field(field), m_enemies(enemies) {}

    // The share of the wall's blood left when the last zombie dies (0 when it fell).
    float wallLeft(float damagePerSecond) const {
        // Plays the battle in small time steps. Each step releases due zombies, moves them and
        // takes their blows, picks a target, checks the wall and then shoots. The caller works the
        // hit share into damagePerSecond. With no spawns the loop does not run and the result is
        // 1.
        const auto spawns = m_field.spawns();
        std::vector<Zombie> live;
        std::size_t released = 0, kills = 0;
        float wall = kWallBlood, turning = 0;
        for (float t = 0; kills < spawns.size(); t += kStep) {
            // Ends runs in which the last zombie is never killed, for example because it never
            // comes into sight. Such a run counts as lost.
            if (t > kGiveUp) return 0;
            // Relies on spawns() being sorted by time. All releases happen before a target is
            // chosen, because push_back may move the zombies and would leave the target pointer
            // dangling.
            for (; released < spawns.size() && spawns[released].time <= t; ++released)
                live.push_back(spawn(spawns[released], t));
            Zombie* target = nullptr;
            float targetLeft = 0;
            for (Zombie& z : live) {
                const auto [at, leg, left] = where(z, t - z.born);
                if (left <= 0) {
                    // The first blow falls one full interval after the arrival is noticed, not at
                    // once. The loop after it makes up several blows if an interval is shorter
                    // than a step, and would not end for an interval of 0.
                    if (z.nextBlow < 0) z.nextBlow = t + number(*z.enemy, "AttackInterval");
                    for (; z.nextBlow <= t; z.nextBlow += number(*z.enemy, "AttackInterval")) wall -= number(*z.enemy, "Hurt");
                }
                // Zombies on the first leg, coming in from outside, cannot be shot yet, in keeping
                // with the entry corner's canBeAttack being false.
                const bool inSight = leg > 0 && at.y < 470 && inTheOpen(m_id, at);
                // left falls below 0 at the wall, so the smallest value is the zombie that has
                // stood there longest, or else the one closest to arriving. With equal values the
                // earlier one in the list stays the target.
                if (inSight && (!target || left < targetLeft)) target = &z, targetLeft = left;
            }
            // Checked before shooting, so a wall that falls in the step where the last zombie
            // would die still counts as fallen.
            if (wall <= 0) return 0;
            // No damage is dealt while turning. The target is picked afresh each step, and only a
            // kill costs turning time, not a change of target.
            if (turning > 0) {
                turning -= kStep;
            } else if (target) {
                target->hp -= damagePerSecond * kStep;
                if (target->hp <= 0) {
                    // The pointer's distance from data() is its index. After the erase target no
                    // longer points to the same zombie, so it must not be used again in this step.
                    live.erase(live.begin() + (target - live.data()));
                    ++kills;
                    turning = kTurnAfterKill;
                }
            }
        }
        return wall / kWallBlood;
    }

private:
    static constexpr float kWallBlood = 1500;
    static constexpr float kTurnAfterKill = 0.3f;
    // Seconds per step. Releases, arrivals and blows are noticed only at step ends, so a larger
    // step makes the estimate coarser.
    static constexpr float kStep = 0.05f;
    static constexpr float kGiveUp = 1200;

    // A zombie on the field. enemy and route point into the table and battlefield held by
    // reference, so copying or moving a Zombie inside the live list is harmless.
    struct Zombie {
        const Item* enemy;
        const std::vector<Corner>* route;
        std::vector<float> legTime;  // seconds each leg takes
        // The time of the step that released it, which can be slightly later than the order's
        // time.
        float born;
        float hp;
        // Time of the next strike at the wall; -1 until the zombie gets there.
        float nextBlow;
    };

    struct Place {
        Point at;
        std::size_t leg;  // the leg being walked; the number of legs once arrived
        float secondsLeft;  // below 0: how long it has been at the wall
    };

    // Works out the leg times once, so where() needs no speeds later. An unknown enemy type or
    // route id makes at() throw, so the battlefield should have passed its checks first.
    Zombie spawn(const Order& order, float now) const {
        const Item& enemy = m_enemies.at(order.enemyType);
        Zombie z{&enemy, &m_field.routes.at(order.routeId), {}, now, number(enemy, "Hp"), -1};
        for (std::size_t i = 1; i < z.route->size(); ++i) {
            const Point a = (*z.route)[i - 1].pos, b = (*z.route)[i].pos;
            // Level legs use SpeedX and vertical ones SpeedY. A vertical leg of 200 units at
            // SpeedY 20 takes 10 seconds.
            z.legTime.push_back(a.y == b.y ? std::abs(b.x - a.x) / number(enemy, "SpeedX")
                                           : std::abs(b.y - a.y) / number(enemy, "SpeedY"));
        }
        return z;
    }

    // walked is in seconds, not units. With legs of 10 and 5 seconds, walked 12 gives leg 1, 0.4
    // of the way along, with 3 seconds left. Walked 18 gives the last corner, leg 2 and -3.
    static Place where(const Zombie& z, float walked) {
        float left = 0;
        for (float seconds : z.legTime) left += seconds;
        for (std::size_t leg = 0; leg < z.legTime.size(); ++leg) {
            if (walked < z.legTime[leg]) {
                const Point a = (*z.route)[leg].pos, b = (*z.route)[leg + 1].pos;
                const float f = walked / z.legTime[leg];
                return {{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}, leg, left - walked};
            }
            walked -= z.legTime[leg];
            left -= z.legTime[leg];
        }
        return {z.route->back().pos, z.legTime.size(), -walked};
    }

    int m_id;
    const Battlefield& m_field;
    const std::map<int, Item>& m_enemies;
};

// ----------------------------------------------------------------- tests

TEST(LevelData, EveryContentFileParses) {
    std::vector<std::string> xml = {"misc/Weapon.xml", "misc/Bullet.xml", "misc/Enemy.xml", "misc/Route.xml",
                                    "misc/Corners.xml"};
    for (const char* kind : {"corners", "routes", "waves"})
        for (int map = 1; map <= 10; ++map)
            for (int variant = 1; variant <= 6; ++variant) xml.push_back(fileName(kind, map, variant));
    // Five fixed names plus 3 kinds times 10 maps times 6 variants. This catches a change to the
    // lists above that would quietly drop files from the check.
    ASSERT_EQ(xml.size(), 185u);
    for (const std::string& name : xml) {
        const XmlFile file = readXml(name);
        EXPECT_TRUE(file.parsed) << name << ": " << file.error;
    }
    for (const char* name : {"str.plist", "cfg.plist"}) {
        std::string error;
        const eng::PlistValue value = eng::PlistReader::readFile(kLevelSource + name, &error);
        EXPECT_EQ(value.type(), eng::PlistValue::Type::Dict) << name << ": " << error;
    }
}

TEST(LevelData, TablesCommitEveryItem) {
    // Calls readTable directly rather than loadTable, then looks for each type by number, so a
    // failure names the type that is absent.
    for (const TableRule* table : {&kWeapons, &kBullets, &kEnemies}) {
        std::vector<std::string> problems;
        const auto items = readTable(*table, problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        for (int type = 0; type < table->count; ++type) EXPECT_EQ(items.count(type), 1u) << table->file << " type " << type;
    }
}

// What the weapons screen says of each gun.
struct GunTexts {
    // The expected row for one gun: text keys and numbers to be compared with the weapon table,
    // the bullet table and str.plist.
    const char* name;
    const char* power;  // powerWeak / powerNormal / powerPowerful
    const char* rate;   // rateSlow / rateNormal / rateRapid
    const char* clip;   // the clip-price text key
    int goldPerClip;
    bool pierces;
    int critical;
};

// The position of a row is the gun's Type, so the order must follow the weapon table.
const GunTexts kGunTexts[] = {
    {"ump", "powerNormal", "rateNormal", "clipInfinite", 0, false, 0},
    {"uzi", "powerWeak", "rateNormal", "clip2Golden", 2, false, 10},
    {"mp5", "powerNormal", "rateNormal", "clip6Golden", 6, false, 20},
    {"awm", "powerPowerful", "rateSlow", "clip4Golden", 4, true, 50},
    {"de", "powerPowerful", "rateNormal", "clip5Golden", 5, true, 50},
    {"ak", "powerNormal", "rateRapid", "clip8Golden", 8, false, 30},
    {"m4", "powerNormal", "rateRapid", "clip13Golden", 13, false, 0},
    {"m249", "powerPowerful", "rateRapid", "clip28Golden", 28, false, 40},
    {"gatling", "powerPowerful", "rateRapid", "clip42Golden", 42, true, 60},
    {"golden ak", "powerPowerful", "rateRapid", "clip23Golden", 23, true, 80},
};

// The words' meaning in numbers: damage of one bullet, bullets per second.
std::string powerOf(float harm) { return harm < 20 ? "powerWeak" : harm < 40 ? "powerNormal" : "powerPowerful"; }
// Both limits belong to the middle word: exactly 2 and exactly 12 bullets per second are
// rateNormal.
std::string rateOf(float perSecond) { return perSecond < 2 ? "rateSlow" : perSecond <= 12 ? "rateNormal" : "rateRapid"; }

TEST(LevelData, GunsAgreeWithTheWeaponsScreen) {
    const auto weapons = loadTable(kWeapons);
    const auto bullets = loadTable(kBullets);
    const eng::PlistValue texts = eng::PlistReader::readFile(kLevelSource + "str.plist");
    // These must be fatal, since the loop below calls at() for every type and would throw on a
    // partial table.
    ASSERT_EQ(weapons.size(), 10u);
    ASSERT_EQ(bullets.size(), 10u);
    for (int type = 0; type < 10; ++type) {
        const GunTexts& screen = kGunTexts[type];
        const Item& gun = weapons.at(type);
        // The bullet is found through the gun's BulletType, which need not equal the gun's own
        // type.
        const Item& bullet = bullets.at(static_cast<int>(number(gun, "BulletType")));
        SCOPED_TRACE(screen.name);
        EXPECT_EQ(number(gun, "Cost"), screen.goldPerClip);
        const std::string clipText = texts[screen.clip].asString();
        // The free gun's text is not searched for a price. For the others the number must appear
        // somewhere in the text.
        if (screen.goldPerClip > 0) {
            EXPECT_NE(clipText.find(std::to_string(screen.goldPerClip)), std::string::npos) << clipText;
        }
        EXPECT_EQ(flag(gun, "Through"), screen.pierces);
        EXPECT_EQ(number(gun, "Critical"), screen.critical);
        // In combat the bullet decides, so it must carry the same marks.
        EXPECT_EQ(flag(bullet, "Through"), screen.pierces);
        EXPECT_EQ(number(bullet, "Critical"), screen.critical);
        // FireInterval is taken as the time for a whole clip, so 30 bullets in 3 seconds make 10
        // per second, which is rateNormal. A clip of n bullets has n - 1 gaps between them, hence
        // the clip - 1 below.
        const float clip = number(gun, "BulletNumOnce"), cycle = number(gun, "FireInterval");
        EXPECT_EQ(powerOf(number(bullet, "Harm")), screen.power);
        EXPECT_EQ(rateOf(clip / cycle), screen.rate);
        // A clip's bullets leave before the next clip starts.
        EXPECT_LT((clip - 1) * number(gun, "BulletInterval"), cycle);
    }
}

TEST(LevelData, TextsAndConfigurationHaveEveryKey) {
    const eng::PlistValue texts = eng::PlistReader::readFile(kLevelSource + "str.plist");
    std::vector<std::string> keys = {"exit_game", "passPrevLevel", "i_known", "buySuccess", "notEnoughGolden",
        "labelRemainNum", "labelClip", "labelRate", "labelPower", "powerWeak", "powerNormal", "powerPowerful",
        "rateSlow", "rateNormal", "rateRapid", "introRocket", "introNuclear"};
    for (const GunTexts& gun : kGunTexts) keys.push_back(gun.clip);
    // Pads to two digits, giving the nine keys buyStrWeapon02 to buyStrWeapon10.
    for (int gun = 2; gun <= 10; ++gun) keys.push_back("buyStrWeapon" + std::string(gun < 10 ? "0" : "") + std::to_string(gun));
    for (const std::string& key : keys) {
        EXPECT_EQ(texts[key].type(), eng::PlistValue::Type::String) << key;
        EXPECT_FALSE(texts[key].asString().empty()) << key;
    }
    const std::string splash = eng::PlistReader::readFile(kLevelSource + "cfg.plist")["cfgInt_splashType"].asString();
    EXPECT_TRUE(splash == "0" || splash == "1") << splash;
}

// Covers all six variants, while the tests of balance and routes further down look at variant 1
// only.
TEST(LevelData, EveryBattlefieldFileIsComplete) {
    for (int id = 0; id < kBattlefieldCount; ++id) {
        for (int variant = 1; variant <= 6; ++variant) {
            SCOPED_TRACE(fileName("waves", id + 1, variant));
            const Battlefield field = loadBattlefield(id, variant);
            EXPECT_TRUE(field.problems.empty()) << field.problems.front();
            ASSERT_FALSE(field.routes.empty());
            const auto spawns = field.spawns();
            EXPECT_FALSE(spawns.empty());
            // This is where route ids are held against the routes really loaded; the play estimate
            // depends on it, as it uses them as indexes.
            for (const Order& order : spawns) {
                EXPECT_GE(order.routeId, 0);
                EXPECT_LT(order.routeId, static_cast<int>(field.routes.size()));
            }
            for (const auto& route : field.routes) EXPECT_EQ(legProblem(route), "");
        }
    }
}

TEST(LevelData, FixedNamePlanResolves) {
    Battlefield plan;
    // The plan has no waves, so only corners and routes are filled, in that order because routes
    // look up the corners.
    readCorners(plan, "misc/Corners.xml");
    readRoutes(plan, "misc/Route.xml");
    EXPECT_TRUE(plan.problems.empty()) << plan.problems.front();
    EXPECT_FALSE(plan.routes.empty());
    for (const auto& route : plan.routes) EXPECT_EQ(legProblem(route), "");
}

TEST(LevelData, RoutesComeFromOutsideAndEndInTheOpenAtTheWall) {
    for (int id = 0; id < kBattlefieldCount; ++id) {
        const Battlefield field = loadBattlefield(id, 1);
        for (std::size_t r = 0; r < field.routes.size(); ++r) {
            const auto& route = field.routes[r];
            SCOPED_TRACE("battlefield " + std::to_string(id) + " route " + std::to_string(r));
            const Point entry = route.front().pos;
            EXPECT_TRUE(entry.y >= 480 || entry.x <= 0 || entry.x >= 800) << "enters at " << entry.x << "," << entry.y;
            // Off screen a zombie cannot be shot; from the next corner on it can.
            EXPECT_FALSE(route.front().canBeAttack);
            for (std::size_t i = 1; i < route.size(); ++i) EXPECT_TRUE(route[i].canBeAttack);
            EXPECT_EQ(route.back().pos.y, kWallFront);
            for (const auto& [feet, remaining] : walk(route)) {
                if (remaining <= kClearApproach) {
                    EXPECT_TRUE(inTheOpen(id, feet)) << "hidden at " << feet.x << "," << feet.y;
                }
            }
            for (std::size_t i = 1; i < route.size(); ++i) {
                for (Box o : obstaclesOf(id)) {
                    EXPECT_FALSE(segmentMeetsBox(route[i - 1].pos, route[i].pos, o)) << "walks through an obstacle";
                }
            }
        }
    }
}

TEST(LevelData, WavesGrowOverTwoToFiveMinutes) {
    for (int id = 0; id < kBattlefieldCount; ++id) {
        SCOPED_TRACE("battlefield " + std::to_string(id));
        const Battlefield field = loadBattlefield(id, 1);
        ASSERT_GE(field.waves.size(), 3u);
        // Equal neighbours are allowed here, so waves of 5, 5 and 5 would pass; the next check
        // demands that the last be larger than the first.
        for (std::size_t w = 1; w < field.waves.size(); ++w) EXPECT_GE(field.waves[w].size(), field.waves[w - 1].size());
        EXPECT_GT(field.waves.back().size(), field.waves.front().size());
        const float last = field.spawns().back().time;
        EXPECT_GE(last, 90.0f);
        EXPECT_LE(last, 270.0f);
    }
}

TEST(LevelData, FirstBattlefieldBringsFatZombiesAfterTheFreeNuclearBomb) {
    const auto spawns = loadBattlefield(0, 1).spawns();
    // Fatal because begin() + 48 below would run past the end of a shorter list.
    ASSERT_GE(spawns.size(), 50u);
    // The nuclear bomb is handed out at the 48th spawn; the fat ones follow it.
    const auto isFat = [](const Order& o) { return o.enemyType == kFatZombie; };
    // Covers positions 0 to 47, so the 48th spawn itself must not be a fat one either.
    EXPECT_TRUE(std::none_of(spawns.begin(), spawns.begin() + 48, isFat));
    EXPECT_TRUE(std::any_of(spawns.begin() + 48, spawns.end(), isFat));
}

TEST(LevelData, SecondAndThirdBattlefieldsHaveFatZombies) {
    for (int id : {1, 2}) {
        const auto spawns = loadBattlefield(id, 1).spawns();
        EXPECT_TRUE(std::any_of(spawns.begin(), spawns.end(), [](const Order& o) { return o.enemyType == kFatZombie; }))
            << "battlefield " << id;
    }
}

// A gun's damage per second when every shot lands.
float damagePerSecond(int type) {
    // Damage of one bullet times bullets per clip, divided by the seconds per clip. With harm 20
    // and 10 bullets every 2 seconds that is 100. Critical hits and piercing are left out of the
    // figure.
    const auto weapons = loadTable(kWeapons);
    const auto bullets = loadTable(kBullets);
    const Item& gun = weapons.at(type);
    const Item& bullet = bullets.at(static_cast<int>(number(gun, "BulletType")));
    return number(bullet, "Harm") * number(gun, "BulletNumOnce") / number(gun, "FireInterval");
}

// The damage a second the estimate's player needs to keep half the wall,
// to within 2 %: the battlefield's difficulty in one number.
float damageToKeepHalf(const PlayEstimate& estimate) {
    float low = 0.0f, high = 8000.0f;
    if (estimate.wallLeft(high) < 0.5f) return high;
    while (high - low > 0.02f * high) {
        const float middle = (low + high) / 2;
        (estimate.wallLeft(middle) >= 0.5f ? high : low) = middle;
    }
    return high;
}

// The difficulty curve the autoplay's skills measure (docs/balance.md), as
// the estimate sees it: the tutorial is held by a careful player with the
// starting gun; the damage needed grows from the first three battlefields
// to the middle four and again to the last three; there not even every
// shot of the starting gun holds the wall, while the strongest gun a fresh
// install owns does at 60 % hits. Battlefield 6 ends in an assault that the
// starting gun cannot hold either: a player who keeps the tutorial's bombs
// spends them there and meets 7 without them, as every retry of 7 is met.
constexpr int kAssault = 6;
constexpr int kFirstBattlefieldBeyondTheStartingGun = 7;
constexpr int kLongestBattlefield = 9;  // fewer zombies at once, over more time
constexpr int kMachineGun = 7;  // the m249, the strongest fresh gun below the golden ak and the gatling
constexpr int kStrongestFreshGun = 8;  // the gatling

TEST(LevelData, TheBattlefieldsGrowHarderFromTheTutorialToTheLastThree) {
    const auto enemies = loadTable(kEnemies);
    ASSERT_EQ(enemies.size(), 11u);
    const float startingGun = damagePerSecond(0);
    const float strongest = damagePerSecond(kStrongestFreshGun);
    const float machineGun = damagePerSecond(kMachineGun);
    ASSERT_EQ(loadTable(kWeapons).at(0).at("Cost"), "0") << "the starting gun must be free";
    std::vector<float> needed;
    for (int id = 0; id < kBattlefieldCount; ++id) {
        const Battlefield field = loadBattlefield(id, 1);
        ASSERT_TRUE(field.problems.empty());
        const PlayEstimate estimate(id, field, enemies);
        needed.push_back(damageToKeepHalf(estimate));
        SCOPED_TRACE("battlefield " + std::to_string(id) + " needs " + std::to_string(needed.back()));
        if (id < kAssault) {
            EXPECT_GE(estimate.wallLeft(startingGun), 0.5f) << "every shot of the starting gun holds it";
        } else {
            EXPECT_EQ(estimate.wallLeft(startingGun), 0.0f) << "every shot of the starting gun loses it";
            EXPECT_GE(estimate.wallLeft(strongest * 0.6f), 0.5f) << "the gatling at 60 % hits holds it";
        }
        // 7 and 8 send their crowds at once: the m249 at 60 % hits falls there.
        if (id >= kFirstBattlefieldBeyondTheStartingGun && id < kLongestBattlefield) {
            EXPECT_EQ(estimate.wallLeft(machineGun * 0.6f), 0.0f) << "the m249 at 60 % hits loses it";
        }
        // Nobody wins by missing four shots in five: the estimate can fail.
        EXPECT_EQ(estimate.wallLeft(startingGun * 0.2f), 0.0f);
    }
    EXPECT_LE(needed[0], startingGun * 0.6f) << "the tutorial, with the starting gun at 60 % hits";
    const auto mean = [&](int from, int to) {
        float sum = 0.0f;
        for (int id = from; id < to; ++id) sum += needed[static_cast<std::size_t>(id)];
        return sum / static_cast<float>(to - from);
    };
    // Shipped: 66, 120 and 525 damage a second. Flatter middles (the wall a
    // casual player keeps stayed near 95 % through them) or a milder end
    // (which the casual player never lost) miss these.
    EXPECT_GE(mean(3, 7), 1.25f * mean(0, 3)) << "the middle four ask for more than the first three";
    EXPECT_GE(mean(7, 10), 5.0f * mean(0, 3)) << "the last three ask for far more";
    const float easiestOfTheLastThree =
        *std::min_element(needed.begin() + kFirstBattlefieldBeyondTheStartingGun, needed.end());
    EXPECT_LT(needed[0], easiestOfTheLastThree);
    EXPECT_LT(needed[kAssault], easiestOfTheLastThree) << "the assault asks for less than any of the last three";
}

}  // namespace
