#pragma once

#include "placement/content/GltfAssetContentManager.h"

#include "engine/scene3d/drawing/Material.h"

#include <QColor>

namespace Tillora {

/// Shows the facility's building model as a see-through hologram on the root of the section being worked in. The
/// model comes from the model cache; the hologram is a copy of it with one shared material on every renderer.
class ARHolographicModelController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tillora::GltfAssetContentManager* gltfManager MEMBER gltfManager)
    Q_PROPERTY(QColor hologramColor MEMBER hologramColor)
    Q_PROPERTY(float hologramAlpha MEMBER hologramAlpha)
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY changed)

public:
    static constexpr auto WrapperName = "HolographicModelWrapper";

    bool IsVisible() const { return wrapper && wrapper->IsActive(); }
    bool IsLoading() const { return isLoading; }

    /// Keeps the section's root, and moves a hologram that exists below it.
    void SetAnchorRoot(Engine::Transform* root);
    /// The facility that the section belongs to. When the open project is another one, or none, as after a free
    /// scan, the model is that of this facility's details, asked for once.
    void SetFacility(const QString& id) { facilityId = id; }
    Q_INVOKABLE void Toggle();
    /// Loads the model when it must, and shows it.
    Async<> Show();
    /// Keeps everything, for the next `Show`.
    void Hide();
    /// Forgets the hologram, its material, the root and the address. A load under way is dropped when it ends.
    void Clear();

    /// The project's model, else that of the model chosen for the viewer.
    static std::optional<QString> ResolveCurrentModelUrl();
    /// The section's facility's model, when it is known, else the current one.
    std::optional<QString> ResolveModelUrl() const;

    Ref<GltfAssetContentManager> gltfManager;
    QColor hologramColor{51, 153, 255};
    float hologramAlpha = 0.25F;

protected:
    void OnWake() override;
    void OnDestroy() override { Clear(); }

private:
    void SetLoading(bool value) { Set(isLoading, value); }
    bool NeedsFacilityDetails() const;
    Async<bool> FetchFacilityModel();
    Engine::Transform* CachedModelContent(const QString& url) const;
    void Build(const Engine::Transform& content, const QString& url);
    void EnsureWrapperParented() const;
    void ApplyHologramMaterial(const Node& object);
    Engine::MaterialPtr CreateHologramMaterial() const;

    Ref<Engine::Transform> spawned;
    Ref<Engine::Transform> wrapper;
    Ref<Engine::Transform> anchorRoot;
    QString loadedUrl;
    QString facilityId;
    /// The facility whose details were asked for, and their model address.
    std::optional<std::pair<QString, QString>> facilityModel;
    bool isLoading = false;
    /// Counts the `Clear`s, so that a load that was under way during one knows that its result is unwanted.
    int clears = 0;
    Engine::MaterialPtr hologramMaterial;
};

} // namespace Tillora
