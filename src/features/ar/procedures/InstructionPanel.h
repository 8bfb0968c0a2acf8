/*
 * Holds what the instruction panel shows and exposes it to QML. Texts and tools are plain values
 * announced by `changed`, whereas warnings and hints are models that the panel owns and refills.
 */
#pragma once

#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/CardModel.h"
#include "records/scene/ProcedureMetadata.h"

namespace Tillora {

/// What to know before a procedure. Warnings and hints are `ProcedureItemLogic` cards; a section without any is hidden.
class InstructionPanel : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString procedureTitleText MEMBER procedureTitleText NOTIFY changed)
    Q_PROPERTY(QString estimatedTimeText MEMBER estimatedTimeText NOTIFY changed)
    Q_PROPERTY(QStringList toolContainer MEMBER toolContainer NOTIFY changed)
    Q_PROPERTY(Engine::CardModel* warningContainer READ Warnings CONSTANT)
    Q_PROPERTY(Engine::CardModel* hintContainer READ Hints CONSTANT)

public:
    using Items = std::vector<ProcedurePlanItemMetadata>;

    // Goes through `Set` because a plain assignment would emit no `changed`, and bindings would
    // keep the old text.
    void SetProcedureTitle(const QString& text) { Set(procedureTitleText, text); }
    void SetEstimatedTimeText(const QString& text) { Set(estimatedTimeText, text); }
    void SetToolsText(QStringList tools);
    void SetWarnings(const Items& warnings);
    void SetHints(const Items& hints);

    // Points to a member, so it is valid as long as the panel lives and must not be deleted. The
    // property is constant: the model changes, its address does not.
    Engine::CardModel* Warnings() { return &warningContainer; }
    Engine::CardModel* Hints() { return &hintContainer; }

private:
    QString procedureTitleText;
    QString estimatedTimeText;
    QStringList toolContainer;
    Engine::CardModel warningContainer{this};
    Engine::CardModel hintContainer{this};
};

} // namespace Tillora
