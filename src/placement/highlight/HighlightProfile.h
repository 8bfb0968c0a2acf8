#pragma once

#include "engine/scene3d/drawing/HighlightEffect.h"

namespace Tillora {

/// A highlight style that a scene declares once, for several objects.
class HighlightProfile : public QObject, public Engine::HighlightStyle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float outline MEMBER outline)
    Q_PROPERTY(float outlineWidth MEMBER outlineWidth)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor)
    Q_PROPERTY(float glow MEMBER glow)
    Q_PROPERTY(float glowWidth MEMBER glowWidth)
    Q_PROPERTY(QColor glowColor MEMBER glowColor)
    Q_PROPERTY(float innerGlow MEMBER innerGlow)
    Q_PROPERTY(QColor innerGlowColor MEMBER innerGlowColor)
    Q_PROPERTY(float overlay MEMBER overlay)
    Q_PROPERTY(QColor overlayColor MEMBER overlayColor)
    Q_PROPERTY(float seeThrough MEMBER seeThrough)
};

} // namespace Tillora
