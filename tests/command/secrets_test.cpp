#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_command.h"
#include "support/temporary_folder.h"

namespace
{

using zelmodel_test::runCommand;
using zelmodel_test::runCommandOnTerminal;
using zelmodel_test::TemporaryFolder;

constexpr const char* Canary = "c4n4ry";

/// A document in pieces: each attribute can be left out or set to another value.
struct Piece
{
    std::string before;
    std::string attribute;
    std::string value;
};

const std::vector<Piece>& objectStorage()
{
    static const std::vector<Piece> pieces{
        {"<AmazonS3SpecificParams>\n<Credentials", "AccessKeyId", "KEY"},
        {"", "SecretAccessKey", "c4n4ry-of-the-key"},
        {"", "SessionToken", "c4n4ry-of-the-token"},
        {"", "RoleName", ""},
        {"", "MetadataHost", "http://user:c4n4ry-of-the-host@meta.example"},
        {"", "LastUpdateTimeUtc", "03/07/2024 13:05:09"},
        {"/>\n<Endpoint", "ApiEndpoint", "https://user:c4n4ry-of-the-address@s3.example"},
        {"", "ArnString", ""},
        {"", "Fingerprint", "AB"},
        {">\n<Proxy", "endpoint", "user:c4n4ry-of-the-proxy@proxy.example:3128"},
        {"", "login", "backup"},
        {"", "password", "c4n4ry-of-the-password"},
        {"/></Endpoint>\n</AmazonS3SpecificParams>", "", ""}};
    return pieces;
}

const std::vector<Piece>& cloudContainer()
{
    static const std::vector<Piece> pieces{
        {"<root", "regionId", "region-1"},
        {"", "containerName", "backups"},
        {"", "repoName", "Repository"},
        {"", "clientInfo.id", "3c9a6e57-08b1-4d2f-bb60-917e4ad5c208|c4n4ry-of-the-client"},
        {"", "clientInfo.description", "Site B"},
        {"", "isObjectLockEnabled", "true"},
        {"", "SAmazonS3SpecificParams.creds.accessKeyId", "KEY"},
        {"", "SAmazonS3SpecificParams.creds.secretAccessKey", "c4n4ry-of-the-key"},
        {"", "SAmazonS3SpecificParams.endpoint.apiEndpoint", "https://user:c4n4ry-of-the-address@s3.example"},
        {"/>", "", ""}};
    return pieces;
}

std::string textOf(const std::vector<Piece>& pieces)
{
    std::string text;
    for (const auto& piece : pieces)
    {
        text += piece.before;
        if (!piece.attribute.empty())
            text += " " + piece.attribute + "=\"" + piece.value + "\"";
    }
    return text;
}

/// The document itself, and each way to break it.
std::vector<std::string> variantsOf(const std::vector<Piece>& whole)
{
    const auto text = textOf(whole);
    std::vector<std::string> variants{text,
                                      text.substr(0, text.size() - 1),
                                      text + "</a>",
                                      text + "rubbish",
                                      "<a>" + text + "</a>",
                                      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + text};
    for (std::size_t at = 0; at < whole.size(); ++at)
    {
        if (whole[at].attribute.empty())
            continue;
        auto changed = whole;
        changed[at].attribute.clear();
        variants.push_back(textOf(changed));
        for (const auto* value : {"no number, date, flag or GUID", "", "&#1;", "<"})
        {
            changed = whole;
            changed[at].value = value;
            variants.push_back(textOf(changed));
        }
        changed = whole;
        changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), {whole[at].before, whole[at].attribute, "x"});
        changed[at + 1].before.clear();
        variants.push_back(textOf(changed));
    }
    for (std::size_t length = 0; length < text.size(); length += 29)
        variants.push_back(text.substr(0, length));
    return variants;
}

struct SecretCase
{
    const char* name;
    const std::vector<Piece>& pieces;
    int hidden; ///< secrets that the whole document holds
};

std::ostream& operator<<(std::ostream& stream, const SecretCase& test)
{
    return stream << test.name;
}

class Secrets : public testing::TestWithParam<SecretCase>
{
};

int countOfHidden(const std::string& output)
{
    int count = 0;
    for (auto at = output.find("(hidden, "); at != std::string::npos; at = output.find("(hidden, ", at + 1))
        ++count;
    return count;
}

TEST_P(Secrets, AreHiddenInTheWholeDocument)
{
    const auto result = runCommand({"show", "-"}, textOf(GetParam().pieces));
    EXPECT_EQ(result.exitCode, 0) << result.messages;
    EXPECT_EQ(countOfHidden(result.output), GetParam().hidden) << result.output;
}

TEST_P(Secrets, StandInNoOutputAndInNoRefusal)
{
    std::size_t refused = 0;
    for (const auto& text : variantsOf(GetParam().pieces))
    {
        const auto result = runCommand({"show", "-"}, text);
        EXPECT_EQ(result.output.find(Canary), std::string::npos) << result.output;
        EXPECT_EQ(result.messages.find(Canary), std::string::npos) << result.messages;
        EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 3) << result.exitCode;
        refused += result.exitCode == 3 ? 1 : 0;
    }
    EXPECT_GT(refused, 20U);
}

TEST_P(Secrets, StandInNoRefusalOfWhatAsksForASchedule)
{
    const auto text = textOf(GetParam().pieces);
    const std::vector<std::vector<std::string>> calls{
        {"next", "-"},
        {"next", "-", "--ical"},
        {"calendar", "-"},
        {"why", "-", "--at", "2026-03-02 08:00"},
        {"next", "continuous.xml", "--window", "-"},
        {"calendar", "continuous.xml", "--window", "-"},
        {"why", "continuous.xml", "--window", "-", "--at", "2026-03-02 08:00"}};
    for (const auto& call : calls)
    {
        const auto result = runCommand(call, text);
        EXPECT_EQ(result.exitCode, 3) << testing::PrintToString(call);
        EXPECT_EQ(result.output, "") << testing::PrintToString(call);
        EXPECT_EQ(result.messages.find(Canary), std::string::npos) << result.messages;
    }
}

/// Every secret differs, and the report of a conversion and the difference name the fields only.
TEST_P(Secrets, StandInNoDifference)
{
    auto text = textOf(GetParam().pieces);
    const TemporaryFolder folder;
    const auto path = folder.write("first.xml", text);
    for (auto at = text.find(Canary); at != std::string::npos; at = text.find(Canary, at + 1))
        text.insert(at + std::string(Canary).size(), "-another");
    for (const auto* option : {"--no-color", "--json"})
    {
        const auto result = runCommand({"diff", path, "-", option}, text);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(countOfHidden(result.output), 2 * GetParam().hidden) << result.output;
        EXPECT_EQ(result.output.find(Canary), std::string::npos) << result.output;
    }
}

/// The converted document holds them, as it must; nothing else does.
TEST_P(Secrets, StandInNoReportOfAConversion)
{
    for (const auto& text : variantsOf(GetParam().pieces))
    {
        const auto result = runCommand({"convert", "-"}, text);
        EXPECT_EQ(result.messages.find(Canary), std::string::npos) << result.messages;
        EXPECT_EQ(result.exitCode == 0, !result.output.empty());
    }
    const auto json = runCommand({"convert", "-", "--json"}, textOf(GetParam().pieces));
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.output.find(Canary), std::string::npos) << json.output;
}

TEST_P(Secrets, StandInNoFinding)
{
    constexpr const char* forms[] = {"--no-color", "--json", "--sarif"};
    std::size_t count = 0;
    for (const auto& text : variantsOf(GetParam().pieces))
    {
        const auto result = runCommand({"check", "-", forms[count++ % 3]}, text);
        EXPECT_EQ(result.output.find(Canary), std::string::npos) << result.output;
        EXPECT_EQ(result.messages.find(Canary), std::string::npos) << result.messages;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, Secrets,
                         testing::Values(SecretCase{"objectStorage", objectStorage(), 6},
                                         SecretCase{"cloudContainer", cloudContainer(), 2}),
                         [](const auto& test) { return std::string(test.param.name); });

/// The fake secrets of the examples are recognised by their beginning.
TEST(SecretsOfExamples, AreNotShown)
{
    std::size_t hidden = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZELMODEL_EXAMPLES_DIR))
    {
        if (entry.path().extension() != ".xml")
            continue;
        const auto folder = entry.path().parent_path().filename();
        if (folder == "binary")
            continue;
        const bool isRefused = folder == "refused";
        const auto result = runCommand({"show", entry.path().string()});
        EXPECT_EQ(result.exitCode, isRefused ? 3 : 0) << entry.path();
        EXPECT_EQ(result.output.find("not-a-real"), std::string::npos) << entry.path();
        EXPECT_EQ(result.messages.find("not-a-real"), std::string::npos) << entry.path();
        hidden += static_cast<std::size_t>(countOfHidden(result.output));
    }
    EXPECT_EQ(hidden, 4U);
}

TEST(SecretsOnATerminal, AreHiddenToo)
{
    const auto result = runCommandOnTerminal({"show", "object-storage.xml"}, 60);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(countOfHidden(result.output), 3);
    EXPECT_EQ(result.output.find("not-a-real"), std::string::npos) << result.output;
}

} // namespace
