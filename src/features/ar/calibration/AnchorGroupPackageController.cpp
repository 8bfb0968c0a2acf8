/*
 * Opens the calibration of anchor groups and stores the poses it yields. It opens once AR is ready
 * and the user has asked for it, in either order: each handler sets its own flag and checks the
 * other's. Poses that the AnchorGroupManager announces are converted to the backend's convention
 * and sent one at a time, and the local records follow only when the backend has accepted them.
 */
#include "features/ar/calibration/AnchorGroupPackageController.h"

#include "backend/RequestFailure.h"
#include "backend/requests/OrganizationRequests.h"
#include "core/AppGlobals.h"
#include "core/DataManager.h"
#include "core/EventBus.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/ar/session/ARComponentInitializer.h"
#include "records/placement/CoordinateConverter.h"
#include "toolkit/Feedback.h"

namespace Tillora {

namespace {

constexpr QLatin1String DevelopmentOrganizationId("5eed0002-0000-4000-8000-000000000001");
constexpr QLatin1String DevelopmentAnchorId("5eed0005-0000-4000-8000-000000000005");

TrackingImagesManager& Pictures()
{
    return *AppGlobals::Instance->TrackingImagesManager;
}

TransformMatrixData ColumnFirst(const QMatrix4x4& matrix)
{
    TransformMatrixData data{.orientation = TransformMatrixData::TransformOrientationEnum::column_first};
    data.SetMatrix(matrix);
    return data;
}

/// Under the loading overlay, and tells the user how it went.
Async<bool> WritePose(QString anchorId, bool isRegistered, TransformMatrixData transform)
{
    ShowLoading();
    const auto result = co_await OrganizationRequests().UpdateImageAnchor(
        {{anchorId}, {isRegistered, TransformMatrixDataNetwork(transform)}});
    const FailureReport report{.refusal = "The image's position could not be saved"};
    if (!Accepted(result, &UpdateImageAnchorResponseData::UpdatedImageAnchor, report))
        co_return false;
    HideLoading();
    NotifyPositive("Image Anchor Updated", "Image Anchor was updated successfully.");
    co_return true;
}

} // namespace

template<class T>
T* AnchorGroupPackageController::LookUp(const char* className) const
{
    auto* found = GetComponentInChildren<T>();
    if (found)
        Log::Info("{} found: {}", className, found->Name());
    else
        Log::Warning("{} not found in children of {}", className, Name());
    return found;
}

void AnchorGroupPackageController::OnWake()
{
    anchorGroupUIManager = LookUp<AnchorGroupUIManager>("AnchorGroupUIManager");
    anchorGroupManager = LookUp<AnchorGroupManager>("AnchorGroupManager");
    if (anchorGroupUIManager) {
        // The package's own UI stays off until EnableAnchorGroupUIManager needs it as a fallback.
        anchorGroupUIManager->ToggleUI(-1);
        anchorGroupUIManager->SetEnabled(false);
    }
}

void AnchorGroupPackageController::OnEnable()
{
    Listen(ARComponentInitializer::OnARSystemReady, &AnchorGroupPackageController::HandleARReady);
    Listen(Bus().AREvents.UserJoinedARForCalibration, &AnchorGroupPackageController::HandleUserJoinedARForCalibration);
    Listen(anchorGroupManager->registerAnchorsAction, [this](const AnchorGroupManager::RelativePoses& poses) {
        anchorGroupManager->Storing(RegisterAnchorList(poses));
    });
    Listen(anchorGroupManager->unregisterAnchorAction, &UnregisterAnchor);
    Listen(anchorGroupManager->OnCalibrationCompleted, &AnchorGroupPackageController::HandleCalibrationCompleted);
    Listen(anchorGroupManager->OnCalibrationDiscarded, &AnchorGroupPackageController::HandleCalibrationDiscarded);
    // A calibration asked for and not yet open was asked for in the organization before.
    Listen(Bus().OrganizationEvents.OnCurrentOrganizationChanged, [this] { userRequestedCalibration = false; });
}

void AnchorGroupPackageController::HandleARReady()
{
    // The flag stays set, so a later request opens the calibration at once in
    // HandleUserJoinedARForCalibration.
    arReady = true;
    if (userRequestedCalibration)
        EnableAnchorGroupUIManager();
}

void AnchorGroupPackageController::HandleUserJoinedARForCalibration()
{
    userRequestedCalibration = true;
    if (arReady)
        EnableAnchorGroupUIManager();
}

void AnchorGroupPackageController::HandleCalibrationCompleted()
{
    Log::Info("[AnchorGroupPackageController] Calibration completed");
    // Withdraws the request, so that a later HandleARReady does not open the calibration again.
    userRequestedCalibration = false;
}

void AnchorGroupPackageController::HandleCalibrationDiscarded()
{
    Log::Info("[AnchorGroupPackageController] Calibration discarded");
    userRequestedCalibration = false;
}

void AnchorGroupPackageController::EnableAnchorGroupUIManager()
{
    // Comes first, so that the restriction is in place for whichever UI opens below.
    RestrictToDesiredSection();
    if (calibrationOverlayController)
        return calibrationOverlayController->ShowOverlay();

    Log::Warning("CalibrationOverlayController reference is not set in AnchorGroupPackageController. "
                 "Falling back to package UI.");
    if (anchorGroupUIManager) {
        anchorGroupUIManager->SetEnabled(true);
        anchorGroupUIManager->OnStartCalibrationButtonClicked();
    }
}

void AnchorGroupPackageController::RestrictToDesiredSection() const
{
    QStringList ids;
    for (const auto& anchor : Data().DesiredAnchorGroupToAnchorDataList()) {
        if (!anchor->Id.isEmpty())
            ids.append(anchor->Id);
    }
    // Without a usable id the manager's section is left as it was. DesiredAnchorGroup is read only
    // past this point, when its list has given at least one anchor.
    if (ids.isEmpty())
        return;
    const QString name = Data().DesiredAnchorGroup->Name;
    anchorGroupManager->SetupSectionRefrence(name, ids);
    Log::Info("Section filtering enabled for anchor group: {0} with {1} anchors", name, ids.size());
}

// Takes the poses by value, because the listener only has a reference to them and may return while
// the writes are still waiting.
Async<bool> AnchorGroupPackageController::RegisterAnchorList(AnchorGroupManager::RelativePoses poses)
{
    bool allKept = true;
    // A refusal does not end the loop: if the second of three poses is refused, the first and
    // third are still stored and the result is false. The event below is raised once after the
    // last write, not after each.
    for (const auto& [id, position, rotation] : poses)
        allKept &= co_await UpdateAnchorImageRequest(id, true, position, rotation);
    Pictures().OnUpdateImageDownloadResults.Raise();
    co_return allKept;
}

Async<> AnchorGroupPackageController::UnregisterAnchor(QString anchorId)
{
    // The pose sent along is that of no offset and no turn. The answer is not looked at, so the
    // event is raised after a refusal too.
    co_await UpdateAnchorImageRequest(anchorId, false, {}, {});
    Pictures().OnUpdateImageDownloadResults.Raise();
}

Async<bool> AnchorGroupPackageController::UpdateAnchorImageRequest(QString anchorIdToUpdate, bool isRegistered,
                                                                   QVector3D position, QQuaternion rotation)
{
    // The backend has the picture in the root's frame, standing in its own XY plane.
    QMatrix4x4 pictureInRoot = Engine::TRS(position, rotation).inverted();
    // The inverse above is needed because position and rotation place the root as seen from the
    // picture: an unturned root at (0, 0, 2) puts the picture at (0, 0, -2). This quarter turn is
    // multiplied on the right, so it acts in the picture's own axes and leaves its position alone.
    // It has to come before the conversion below, which works on the finished pose.
    pictureInRoot.rotate(90, Engine::Axis::Right);
    const QMatrix4x4 serverMatrix = CoordinateConverter::ThreeJsToLeftHanded(pictureInRoot);
    Log::Info(
        "[DEBUG_CALIBRATION] UpdateAnchorImageRequest '{0}': relativePos={1}, relativeRot={2} => serverMatrix pos={3}",
        anchorIdToUpdate, position, Engine::EulerAnglesOf(rotation), serverMatrix.column(3).toVector3D());

    const TransformMatrixData transform = ColumnFirst(serverMatrix);
    // The backend is asked first, so that a refused pose leaves the local records untouched.
    if (!co_await WritePose(anchorIdToUpdate, isRegistered, transform))
        co_return false;
    Log::Info("Image Anchor {} updated successfully.", anchorIdToUpdate);
    Pictures().UpdateImageDownloadResult(anchorIdToUpdate, isRegistered, transform);
    // Looked up after the wait, during which the data may have changed. An anchor that is not
    // found or has no image is passed over, and the call still returns true, since the backend has
    // the pose.
    const auto anchor = Data().GetAnchorDataFromAnchorId(anchorIdToUpdate);
    if (const auto image = anchor ? anchor->Image() : nullptr) {
        image->Transform = transform;
        image->Registered = isRegistered;
    }
    co_return true;
}

Async<> AnchorGroupPackageController::DummyUpdateAnchorImageRequest()
{
    // Does nothing unless the development organization is the current one, because it overwrites
    // one fixed anchor with a fixed pose at (7, 7, 7). Unlike UpdateAnchorImageRequest it leaves
    // the local records alone.
    const auto organization = Data().currentOrganization;
    if (!organization || organization->Id != DevelopmentOrganizationId)
        co_return;
    Log::Info("orientation string is column_first");
    if (co_await WritePose(DevelopmentAnchorId, true, ColumnFirst(Engine::TRS({7, 7, 7}, {}))))
        Log::Info("Image Anchor updated successfully.");
}

} // namespace Tillora
