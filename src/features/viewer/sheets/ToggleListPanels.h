#pragma once

#include "engine/widgets/CardModel.h"
#include "features/viewer/sheets/ModelViewerSlidingPanel.h"
#include "toolkit/feedback/LoadState.h"

namespace Tillora {

/// One row of a toggle sheet. It starts switched off.
class LayerToggleItem : public Engine::Component {
    Q_OBJECT
    Q_PROPERTY(QString nameText MEMBER nameText NOTIFY changed)
    Q_PROPERTY(bool isOn MEMBER isOn NOTIFY changed)

public:
    void Setup(const QString& name) { Set(nameText, name); }
    Q_INVOKABLE void Toggle();

    Event<bool> OnValueChanged;
    QString nameText;
    bool isOn = false;
};

using TaskToggleItem = LayerToggleItem;

/// A sheet of switches. It only reports them: its owner decides what they do. It says that it has none only once it
/// has been filled, and tells a failed load instead.
class ToggleListPanel : public ModelViewerSlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the sheet of the layers, the sensors or the tasks")
    Q_PROPERTY(Engine::CardModel* rows READ Rows CONSTANT)
    Q_PROPERTY(QString emptyStateMessage MEMBER emptyStateMessage NOTIFY changed)
    Q_PROPERTY(Tillora::LoadState* load READ LoadPointer CONSTANT)

public:
    struct Entry {
        QString id;
        QString name;
    };
    using Entries = std::vector<Entry>;
    using ToggleEvent = Event<QString /*id*/, bool /*isOn*/>;

    /// Replaces all rows, and raises nothing.
    void Fill(const Entries& entries);
    Engine::CardModel* Rows() { return &rows; }
    LoadState& Load() { return load; }
    LoadState* LoadPointer() { return &load; }

    ToggleEvent OnToggled;
    QString emptyStateMessage;

private:
    Engine::CardModel rows{this};
    LoadState load{this};
};

class ModelViewerLayersPanel : public ToggleListPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Its rows come with the model, not from a load of their own.
    ModelViewerLayersPanel()
    {
        emptyStateMessage = "No items available";
        Load().Succeed(true);
    }
    void SetLayers(const Entries& layers) { Fill(layers); }

    ToggleEvent& OnLayerToggled = OnToggled;
};

class ModelViewerSensorsPanel : public ToggleListPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    ModelViewerSensorsPanel() { emptyStateMessage = "No sensors with positions"; }
    void SetSensors(const Entries& sensors) { Fill(sensors); }

    ToggleEvent& OnSensorToggled = OnToggled;
};

class ModelViewerTasksPanel : public ToggleListPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    ModelViewerTasksPanel() { emptyStateMessage = "No tasks with positions"; }
    void SetTasks(const Entries& tasks) { Fill(tasks); }

    ToggleEvent& OnTaskToggled = OnToggled;
};

} // namespace Tillora
