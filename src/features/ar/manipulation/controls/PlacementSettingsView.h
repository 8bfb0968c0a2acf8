#pragma once

#include "engine/runtime/Vocabulary.h"
#include "records/scene/PlacementContract.h"

namespace Tillora {

/// The height of the selected object above the surface, and the face that it rests on.
class PlacementSettingsView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString offsetText READ OffsetText NOTIFY changed)
    Q_PROPERTY(PivotToggle toggleOn READ ToggleOn NOTIFY changed)

public:
    enum PivotToggle {
        LeftToggle = int(ObjectPivotDirection::Xplus),
        RightToggle = int(ObjectPivotDirection::Xminus),
        TopToggle = int(ObjectPivotDirection::Yplus),
        BottomToggle = int(ObjectPivotDirection::Yminus),
        FrontToggle = int(ObjectPivotDirection::Zplus),
        BackToggle = int(ObjectPivotDirection::Zminus),
    };
    Q_ENUM(PivotToggle)

    /// These two only show values: the object is not told.
    void Init() { Open(0, ObjectPivotDirection::Yminus); }
    void Open(float offset, ObjectPivotDirection pivot);

    Q_INVOKABLE void OnAdjustOffsetButton(float amount);
    /// The user has switched that toggle on.
    Q_INVOKABLE void OnPivotToggleChanged(Tillora::PlacementSettingsView::PivotToggle toggle);

    QString OffsetText() const;
    PivotToggle ToggleOn() const { return static_cast<PivotToggle>(pivotDirection); }

private:
    float offsetValue = 0;
    ObjectPivotDirection pivotDirection = ObjectPivotDirection::Yminus;
};

} // namespace Tillora
