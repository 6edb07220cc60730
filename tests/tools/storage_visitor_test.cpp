#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tree.h"

namespace
{

using describe::Node;
using zelmodel_test::at;
using zelmodel_test::expectFields;
using zelmodel_test::namesOf;
using zelmodel_test::treeOf;

constexpr const char* Fingerprint = "9F2C61B7D0453E8AA1165C7D3B90F4E82D6A7C15908E3FB4426D71C0A95E8B33";

/// The paths of all secrets of the tree.
void collectSecrets(const Node& node, const std::string& path, std::vector<std::string>& secrets)
{
    for (const auto& child : node.children)
    {
        if (child.secret)
            secrets.push_back(path + child.name);
        collectSecrets(child, path + child.name + '/', secrets);
    }
}

std::vector<std::string> secretsOf(const Node& node)
{
    std::vector<std::string> secrets;
    collectSecrets(node, "", secrets);
    return secrets;
}

TEST(S3Tree, HoldsEveryFieldWithItsLine)
{
    const auto root = treeOf(
        std::string("<AmazonS3SpecificParams>\n<Credentials\nAccessKeyId=\"KEY\"\nSecretAccessKey=\"s1\"\n"
                    "SessionToken=\"s2\"\nRoleName=\"role\"\nMetadataHost=\"meta\"\n"
                    "LastUpdateTimeUtc=\"03/07/2024 13:05:09\"/>\n<Endpoint\nApiEndpoint=\"https://s3.example\"\n"
                    "ArnString=\"arn\"\nFingerprint=\"") +
        Fingerprint +
        "\">\n<Proxy\nendpoint=\"proxy:3128\"\nlogin=\"backup\"\npassword=\"s3\"/></Endpoint></"
        "AmazonS3SpecificParams>");
    EXPECT_EQ(namesOf(root), (std::vector<std::string>{"endpoint", "credentials"}));
    EXPECT_EQ(namesOf(at(root, "endpoint")),
              (std::vector<std::string>{"apiEndpoint", "arnString", "fingerprint", "proxy"}));
    EXPECT_EQ(namesOf(at(root, "credentials")),
              (std::vector<std::string>{"accessKeyId", "secretAccessKey", "sessionToken", "roleName", "metadataHost",
                                        "lastUpdateTimeUtc"}));
    expectFields(root, {{"endpoint", "", "", 9},
                        {"endpoint/apiEndpoint", "https://s3.example", "https://s3.example", 10},
                        {"endpoint/arnString", "arn", "arn", 11},
                        {"endpoint/fingerprint", Fingerprint, Fingerprint, 12},
                        {"endpoint/proxy", "", "", 13},
                        {"endpoint/proxy/endpoint", "proxy:3128", "proxy:3128", 14},
                        {"endpoint/proxy/login", "backup", "backup", 15},
                        {"endpoint/proxy/password", "s3", "s3", 16},
                        {"credentials", "", "", 2},
                        {"credentials/accessKeyId", "KEY", "KEY", 3},
                        {"credentials/secretAccessKey", "s1", "s1", 4},
                        {"credentials/sessionToken", "s2", "s2", 5},
                        {"credentials/roleName", "role", "role", 6},
                        {"credentials/metadataHost", "meta", "meta", 7},
                        {"credentials/lastUpdateTimeUtc", "03/07/2024 13:05:09", "2024-03-07 13:05:09 UTC", 8}});
    EXPECT_EQ(secretsOf(root), (std::vector<std::string>{"endpoint/proxy/password", "credentials/secretAccessKey",
                                                         "credentials/sessionToken"}));
}

TEST(S3Tree, EmptyTextsAreNone)
{
    const auto root = treeOf("<AmazonS3SpecificParams><Credentials AccessKeyId=\"\" SecretAccessKey=\"\" "
                             "SessionToken=\"\" RoleName=\"\" MetadataHost=\"\"/><Endpoint ApiEndpoint=\"\" "
                             "ArnString=\"\"/></AmazonS3SpecificParams>");
    for (const auto* path : {"endpoint/apiEndpoint", "endpoint/arnString", "endpoint/fingerprint", "endpoint/proxy",
                             "credentials/accessKeyId", "credentials/secretAccessKey", "credentials/sessionToken",
                             "credentials/roleName", "credentials/metadataHost"})
    {
        EXPECT_EQ(at(root, path).words, "none") << path;
    }
    expectFields(root, {{"credentials/lastUpdateTimeUtc", "", "not known: readers take the time of reading", 0}});
    EXPECT_EQ(secretsOf(root), std::vector<std::string>{});
}

struct AddressCase
{
    const char* address;
    bool isSecret;
};

TEST(S3Tree, AnAddressWithAPasswordIsASecret)
{
    const AddressCase cases[] = {{"https://s3.example", false},
                                 {"https://s3.example:9000/path", false},
                                 {"s3.example:9000", false},
                                 {"https://user@s3.example", false},
                                 {"https://user:password@s3.example", true},
                                 {"user:password@s3.example:9000", true},
                                 {"https://:password@s3.example", true}};
    for (const auto& expected : cases)
    {
        const auto root = treeOf(std::string("<AmazonS3SpecificParams><Credentials AccessKeyId=\"\" "
                                             "SecretAccessKey=\"\" SessionToken=\"\" RoleName=\"\" MetadataHost=\"\"/>"
                                             "<Endpoint ArnString=\"\" ApiEndpoint=\"") +
                                 expected.address + "\"/></AmazonS3SpecificParams>");
        EXPECT_EQ(at(root, "endpoint/apiEndpoint").secret, expected.isSecret) << expected.address;
    }
}

TEST(CloudContainerTree, HoldsEveryFieldWithItsLine)
{
    const auto root = treeOf("<root\nregionId=\"region-1\"\ncontainerName=\"bucket\"\nrepoName=\"Repository\"\n"
                             "clientInfo.id=\"3c9a6e57-08b1-4d2f-bb60-917e4ad5c208|more\"\n"
                             "clientInfo.description=\"Site B\"\nisObjectLockEnabled=\"false\"\n"
                             "SAmazonS3SpecificParams.creds.accessKeyId=\"KEY\"\n"
                             "SAmazonS3SpecificParams.creds.secretAccessKey=\"s1\"\n"
                             "SAmazonS3SpecificParams.endpoint.apiEndpoint=\"https://s3.example\"/>");
    EXPECT_EQ(namesOf(root), (std::vector<std::string>{"regionId", "containerName", "repositoryName", "clientId",
                                                       "clientDescription", "isObjectLockEnabled", "s3Params"}));
    expectFields(root, {{"regionId", "region-1", "region-1", 2},
                        // Readers leave the name out of the record.
                        {"containerName", "", "bucket, in the document only: readers leave it out", 3},
                        {"repositoryName", "Repository", "Repository", 4},
                        {"clientId", "3c9a6e57-08b1-4d2f-bb60-917e4ad5c208", "3c9a6e57-08b1-4d2f-bb60-917e4ad5c208", 5},
                        {"clientDescription", "Site B", "Site B", 6},
                        {"isObjectLockEnabled", "false", "off", 7},
                        {"s3Params/accessKeyId", "KEY", "KEY", 8},
                        {"s3Params/secretAccessKey", "s1", "s1", 9},
                        {"s3Params/apiEndpoint", "https://s3.example", "https://s3.example", 10}});
    EXPECT_EQ(secretsOf(root), std::vector<std::string>{"s3Params/secretAccessKey"});
}

} // namespace
