/*
 * Fills the settings from two YAML files in turn, the second overriding the first value by value.
 * `ReadFile` walks the top-level keys and `ReadValue` picks the reader for each. A reader reports
 * a mistake through `Fail`, and `IgnoringMistakes` catches it around each single value, so one bad
 * line does not cost the others.
 */
#include "services/support/service_settings.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "services/support/data_files.h"
#include "services/support/web.h"

namespace bw {
namespace {

constexpr const char* kFileName = "services.yaml";
constexpr size_t kMaxFileBytes = 64 * 1024;

std::string ReadAddress(const Node& node) {
    // Empty text is accepted, so a later file can clear an address that an earlier one set.
    if (!node.AsText().empty() && !IsWebAddress(node.text)) node.Fail("expected an http or https address");
    return node.text;
}

std::string ReadHost(const Node& node) {
    // Borrows the address check by putting a scheme in front. The listed characters would begin a
    // path, user name, query or fragment: "example.org:80" passes and "example.org/x" fails. An
    // empty host fails too, since only the scheme is left.
    if (node.AsText().find_first_of("/@?#") != std::string::npos || !IsWebAddress("http://" + node.text))
        node.Fail("expected a host, or host:port");
    return node.text;
}

// Any bad item fails the whole list before it is assigned, so the earlier list stays complete.
// Empty items, which `ReadAddress` lets through, are dropped.
List<std::string> ReadList(const Node& node, std::string (*readItem)(const Node&)) {
    List<std::string> items;
    for (const Node& item : node.AsList()) items.push_back(readItem(item));
    std::erase(items, "");
    return items;
}

// Starts from an empty map, so the units of a later file replace the earlier ones as a whole: a
// format it leaves out has no unit, even if the first file gave one.
ServiceSettings::Units ReadUnits(const Node& node) {
    ServiceSettings::Units units;
    for (const Node& item : node.AsMap()) {
        const std::optional<AdFormat> format = ParseEnum<AdFormat>(item.key);
        if (!format) item.Fail("unknown format '" + item.key + "'");
        units[*format] = item.AsText();
    }
    return units;
}

void ReadValue(const Node& node, ServiceSettings& settings) {
    const std::string& key = node.key;
    if (key == "builtInAds") {
        settings.builtInAds = node.AsBool();
    } else if (key == "adKey" || key == "attributionToken") {
        (key == "adKey" ? settings.adKey : settings.attributionToken) = node.AsText();
    } else if (key == "adUnits" || key == "adTestUnits") {
        (key == "adUnits" ? settings.adUnits : settings.adTestUnits) = ReadUnits(node);
    } else if (key == "pingHosts") {
        settings.pingHosts = ReadList(node, ReadHost);
    } else if (key == "probeAddresses") {
        settings.probeAddresses = ReadList(node, ReadAddress);
    } else {
        // The plain addresses share one reader; a new one needs only a line here and a field.
        const std::map<std::string_view, std::string*> addresses{
            {"analyticsAddress", &settings.analyticsAddress},
            {"attributionAddress", &settings.attributionAddress},
            {"remoteConfigAddress", &settings.remoteConfigAddress},
            {"storeAddress", &settings.storeAddress},
            {"shareAddress", &settings.shareAddress}};
        if (!addresses.contains(key)) node.Fail("unknown setting '" + key + "'");
        *addresses.at(key) = ReadAddress(node);
    }
}

template <class Read>
void IgnoringMistakes(Read read) {
    try {
        read();
    } catch (const ContentError& error) {
        LogWarning("Ignoring a bad service setting: {}", error.what());
    }
}

void ReadFile(const std::string& yaml, const std::string& name, ServiceSettings& settings) {
    // The outer guard catches a file that cannot be parsed or is not a map; the inner one catches
    // a single bad value.
    IgnoringMistakes([&] {
        const Node file = Node::Parse(yaml, name);
        for (const Node& node : file.AsMap()) {
            // A key with a null value counts as not given and keeps what was there.
            if (!node.IsNull()) IgnoringMistakes([&] { ReadValue(node, settings); });
        }
    });
}

}  // namespace

ServiceSettings::ServiceSettings() {
    // The content's copy must come first, since whatever is read later wins.
    ReadFile(GameContent().Read(kFileName), kFileName, *this);
    if (const std::optional<std::string> own = ReadDataFile(kFileName, kMaxFileBytes))
        ReadFile(*own, DataFilePath(kFileName), *this);
}

}  // namespace bw
