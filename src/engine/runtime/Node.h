#pragma once

#include "engine/runtime/Pin.h"

#include <QString>

#include <vector>

namespace Engine {

class Component;

/// One place in the app's tree: a name, ordered children, an active flag and components.
///
/// A node belongs to its parent and ends with `Destroy`, never with `delete`. It counts as destroyed at once, and its
/// memory stays until the end of the frame. Only nodes below `Root()` can be active in the hierarchy.
class Node : public Object {
public:
    /// While one exists, nodes that become active wait; they wake together when the last one goes.
    class ActivationBatch {
    public:
        ActivationBatch();
        ~ActivationBatch();
        Q_DISABLE_COPY_MOVE(ActivationBatch)
    };

    explicit Node(QString name = {});

    static Node* Root();

    template<class T = Node, class... Args>
    T* CreateChild(Args&&... args)
    {
        auto* child = new T(std::forward<Args>(args)...);
        child->SetParent(this);
        return child;
    }

    const QString& Name() const { return name; }
    void SetName(const QString& newName) { name = newName; }

    Node* Parent() const { return parentNode; }
    /// Do not change the tree while walking this list; walk a copy then.
    const std::vector<Node*>& Children() const { return childNodes; }
    Node* FindChild(const QString& childName) const;
    /// True for the node itself, too.
    bool IsChildOf(const Node* ancestor) const;
    /// Appends this node to `newParent`. With none, it leaves the tree and the caller must put it back or destroy it.
    void SetParent(Node* newParent);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Activation wakes and enables the components below at once.
    void SetActive(bool value);

    void Destroy();
    void DestroyChildren();

    /// Wakes the component at once when the node is active.
    template<class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    void Attach(Component* component);
    const std::vector<Component*>& Components() const { return components; }

    template<class T>
    T* GetComponent() const
    {
        for (auto* component : components) {
            if (auto* match = dynamic_cast<T*>(component))
                return match;
        }
        return nullptr;
    }

    template<class T>
    T* GetOrAddComponent()
    {
        auto* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Looks at this node, then at its ancestors.
    template<class T>
    T* GetComponentInParent() const
    {
        auto* found = GetComponent<T>();
        return found || !parentNode ? found : parentNode->GetComponentInParent<T>();
    }

    /// Looks at this node, then depth first at all below it, inactive ones included.
    template<class T>
    T* GetComponentInChildren() const
    {
        auto* found = GetComponent<T>();
        for (auto child = childNodes.begin(); !found && child != childNodes.end(); ++child)
            found = (*child)->GetComponentInChildren<T>();
        return found;
    }

    template<class T>
    std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> found;
        Visit([&found](const Node& node) {
            for (auto* component : node.components) {
                if (auto* match = dynamic_cast<T*>(component))
                    found.push_back(match);
            }
        });
        return found;
    }

    /// Calls `visitor` for this node and all below it, parents first.
    template<class Visitor>
    void Visit(Visitor&& visitor) const
    {
        visitor(const_cast<Node&>(*this));
        for (const auto* child : childNodes)
            child->Visit(visitor);
    }

protected:
    ~Node() override = default;

    // For kinds of node that mirror the tree elsewhere. They must not change the tree.
    virtual void ParentChanged() {}
    virtual void ActiveChanged() {}
    virtual void ActiveInHierarchyChanged() {}
    /// The node has been destroyed: free it at the end of the frame.
    virtual void Release();

private:
    friend class Component;

    void RefreshActivation();
    void Propagate(std::vector<Component*>& affected);
    void Unlink();

    QString name;
    Node* parentNode = nullptr;
    std::vector<Node*> childNodes;
    std::vector<Component*> components;
    bool active = true;
    bool activeInHierarchy = false;
    bool destroying = false;
};

} // namespace Engine
