/*
 * Checks picture recognition end to end on synthetic camera frames: pictures are learned into
 * references, a shot renders one of them into a frame, and the result of the search is compared
 * with the pose the shot was made from. Other tests cover frames without a known picture,
 * near-identical pictures, poses too poor to rely on and pictures that learning refuses. The
 * posters and shots come from fixed seeds, so a failure repeats.
 */
#include "engine/xr/recognition/Recognizer.h"

#include "engine/xr/views/SyntheticViews.h"
#include "support/RuntimeTest.h"

#include <QPainter>

using namespace Engine::Recognition;
using namespace Testing;

namespace {

Recognizer LibraryOf(const std::vector<QImage>& pictures)
{
    std::vector<ReferencePtr> references;
    // The name is the count of references so far, so the first picture is "0" and the second "1".
    for (const QImage& picture : pictures)
        references.push_back(Learn(QString::number(references.size()), picture, 0.2f));
    return Recognizer(references);
}

// The area serves as both source and target, so the patch lands where it was in its own picture.
QImage Overpainted(const QImage& picture, const QRect& area, const QImage& patch)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    QPainter(&result).drawImage(area, patch, area);
    return result;
}

} // namespace

TEST(Recognizer, FindsWhichPictureItIsAndItsPose)
{
    const Recognizer recognizer = LibraryOf({Poster(0), Poster(1), Poster(2)});
    const Shot shots[] = {Shot::Facing(0.5f), Shot::Random(1), Shot::Random(2), Shot::Random(3), Shot::Random(4)};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.seed);
        // Seeds 0 to 4 take posters 0, 1, 2, 0 and 1.
        const QImage picture = Poster(shot.seed % 3);
        const auto found = recognizer.Find(shot.Take(picture), Shot::FieldOfView);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].name, QString::number(shot.seed % 3));
        EXPECT_TRUE(found[0].poseIsGood);
        EXPECT_LT(found[0].position.distanceToPoint(shot.position), 0.003);
        EXPECT_LT(DegreesBetween(found[0].rotation, shot.rotation), 1);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_LT((found[0].corners[corner] - shot.Corners(picture.size())[corner]).manhattanLength(), 1.5);
    }
}

TEST(Recognizer, FindsNothingInOtherFrames)
{
    const Recognizer recognizer = LibraryOf({Poster(0), Poster(1)});
    const Shot shot = Shot::Facing(0.5f);
    const QImage sharingACorner = Overpainted(Poster(7), {0, 0, 260, 220}, Poster(0));
    for (const QImage& frame : {shot.Take(Poster(7)), shot.Take(Poster(0).mirrored(true, false)),
                                shot.Take(sharingACorner), Poster(0).scaled(9, 5), Poster(0).scaled(4000, 1), QImage()})
        EXPECT_TRUE(recognizer.Find(frame, Shot::FieldOfView).empty());
}

TEST(Recognizer, TellsApartPicturesFromOneTemplate)
{
    // Only 240 × 180 of the 640 × 480 pixels differ, about 14 % of the picture; the rest matches
    // both references.
    const QImage variant = Overpainted(Poster(0), {200, 150, 240, 180}, Poster(1));
    const auto found = LibraryOf({Poster(0), variant}).Find(Shot::Facing(0.5f).Take(variant), Shot::FieldOfView);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "1");
}

TEST(Recognizer, DoesNotTrustThePoseOfAFarOrCutOffPicture)
{
    const Recognizer recognizer = LibraryOf({Poster(0)});
    Shot cutOff = Shot::Facing(0.4f);
    // At 0.4 m the poster spans about x = 1097 to 1566 in a frame 1280 wide, so only some 39 % of
    // its width shows.
    cutOff.position.setX(0.295f);
    for (const Shot& shot : {Shot::Facing(1.25f), cutOff}) {
        const auto found = recognizer.Find(shot.Take(Poster(0)), Shot::FieldOfView);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_FALSE(found[0].poseIsGood);
    }
}

TEST(Recognizer, RefusesPicturesThatCannotBeTracked)
{
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::gray);
    const QImage oneBusyCorner = Overpainted(blank, {20, 20, 100, 80}, Poster(0));
    for (const QImage& picture : {blank, oneBusyCorner, Poster(0).scaled(2000, 2), QImage()})
        EXPECT_FALSE(Learn("plain", picture, 0.2f));
    EXPECT_FALSE(Learn("no width", Poster(0), 0));
}
