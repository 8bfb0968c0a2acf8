/*
 * Hands out shared flags that outlive the objects they describe. An `Object` carries its own flag,
 * while a plain QObject has its flag in a table, cleared by its `destroyed` signal.
 */
#include "engine/runtime/Ref.h"

#include <QHash>

#include <cxxabi.h>
#include <stdexcept>

namespace Engine {

Lifetime Lifetime::OfObject(const Object* target)
{
    if (!target)
        return {};
    // A flag first asked for after destruction starts out false.
    if (!target->alive)
        target->alive = std::make_shared<bool>(!target->destroyed);
    return Lifetime(target->alive);
}

Lifetime Lifetime::OfQObject(const QObject* target)
{
    if (!target)
        return {};
    if (const auto* object = dynamic_cast<const Object*>(target))
        return OfObject(object);

    // Never freed, since objects can still go during static destruction.
    static auto& flags = *new QHash<const QObject*, std::shared_ptr<bool>>;
    auto& flag = flags[target];
    if (!flag) {
        flag = std::make_shared<bool>(true);
        // Taking the entry out lets a later object at the same address start with a fresh flag.
        QObject::connect(target, &QObject::destroyed, [target] { *flags.take(target) = false; });
    }
    return Lifetime(flag);
}

void Object::MarkDestroyed()
{
    destroyed = true;
    if (alive)
        *alive = false;
}

void ThrowEmptyRef(const std::type_info& pointerType)
{
    // The demangled name is allocated with `malloc`, hence `free`; it is null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::runtime_error(std::string("use of an empty reference: ") + (name ? name.get() : pointerType.name()));
}

} // namespace Engine
