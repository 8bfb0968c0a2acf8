/*
 * Declares the filters, payloads and answers of the requests that list, fetch, create, update and
 * delete facilities. A filter says what a request acts on and a payload carries the new values,
 * while the matching response struct receives the answer. BOOST_DESCRIBE_STRUCT records member
 * names as they are spelled here, so renaming a member changes its described name, and a member
 * left out of the list is invisible to code that walks the description.
 */
#pragma once

#include "records/Paging.h"
#include "records/facilities/ProjectData.h"

namespace Tillora {

struct RetrieveProjectsFilter {
    std::optional<QString> query;
    std::optional<QString> status;
    std::optional<QString> order;
    std::optional<QString> orderby;
};
BOOST_DESCRIBE_STRUCT(RetrieveProjectsFilter, (), (query, status, order, orderby))

struct RetrieveProjectsResponseData {
    std::optional<Paginatable<ProjectData>> Projects;
};
BOOST_DESCRIBE_STRUCT(RetrieveProjectsResponseData, (), (Projects))

struct RetrieveProjectFilter {
    QString projectID;
};
BOOST_DESCRIBE_STRUCT(RetrieveProjectFilter, (), (projectID))

struct RetrieveProjectResponseData {
    // Stays unset unless an answer supplies it, so test it before reading any detail.
    std::optional<ProjectDetailsData> Project;
};
BOOST_DESCRIBE_STRUCT(RetrieveProjectResponseData, (), (Project))

struct CreateProjectPayload {
    QString name;
    std::optional<QString> description;
};
BOOST_DESCRIBE_STRUCT(CreateProjectPayload, (), (name, description))

/// Where the facility's model file is to be posted, with the form fields to send.
struct UploadPolicy {
    QString Url;
    Engine::Json::Dictionary<QString> FormData;
};
BOOST_DESCRIBE_STRUCT(UploadPolicy, (), (Url, FormData))

struct CreateProjectResponse {
    std::optional<ProjectData> Project;
    // The type is qualified because the member bears the same name, which inside this struct would
    // otherwise mean the member.
    std::optional<Tillora::UploadPolicy> UploadPolicy;
};
BOOST_DESCRIBE_STRUCT(CreateProjectResponse, (), (Project, UploadPolicy))

struct CreateProjectResponseData {
    std::optional<CreateProjectResponse> Response;
};
BOOST_DESCRIBE_STRUCT(CreateProjectResponseData, (), (Response))

struct UpdateProjectFilter {
    QString projectID;
};
BOOST_DESCRIBE_STRUCT(UpdateProjectFilter, (), (projectID))

/// What is left empty keeps its value.
struct UpdateProjectPayload {
    std::optional<QString> name;
    std::optional<QString> description;
};
BOOST_DESCRIBE_STRUCT(UpdateProjectPayload, (), (name, description))

struct UpdateProjectParams {
    UpdateProjectFilter Filter;
    UpdateProjectPayload Input;
};
BOOST_DESCRIBE_STRUCT(UpdateProjectParams, (), (Filter, Input))

struct UpdateProjectResponseData {
    std::optional<ProjectData> Project;
};
BOOST_DESCRIBE_STRUCT(UpdateProjectResponseData, (), (Project))

struct DeleteProjectFilter {
    QString projectID;
};
BOOST_DESCRIBE_STRUCT(DeleteProjectFilter, (), (projectID))

struct DeleteProjectResponseData {
    // Starts as false, so an answer that never sets it reads as not deleted.
    bool Ok = false;
};
BOOST_DESCRIBE_STRUCT(DeleteProjectResponseData, (), (Ok))

} // namespace Tillora
