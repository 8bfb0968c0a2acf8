pragma Singleton
import QtQuick

// The most characters that a facility's texts may have.
QtObject {
    readonly property int name: 100
    readonly property int description: 2000
}
