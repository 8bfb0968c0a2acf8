#pragma once

#include "engine/scene3d/Transform.h"

#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Engine {

/// A transform declared in QML, inside a `Panel` or another `Node3D`. The components declared in it are its own.
/// It can be wired to a `Q_PROPERTY(Engine::Transform* name MEMBER name)` that a `Ref<Transform>` backs.
///
///     Node3D { id: pivot; eulerAngles: Qt.vector3d(30, 0, 0)
///         Node3D { position: Qt.vector3d(0, 0, -5); Camera { id: camera } }
///     }
class Node3D : public QObject, public QQmlParserStatus, public Transform {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ Name WRITE SetName)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive NOTIFY activeChanged)
    Q_PROPERTY(QVector3D position READ LocalPosition WRITE SetLocalPosition)
    Q_PROPERTY(QVector3D eulerAngles READ LocalEulerAngles WRITE SetLocalEulerAngles)
    Q_PROPERTY(QVector3D scale READ LocalScale WRITE SetLocalScale)
    Q_PROPERTY(QString layer READ LayerName WRITE SetLayerName)
    Q_PROPERTY(QString tag READ Tag WRITE SetTag)
    Q_PROPERTY(QQmlListProperty<QObject> data READ Data)
    Q_CLASSINFO("DefaultProperty", "data")

public:
    explicit Node3D(QObject* parent = nullptr);
    ~Node3D() override;

signals:
    void activeChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void ActiveChanged() override { emit activeChanged(); }
    void Release() override;

private:
    QString LayerName() const { return Layers::NameOf(Layer()); }
    void SetLayerName(const QString& name) { SetLayer(Layers::Define(name)); }
    QQmlListProperty<QObject> Data();
};

} // namespace Engine
