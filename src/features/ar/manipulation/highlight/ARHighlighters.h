#pragma once

#include "features/ar/manipulation/highlight/ARSelectionCube.h"

namespace Tillora {

/// Marks the selected object, and shows a hologram twin of the one that is being moved. The kinds differ in the mark.
class ISceneObjectARHighligher : public Engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor holoColor READ HoloColor WRITE SetHoloColor)

public:
    virtual void ShowBoundingHighlight(SceneObject* target) = 0;
    virtual void HideBoundingHighlight(SceneObject* target) = 0;
    void CreateHoloTwinObject(SceneObject* target);
    void ClearHoloTwinObject();

    const Engine::MaterialPtr holoMaterial = Engine::Material::Lit(QColor(70, 215, 255, 170));

private:
    QColor HoloColor() const { return holoMaterial->Color(); }
    void SetHoloColor(const QColor& color) { holoMaterial->SetColor(color); }

    Ref<Transform> holoTwinObject;
};

/// A copy of a box, one metre across, fitted around the object as it stands when it is selected.
class PrefabARHighlighter : public ISceneObjectARHighligher {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Transform* boundingCubeHighlightPrefab MEMBER boundingCubeHighlightPrefab)

public:
    void ShowBoundingHighlight(SceneObject* target) override;
    void HideBoundingHighlight(SceneObject* target) override;

    Ref<Transform> boundingCubeHighlightPrefab;

private:
    Ref<Transform> boundingCubeHighlight;
};

/// A wire frame.
class SelectionCubeARHighlighter : public ISceneObjectARHighligher {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::ARSelectionCube* arSelectionCubePrefab MEMBER arSelectionCubePrefab)

public:
    void ShowBoundingHighlight(SceneObject* target) override { selectionCube->TrySetARObject(target); }
    void HideBoundingHighlight(SceneObject*) override { selectionCube->ClearArObject(); }

    Ref<ARSelectionCube> arSelectionCubePrefab;

protected:
    void OnStart() override;

private:
    Ref<ARSelectionCube> selectionCube;
};

} // namespace Tillora
