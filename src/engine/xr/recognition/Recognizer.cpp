/*
 * Finds known pictures in a camera frame. Features of the shrunken frame are matched to landmarks,
 * and matches that agree on a picture's centre and size make it a candidate. A homography from
 * these matches is refined by Align, overlapping results are thinned out to the better fit, and
 * SolvePose gives the rest a pose. The corners are scaled back to the full frame at the end.
 */
#include "engine/xr/recognition/Recognizer.h"

#include "engine/xr/recognition/FeatureIndex.h"
#include "engine/xr/recognition/PoseSolver.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace Engine::Recognition {

namespace {

constexpr int FrameFeatures = 3000;
constexpr int MaxSearchedSide = 1600;
constexpr std::size_t MinMatches = 8;
constexpr std::size_t MaxCandidates = 6;

/// A feature of the frame that looks like a landmark, and what that says about the picture as a whole.
struct Match {
    cv::Point2f place;
    cv::Point2f pixel;
    // Where this match alone would put the picture's centre in the frame, and how long its
    // diagonal would be there.
    cv::Point2f centre;
    float diagonal;

    bool AgreesWith(const Match& other) const
    {
        // With a diagonal of 200, the other's centre must be less than 30 pixels away and its
        // diagonal between 125 and 320.
        return cv::norm(centre - other.centre) < 0.15 * diagonal && other.diagonal < 1.6 * diagonal
            && diagonal < 1.6 * other.diagonal;
    }
};

struct Candidate {
    const Reference* reference;
    std::vector<Match> matches;
};

struct Located {
    const Reference* reference;
    Alignment alignment;
};

/// Chance matches scatter; those of a picture in view point at one centre.
std::vector<Match> LargestConsensus(const std::vector<Match>& matches)
{
    std::vector<Match> largest, agreeing;
    // Every match takes a turn as the one to agree with, so the work grows with the square of
    // their number. Of equal groups the first stays.
    for (const Match& match : matches) {
        agreeing.clear();
        std::ranges::copy_if(matches, std::back_inserter(agreeing), std::bind_front(&Match::AgreesWith, match));
        if (agreeing.size() > largest.size())
            largest.swap(agreeing);
    }
    return largest;
}

std::vector<Candidate> FindCandidates(const cv::Mat& frame, const std::vector<ReferencePtr>& references,
                                      const FeatureIndex& index)
{
    // One list per picture, in the order of `references`, which the index's picture numbers
    // follow.
    std::vector<std::vector<Match>> matches(references.size());
    for (const auto& [key, descriptor] : DetectFeatures(frame, FrameFeatures)) {
        if (const auto entry = index.Nearest(descriptor)) {
            const Landmark& landmark = *entry->landmark;
            // Landmarks store the way to the centre and the diagonal in units of the feature's
            // size. A diagonal of 10 at a size of 31 means 310 pixels here.
            matches[entry->picture].push_back({landmark.place, key.pt,
                                               key.pt + Turned(landmark.toCentre, key.angle) * key.size,
                                               landmark.diagonal * key.size});
        }
    }

    std::vector<Candidate> candidates;
    for (std::size_t picture = 0; picture < references.size(); ++picture) {
        if (auto consensus = LargestConsensus(matches[picture]); consensus.size() >= MinMatches)
            candidates.push_back({references[picture].get(), std::move(consensus)});
    }
    // The largest groups come first, so the cut below drops the weakest.
    std::ranges::sort(candidates, std::greater(), [](const Candidate& each) { return each.matches.size(); });
    candidates.resize(std::min(candidates.size(), MaxCandidates));
    return candidates;
}

std::optional<Alignment> Locate(const Candidate& candidate, const cv::Mat& frame)
{
    // The fits below start from the picture's pixels. Multiplying them by this makes them start
    // from unit places, as Align expects.
    const cv::Matx33d toPicture = UnitToPixels(candidate.reference->grey.size());
    std::vector<cv::Point2f> from, to;
    for (const Match& match : candidate.matches) {
        from.push_back(Apply(toPicture, match.place));
        to.push_back(match.pixel);
    }

    std::vector<uchar> agrees;
    const cv::Mat homography = cv::findHomography(from, to, cv::USAC_MAGSAC, 4, agrees, 500);
    if (homography.empty() || std::size_t(cv::countNonZero(agrees)) < MinMatches)
        return std::nullopt;
    if (auto alignment = Align(*candidate.reference, frame, cv::Matx33d(homography) * toPicture))
        return alignment;

    // Matches that huddle in one part of the picture give a wild perspective. Without any, the guess is often closer.
    const cv::Mat affine = cv::estimateAffine2D(from, to, cv::noArray(), cv::RANSAC, 5, 200);
    if (affine.empty())
        return std::nullopt;
    cv::Matx33d flat = cv::Matx33d::eye();
    // The six numbers fill the first two rows; the last stays 0, 0, 1, which rules out
    // perspective.
    std::copy_n(affine.ptr<double>(), 6, flat.val);
    return Align(*candidate.reference, frame, flat * toPicture);
}

// True when the other's centre lies strictly within this one's outline.
bool Covers(const Located& one, const Located& other)
{
    return cv::pointPolygonTest(Outline(one.alignment.homography), Apply(other.alignment.homography, {0.5, 0.5}), false)
        > 0;
}

} // namespace

// The index points into the landmarks of `references`, so it is built from the member, not from
// the argument that was moved away.
Recognizer::Recognizer(std::vector<ReferencePtr> pictures)
    : references(std::move(pictures))
    , index(std::make_unique<FeatureIndex>(references))
{
}

// Defined where FeatureIndex is complete, which unique_ptr needs to delete it.
Recognizer::~Recognizer() = default;

std::vector<Sighting> Recognizer::Find(const QImage& frame, float fieldOfView) const
{
    if (frame.isNull() || references.empty())
        return {};
    cv::Mat grey = ToGrey(frame);
    // The smallest whole divisor that fits the limit: 1600 gives 1, 1601 gives 2, and 4000 gives
    // 3.
    const int reduction = (std::max(grey.cols, grey.rows) - 1) / MaxSearchedSide + 1;
    // Such a thin frame could shrink to no pixels at all, which resize does not accept.
    if (std::min(grey.cols, grey.rows) < reduction)
        return {};
    if (reduction > 1)
        cv::resize(grey, grey, {}, 1.0 / reduction, 1.0 / reduction, cv::INTER_AREA);

    std::vector<Located> located;
    for (const Candidate& candidate : FindCandidates(grey, references, *index)) {
        if (auto alignment = Locate(candidate, grey))
            located.push_back({candidate.reference, std::move(*alignment)});
    }
    // Best fits first: the loop below takes whatever comes earlier as the better one.
    std::ranges::sort(located, std::greater(), [](const Located& each) { return each.alignment.likeness; });

    std::vector<Sighting> sightings;
    for (auto each = located.begin(); each != located.end(); ++each) {
        // Pictures made from one template all fit the same spot; only the best fit is there.
        if (std::any_of(located.begin(), each, [&](const Located& better) { return Covers(better, *each); }))
            continue;
        if (auto sighting = SolvePose(*each->reference, each->alignment, grey.size(), fieldOfView)) {
            // A corner at 100 in a frame reduced by 3 belongs at 300. The pose needs no such step,
            // as the field of view is the same at any size.
            for (QPointF& corner : sighting->corners)
                corner *= reduction;
            sightings.push_back(std::move(*sighting));
        }
    }
    return sightings;
}

} // namespace Engine::Recognition
