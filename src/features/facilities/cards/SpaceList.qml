import QtQuick

CardSection {
    emptyIcon: "view_in_ar"
    delegate: SpaceCard {}
}
