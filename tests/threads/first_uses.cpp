#include "first_uses.h"

#include <map>

#include <zelmodel/zelmodel.h>
#include <zelplatform/crypto/crypto.h>
#include <zelplatform/datetime/clock.h>
#include <zelplatform/datetime/datetime.h>
#include <zelplatform/guid/guid.h>
#include <zelplatform/logging/logging.h>
#include <zelplatform/util/util.h>
#include <zelplatform/xmlpp/xmlpp.h>

#include "support/golden.h"

namespace zelmodel_test
{
namespace
{

using namespace zelplatform::model;
using namespace zelplatform::model::structs;

template <class Texts>
std::string joined(const Texts& texts)
{
    std::string all;
    for (const auto& text : texts)
        all += all.empty() ? text : "," + text;
    return all;
}

std::string logWords()
{
    std::string all;
    for (const auto& [severity, word] : ISessionLogWriter::s_msgTypes())
        all += word + ",";
    return all;
}

std::string status()
{
    auto document = xmlpp::CXmlDocument::Unserialize(
        R"(<r status="EWarning" ordinalId="1" updateUsn="1" title="" description="" updateTime="01/01/2024 00:00:00")"
        R"( object="" startTime="01/01/2024 00:00:00" cookie=""/>)");
    return STaskLogRecord::FromXml(document.GetRootNode()).status;
}

std::string isWorkingWeek()
{
    CWeekMask mask(true);
    mask.SetDay(datetime::EDayOfWeek::Sunday, false);
    mask.SetDay(datetime::EDayOfWeek::Saturday, false);
    return mask.IsAllWeekdaysOn() ? "yes" : "no";
}

std::string defaultFull()
{
    CFullBackupOptions options(ActiveFull);
    options.SetDefaultMonthly();
    return options.GetMonthMask().IsAllMonthsOn() ? "every month" : "";
}

std::string defaultStart()
{
    CStartJobScheduleOptions options;
    options.SetDefaultWeekly();
    return options.GetWeekMask().IsAllDaysOn() ? "every day" : "";
}

std::string note()
{
    zelmodel_log.info("Nobody listens.");
    return logging::current_sink() ? "a sink" : "no sink";
}

std::string offset()
{
    const long seconds = datetime::clock_local_offset();
    return seconds >= -14 * 3600 && seconds <= 14 * 3600 ? "an offset" : util::toStr(seconds);
}

std::string replacedClock()
{
    datetime::set_clock_for_tests([] { return 5L; }, [] { return 3600L; });
    return util::toStr(datetime::clock_now()) + " " + util::toStr(datetime::clock_local_offset());
}

std::string certificate()
{
    return crypto::openssl::CX509::FromPem("-----BEGIN CERTIFICATE-----\n"
                                           "MIIBSjCB/aADAgECAhQPrBlSzXtvj2RyAVoDtSQG7cDUtjAFBgMrZXAwGjEYMBYG"
                                           "A1UEAwwPc3RvcmFnZS5leGFtcGxlMCAXDTI2MTEyMTIxNDgyNFoYDzIxMjYxMDI4"
                                           "MjE0ODI0WjAaMRgwFgYDVQQDDA9zdG9yYWdlLmV4YW1wbGUwKjAFBgMrZXADIQDP"
                                           "P06KofFd8Iqnv15IYWQbv7QW4x3bVmGnYKcpH1ms0aNTMFEwHQYDVR0OBBYEFHJZ"
                                           "sgo9q8XGdWm9GpemtJQg+WDMMB8GA1UdIwQYMBaAFHJZsgo9q8XGdWm9GpemtJQg"
                                           "+WDMMA8GA1UdEwEB/wQFMAMBAf8wBQYDK2VwA0EACvK1nWnFbyyDiFz5wjU8wT7V"
                                           "ZYeaYdgCqJfJuHfRWqBM8jmXJlBhQqskO6svknS3rDCKQmB7qL3qOSYC3sMiCw=="
                                           "-----END CERTIFICATE-----\n")
        ->GetSHA256Fingerprint();
}

std::string privateKey()
{
    const auto key = crypto::openssl::CEvpPrivateKey::FromPem(
        "-----BEGIN PRIVATE KEY-----MC4CAQAwBQYDK2VwBCIEIBERERERERERERERERERERERERERERERERERERERERER"
        "-----END PRIVATE KEY-----");
    return key->GetNative() == nullptr ? "" : "a key";
}

std::string identifier()
{
    return guid::guid_t::CreateNew().IsEmpty() ? "" : "an identifier";
}

std::string bundle()
{
    SExplicitBackupKeys keys;
    keys.keySets[keys.id] = std::make_shared<crypto::CKeySet>(
        crypto::CKeySetId("id"), crypto::Local0, crypto::Storage, CUniString(L"hint"), lin::lin_filetime_t{1, 0},
        std::vector<std::shared_ptr<crypto::CKey>>{std::make_shared<crypto::CKey>(crypto::sec_buffer_t(32, 'k'))});
    return SExplicitBackupKeys::FromBase64(keys.ToBase64()) == keys ? "equal" : "";
}

std::string job()
{
    const auto text = golden("JobOptions/full.xml");
    return SBackupJobOptions::fromStr(text).toString() == text ? "the same" : "";
}

} // namespace

const std::vector<FirstUse>& firstUses()
{
    static const std::vector<FirstUse> all{
        {"LongDays", [] { return joined(datetime::EDayOfWeek::GetLongStrSet()); },
         "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday"},
        {"ShortDays", [] { return joined(datetime::EDayOfWeek::GetShortStrSet()); }, "Sun,Mon,Tue,Wed,Thu,Fri,Sat"},
        {"LongMonths", [] { return joined(datetime::EMonth::GetLongStrSet()); },
         "January,February,March,April,May,June,July,August,September,October,November,December"},
        {"ShortMonths", [] { return joined(datetime::EMonth::GetShortStrSet()); },
         "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
        {"WeekNumbers", [] { return joined(EWeekDayNumber::GetWeekNumberStrSet()); }, "First,Second,Third,Fourth,Last"},
        {"Sennights", [] { return joined(gfs::ESennightOfMonth::getLongStrSet()); }, "First,Second,Third,Fourth,Last"},
        {"LongUnits", [] { return joined(zelplatform::EDataSizeUnit::GetLongStrSet()); }, "B,KB,MB,GB,TB,PB,EB"},
        {"ShortUnits", [] { return joined(zelplatform::EDataSizeUnit::GetShortStrSet()); }, "B,K,M,G,T,P,E"},
        {"LogWords", logWords, "processing,info,warn,error,"},
        {"Statuses", status, "warn", 10},
        {"WorkingWeek", isWorkingWeek, "yes"},
        {"DefaultFull", defaultFull, "every month"},
        {"DefaultStart", defaultStart, "every day"},
        {"SpanInPlainLocale", [] { return CTimeSpanEx::fromHours(25).toStdString("%A %H:%M"); }, "Friday 01:00"},
        {"EmptyProgress", SJobSessionProgressDetails::CreateEmptyXml, golden("ProgressDetails/default.xml")},
        {"Sink", note, "no sink"},
        {"Offset", offset, "an offset"},
        {"ReplacedClock", replacedClock, "5 3600"},
        {"Certificate", certificate, "A9FBA73D7E077D380ACFAF0A6587819B8C88B386249A03ACF916CEB9D677ECB9", 200},
        {"PrivateKey", privateKey, "a key", 1000},
        {"Identifier", identifier, "an identifier"},
        {"KeyBundle", bundle, "equal", 20},
        {"Job", job, "the same", 200},
    };
    return all;
}

} // namespace zelmodel_test
