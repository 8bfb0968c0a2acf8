/*
 * Keeps the node tree and, for each node, whether it is active together with all its ancestors. A
 * new parent or active flag spreads downwards and collects the components of the nodes it changed.
 * These are then woken and enabled or disabled when the outermost batch closes. Destruction marks
 * the whole subtree first, runs the hooks, and only then cuts the links and leaves the freeing to
 * the clock.
 */
#include "engine/runtime/Node.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"

#include <stdexcept>

namespace Engine {
namespace {

// Batches nest across all nodes: one opened inside another takes this to 2, and its end, back at
// 1, runs nothing.
int openBatches = 0;
std::vector<Ref<Component>> batched;

} // namespace

Node::ActivationBatch::ActivationBatch()
{
    ++openBatches;
}

Node::ActivationBatch::~ActivationBatch()
{
    if (--openBatches > 0)
        return;
    // All wake before any is enabled, so that a component can use its neighbours from `OnEnable`.
    const auto waiting = std::exchange(batched, {});
    for (const auto step : {&Component::WakeIfActive, &Component::SyncEnabled}) {
        for (const auto& component : waiting) {
            // A hook run earlier in these loops may have destroyed this one.
            if (component)
                (component.Get()->*step)();
        }
    }
}

Node::Node(QString name)
    : name(std::move(name))
{
}

Node* Node::Root()
{
    static Node* const root = [] {
        auto* node = new Node("Root");
        // Set by hand, since `Propagate` makes a node active only through a parent, and the root
        // has none.
        node->activeInHierarchy = true;
        return node;
    }();
    return root;
}

Node* Node::FindChild(const QString& childName) const
{
    const auto found = std::ranges::find(childNodes, childName, &Node::name);
    return found == childNodes.end() ? nullptr : *found;
}

bool Node::IsChildOf(const Node* ancestor) const
{
    // The walk starts at the node itself, so a node counts as its own child and `SetParent(this)`
    // is refused too.
    const Node* node = this;
    while (node && node != ancestor)
        node = node->parentNode;
    return node != nullptr;
}

void Node::SetParent(Node* newParent)
{
    if (newParent == parentNode || destroying)
        return;
    // A parent being destroyed has already gathered the nodes that go with it and would miss a
    // newcomer.
    if (newParent && newParent->destroying)
        return Destroy();
    // Checked before any link changes, so a throw leaves the tree as it was.
    if (newParent && newParent->IsChildOf(this))
        throw std::invalid_argument("a node cannot be put below itself");

    Unlink();
    parentNode = newParent;
    if (parentNode)
        parentNode->childNodes.push_back(this);
    ParentChanged();
    RefreshActivation();
}

void Node::Unlink()
{
    if (auto* former = std::exchange(parentNode, nullptr))
        std::erase(former->childNodes, this);
}

void Node::SetActive(bool value)
{
    if (value == active || destroying)
        return;
    active = value;
    ActiveChanged();
    RefreshActivation();
}

void Node::RefreshActivation()
{
    std::vector<Component*> affected;
    Propagate(affected);
    // The batch closes after the loop below, so the routines of a deactivated component stop
    // before its `OnDisable`.
    const ActivationBatch batch;
    batched.insert(batched.end(), affected.begin(), affected.end());
    for (auto* component : affected) {
        if (component->node && !component->node->activeInHierarchy)
            component->StopAllRoutines();
    }
}

void Node::Propagate(std::vector<Component*>& affected)
{
    const bool now = active && !destroying && parentNode && parentNode->activeInHierarchy;
    // Children depend on this value alone, so an unchanged node ends the descent. Activating a
    // parent thus passes by a child that is itself switched off, along with everything below it.
    if (now == activeInHierarchy)
        return;
    activeInHierarchy = now;
    ActiveInHierarchyChanged();
    affected.insert(affected.end(), components.begin(), components.end());
    for (auto* child : childNodes)
        child->Propagate(affected);
}

void Node::Attach(Component* component)
{
    component->node = this;
    component->nodePin = Pin(component);
    components.push_back(component);
    // Checked after the component is listed, so that `Destroy` can take it off in the usual way.
    if (destroying)
        return component->Destroy();
    const ActivationBatch batch;
    batched.emplace_back(component);
}

void Node::Destroy()
{
    if (destroying)
        return;
    std::vector<Node*> doomed;
    std::vector<Component*> theirComponents;
    Visit([&](Node& node) {
        // Skips a node whose own destruction is under way, as when its hook destroys the parent;
        // that outer call finishes it.
        if (std::exchange(node.destroying, true))
            return;
        doomed.push_back(&node);
        theirComponents.insert(theirComponents.end(), node.components.begin(), node.components.end());
    });

    // Every hook runs while the whole subtree is still there to be looked at.
    std::vector<Component*> deactivated;
    Propagate(deactivated);
    // Each step covers all components before the next begins: all are disabled before the first
    // `OnDestroy`, and none loses its node until the last one has run.
    for (const auto step : {&Component::SyncEnabled, &Component::BeginDestroy, &Component::FinishDestroy}) {
        for (auto* component : theirComponents)
            (component->*step)();
    }

    Unlink();
    for (auto* node : doomed) {
        for (auto* child : std::exchange(node->childNodes, {}))
            child->parentNode = nullptr;
        node->MarkDestroyed();
        node->Release();
    }
}

void Node::DestroyChildren()
{
    // Emptied first, so that each child need not be searched for in a long list.
    for (auto* child : std::exchange(childNodes, {}))
        child->Destroy();
}

void Node::Release()
{
    // A component may destroy its own node from a hook, so the node must outlast the calls still
    // on the stack.
    Clock::Release([this] { delete this; });
}

} // namespace Engine
