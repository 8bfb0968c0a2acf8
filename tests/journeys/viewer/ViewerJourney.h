#pragma once

#include "engine/scene3d/drawing/Renderer.h"
#include "engine/scene3d/view/SceneView.h"
#include "features/ar/pictures/TrackingImagesManager.h"
#include "features/viewer/bim/IfcModelMapper.h"
#include "features/viewer/model/ModelViewerController.h"
#include "journeys/facilities/FacilityJourney.h"

#include <QTest>

/// A journey that enters the model viewer from the greenhouse's dashboard.
class ViewerJourney : public FacilityJourney {
protected:
    void EnterViewer()
    {
        OpenFacility();
        WaitUntil("the anchors' pictures",
                  [] { return Find<Tillora::TrackingImagesManager>()->AreAllDownloadsFinished(); });
        Tap("Show model of Main Hall");
        WaitForScene(Tillora::SceneName::ModelViewScene);
    }

    /// Until the BIM tree and both kinds of marker have come.
    void OpenViewer()
    {
        EnterViewer();
        WaitUntil("the markers",
                  [this] { return log.Contains("Populated sensors panel") && log.Contains("Populated tasks panel"); });
        WaitUntilLoaded();
    }

    void LeaveViewer()
    {
        Tap("Back");
        WaitForScene(Tillora::SceneName::OrganizationScene);
        WaitUntilLoaded();
        See("Menu");
    }

    /// Opens a tool's sheet, flips those switches, and closes it again.
    void Switch(const QString& tool, const QStringList& rows)
    {
        Tap(tool);
        for (const auto& row : rows)
            Tap(row);
        WaitUntilLoaded();
        Tap("Close");
        SeeNo("Close");
    }

    /// Holds a key down over a few frames, as a person would, where a tap would end within one.
    void HoldKey(Qt::Key key)
    {
        QTest::keyPress(Window(), key);
        const auto frames = []() -> Engine::Async<> {
            for (int frame = 0; frame < 3; ++frame)
                co_await Engine::NextFrame();
        }();
        WaitUntil("a few frames", [&] { return frames.IsDone(); });
        QTest::keyRelease(Window(), key);
    }

    static Tillora::ModelViewerController& Viewer() { return *Find<Tillora::ModelViewerController>(); }

    static Tillora::IfcElementData& Element(const QString& ifcName)
    {
        const auto elements = Viewer().modelRoot->GetComponentsInChildren<Tillora::IfcElementData>();
        const auto found = std::ranges::find(elements, ifcName, &Tillora::IfcElementData::OriginalName);
        if (found == elements.end())
            throw std::runtime_error("no element " + ifcName.toStdString());
        return **found;
    }

    /// Whether the view draws the element: nothing above it hides it, and it has something to draw.
    static bool Drawn(const QString& ifcName)
    {
        const auto* node = Element(ifcName).GetNode();
        return node->IsActiveInHierarchy() && !Engine::ActiveRenderersIn(*node).empty();
    }

    /// The tree of the model with the "Glazing" type group switched on, every row folded.
    void OpenTreeWithGlazing()
    {
        OpenViewer();
        Switch("Types", {"Glazing"});
        Tap("Tree");
        Tap("Collapse all");
    }

    /// Where a point of the model's file shows in the window.
    static QPoint PointAt(const QVector3D& inFile)
    {
        const auto& camera = *Viewer().modelCamera;
        const QVector3D point = camera.WorldToScreenPoint(Viewer().modelRoot->TransformPoint(inFile));
        return camera.View()->mapToScene(camera.View()->ToItem(point.toVector2D())).toPoint();
    }

    /// On the outside of the annex's south wall, which the first view shows.
    static constexpr QVector3D AnnexWall{6, 1.3F, 6.08F};
};
