#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace Engine {

/// Header fields in their order. Names are compared without regard to case.
class HttpHeaders {
public:
    using Field = std::pair<QString, QString>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> initial);

    /// Replaces the field of that name, or appends one.
    void Set(const QString& name, const QString& value);
    void Remove(const QString& name);
    std::optional<QString> Find(const QString& name) const;
    bool Contains(const QString& name) const { return Find(name).has_value(); }
    /// These fields, with those of `overrides` set over them.
    HttpHeaders With(const HttpHeaders& overrides) const;

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

private:
    std::vector<Field> fields;
};

} // namespace Engine
