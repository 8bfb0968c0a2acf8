/*
 * Records for the assistant's three services: a streamed chat, proposals for a task's fields, and
 * a summary of a set of tasks. Each has an input and a response wrapper whose single optional
 * member must be tested before use. Proposals reuse the step and label records of real tasks.
 */
#pragma once

#include "records/tasks/TaskParts.h"
#include "records/tasks/TasksFilter.h"

namespace Tillora {

struct ChatPromptInput {
    QString Prompt;
    // Optional both here and in the answer's chunks, so a prompt can be sent before any thread is
    // known.
    std::optional<QString> ThreadId;
};
BOOST_DESCRIBE_STRUCT(ChatPromptInput, (), (Prompt, ThreadId))

/// One chunk of a streamed answer.
struct ChatResponse {
    QString Response;
    std::optional<QString> ThreadId;
};
BOOST_DESCRIBE_STRUCT(ChatResponse, (), (Response, ThreadId))

struct ChatSubscriptionResponseData {
    std::optional<ChatResponse> Chat;
};
BOOST_DESCRIBE_STRUCT(ChatSubscriptionResponseData, (), (Chat))

enum class TaskField {
    // An enumerator's own spelling is its described name, which is why the long prefix is kept:
    // asking for steps means putting "TASK_FIELD_STEPS" into `Fields`.
    TASK_FIELD_UNSPECIFIED,
    TASK_FIELD_DESCRIPTION,
    TASK_FIELD_STEPS,
    TASK_FIELD_LABELS,
    TASK_FIELD_PRIORITY
};
BOOST_DESCRIBE_ENUM(TaskField, TASK_FIELD_UNSPECIFIED, TASK_FIELD_DESCRIPTION, TASK_FIELD_STEPS, TASK_FIELD_LABELS,
                    TASK_FIELD_PRIORITY)

enum class FacilityTypeAI {
    FACILITY_TYPE_UNSPECIFIED,
    FACILITY_TYPE_DEFAULT,
    FACILITY_TYPE_GREENHOUSE,
    FACILITY_TYPE_ANIMAL_FARM,
    FACILITY_TYPE_OPEN_FIELD
};
BOOST_DESCRIBE_ENUM(FacilityTypeAI, FACILITY_TYPE_UNSPECIFIED, FACILITY_TYPE_DEFAULT, FACILITY_TYPE_GREENHOUSE,
                    FACILITY_TYPE_ANIMAL_FARM, FACILITY_TYPE_OPEN_FIELD)

/// `Fields` holds names of TaskField, and `FacilityType` one of FacilityTypeAI.
struct GenerateTaskFieldsFilter {
    QString Title;
    // Plain text, so the compiler does not catch a misspelt name; take the names from the
    // enumeration.
    QStringList Fields;
    std::optional<QString> FacilityType;
};
BOOST_DESCRIBE_STRUCT(GenerateTaskFieldsFilter, (), (Title, Fields, FacilityType))

struct GenerateTaskFieldsParams {
    GenerateTaskFieldsFilter GenerateFieldsFilter;
};

/// Proposals only: the steps and labels have no ids.
struct GenerateTaskFieldsResponse {
    QString Description;
    std::vector<TaskStepData> Steps;
    // Text, not a TaskPriority. TaskDetailsData::StringToTaskPriority converts such a name, and
    // throws if it is not exactly a known one.
    QString Priority;
    std::vector<LabelData> Labels;
};
BOOST_DESCRIBE_STRUCT(GenerateTaskFieldsResponse, (), (Description, Steps, Priority, Labels))

struct GenerateTaskFieldsResponseData {
    std::optional<GenerateTaskFieldsResponse> GeneratedTaskFields;
};
BOOST_DESCRIBE_STRUCT(GenerateTaskFieldsResponseData, (), (GeneratedTaskFields))

struct GenerateTaskSummaryParams {
    // The type is qualified because the member has the same name.
    Tillora::TasksFilter TasksFilter;
};

struct TaskSummaryResponse {
    QString TaskSummary;
    // The elements have the type of TaskData::Id. The description gives the name out in this
    // lower-case spelling, unlike its neighbour's.
    std::vector<quint64> taskPriorityOrder;
};
BOOST_DESCRIBE_STRUCT(TaskSummaryResponse, (), (TaskSummary, taskPriorityOrder))

struct GenerateTaskSummaryResponseData {
    std::optional<TaskSummaryResponse> GeneratedSummary;
};
BOOST_DESCRIBE_STRUCT(GenerateTaskSummaryResponseData, (), (GeneratedSummary))

} // namespace Tillora
