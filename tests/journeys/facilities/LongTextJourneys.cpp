/*
 * Stores an organization name, a facility name and a sensor name of 120 characters and a
 * description of 2000, then visits the screens that show them and takes pictures. The organization
 * and the facility are renamed by requests to the sandbox, while the sensor's name is written into
 * a prepared dashboard answer. The app is quit after the renames, so the second sign-in loads the
 * long texts as stored data.
 */
#include "FacilityJourney.h"
#include "backend/requests/Operation.h"
#include "backend/requests/OrganizationRequests.h"
#include "backend/requests/ProjectRequests.h"
#include "records/facilities/ProjectDashboard.h"

#include <boost/json.hpp>

namespace Tillora {

namespace {

/// `start`, then words, up to exactly `length` characters.
QString LongText(const QString& start, qsizetype length)
{
    // "Climate North" has 13 characters and each pass adds 26 while the number has one digit:
    // after four passes there are 117, after the fifth 143, and the cut leaves 120. A `start`
    // longer than `length` is cut as well.
    QString text = start;
    for (int word = 1; text.size() < length; ++word)
        text += QString(" and the long row number %1").arg(word);
    return text.left(length);
}

} // namespace

/// Names and descriptions as long as another client may have stored: every screen keeps them in its bounds.
class LongTexts : public FacilityJourney {
protected:
    // The lambda refers to `sent`, so a request passed as a temporary works: it lives until the
    // call, and with it the wait, has ended.
    template<typename Sent>
    void Await(const QString& what, Sent&& sent)
    {
        WaitUntil(what, [&] { return sent.IsDone(); });
    }

    /// The next answer for the facility's dashboard is the sandbox's own, with one sensor renamed.
    void AnswerDashboardWithSensorNamed(const QString& name)
    {
        const Answer<Json::Value> sent = Query("projects/ProjectDashboard",
                                               Json::ToValue(ProjectDashboardVariables{
                                                   .projectFilter = {.projectID = greenhouseId},
                                                   .layersFilter = {.projectId = greenhouseId},
                                                   .groupsFilter = {.projectId = greenhouseId},
                                                   .projectId = greenhouseId,
                                               }));
        Await("the dashboard", sent);
        // A value of its own, so the rename below changes only what is put into the fault.
        boost::json::value data = sent.Result().ResponseData->Tree();
        // at() throws when a member is missing, so a dashboard without "devices" stops the test
        // instead of going on with no sensor renamed.
        for (auto& device : data.at("devices").as_array()) {
            if (device.at("name").as_string() == "Climate North")
                device.as_object()["name"] = name.toStdString();
        }
        // The tree holds only what was inside "data", so it is wrapped again to look like a whole
        // answer.
        const boost::json::value answer = {{"data", data}};
        sandbox.AddFault(
            {.operation = "ProjectDashboard", .body = QString(Json::Serialize(answer, Json::Layout::Compact))});
    }

    const QString organization = LongText("Green Valley Farm", 120);
    const QString facility = LongText("Tomato Greenhouse", 120);
    const QString sensor = LongText("Climate North", 120);
    const QString description = LongText("Cherry tomatoes", 2000);
};

TEST_F(LongTexts, StayWithinTheirScreens)
{
    StartSignedIn("owner");
    See("Tomato Greenhouse");
    Await("the rename of the organization",
          OrganizationRequests::UpdateOrganization({.name = organization, .domains = "greenvalley.example"}));
    Await("the rename of the facility",
          ProjectRequests::UpdateProject({.Filter = {greenhouseId}, .Input = {facility, description}}));
    QuitApp();

    StartSignedIn("owner");
    See(facility);
    Screenshots("long-organization");
    Tap("Menu");
    See("Add organization");
    Screenshots("long-side-menu");
    // The side menu has to be closed before the facility behind it can be tapped.
    Press(Qt::Key_Escape);

    // The answer has to be in place before the tap on the facility, which loads the dashboard.
    AnswerDashboardWithSensorNamed(sensor);
    Tap(facility);
    See("Facility name");
    WaitUntilLoaded();
    Screenshots("long-facility");
    ScrollTo(sensor);
    Screenshots("long-facility-sensors");
    ScrollTo(sensor); // the tablet's shorter page has moved it
    Tap(sensor);
    See("Sensor graph");
    WaitUntilLoaded();
    TakeToasts();
    Screenshots("long-sensor");
}

} // namespace Tillora
