/*
 * Checks that placement records are read into the right content types and that poses survive the
 * change between matrix layouts and between right-handed and left-handed axes. The converter tests
 * compare whole matrices, so that position, rotation and scale are checked together.
 */
#include "engine/json/Json.h"
#include "engine/scene3d/Transform.h"
#include "records/organizations/OrganizationRelatedData.h"
#include "records/placement/CoordinateConverter.h"
#include "records/placement/MatrixParts.h"
#include "support/RuntimeTest.h"

#include <numeric>

using namespace Tillora;
namespace Json = Engine::Json;

namespace {

using Orientation = TransformMatrixData::TransformOrientationEnum;

void ExpectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
{
    // QMatrix4x4 stores its numbers by column, so element 12 in a failure message is the x
    // translation, not the start of the last row.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.constData()[i], expected.constData()[i], 1e-5) << "element " << i;
}

QMatrix4x4 MatrixOf(const CoordinateConverter::Pose& pose)
{
    return MatrixParts{pose.position, pose.rotation}.ToMatrix();
}

} // namespace

TEST(PlacementRecords, ContentsAreChosenByTheirTypeName)
{
    // The type name decides the content's class wherever it stands in the object; for the image
    // anchor it comes after the size.
    const auto data = Json::Read<OrganizationRelatedResponseData>(R"({
        "localizationProviders": {"items": [
            {"providerType": "anchors_group", "metadata": {"floor": 2}, "content": {"__typename": "AnchorsGroup",
                "name": "Bay", "location": 1, "originTransform": {"data": [1], "orientation": "column_first"}}},
            {"providerType": "gps", "content": {"__typename": "GPSLocation", "location": {"lat": 3}}}]},
        "anchors": {"items": [{"content": {"sizeInCm": 21.5, "__typename": "ImageAnchor"}},
            {"content": {"__typename": "CloudAnchor"}}], "pageInfo": {"totalItems": 2}}})");

    const auto& providers = data.LocalizationProviders.Items;
    EXPECT_EQ(providers.at(0)->Group()->OriginTransform.value().orientation, Orientation::column_first);
    EXPECT_EQ(providers.at(0)->Metadata.at(0).second.Number(), 2);
    EXPECT_EQ(providers.at(1)->Content->__typename(), "GPSLocation");
    EXPECT_EQ(data.Anchors.Items.at(0)->Image()->SizeInCm, 21.5f);
    // Asking for an image on another kind of anchor gives null, not an error.
    EXPECT_FALSE(data.Anchors.Items.at(1)->Image());
    EXPECT_EQ(data.Anchors.PageInfo.value().TotalItems, 2u);
    // A list that is absent from the answer reads as an empty one.
    EXPECT_TRUE(data.Labels.IsListEmpty());
}

TEST(PlacementRecords, AContentThatCannotBeClassifiedFailsTheRead)
{
    // A null type name counts as missing, type names must match in case, and null content is
    // refused before its type is looked for.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"content": {}})", "Missing '__typename' property in IAnchorContent object."},
        {R"({"content": {"__typename": null}})", "Missing '__typename' property in IAnchorContent object."},
        {R"({"content": {"__typename": "imageAnchor"}})", "Unknown type 'imageAnchor' for IAnchorContent."},
        {R"({"content": null})", "Expected an object, got null."},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::Read<AnchorData>(text); },
                    testing::Throws<Json::ReadError>(testing::Field(&Json::Error::message, QString(message))));
    }
}

TEST(PlacementRecords, MatricesKeepTheirOrientation)
{
    std::vector<float> numbers(16);
    std::iota(numbers.begin(), numbers.end(), 0.0f);
    // The same 16 numbers, 0 to 15, give a first row of 0, 1, 2, 3 when read by rows, and of 0, 4,
    // 8, 12 when read by columns.
    for (const auto& [orientation, firstRow] : {std::pair(Orientation::row_first, QVector4D(0, 1, 2, 3)),
                                                std::pair(Orientation::column_first, QVector4D(0, 4, 8, 12))}) {
        const QMatrix4x4 matrix = TransformMatrixData{numbers, orientation}.GetMatrix();
        EXPECT_EQ(matrix.row(0), firstRow);

        TransformMatrixData written{.orientation = orientation};
        written.SetMatrix(matrix);
        // Writing with the orientation used for reading must give the numbers back in their old
        // order.
        EXPECT_EQ(written.data, numbers);
    }

    const Testing::LogCapture log;
    numbers.pop_back();
    // A list of the wrong length gives the identity matrix and a log entry, so callers get a
    // usable matrix and no exception.
    EXPECT_TRUE(TransformMatrixData{numbers}.GetMatrix().isIdentity());
    EXPECT_TRUE(log.Contains("Expected 16 elements, got 15."));
}

TEST(CoordinateConverter, PositionsAndRotationsMirrorAsMatricesDo)
{
    using namespace CoordinateConverter;
    const Pose pose{{1, 2, 3}, QQuaternion::fromEulerAngles(20, 50, -70)};
    const Pose mirrored{ThreeJsPositionToLeftHanded(pose.position), ThreeJsRotationToLeftHanded(pose.rotation)};

    EXPECT_EQ(mirrored.position, QVector3D(1, 2, -3));
    // Mirroring z on the parts must agree with mirroring the whole matrix; a wrong sign in the
    // quaternion would show up here.
    ExpectNear(ThreeJsToLeftHanded(MatrixOf(pose)), MatrixOf(mirrored));
    // When the local pose is just the mirrored server pose, there is nothing left to correct, so
    // the origin is the identity.
    ExpectNear(MatrixOf(CalculateServerOrigin(mirrored.position, mirrored.rotation, MatrixOf(pose))), {});
}

TEST(CoordinateConverter, FindsTheOriginFromAnImage)
{
    const Testing::LogCapture log;
    const auto origin = CoordinateConverter::CalculateOriginRelativeToImage(MatrixOf({{1, 2, 3}, {}}));
    // Mirrored, the image stands at (1, 2, -3), and the inverse of that is (-1, -2, 3). A quarter
    // turn about x maps (x, y, z) to (x, -z, y), which gives (-1, -3, -2).
    ExpectNear(MatrixOf(origin), MatrixOf({{-1, -3, -2}, QQuaternion::fromAxisAndAngle(1, 0, 0, 90)}));
}

using Transforms = Testing::RuntimeTest;

TEST_F(Transforms, TakeAMatrixAndAModelsCorrection)
{
    auto& node = *Node::Root()->CreateChild<Engine::Transform>();
    const QQuaternion rotation = QQuaternion::fromEulerAngles(-30, 170, 10);
    const QMatrix4x4 matrix = Engine::TRS({4, 5, 6}, rotation, {2, 3, 0.5f});
    MaxtrixUtils::ApplyMatrixToTransform(node, matrix);
    ExpectNear(node.LocalMatrix(), matrix);

    CoordinateConverter::NormalizeModelTransform(node, true);
    // The position stays and the turn of -90 degrees is applied after the node's own rotation, in
    // the parent's axes. The scale of (2, 3, 0.5) is replaced, not multiplied, by one that mirrors
    // x.
    ExpectNear(node.LocalMatrix(), Engine::TRS({4, 5, 6}, Engine::Euler(-90, 0, 0) * rotation, {-1, 1, 1}));
}
