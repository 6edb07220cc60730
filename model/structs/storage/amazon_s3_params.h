#pragma once

#include <optional>
#include <string>

#include <zelmodel/export.h>
#include <zelplatform/datetime/date_time.h>
#include <zelplatform/xmlpp/xml_node.h>

namespace zelplatform::model::structs
{

// Secrets of these records are plain strings by their form: the secret access key, the session token and the proxy's
// password are held, copied and written in clear. Treat the records and their documents as secret; ToLogStr is what may
// go to a log.

/// The proxy of an S3 connection, element "Proxy".
struct ZELMODEL_API SAmazonS3Proxy
{
    /// The address and how to log in there, the password in clear.
    std::string endpoint;
    std::string login;
    std::string password;

    /// Adds the child to the parent.
    void ToXmlNode(xmlpp::CXmlNode& parent) const;

    /// True when the node has the child.
    static bool IsInXmlNode(const xmlpp::CXmlNode& parent);

    /// Reads the child; all three attributes must be there. Throws "Failed to parse SAmazonS3Proxy from xml. ...".
    static SAmazonS3Proxy FromXmlNode(const xmlpp::CXmlNode& parent);

    friend bool operator==(const SAmazonS3Proxy& a, const SAmazonS3Proxy& b)
    {
        return a.endpoint == b.endpoint && a.login == b.login && a.password == b.password;
    }
    friend bool operator!=(const SAmazonS3Proxy& a, const SAmazonS3Proxy& b) { return !(a == b); }
};

/// Where an S3 storage is reached, element "Endpoint".
struct ZELMODEL_API SAmazonS3Endpoint
{
    /// The address of the service.
    std::string apiEndpoint;

    /// The provider's resource name of the storage; may be empty.
    std::string arnString;

    /// SHA-256 of the server certificate that is accepted, upper-case hexadecimal; may be empty.
    std::string fingerprint;

    /// The proxy on the way, if there is one.
    std::optional<SAmazonS3Proxy> proxy;

    /// Empties the texts and removes the proxy.
    void Clear();

    /// Adds the child to the parent; an empty fingerprint is left out. Throws "Failed to convert SAmazonS3Endpoint to
    /// xml. ...".
    void ToXmlNode(xmlpp::CXmlNode& parent) const;

    /// Reads the child. A "ServerCertificate" (PEM) is kept as its fingerprint only; a "Fingerprint" beside it wins.
    /// Throws "Failed to parse SAmazonS3Endpoint from XML. ...".
    static SAmazonS3Endpoint FromXmlNode(const xmlpp::CXmlNode& parent);

    friend bool operator==(const SAmazonS3Endpoint& a, const SAmazonS3Endpoint& b)
    {
        return a.apiEndpoint == b.apiEndpoint && a.arnString == b.arnString && a.fingerprint == b.fingerprint &&
               a.proxy == b.proxy;
    }
    friend bool operator!=(const SAmazonS3Endpoint& a, const SAmazonS3Endpoint& b) { return !(a == b); }
};

/// The keys, token or role of an S3 storage, element "Credentials".
struct ZELMODEL_API SAmazonS3Credentials
{
    /// The pair of keys, the secret one in clear.
    std::string accessKeyId;
    std::string secretAccessKey;

    /// The token of a temporary session; may be empty.
    std::string sessionToken;

    /// The role whose credentials are fetched, and the host that serves them; both may be empty.
    std::string roleName;
    std::string metadataHost;

    /// When the credentials were last refreshed.
    datetime::CDateTime lastUpdateTimeUtc{true};

    /// Empties the texts; the update time stays, on purpose.
    void Clear();

    /// Adds the child to the parent, secrets in clear.
    void ToXmlNode(xmlpp::CXmlNode& parent) const;

    /// Reads the child; all five texts must be there and may be empty. Without "LastUpdateTimeUtc" the time is now.
    /// Throws "Failed to parse SAmazonS3Credentials from xml. ...".
    static SAmazonS3Credentials FromXmlNode(const xmlpp::CXmlNode& parent);

    friend bool operator==(const SAmazonS3Credentials& a, const SAmazonS3Credentials& b)
    {
        return a.accessKeyId == b.accessKeyId && a.secretAccessKey == b.secretAccessKey &&
               a.sessionToken == b.sessionToken && a.roleName == b.roleName && a.metadataHost == b.metadataHost &&
               a.lastUpdateTimeUtc == b.lastUpdateTimeUtc;
    }
    friend bool operator!=(const SAmazonS3Credentials& a, const SAmazonS3Credentials& b) { return !(a == b); }
};

/// Endpoint and credentials together, document and element "AmazonS3SpecificParams".
struct ZELMODEL_API SAmazonS3SpecificParams
{
    /// The two halves.
    SAmazonS3Endpoint endpoint;
    SAmazonS3Credentials credentials;

    /// Clears both; the time of the last update stays.
    void Clear();

    /// Adds the child to the parent, secrets in clear.
    void ToXmlNode(xmlpp::CXmlNode& parent) const;

    /// The document as text, secrets in clear.
    std::string ToXmlStr() const;

    /// The service address and the access key id; no secret, fingerprint or proxy. Credentials inside an address
    /// ("https://user:password@host") are the address's own and do reach the text: do not put them there.
    std::string ToLogStr() const;

    /// Reads the child. Throws "Failed to parse SAmazonS3SpecificParams from xml. ...".
    static SAmazonS3SpecificParams FromXmlNode(const xmlpp::CXmlNode& parent);

    /// Reads a document of ToXmlStr. Throws "Failed to parse SAmazonS3SpecificParams from xml string. ...".
    static SAmazonS3SpecificParams FromXmlStr(const std::string& text);

    friend bool operator==(const SAmazonS3SpecificParams& a, const SAmazonS3SpecificParams& b)
    {
        return a.endpoint == b.endpoint && a.credentials == b.credentials;
    }
    friend bool operator!=(const SAmazonS3SpecificParams& a, const SAmazonS3SpecificParams& b) { return !(a == b); }
};

} // namespace zelplatform::model::structs
