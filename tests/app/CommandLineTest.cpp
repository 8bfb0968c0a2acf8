/*
 * Runs the built program as a separate process and checks its exit code and output, first for
 * options that need no configuration, then for a missing configuration and for files broken in one
 * way each. The broken files are made from the example configuration by replacing a piece of its
 * text.
 */
#include "support/Paths.h"
#include "support/RuntimeTest.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

using testing::HasSubstr;

class CommandLine : public Testing::RuntimeTest {
protected:
    static std::pair<int, std::string> Run(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationDirPath() + "/tillora", arguments);
        program.waitForFinished(120'000);
        return {program.exitCode(), program.readAll().trimmed().toStdString()};
    }
};

TEST_F(CommandLine, HelpAndVersionNeedNoConfiguration)
{
    EXPECT_THAT(Run({"--help"}), testing::Pair(0, HasSubstr("--dev-pages")));
    EXPECT_THAT(Run({"--version"}), testing::Pair(0, testing::StartsWith("tillora 1.")));
}

TEST_F(CommandLine, AFaultyConfigurationGetsOneLineNamingFileAndKey)
{
    // Each row swaps `good` for `bad` and expects the key `named` in the message; `: 30` becoming
    // `: []`, for example, puts a list where a number stood.
    const struct {
        const char* good;
        const char* bad;
        const char* named;
    } cases[] = {
        {R"("realm")", R"("kingdom")", "identity.realm"},
        {R"("Production")", R"("Staging")", "backend.applicationState"},
        {": 30", R"(: [])", "backend.timeoutRequest"},
        {"https://api.farm.example/graphql", "file:///etc", "backend.productionURL"},
        {R"("extraCaFile": "")", R"("extraCaFile": "none.pem")", "network.extraCaFile"},
        {"{", "", ""},
    };
    QFile example(Testing::SourcePath("config/example.json"));
    ASSERT_TRUE(example.open(QFile::ReadOnly));
    const QByteArray text = example.readAll();

    const QString path = dataFolder.filePath("config.json");
    // Nothing has been written to this path yet, so this is the missing file.
    EXPECT_THAT(Run({"--config", path}), testing::Pair(1, HasSubstr(path.toStdString())));
    for (const auto& [good, bad, named] : cases) {
        QFile file(path);
        // Replacing in a copy keeps `text` whole for the next row. The flush is needed because the
        // program reads the file while it is still open here.
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(QByteArray(text).replace(good, bad)) > 0 && file.flush());
        EXPECT_THAT(
            Run({"--config", path}),
            testing::Pair(
                1, testing::AllOf(HasSubstr(path.toStdString()), HasSubstr(named), testing::Not(HasSubstr("\n")))));
    }
}

} // namespace
