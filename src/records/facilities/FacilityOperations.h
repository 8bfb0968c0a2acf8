/*
 * Holds the filters, inputs and answers for listing, reading, creating, updating and deleting
 * facilities. Optional members separate "not given" from a real value such as false or an empty
 * text. Answers that carry facilities are optional too, and must be tested before use.
 */
#pragma once

#include "records/Paging.h"
#include "records/facilities/ProjectData.h"
#include "records/placement/Location.h"

namespace Tillora {

// A facility's operations in the app's own terms. The backend knows them only as those of a project.

enum class FacilityType { greenhouse, animal_farm, open_field };
// The enumerators' spelling is what the description exposes, so renaming one changes its text
// form.
BOOST_DESCRIBE_ENUM(FacilityType, greenhouse, animal_farm, open_field)

struct RetrieveFacilitiesFilter {
    std::optional<QStringList> facilityIDs;
    // Has three states: unset does not filter, while true and false each select one kind.
    std::optional<bool> enabled;
    std::optional<std::vector<FacilityType>> facilityTypes;
    std::optional<QString> query;
    std::optional<QString> order;
    std::optional<QString> orderby;
    std::optional<QString> ownerID;
};
BOOST_DESCRIBE_STRUCT(RetrieveFacilitiesFilter, (),
                      (facilityIDs, enabled, facilityTypes, query, order, orderby, ownerID))

struct RetrieveFacilitiesResponseData {
    // An absent page means that the answer had no result; a present page with no items means that
    // nothing matched.
    std::optional<Paginatable<FacilityData>> Facilities;
};
BOOST_DESCRIBE_STRUCT(RetrieveFacilitiesResponseData, (), (Facilities))

struct RetrieveFacilityFilter {
    QString facilityID;
};
BOOST_DESCRIBE_STRUCT(RetrieveFacilityFilter, (), (facilityID))

struct RetrieveFacilityResponseData {
    std::optional<FacilityDetailsData> Facility;
};
BOOST_DESCRIBE_STRUCT(RetrieveFacilityResponseData, (), (Facility))

struct CreateFacilityPayload {
    QString name;
    std::optional<QString> description;
    // A text here, though the list filter uses `FacilityType`; the compiler does not check that it
    // names one of the types.
    std::optional<QString> facilityType;
    std::optional<Location> location;
    std::optional<bool> enabled;
};
BOOST_DESCRIBE_STRUCT(CreateFacilityPayload, (), (name, description, facilityType, location, enabled))

struct CreateFacilityResponseData {
    std::optional<FacilityDetailsData> CreatedFacility;
};
BOOST_DESCRIBE_STRUCT(CreateFacilityResponseData, (), (CreatedFacility))

struct UpdateFacilityFilter {
    QString facilityID;
};
BOOST_DESCRIBE_STRUCT(UpdateFacilityFilter, (), (facilityID))

struct UpdateFacilityPayload {
    // Optional here but required on creation, so an update can carry just the fields that change.
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<Location> location;
    std::optional<bool> enabled;
};
// There is no facility type among these, so an update cannot carry one.
BOOST_DESCRIBE_STRUCT(UpdateFacilityPayload, (), (name, description, location, enabled))

struct UpdateFacilityParams {
    // Says which facility to change, while `Input` says what to change in it.
    UpdateFacilityFilter Filter;
    UpdateFacilityPayload Input;
};
BOOST_DESCRIBE_STRUCT(UpdateFacilityParams, (), (Filter, Input))

struct UpdateFacilityResponseData {
    std::optional<FacilityDetailsData> UpdatedFacility;
};
BOOST_DESCRIBE_STRUCT(UpdateFacilityResponseData, (), (UpdatedFacility))

struct DeleteFacilityFilter {
    QString facilityID;
};
BOOST_DESCRIBE_STRUCT(DeleteFacilityFilter, (), (facilityID))

struct DeleteFacilityResponseData {
    // False unless the answer says otherwise, so an unfilled response does not read as a deletion.
    bool IsDeleted = false;
};
BOOST_DESCRIBE_STRUCT(DeleteFacilityResponseData, (), (IsDeleted))

} // namespace Tillora
