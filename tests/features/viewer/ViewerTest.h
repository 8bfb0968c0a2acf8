/*
 * Builds the viewer from QML and gives tests short ways to make nodes, read rows and work the
 * panels. `SetUp` loads the scene, takes the component pointers from it and puts the model file on
 * the local server. `Listed` turns the visible rows into dotted names, and `View` uses the
 * position of such a name to find the view that shows it. A derived fixture must run this `SetUp`
 * before it touches the root or the tree.
 */
#pragma once

#include "engine/scene3d/drawing/MeshRenderer.h"
#include "features/viewer/model/ModelViewerController.h"
#include "features/viewer/sheets/ToggleListPanels.h"
#include "records/scene/GlbUrlData.h"
#include "support/CoreTest.h"
#include "support/HttpServer.h"
#include "support/Near.h"
#include "support/Paths.h"

#include <QFile>

/// The viewer's components without a window, and a server that has a small model.
class ViewerTest : public Testing::CoreTest {
protected:
    using Transform = Engine::Transform;

    // Hands out its own fields, the lists by reference, so a change to a field shows in the next
    // call and the provider must outlive the use of those references.
    struct Provider : Tillora::IModelViewerDataProvider {
        std::shared_ptr<Tillora::ISceneObjectData> ModelData() const override { return object; }
        const AnchorList& Anchors() const override { return anchors; }
        const AssetList& Assets() const override { return assets; }

        std::shared_ptr<Tillora::ISceneObjectData> object;
        AnchorList anchors;
        AssetList assets;
    };

    void SetUp() override
    {
        // The list's content height is bound to the row count, so it can scroll as rows come and
        // go. The viewport height of 600 decides which rows get views.
        scene = LoadQml(R"(
            import QtQuick; import Tillora.Runtime; import Tillora.Scene3D; import Tillora.Placement
            import Tillora.Viewer; import Tillora.Widgets
            Panel {
                ModelViewerController {
                    sceneObjectPlacementManager: objects.manager; modelRoot: model; cameraPivot: pivot; modelCamera: eye
                    hierarchyPanel: tree; anchorsPanel: pictures; settingsPanel: settings
                }
                ModelHierarchyPanel { id: tree; scrollView: list }
                ModelViewerAnchorsPanel { id: pictures }
                ModelViewerSettingsPanel { id: settings }
                ModelViewerLayersPanel {}
                ScrollArea { id: list; width: 300; height: 600; Item { width: 1; height: tree.rowCount * tree.rowHeight } }
                SceneObjectPlacement { id: objects }
                Node3D { id: model }
                Node3D { id: pivot; Node3D { position: Qt.vector3d(0, 0, -10); Camera { id: eye } } }
            })");
        viewer = scene->GetComponent<Tillora::ModelViewerController>();
        tree = viewer->HierarchyPanel();
        sheet = scene->GetComponent<Tillora::ModelViewerLayersPanel>();
        root = viewer->modelRoot;

        QFile file(Testing::SourcePath("tests/engine/gltf/sign.gltf"));
        // A failed assertion leaves only this function, but GoogleTest then skips the test body,
        // so no test runs without its model.
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        sign = file.readAll();
        server.On("/sign.gltf", {sign});
    }

    std::shared_ptr<Provider> ProviderOf(const QString& path = "/sign.gltf") const
    {
        auto provider = std::make_shared<Provider>();
        provider->object = std::make_shared<Tillora::GlbUrlSceneObjectData>("facility", "asset");
        // The null entry ahead of the real asset makes the viewer meet a gap in the list. A path
        // the server does not know can be passed to try a failed download.
        provider->assets = {nullptr, std::make_shared<Tillora::GlbUrlAssetData>("asset", server.Url(path))};
        return provider;
    }

    static Transform* Box(Engine::Node* parent, const QString& name)
    {
        auto* box = parent->CreateChild<Transform>(name);
        box->AddComponent<Engine::MeshRenderer>()->SetShape(Engine::Primitive::Shape::Cube);
        // White is the untinted colour that the selection tests compare against.
        box->GetComponent<Engine::MeshRenderer>()->SetColor(Qt::white);
        return box;
    }

    static Engine::MaterialPtr MaterialOf(const Engine::Node* node)
    {
        // The node needs a renderer with at least one material, as nodes from `Box` have.
        // Comparing the returned pointers tells a copy from the original.
        return node->GetComponent<Engine::Renderer>()->Materials().front();
    }

    /// The listed rows, each indented by a dot for each level.
    QStringList Listed() const
    {
        QStringList names;
        for (const auto& row : tree->VisibleRows())
            names << QString(row->depth, '.') + row->Name();
        return names;
    }

    /// The view of a row, named as `Listed` has it.
    Tillora::ModelHierarchyTreeItem& View(const QString& listedName) const
    {
        const auto index = Listed().indexOf(listedName);
        auto* view = tree->Views()->Find<Tillora::ModelHierarchyTreeItem>(
            [&](const auto& candidate) { return index >= 0 && candidate.Position() == index; });
        return *Engine::Ref(view);
    }

    // Works on the layers sheet, not on the tree: rows are counted from 0 in the order of the
    // groups, and a second flip undoes the first.
    void Flip(int row) const { sheet->Rows()->At<Tillora::LayerToggleItem>(row)->Toggle(); }

    Testing::HttpServer server;
    QByteArray sign;
    Engine::Panel* scene = nullptr;
    Tillora::ModelViewerController* viewer = nullptr;
    Tillora::ModelHierarchyPanel* tree = nullptr;
    Tillora::ModelViewerLayersPanel* sheet = nullptr;
    Transform* root = nullptr;
};
