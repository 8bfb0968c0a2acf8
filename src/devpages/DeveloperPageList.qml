import QtQuick

// Every demo and test page: `file` is a QML file of this module whose root is a DeveloperPage.
ListModel {
    // The toolkit
    ListElement { title: "Gallery: controls"; file: "ControlsGallery"; needsSignIn: false }
    ListElement { title: "Gallery: feedback"; file: "FeedbackGallery"; needsSignIn: false }
    ListElement { title: "Gallery: animators"; file: "AnimatorsGallery"; needsSignIn: false }

    // Sheets, pickers and forms
    ListElement { title: "Gallery: sheets"; file: "SheetsGallery"; needsSignIn: false }
    ListElement { title: "Gallery: pickers"; file: "PickersGallery"; needsSignIn: false }
    ListElement { title: "Gallery: form"; file: "FormGallery"; needsSignIn: false }

    // Scrolling, layout and media
    ListElement { title: "Gallery: lists"; file: "ListsGallery"; needsSignIn: false }
    ListElement { title: "Gallery: nested scrolling"; file: "NestedScrollGallery"; needsSignIn: false }
    ListElement { title: "Gallery: sticky rows"; file: "StickyRowsGallery"; needsSignIn: false }
    ListElement { title: "Gallery: layout"; file: "LayoutGallery"; needsSignIn: false }
    ListElement { title: "Gallery: keyboard"; file: "KeyboardGallery"; needsSignIn: false }
    ListElement { title: "Gallery: media"; file: "MediaGallery"; needsSignIn: false }

    // The backend
    ListElement { title: "Files and connectivity"; file: "FilesPage"; needsSignIn: false }
    ListElement { title: "GraphQL queries"; file: "GraphQLQueryPage"; needsSignIn: false }
    ListElement { title: "GraphQL subscription"; file: "GraphQLSubscriptionPage"; needsSignIn: false }

    // Sign-in
    ListElement { title: "Sign-in demo"; file: "SignInDemo"; needsSignIn: false }

    // Organizations, facilities and sensors
    ListElement { title: "Create facility"; file: "NewFacilityPage"; needsSignIn: true }
    ListElement { title: "Gallery: facility widgets"; file: "FacilityWidgetsGallery"; needsSignIn: false }
    ListElement { title: "Sensor graph test"; file: "SensorGraphTestPage"; needsSignIn: true }

    // Tasks and the assistant
    ListElement { title: "Assignee dropdown"; file: "AssigneeDropdownPage"; needsSignIn: true }
    ListElement { title: "AI chat"; file: "AIChatPage"; needsSignIn: true }
    ListElement { title: "Daily overview"; file: "DailyOverviewPage"; needsSignIn: true }
    ListElement { title: "Generated task fields"; file: "GeneratedFieldsPage"; needsSignIn: true }

    // 3D and the model viewer
    ListElement { title: "3D: a model"; file: "ModelPage"; needsSignIn: false }
    ListElement { title: "3D: highlights and markers"; file: "HighlightsPage"; needsSignIn: false }
    ListElement { title: "Model viewer demo"; file: "ModelViewerDemoPage"; needsSignIn: false }
    ListElement { title: "Procedure loader"; file: "ProcedureLoaderPage"; needsSignIn: true }

    // AR tracking
    ListElement { title: "Image tracking test"; file: "ImageTrackingTestPage"; needsSignIn: false }
    ListElement { title: "Image tracker demo"; file: "ImageTrackerDemoPage"; needsSignIn: false }
    ListElement { title: "Calibration to a file"; file: "StandaloneCalibrationPage"; needsSignIn: false }
    ListElement { title: "Calibration to the backend"; file: "BackendCalibrationPage"; needsSignIn: true }

    // AR placement and field work
    ListElement { title: "AR placement"; file: "PlacementDemoPage"; needsSignIn: false }
    ListElement { title: "AR placement: box highlight"; file: "BoxedPlacementDemoPage"; needsSignIn: false }
    ListElement { title: "Procedure in AR"; file: "ProcedurePage"; needsSignIn: true }
}
