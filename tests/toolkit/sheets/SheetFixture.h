#pragma once

#include "support/CoreTest.h"
#include "toolkit/sheets/PopupController.h"

#include <QQmlContext>

namespace Tillora {

/// A scene whose `sheet` holds the given pages, inside the panel `screen`.
class SheetFixture : public Testing::CoreTest {
protected:
    void LoadSheet(const QString& pages, const QString& beside = {})
    {
        scene = LoadQml(QString(R"(
            import QtQuick
            import Tillora.Runtime
            import Tillora.Toolkit
            Panel {
                width: 400; height: 800
                Panel { id: screen; anchors.fill: parent; Sheet { id: sheet; anchors.fill: parent; %1 } }
                %2
            })")
                            .arg(pages, beside));
        sheet = Get("sheet")->GetComponent<PopupController>();
        Frames();
    }

    template<class T = Panel>
    T* Get(const QString& id) const
    {
        return Ref(qobject_cast<T*>(qmlContext(scene)->objectForName(id))).operator->();
    }

    void Open(const QString& page)
    {
        sheet->StartShowPopup(Get(page));
        Advance(0.5);
    }

    /// Whether the sheet is open once any closing has run its course.
    bool StaysOpen()
    {
        Advance(0.5);
        return sheet->GetNode()->IsActive();
    }

    Ref<Panel> scene;
    Ref<PopupController> sheet;
    QStringList heard;
};

} // namespace Tillora
