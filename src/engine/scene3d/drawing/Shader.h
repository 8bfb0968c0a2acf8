#pragma once

#include <QColor>
#include <QImage>
#include <QUrl>
#include <QVector4D>

#include <map>
#include <variant>

namespace Engine {

using MaterialValue = std::variant<float, QColor, QVector4D, QImage>;
using MaterialValues = std::map<QString, MaterialValue>;

/// A way to colour surfaces. To add one, write a fragment shader after `shaders/Lit.frag`, which describes what it
/// is given, put it in a resource, and register it.
struct Shader {
    QString name;
    QUrl fragment;
    /// Its properties, with their defaults. Each is a uniform of the same name: float, vec4 (colours too) or sampler2D.
    MaterialValues properties;
    /// Whether its materials start out blended with what is behind them.
    bool transparent = false;
    /// In place of `fragment`, for several passes: a QML file that is used like `Batch.qml`.
    QUrl passes;

    /// "_BaseColor", "_BaseMap", "_BaseMap_ST" (tiling, then offset) and "_Cutoff" (the least alpha that is drawn).
    static const Shader* Unlit();
    /// Those of `Unlit`, and "_Smoothness", "_Metallic" and "_EmissionColor".
    static const Shader* Lit();

    /// A name is registered once: later calls give the first shader.
    static const Shader* Register(Shader shader);
    /// Null for an unknown name.
    static const Shader* Find(const QString& name);
};

} // namespace Engine
