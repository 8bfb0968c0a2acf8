#pragma once

#include "engine/runtime/Vocabulary.h"
#include "placement/highlight/HighlightProfile.h"

namespace Tillora {

/// Switches a model's highlight in one call, and can make the model itself invisible meanwhile. It knows the renderers
/// that were there when it woke.
class HighlightWrapper : public Engine::Component3D {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enableOnStart MEMBER EnableOnStart)
    Q_PROPERTY(Tillora::HighlightProfile* highlightStyle MEMBER HighlightStyle)

public:
    virtual void EnableHighlight() = 0;
    virtual void DisableHighlight() = 0;

    void StoreHierarchyMaterials();
    void SwitchToTransparentMaterial() const;
    void SwitchToOriginalMaterial() const;

    bool EnableOnStart = false;
    Ref<HighlightProfile> HighlightStyle;
    Engine::MaterialPtr TransparentMaterial;

protected:
    void OnWake() override;
    void OnStart() override;
    void SwitchOn(Engine::HighlightEffect& highlight) const;
    /// Those of the stored renderers that still exist.
    std::vector<Engine::Renderer*> StoredRenderers() const;

private:
    std::vector<std::pair<Ref<Engine::Renderer>, std::vector<Engine::MaterialPtr>>> originalMaterials;
};

/// Drives the one effect beside it, and always hides the model while that is on.
class HLP_TransparentMesh : public HighlightWrapper {
    Q_OBJECT
    QML_ELEMENT

public:
    void EnableHighlight() override;
    void DisableHighlight() override;
    Engine::HighlightEffect* GetHighlightEffectRefrence();

private:
    Ref<Engine::HighlightEffect> effect;
};

/// Gives each renderer an effect of its own.
class HLP_IndependentChildren : public HighlightWrapper {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool makeTransparent MEMBER MakeTransparent)

public:
    void EnableHighlight() override;
    void DisableHighlight() override;

    bool MakeTransparent = false;
};

} // namespace Tillora
