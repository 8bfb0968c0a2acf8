/*
 * Checks that preferences live in memory until Save writes them to a file under the data root, and
 * that Reload goes back to what the file holds. The tests reach that file through
 * Preferences::FilePath to damage it, open it to others or block its place.
 */
#include "engine/device/Preferences.h"

#include "engine/device/DataPaths.h"
#include "engine/device/Files.h"
#include "support/RuntimeTest.h"

#include <QDir>

using namespace Engine;

using PreferencesTest = Testing::RuntimeTest;

TEST_F(PreferencesTest, OnlySavedValuesSurviveARestart)
{
    // Umlauts, quotes and a line break must come back unchanged from the file.
    Preferences::SetString("kept", "Größe \"1\"\n");
    Preferences::SetString("deleted", "x");
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("unsaved", "x");

    Preferences::Reload();

    EXPECT_EQ(Preferences::GetString("kept"), "Größe \"1\"\n");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(Preferences::GetString("unsaved", "default"), "default");
}

TEST_F(PreferencesTest, OnlyTheUserCanReadTheFileEvenIfOthersCouldBefore)
{
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(QFile::permissions(Preferences::FilePath()) & others);

    // Writing into an existing file would keep its permissions, so Save has to narrow them itself.
    QFile::setPermissions(Preferences::FilePath(), QFile::ReadOwner | QFile::WriteOwner | others);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(QFile::permissions(Preferences::FilePath()) & others);
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndTreatedAsEmpty)
{
    // The JSON breaks off within a string, so no value is taken from it; Save must still work
    // afterwards.
    ASSERT_TRUE(WritePrivateFile(Preferences::FilePath(), R"({"key": "val)"));

    EXPECT_FALSE(Preferences::HasKey("key"));
    EXPECT_TRUE(log.Contains("treated as empty"));
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndKeepsTheValuesForThisRun)
{
    Preferences::SetString("key", "value");
    // A folder at the file's path makes the write fail.
    ASSERT_TRUE(QDir().mkdir(Preferences::FilePath()));

    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Contains("Could not write"));
    EXPECT_EQ(Preferences::GetString("key"), "value");
}

TEST_F(PreferencesTest, AnotherRootHasItsOwnValues)
{
    Preferences::SetString("key", "value");
    ASSERT_TRUE(Preferences::Save());

    // The values follow the root without a call to Reload: the other root has none, and going back
    // finds the saved one.
    DataPaths::SetRoot(dataFolder.filePath("other"));
    EXPECT_FALSE(Preferences::HasKey("key"));
    EXPECT_TRUE(DataPaths::Temporary().startsWith(dataFolder.filePath("other")));

    DataPaths::SetRoot(dataFolder.path());
    EXPECT_TRUE(Preferences::HasKey("key"));
}
