#pragma once

#include "core/EventBus.h"
#include "journeys/support/Journey.h"

#include <QDate>
#include <QLocale>

namespace Testing {

class DetailsJourney : public Journey {
public:
    void OpenTasks(const QString& login = "owner")
    {
        StartSignedIn(login);
        See("Tomato Greenhouse");
        Tap("Tasks");
        See("Create Task");
        WaitUntilLoaded();
    }

    /// As a tap on its card does, wherever in the list that is.
    void OpenTask(quint64 taskId)
    {
        Tillora::Bus().TaskEvents.OnTaskDetailsRequest.Raise(taskId);
        See(QString("Task #%1").arg(taskId));
    }

    void Pick(const QString& field, const QString& value)
    {
        Tap(field);
        See("Close");
        Tap(value);
        SeeNo("Close");
    }

    void ChooseOption(const QString& option)
    {
        Tap("Task options");
        Tap(option);
    }

    /// The day of this month, as the calendar names it.
    static QString Day(int day)
    {
        const QDate today = QDate::currentDate();
        return QLocale().toString(QDate(today.year(), today.month(), day), QLocale::LongFormat);
    }

    /// Waits for the next update of a task, which must name just these fields, and gives its input.
    Engine::Json::Value NextUpdate(const QString& mask)
    {
        const auto input = WaitForRequest("UpdateTask", ++updates).variables["input"];
        EXPECT_EQ(input["updateMask"].Serialize(Engine::Json::Layout::Compact).replace('"', ""), "[" + mask + "]");
        return input;
    }

    std::size_t CountOf(const QString& operation) const { return sandbox.Requests(operation).size(); }

    std::size_t updates = 0;
};

} // namespace Testing
