/*
 * Builds a simulated greenhouse out of simple shapes, with a hall, an annex and the land around
 * them, and offers poses for pictures on its walls. All measures are metres in the model's
 * Three.js axes, with Y up and the north wall at z = -10. `Solid` and `Prop` convert them to the
 * app's left-handed axes as they append to one shared list, which `Build` hands over together with
 * the viewer's starting pose. Nothing is random, so each build gives the same site.
 */
#include "features/ar/site/Greenhouse.h"

#include "records/placement/CoordinateConverter.h"

namespace Tillora::Greenhouse {

using CoordinateConverter::ThreeJsPositionToLeftHanded;
using CoordinateConverter::ThreeJsRotationToLeftHanded;
using Engine::Euler;
using Shape = Engine::Primitive::Shape;

namespace {

constexpr float Eaves = 3;
constexpr float RidgeHeight = 4.8f;
constexpr float RidgeX = 1;
constexpr float AnnexHeight = 2.6f;
/// Pictures hang 0.1 m from a wall's middle.
constexpr float HalfWall = 0.095f;

const QColor Grass(0x6F9A55);
const QColor Floor(0xA9A69C);
const QColor Joint(0x8F8C83);
const QColor Concrete(0xC4C0B4);
const QColor Plaster(0xE4DFD0);
const QColor Glass(225, 240, 245, 70);
const QColor Steel(0xDDE2E4);
const QColor Wood(0xA5794E);
const QColor Pot(0xB9603C);
const QColor Water(0x3F6E9C);

class Builder {
public:
    void Solid(const QVector3D& min, const QVector3D& max, const QColor& color)
    {
        // Parts hold a centre and half sizes: the annex floor from (4, -0.2, 2) to (8, 0, 6) has
        // the model centre (6, -0.1, 4) and the half size (2, 0.1, 2).
        parts.push_back({{ThreeJsPositionToLeftHanded((min + max) / 2), (max - min) / 2}, color});
    }

    void Prop(Shape shape, const QVector3D& centre, const QVector3D& size, const QColor& color,
              const QQuaternion& rotation = {})
    {
        parts.push_back({{ThreeJsPositionToLeftHanded(centre), size / 2},
                         color,
                         false,
                         shape,
                         ThreeJsRotationToLeftHanded(rotation)});
    }

    void Beam(const QVector3D& from, const QVector3D& to)
    {
        // The cube's long side lies along its own Z axis, which the rotation then turns towards
        // `to`.
        Prop(Shape::Cube, (from + to) / 2, {0.07f, 0.07f, (to - from).length()}, Steel,
             QQuaternion::rotationTo({0, 0, 1}, to - from));
    }

    /// Between two points (x, z) of the plan, along X or along Z.
    void Wall(QVector2D from, QVector2D to, float bottom, float top, const QColor& color)
    {
        // `from` must not exceed `to` in either coordinate, as they become the box's minimum and
        // maximum. The ends reach 0.095 beyond the points, so walls that share a corner close it:
        // from (4.2, 2) to (8, 2) fills x 4.105 to 8.095 and z 1.905 to 2.095.
        Solid({from.x() - HalfWall, bottom, from.y() - HalfWall}, {to.x() + HalfWall, top, to.y() + HalfWall}, color);
    }

    void GlazedWall(QVector2D from, QVector2D to)
    {
        Wall(from, to, 0, 0.5f, Concrete);
        Wall(from, to, 0.5f, Eaves, Glass);
        for (const float height : {1.5f, Eaves})
            Beam({from.x(), height, from.y()}, {to.x(), height, to.y()});
        // A post every 2 m, both ends included when the length is even: 8 m gives five.
        for (float along = 0; along <= (to - from).length(); along += 2) {
            const QVector2D post = from + (to - from).normalized() * along;
            Beam({post.x(), 0.5f, post.y()}, {post.x(), Eaves, post.y()});
        }
    }

    void Table(QVector2D centre, QVector2D size, float height)
    {
        const QVector2D min = centre - size / 2;
        const QVector2D max = centre + size / 2;
        Solid({min.x(), height - 0.08f, min.y()}, {max.x(), height, max.y()}, Wood);
        for (const float x : {min.x() + 0.1f, max.x() - 0.1f}) {
            for (const float z : {min.y() + 0.1f, max.y() - 0.1f})
                Beam({x, 0, z}, {x, height - 0.08f, z});
        }
    }

    /// The plants stand along its edges, which leaves its middle in view.
    void Bench(QVector2D centre, float length)
    {
        Table(centre, {1.4f, length}, 0.8f);
        // A bench of 4 m gets six rows, at 0.35 to 3.65 m from its end, so twelve plants; one of 2
        // m gets three rows.
        for (float z = centre.y() - length / 2 + 0.35f; z < centre.y() + length / 2; z += 0.66f) {
            for (const float x : {centre.x() - 0.5f, centre.x() + 0.5f}) {
                // Derived from the position, from 0 to 1, so that sizes and greens differ between
                // plants but not between builds.
                const float variety = std::abs(std::sin(7 * x + 13 * z));
                const float size = 0.2f + 0.1f * variety;
                Prop(Shape::Cylinder, {x, 0.86f, z}, {0.16f, 0.12f, 0.16f}, Pot);
                // The plant's lowest point is at 0.9, just inside the pot, which reaches from 0.8
                // to 0.92.
                Prop(Shape::Sphere, {x, 0.9f + size / 2, z}, {size, size, size},
                     QColor::fromHsvF(0.27f + 0.07f * variety, 0.65f, 0.62f));
            }
        }
    }

    std::vector<Engine::SitePart> parts;
};

void BuildHall(Builder& site)
{
    site.Solid({-4, -0.2f, -10}, {4, 0, 6}, Floor);
    for (float z = -9; z < 6; ++z)
        site.Prop(Shape::Cube, {0, -0.002f, z}, {8, 0.002f, 0.015f}, Joint);
    for (float x = -3; x < 4; ++x)
        site.Prop(Shape::Cube, {x, -0.002f, -2}, {0.015f, 0.002f, 16}, Joint);

    site.GlazedWall({-4, -10}, {4, -10});
    site.GlazedWall({-4, -10}, {-4, 6});
    site.GlazedWall({4, -10}, {4, 4});
    // The south wall is left open between x = -2 and 0, and the east wall above ends at z = 4,
    // which leaves the way into the annex.
    site.GlazedWall({-4, 6}, {-2, 6});
    site.GlazedWall({0, 6}, {4, 6});
    site.Beam({RidgeX, RidgeHeight, -10}, {RidgeX, RidgeHeight, 6});
    for (float z = -10; z <= 6; z += 2) {
        for (const float x : {-4, 4})
            site.Beam({x, Eaves, z}, {RidgeX, RidgeHeight, z});
    }

    // The benches reach to 1.1 on either side of x = 0, which keeps an aisle 2.2 m wide where the
    // viewer starts.
    for (const QVector2D centre : {QVector2D(-1.8, -6), QVector2D(-1.8, -1), QVector2D(1.8, -6), QVector2D(1.8, -1)})
        site.Bench(centre, 4);
    site.Bench({-1.8, 3}, 2);
    // The box fits inside the cylinder: its half diagonal is about 0.54 against a radius of 0.55,
    // and it is 1 cm lower.
    site.Solid({2.82f, 0, -9.58f}, {3.58f, 1.59f, -8.82f}, Water);
    site.Prop(Shape::Cylinder, {3.2f, 0.8f, -9.2f}, {1.1f, 1.6f, 1.1f}, Water);
}

void BuildSurroundings(Builder& site)
{
    // The grass ends 5 cm below the floors' upper face, so the two surfaces never coincide.
    site.Solid({-80, -0.3f, -80}, {80, -0.05f, 80}, Grass);
    for (float bearing = 0; bearing < 360; bearing += 15) {
        // The sine takes the degrees as radians, which is enough for scatter: the 24 trees stand
        // 34 to 48 m away with crowns of 4 to 6 m.
        const float variety = std::abs(std::sin(bearing));
        const QVector3D foot = Euler(0, bearing + 8 * variety, 0) * QVector3D(0, 0, 34 + 14 * variety);
        const float crown = 4 + 2 * variety;
        site.Prop(Shape::Cylinder, foot + QVector3D(0, 1, 0), {0.5f, 2.2f, 0.5f}, Wood);
        site.Prop(Shape::Sphere, foot + QVector3D(0, 1.6f + crown / 2, 0), {crown, crown, crown}, Grass.darker(115));
    }
}

void BuildAnnex(Builder& site)
{
    site.Solid({4, -0.2f, 2}, {8, 0, 6}, Floor);
    // Starts at 4.2 because the hall's east wall reaches to x = 4.095; this wall's end at 4.105
    // stays clear of it.
    site.Wall({4.2f, 2}, {8, 2}, 0, AnnexHeight, Plaster);
    site.Wall({8, 2}, {8, 6}, 0, AnnexHeight, Plaster);
    site.Wall({4.2f, 6}, {8, 6}, 0, AnnexHeight, Plaster);
    site.Solid({4.1f, AnnexHeight, 1.9f}, {8.1f, AnnexHeight + 0.1f, 6.1f}, Concrete);
    site.Table({6.4f, 5.3f}, {2, 0.8f}, 0.9f);
}

} // namespace

Engine::Site Build()
{
    Builder site;
    BuildSurroundings(site);
    BuildHall(site);
    BuildAnnex(site);
    // In the aisle, facing the north wall.
    return {std::move(site.parts), {}, {ThreeJsPositionToLeftHanded({0, 1.6f, 0}), Euler(8, 0, 0)}};
}

// A yaw of 0 faces a picture south, 90 east and -90 west, so each looks into the hall from the
// wall it hangs on.
Engine::Pose PicturePose(const QVector3D& centre, float yawDegrees)
{
    // The model has a picture in its XY plane; the app has it in its XZ plane.
    return {ThreeJsPositionToLeftHanded(centre),
            ThreeJsRotationToLeftHanded(Euler(0, yawDegrees, 0)) * Euler(-90, 0, 0)};
}

std::vector<Engine::Pose> SparePlaces()
{
    std::vector<Engine::Pose> places;
    // Yields 69 places, 23 at each height, with those at 1.5 m first. They lie 0.1 m from the
    // middle of the wall, 5 mm in front of its face; at 0.095 or less a picture would touch or
    // sink into the wall.
    for (const float height : {1.5f, 2.2f, 0.9f}) {
        for (const float x : {-1.f, 1.f, -2.f, 2.f, -3.f})
            places.push_back(PicturePose({x, height, -9.9f}, 0));
        for (const float z : {-8, -7, -6, -4, -3, -2, 0, 1, 2}) {
            places.push_back(PicturePose({-3.9f, height, z}, 90));
            places.push_back(PicturePose({3.9f, height, z}, -90));
        }
    }
    return places;
}

} // namespace Tillora::Greenhouse
