#include "app/support_bundle.h"

#include "app/byte_text.h"
#include "app/history_store.h"
#include "app/history_text.h"
#include "app/language.h"
#include "app/service_history.h"
#include "app/settings.h"
#include "link/device_listing.h"
#include "link/port_access.h"
#include "link/port_hint.h"
#include "link/port_name.h"
#include "link/port_resolver.h"
#include "link/same_device.h"
#include "link/serial_devices.h"
#include "resources/string_ids.h"
#include "seams/string_table.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QSysInfo>
#include <QtGlobal>

#include <algorithm>

#ifndef _WIN32
#include <sys/utsname.h>
#endif

namespace {

const char* const LEFT_OUT = "(left out)";

std::string Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

std::string VersionsText(const SupportBundleParts& parts)
{
    return parts.program + " " VIGILON_VERSION "\n"
        + "Qt " + qVersion() + " (built with " QT_VERSION_STR ")\n"
        + "libzip " + ZipLibraryVersion() + "\n";
}

std::string SystemText(const SupportBundleParts& parts)
{
    std::string kernel = Text(QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion());
#ifndef _WIN32
    struct utsname name;
    if (::uname(&name) == 0)
        kernel = std::string(name.sysname) + " " + name.release + " " + name.version + " " + name.machine;
#endif
    const QDateTime now = QDateTime::currentDateTime();
    std::string text = "system: " + Text(QSysInfo::prettyProductName()) + "\n"
        + "kernel: " + kernel + "\n"
        + "architecture: " + Text(QSysInfo::currentCpuArchitecture()) + "\n"
        + "language: " + Text(InstalledLanguage()) + "\n"
        + "made: " + Text(now.toUTC().toString(Qt::ISODate)) + " (local " + Text(now.toString(Qt::ISODate)) + ")\n";
    if (!parts.documentBytes.empty())
        text += "document: " + (parts.documentPath.empty() ? std::string("(not saved)") : parts.documentPath) + "\n";
    return text;
}

std::string DevicesText(IPortResolver* resolver)
{
    const std::vector<SerialDevice> devices = ListSerialDevices(StoredCableIds());
    if (devices.empty())
        return LoadEnglishString(IDS_CLI_NO_DEVICES) + "\n";
    std::string text;
    for (const SerialDevice& device : devices)
        text += DeviceListingLine(resolver, device) + "\n";
    return text;
}

const char* FailureName(PortOpenFailure failure)
{
    switch (failure) {
    case PortOpenFailure::None: return "nothing seen in the way";
    case PortOpenFailure::NoSuchDevice: return "no such device";
    case PortOpenFailure::PermissionDenied: return "no permission";
    case PortOpenFailure::Busy: return "held by another program";
    case PortOpenFailure::NotSerialDevice: return "not a serial device";
    case PortOpenFailure::Other: break;
    }
    return "other";
}

// Each port as an open would find it, told without opening it, with the hint
// the user would read.
std::string PortsText(const SupportBundleParts& parts)
{
    std::vector<std::string> ports;
    for (int index = 0; index < PORT_COUNT; ++index)
        ports.push_back(PortNameForIndex(index));
    for (const std::string& port : parts.ports) {
        if (std::find(ports.begin(), ports.end(), port) == ports.end())
            ports.push_back(port);
    }
    const std::string configured = PortNameForIndex(StoredSerialPortIndex());
    const AccessSources sources = SystemAccessSources();
    std::string text;
    for (const std::string& port : ports) {
        const std::string device = ResolvePort(parts.resolver, port);
        const PortOpenFailure failure = ForeseenOpenFailure(device, sources);
        text += port + (port == configured ? " (configured)" : "") + "\n";
        text += "  device: " + device + "\n";
        text += "  node: " + DeviceBehind(device) + "\n";
        text += std::string("  open: ") + FailureName(failure) + "\n";
        if (failure != PortOpenFailure::None) {
            std::string hint = PortOpenHint(port, device, failure, parts.hintReader);
            for (size_t at = hint.find('\n'); at != std::string::npos; at = hint.find('\n', at + 1))
                hint.insert(at + 1, "        ");
            text += "  hint: " + hint + "\n";
        }
    }
    return text;
}

// A setting's value as the bundle shows it: nothing of a setting whose name
// speaks of a password, secret or token, and no credentials in a URI or a
// connection text.
std::string SettingWithoutSecrets(const std::string& key, const std::string& value)
{
    static const QRegularExpression secretName(QStringLiteral("pass|secret|token|credential|private"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (secretName.match(QString::fromStdString(key)).hasMatch())
        return LEFT_OUT;
    // scheme://user:password@host keeps its scheme and host; key=value
    // connection texts keep all but the password.
    static const QRegularExpression uriCredentials(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^/@\\s]*@"));
    static const QRegularExpression passwordField(QStringLiteral("\\b(password|passwd|pwd)\\s*=\\s*('[^']*'|[^\\s;]*)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromStdString(value);
    text.replace(uriCredentials, QStringLiteral("\\1") + QLatin1String(LEFT_OUT) + QLatin1Char('@'));
    text.replace(passwordField, QStringLiteral("\\1=") + QLatin1String(LEFT_OUT));
    return Text(text);
}

std::string ValueText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return "(" + std::to_string(value.toByteArray().size()) + " bytes)";
    if (value.typeId() == QMetaType::QStringList)
        return Text(value.toStringList().join(QStringLiteral(", ")));
    return Text(value.toString());
}

std::string SettingsText()
{
    QSettings settings(QString::fromLatin1(SETTINGS_ORGANISATION), QString::fromLatin1(SETTINGS_APPLICATION));
    std::string text = "file: " + Text(settings.fileName()) + "\n";
    QStringList keys = settings.allKeys();
    keys.sort();
    for (const QString& key : keys)
        text += Text(key) + "=" + SettingWithoutSecrets(Text(key), ValueText(settings.value(key))) + "\n";
    return text;
}

// The newest entries, oldest first as the CSV form has them. A computer with no
// history yet gets none made by asking.
std::string HistoryText()
{
    std::string text = HistoryCsvHeader();
    const std::string path = ServiceHistoryPath();
    if (!QFileInfo::exists(TextOfBytes(path)))
        return text;
    HistoryStore store(path);
    if (!store.Open())
        return text + "(" + store.Error() + ")\r\n";
    std::vector<HistoryEntry> entries = store.Find(HistoryFilter(), 0, SUPPORT_BUNDLE_HISTORY_ENTRIES, true);
    std::reverse(entries.begin(), entries.end());
    for (const HistoryEntry& entry : entries)
        text += HistoryCsvLine(entry);
    return text;
}

} // namespace

std::vector<ZipMember> GatherSupportBundle(const SupportBundleParts& parts)
{
    std::vector<ZipMember> members = {
        { "versions.txt", VersionsText(parts) },
        { "system.txt", SystemText(parts) },
        { "devices.txt", DevicesText(parts.resolver) },
        { "ports.txt", PortsText(parts) },
        { "settings.txt", SettingsText() },
        { "service-history.csv", HistoryText() },
    };
    if (!parts.serialTrace.empty())
        members.push_back({ "serial-trace.txt", parts.serialTrace });
    if (!parts.documentBytes.empty())
        members.push_back({ "document.vgd", parts.documentBytes });
    return members;
}

bool WriteSupportBundle(const std::string& path, const SupportBundleParts& parts, std::string& error)
{
    return WriteZipFile(path, GatherSupportBundle(parts), error);
}

std::string SupportBundleFileName(const QDateTime& time)
{
    return Text(time.toString(QStringLiteral("'vigilon-support-'yyyyMMdd-HHmm'.zip'")));
}
