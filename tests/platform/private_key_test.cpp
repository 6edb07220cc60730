#include <zelplatform/crypto/private_key.h>

#include <string>
#include <vector>

#include <openssl/err.h>

#include <gtest/gtest.h>

#include <zelplatform/crypto/certificate_container.h>
#include <zelplatform/util/base64.h>

#include "support/expect_failure.h"
#include "support/made_certificates.h"

namespace
{

using crypto::openssl::CEvpPrivateKey;
using namespace zelmodel_test;

constexpr std::size_t MaxSize = 1048576;

const std::string NoPair = "Unable to read private key. There is no complete pair of BEGIN and END.";
const std::string NoBase64 = "Unable to read private key. Unable to decode base64 text.";
const std::string Encrypted = "Unable to read private key. It is encrypted.";

std::string base64(const std::string& bytes)
{
    return util::toBase64(bytes.data(), bytes.size());
}

std::string bytesOf(const std::string& body)
{
    const auto bytes = util::fromBase64(body);
    return {bytes.begin(), bytes.end()};
}

std::string olderPem(EVP_PKEY* key, const EVP_CIPHER* cipher)
{
    char password[] = "open sesame";
    return writtenText([&](BIO* bio) {
        return PEM_write_bio_PrivateKey_traditional(bio, key, cipher, nullptr, 0, nullptr,
                                                    cipher == nullptr ? nullptr : password);
    });
}

std::string encryptedPem(EVP_PKEY* key)
{
    char password[] = "open sesame";
    return writtenText([&](BIO* bio) {
        return PEM_write_bio_PKCS8PrivateKey(bio, key, EVP_aes_256_cbc(), nullptr, 0, nullptr, password);
    });
}

std::string publicPem(EVP_PKEY* key)
{
    return writtenText([&](BIO* bio) { return PEM_write_bio_PUBKEY(bio, key); });
}

TEST(PrivateKeyTest, ReadsKeysOfEveryKind)
{
    const auto ec = makeEcKey();
    const auto rsa = makeRsaKey();
    const auto ed25519 = makeEd25519Key();
    const auto older = olderPem(ec.get(), nullptr);
    ASSERT_EQ(older.find("-----BEGIN EC PRIVATE KEY-----"), 0U);
    const auto certificatePem = pemOf(makeCertificate(ec.get(), "storage.example").get());

    struct Case
    {
        const EVP_PKEY* key;
        std::string pem;
    };
    const Case cases[] = {
        {ec.get(), pemOf(ec.get())},
        {ec.get(), older},
        {ec.get(), block("EC PARAMETERS", "BggqhkjOPQMBBw==") + older},
        {ec.get(), certificatePem + pemOf(ec.get()) + pemOf(rsa.get())},
        {rsa.get(), pemOf(rsa.get())},
        {rsa.get(), olderPem(rsa.get(), nullptr)},
        {rsa.get(), "rubbish -----BEGIN " + pemOf(rsa.get()) + "-----BEGIN PRIVATE KEY-----"},
        {ed25519.get(), pemOf(ed25519.get())},
    };
    for (const auto& [expected, pem] : cases)
    {
        for (const char* const lineBreak : {"\n", " ", "\r\n", "\t", ""})
        {
            const auto key = CEvpPrivateKey::FromPem(replaced(pem, "\n", lineBreak));
            EXPECT_EQ(EVP_PKEY_eq(key->GetNative(), expected), 1);
            EXPECT_EQ(pemOf(key->GetNative()), writtenText([&, k = expected](BIO* bio) {
                          return PEM_write_bio_PKCS8PrivateKey(bio, k, nullptr, nullptr, 0, nullptr, nullptr);
                      }));
            EXPECT_EQ(ERR_peek_error(), 0U);
        }
    }
}

TEST(PrivateKeyTest, TakesATextOfOneMebibyte)
{
    const auto ec = makeEcKey();
    auto pem = pemOf(ec.get());
    pem.append(MaxSize - pem.size(), ' ');
    EXPECT_EQ(EVP_PKEY_eq(CEvpPrivateKey::FromPem(pem)->GetNative(), ec.get()), 1);
    EXPECT_EQ(failureText([&] { CEvpPrivateKey::FromPem(pem + ' '); }),
              "Unable to read private key. Text of [1048577] bytes is longer than [1048576].");
}

TEST(PrivateKeyTest, TakesAKeyOf64Kibibytes)
{
    const std::string begin = "-----BEGIN PRIVATE KEY-----";
    const std::string end = "-----END PRIVATE KEY-----";
    const auto failureOf = [&](std::size_t size) {
        return failureText([&] { CEvpPrivateKey::FromPem(begin + std::string(size, '\n') + end); });
    };
    EXPECT_EQ(failureOf(65536).find("Unable to read private key. OpenSSL reports ["), 0U);
    EXPECT_EQ(failureOf(65537), "Unable to read private key. Key of [65537] characters is longer than [65536].");
}

TEST(PrivateKeyTest, RefusesWhatHoldsNoKey)
{
    const auto ec = makeEcKey();
    const auto pem = pemOf(ec.get());
    const auto body = bodyOf(pem);
    const std::string begin = "-----BEGIN PRIVATE KEY-----";
    const std::string end = "-----END PRIVATE KEY-----";

    struct Case
    {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", NoPair},
        {body, NoPair},
        {begin + body, NoPair},
        {body + end, NoPair},
        {begin + body + begin + body + end, NoPair},
        {begin + body + "-----END EC PRIVATE KEY-----", NoPair},
        {begin + body + "-----END PRIVATE KEY----", NoPair},
        {block("private key", body), NoPair},
        {block("PRIVATE KEYS", body), NoPair},
        {pemOf(makeCertificate(ec.get(), "storage.example").get()), NoPair},
        {publicPem(ec.get()), NoPair},
        {block("PRIVATE KEY", body + "*"), NoBase64},
        {block("PRIVATE KEY", body.substr(1)), NoBase64},
        {block("PRIVATE KEY", base64(bytesOf(body) + '\0')), "Unable to read private key. Bytes follow the key."},
        {encryptedPem(ec.get()), Encrypted},
        {olderPem(ec.get(), EVP_aes_256_cbc()), Encrypted},
        {replaced(olderPem(ec.get(), EVP_aes_256_cbc()), "\n", " "), Encrypted},
    };
    for (const auto& [text, message] : cases)
    {
        EXPECT_EQ(failureText([&, t = text] { CEvpPrivateKey::FromPem(t); }), message);
        EXPECT_EQ(ERR_peek_error(), 0U);
    }
}

// Data that belies its label, encrypted keys among it: nobody may be asked for a password.
TEST(PrivateKeyTest, TellsWhatOpenSslSays)
{
    const auto ec = makeEcKey();
    const auto rsa = makeRsaKey();
    std::vector<std::string> bodies{
        "",
        base64(std::string(100, '\0')),
        base64("\x30\x84\xFF\xFF\xFF\xFF" + bytesOf(bodyOf(pemOf(ec.get())))),
        bodyOf(encryptedPem(ec.get())),
        bodyOf(publicPem(ec.get())),
        bodyOf(publicPem(rsa.get())),
        bodyOf(pemOf(makeCertificate(ec.get(), "storage.example").get())),
    };
    for (const auto& key : {bytesOf(bodyOf(pemOf(ec.get()))), bytesOf(bodyOf(olderPem(ec.get(), nullptr)))})
    {
        for (std::size_t size = 0; size < key.size(); ++size)
            bodies.push_back(base64(key.substr(0, size)));
    }
    for (const auto& body : bodies)
    {
        const auto message = failureText([&] { CEvpPrivateKey::FromPem(block("PRIVATE KEY", body)); });
        EXPECT_EQ(message.find("Unable to read private key. OpenSSL reports [error:"), 0U) << message;
        EXPECT_FALSE(quotes(message, body)) << message;
        EXPECT_EQ(ERR_peek_error(), 0U);
    }
}

TEST(PrivateKeyTest, StandsBesideItsCertificate)
{
    const auto ec = makeEcKey();
    const auto key = CEvpPrivateKey::FromPem(pemOf(ec.get()));
    const auto x509 = crypto::openssl::CX509::FromPem(pemOf(makeCertificate(ec.get(), "storage.example").get()));

    const crypto::SOstraCertificateContainer both(x509, key);
    EXPECT_EQ(both.certificate, x509);
    EXPECT_EQ(both.privateKey, key);
    EXPECT_EQ(X509_check_private_key(both.certificate->GetNative(), both.privateKey->GetNative()), 1);

    const crypto::SOstraCertificateContainer none(nullptr, nullptr);
    EXPECT_EQ(none.certificate, nullptr);
    EXPECT_EQ(none.privateKey, nullptr);
}

} // namespace
