#pragma once

#include "records/people/User.h"

namespace Tillora {

/// A step as it is sent.
struct TaskStepEmbeddedPayloadInput {
    QString Content;
    bool IsCompleted = false;
};
BOOST_DESCRIBE_STRUCT(TaskStepEmbeddedPayloadInput, (), (Content, IsCompleted))

/// A change of a step: what is left out stays as the backend has it.
struct TaskStepModificationPayloadInput {
    std::optional<QString> Content;
    std::optional<bool> IsCompleted;
};
BOOST_DESCRIBE_STRUCT(TaskStepModificationPayloadInput, (), (Content, IsCompleted))

struct TaskStepData {
    quint64 Id = 0;
    std::optional<User> Author;
    QString Content;
    bool IsCompleted = false;

    TaskStepEmbeddedPayloadInput GetEmbeddedPayloadInput() const { return {Content, IsCompleted}; }
    /// Whether it came from the backend, as opposed to having been made here.
    bool HasFullData() const { return Id != 0 && Author; }
};
BOOST_DESCRIBE_STRUCT(TaskStepData, (), (Id, Author, Content, IsCompleted))

/// A status of the organization's workflow, identified by its name.
struct TaskStatusData {
    QString Name;
    std::optional<User> Author;
    QString HexColor;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;
    QString Category;
    int Sequence = 0;
};
BOOST_DESCRIBE_STRUCT(TaskStatusData, (), (Name, Author, HexColor, CreatedAt, UpdatedAt, Category, Sequence))

struct LabelData {
    quint64 Id = 0;
    QString Name;
    std::optional<User> Author;
    QString HexColor;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(LabelData, (), (Id, Name, Author, HexColor, CreatedAt, UpdatedAt))

struct CommentData {
    quint64 Id = 0;
    std::optional<User> Author;
    QString Content;
    quint64 CreatedAt = 0;
    quint64 UpdatedAt = 0;
};
BOOST_DESCRIBE_STRUCT(CommentData, (), (Id, Author, Content, CreatedAt, UpdatedAt))

} // namespace Tillora
