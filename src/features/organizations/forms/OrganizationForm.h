#pragma once

#include "core/files/FileIO.h"
#include "engine/runtime/Vocabulary.h"
#include "engine/widgets/InputField.h"
#include "graphql/GraphQLResult.h"
#include "records/organizations/OrganizationOperations.h"
#include "toolkit/media/pictures/SmartImageViewer.h"

namespace Tillora {

/// What creating and editing an organization share: the inputs, the switch and the choice of an icon.
class OrganizationForm : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the page that creates an organization, or the panel that edits one")
    Q_PROPERTY(Engine::InputField* selectedOrganizationNameText MEMBER selectedOrganizationNameText)
    Q_PROPERTY(Engine::InputField* selectedDomainNameText MEMBER selectedDomainNameText)
    Q_PROPERTY(Tillora::SmartImageViewer* uploadedOrganizationImage MEMBER uploadedOrganizationImage)
    Q_PROPERTY(bool isPublic MEMBER isPublic NOTIFY changed)

public:
    Q_INVOKABLE void UploadOrganizationImage() { PickIcon(); }

    Ref<Engine::InputField> selectedOrganizationNameText;
    Ref<Engine::InputField> selectedDomainNameText;
    Ref<SmartImageViewer> uploadedOrganizationImage;
    bool isPublic = false;

protected:
    /// Validates both inputs and shows the verdicts, whether or not the user has touched them.
    bool AreInputsValid() const;
    CreateOrganizationNoIconPayload Details() const;
    static CreateOrganizationPayload WithIcon(const CreateOrganizationNoIconPayload& details);

    /// The picked file is no picture. It stays picked.
    virtual void ReportUnreadableImage() const = 0;
    /// Notifies with `text`, logs `logText` and hides the loading overlay.
    static void HandleOperationError(const QString& text, const QString& logText);
    static void HandleFailedResult(const GraphQLWrapper::GraphQLOutcome& result);

    /// The icon picked on this visit; none while its path is empty.
    MediaResult mediaResult;

private:
    Async<> PickIcon();
};

} // namespace Tillora
