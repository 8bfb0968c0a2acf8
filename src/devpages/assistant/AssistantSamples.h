#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"

namespace Tillora {

/// An overview card, with the start of its summary that the worker's view does not offer.
class DailyOverviewSample : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::CardModel* cards READ Cards CONSTANT)

public:
    Q_INVOKABLE void Generate() { LoadTasksAndGenerate(); }

    Engine::CardModel* Cards() { return &cards; }

protected:
    void OnStart() override;

private:
    Async<> LoadTasksAndGenerate();

    Engine::CardModel cards{this};
};

/// Has the assistant propose the fields of the open task, which the details page then saves.
class TaskFieldsSample : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Generate() const;
};

} // namespace Tillora
