#pragma once

#include "engine/scene3d/drawing/Shader.h"

#include <QVector2D>

#include <memory>

namespace Engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// All that decides how a material looks. Surfaces whose states are equal can be drawn together.
struct MaterialState {
    const Shader* shader = nullptr;
    MaterialValues values; ///< One for each property of the shader.
    int renderQueue = 0;
    bool doubleSided = false;
    std::size_t hash = 0;

    bool IsBlended() const;
    bool operator==(const MaterialState&) const = default;
};

/// A shader with values for its properties. A change shows on every renderer that shares the material; copies that
/// look the same are still drawn together.
class Material {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int TransparentQueue = 3000;

    explicit Material(const Shader* shader);

    /// Transparent when the colour is.
    static MaterialPtr Lit(const QColor& color);
    static MaterialPtr Unlit(const QColor& color, const QImage& texture = {});
    MaterialPtr Clone() const;

    const Shader* GetShader() const { return state.shader; }
    /// Keeps the values of the properties that both shaders have.
    void SetShader(const Shader* shader);

    bool Has(const QString& property) const { return state.values.contains(property); }
    /// Does nothing unless the shader has a property of that name and type.
    void Set(const QString& property, const MaterialValue& value);

    /// `T` is float, QColor, QVector4D or QImage.
    template<class T>
    T Get(const QString& property, const T& absent = {}) const
    {
        const auto found = state.values.find(property);
        const T* value = found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : absent;
    }

    /// "_BaseColor"; white without one.
    QColor Color() const;
    void SetColor(const QColor& color);
    /// "_BaseMap".
    QImage MainTexture() const;
    void SetMainTexture(const QImage& texture);
    QVector2D MainTextureOffset() const;
    void SetMainTextureOffset(const QVector2D& offset);

    /// Above 2500 a material is blended and writes no depth, and higher queues are drawn later. Below, alpha is
    /// ignored.
    int RenderQueue() const { return state.renderQueue; }
    void SetRenderQueue(int queue);
    bool IsTransparent() const { return state.IsBlended(); }
    void SetTransparent(bool transparent) { SetRenderQueue(transparent ? TransparentQueue : OpaqueQueue); }
    bool IsDoubleSided() const { return state.doubleSided; }
    void SetDoubleSided(bool doubleSided);

    const std::shared_ptr<const MaterialState>& Snapshot() const;

private:
    void Changed();

    MaterialState state;
    mutable std::shared_ptr<const MaterialState> snapshot;
};

} // namespace Engine
