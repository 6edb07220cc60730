#include "hostile_input.h"

#include <algorithm>
#include <utility>

#include <zelmodel/data_size.h>
#include <zelmodel/repositories.h>
#include <zelmodel/schedules.h>
#include <zelplatform/crypto/crypto.h>
#include <zelplatform/datetime/datetime.h>
#include <zelplatform/guid/guid.h>
#include <zelplatform/util/util.h>
#include <zelplatform/xmlpp/xml_document.h>

namespace zelmodel_test
{
namespace
{

using namespace zelplatform::model::structs;

using Reader = void (*)(const std::string&);

void readWindow(const std::string& text)
{
    BackupWindow::fromXml(xmlpp::CXmlDocument::Unserialize(text).ToNode());
}

void readEndpoint(const std::string& text)
{
    SAmazonS3Endpoint::FromXmlNode(xmlpp::CXmlDocument::Unserialize(text).ToNode());
}

void readWeek(const std::string& text)
{
    CWeekMask::FromString(text, ',');
}

void readMonths(const std::string& text)
{
    CMonthMask::FromString(text, ',');
}

void readSize(const std::string& text)
{
    zelplatform::CSize::FromStr(text);
}

template <class T>
void readNumber(const std::string& text)
{
    util::fromStr<T>(text);
}

void readTime(const std::string& text)
{
    CScheduleTime::FromTimeStr(text, false);
}

void readDate(const std::string& text)
{
    datetime::CDateTime::fromString(text, datetime::CDateTime::QorDateFormat);
}

void readId(const std::string& text)
{
    guid::guid_t::FromAStr(text);
}

void readCertificate(const std::string& text)
{
    crypto::openssl::CX509::FromPem(text);
}

void readKey(const std::string& text)
{
    crypto::openssl::CEvpPrivateKey::FromPem(text);
}

void readUserName(const std::string& text)
{
    CUtf8String::FromWide(CUniString::FromUtf8(text));
}

HostileInput made(Reader reader, const std::string& name, const std::string& start, const std::string& piece,
                  const std::string& end = {})
{
    return {name, [=](std::size_t size) { return start + repeated(piece, size) + end; }, takingOrRefusing(reader)};
}

/// PEM texts are read up to 1 MiB.
HostileInput madePem(Reader reader, const std::string& name, const std::string& start, const std::string& piece,
                     const std::string& end)
{
    constexpr std::size_t room = (1UL << 20) - 128;
    return {name, [=](std::size_t size) { return start + repeated(piece, std::min(size, room)) + end; },
            takingOrRefusing(reader)};
}

const std::string windowStart = "<ScheduleWindow Minutes=\"0\" Kind=\"0\"><Days>";
const std::string windowEnd = "</Days></ScheduleWindow>";
const std::string intervalsStart = windowStart + "<Monday Intervals=\"";
const std::string intervalsEnd = "\"/>" + windowEnd;
const std::string endpointStart = "<Endpoint ApiEndpoint=\"\" ArnString=\"\" ServerCertificate=\"";
const std::string beginCertificate = "-----BEGIN CERTIFICATE-----\n";
const std::string endCertificate = "-----END CERTIFICATE-----\n";

std::vector<HostileInput> texts()
{
    return {
        made(readWindow, "intervals of a window", intervalsStart, "00-24, ", "00-24" + intervalsEnd),
        made(readWindow, "intervals without hours", intervalsStart, "0-0, ", "0-0" + intervalsEnd),
        made(readWindow, "separators of intervals", intervalsStart, ", ", intervalsEnd),
        made(readWindow, "signs of ranges", intervalsStart, "-", intervalsEnd),
        made(readWindow, "digits of an hour", intervalsStart, "0", "-1" + intervalsEnd),
        made(readWindow, "the widest interval", intervalsStart, "0-2147483647, ", intervalsEnd),
        made(readWindow, "days of a window", windowStart, "<Monday Intervals=\"0-24\"/>", windowEnd),
        made(readWeek, "days of a week", "", "Monday,", "Monday"),
        made(readWeek, "separators of a week", "", ","),
        made(readWeek, "one day of a week", "", "x"),
        made(readWeek, "blanks of a week", "", " "),
        made(readMonths, "months of a year", "", "September,", "May"),
        made(readMonths, "separators of months", "", ","),
        made(readSize, "digits of a size", "", "9"),
        made(readSize, "digits of a size with a unit", "", "9", " KB"),
        made(readSize, "decimals of a size", "0.", "1", " KB"),
        made(readSize, "points of a size", "", "1.", " KB"),
        made(readSize, "blanks of a size", "1", " ", "KB"),
        made(readSize, "the unit of a size", "1 ", "K"),
        made(readNumber<unsigned long>, "digits of a number", "", "9"),
        made(readNumber<unsigned long>, "zeros of a number", "", "0"),
        made(readNumber<long>, "signs of a number", "", "-"),
        made(readNumber<double>, "digits of a decimal number", "", "9"),
        made(readNumber<double>, "decimals of a decimal number", "0.", "49"),
        made(readNumber<double>, "digits of an exponent", "1e", "9"),
        made(readTime, "colons of a time", "", ":"),
        made(readTime, "digits of a time", "0", "0", ":0"),
        made(readDate, "digits of a date", "0", "1", "/02/2024 00:00:00"),
        made(readDate, "blanks of a date", "01/02/2024", " ", "00:00:00"),
        made(readId, "digits of a GUID", "", "0"),
        made(readUserName, "a user name of two-byte characters", "", "\xC3\xA4"),
        made(readUserName, "a user name of four-byte characters", "", "\xF0\x9F\x98\x80"),
        made(readUserName, "a user name of overlong characters", "", "\xC0\x80"),
        made(readUserName, "a user name without an end", "", "a", "\xF0\x9F"),
    };
}

std::vector<HostileInput> certificates()
{
    return {
        made(readEndpoint, "a certificate beyond its limit", endpointStart + beginCertificate, "MIIB",
             endCertificate + "\"/>"),
        madePem(readCertificate, "a certificate", beginCertificate, "MIIB", endCertificate),
        madePem(readCertificate, "a certificate of zeros", beginCertificate, "AAAA", endCertificate),
        madePem(readCertificate, "a certificate of open sequences", beginCertificate, "MIAwgDCA", endCertificate),
        madePem(readCertificate, "a certificate of line ends", beginCertificate, "\r\n", endCertificate),
        madePem(readCertificate, "beginnings of certificates", "", "-----BEGIN ", ""),
        madePem(readCertificate, "beginnings of other blocks", "", "-----BEGIN X-----", ""),
        madePem(readCertificate, "dashes", "", "-", ""),
        madePem(readKey, "a private key", "-----BEGIN PRIVATE KEY-----\n", "MIIB", "-----END PRIVATE KEY-----\n"),
        madePem(readKey, "a private key of open sequences", "-----BEGIN PRIVATE KEY-----\n", "MIAwgDCA",
                "-----END PRIVATE KEY-----\n"),
    };
}

} // namespace

std::vector<HostileInput> hostileValues()
{
    auto values = texts();
    for (auto& input : certificates())
        values.push_back(std::move(input));
    return values;
}

} // namespace zelmodel_test
