#include "core/config/Configuration.h"
#include "engine/xr/views/SyntheticViews.h"
#include "journeys/support/ARJourney.h"
#include "support/Paths.h"

#include <QFile>
#include <QTemporaryDir>

namespace Tillora {

namespace {

using Testing::Shot;

class CameraTour : public Testing::ARJourney {
protected:
    /// The sandbox's configuration, with this as its "ar" section. It holds the demo login's password, so it stays
    /// out of the data folder, which the journey searches for secrets.
    void Configure(const QString& section)
    {
        QFile original(sandbox.ConfigPath());
        QFile changed(configFolder.filePath("camera.json"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly) && changed.open(QIODevice::WriteOnly));
        changed.write(R"({"ar": )" + section.toUtf8() + ',' + original.readAll().trimmed().mid(1));
        changed.close();
        Configuration::Load(changed.fileName());
    }

    QTemporaryDir configFolder;
};

} // namespace

TEST_F(CameraTour, APictureIsTrackedInAVideoOnEveryVisit)
{
    Shot shot = Shot::Facing(2);
    shot.width = 0.4f;
    const QString film = dataFolder.filePath("film.mp4");
    Testing::Film(QImage(Testing::SourcePath("assets/demo-pictures/Demo-1.png")), {shot, shot}, film);
    Configure(Format(R"({{"provider": "camera", "videoFile": "{}", "fieldOfView": {}}})", film, Shot::FieldOfView));

    for (int visit = 0; visit < 2; ++visit) {
        OpenDeveloperPage("Image tracking test");
        Tap("Load AR");
        Tap("Start Tracking");
        See("TRACKED: Demo-1");
        EXPECT_FALSE(Sees("Simulated site: *"));
        const auto* picture = Find<ConfigurableImageTracker>()->GetTrackedObjectTransform("Demo-1");
        EXPECT_LT(picture->Position().distanceToPoint(shot.position), 0.02);
        Screenshots("ar-camera");
        Press(Qt::Key_Escape);
    }
}

TEST_F(CameraTour, WithoutACameraOrWithWrongSettingsTheSceneSaysSo)
{
    for (const auto& [section, complaint] :
         {std::pair(R"({"provider": "camera", "device": "no such camera"})", "ERROR: AR Unsupported"),
          std::pair(R"({"provider": "periscope"})", "ar.provider")}) {
        Configure(section);
        StartSignedIn();
        Tap("AR");
        See("AR is not available. *");
        EXPECT_FALSE(Sees("Scan"));
        EXPECT_TRUE(log.Contains(complaint));
        Screenshots("ar-unavailable");
        QuitApp();
    }
}

} // namespace Tillora
