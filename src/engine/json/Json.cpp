/*
 * Builds an object by handing each entry's type-erased function a member writer, in list order and
 * with unchanged keys.
 */
#include "engine/json/Json.h"

namespace Engine::Json {

Value Object(std::initializer_list<Entry> entries)
{
    return Writer::Build(&entries, [](Writer writer, const void* source) {
        writer.StartObject();
        for (const auto& [field] : *static_cast<const std::initializer_list<Entry>*>(source))
            field.write(writer.Member(field.name), field.source);
    });
}

} // namespace Engine::Json
