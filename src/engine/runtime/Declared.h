#pragma once

class QObject;

namespace Engine {

class Component;

/// Puts the panels and components that QML creates into the node tree, in the order of their declaration, as soon
/// as the whole creation is complete and all of its references are wired.
class Declared {
public:
    static void Begin(QObject* object);
    static void Complete(QObject* object);
    static void Forget(QObject* object);

private:
    static void LinkCompleted();
    static void Link(Component* component);
};

} // namespace Engine
