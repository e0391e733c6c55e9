#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bw::platform {

/// `NotCharging` is plugged in without gaining charge; `Discharging` is unplugged.
enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct Battery {
    BatteryStatus status = BatteryStatus::Unknown;
    float level = -1;  ///< 0 to 1; negative when unknown.
};

/// Facts about the machine, and the small favours that the game asks of it.
class Host {
public:
    virtual ~Host() = default;

    /// Cheap enough to call on every tick.
    virtual Battery ReadBattery() = 0;
    /// The player's language as an ISO 639-1 code ("en", "ja"); empty when unknown.
    virtual std::string Language() const = 0;
    virtual std::string SystemDescription() const = 0;
    /// Where the game may keep files; empty when it may keep none.
    virtual std::string DataFolder() const = 0;

    virtual void Vibrate(int milliseconds) = 0;
    /// Hands an address to the browser or mail program, and tells whether it was taken.
    virtual bool OpenAddress(const std::string& address) = 0;
    virtual bool SetClipboard(const std::string& text) = 0;
    /// Does nothing where the system has no notifications.
    virtual void Notify(const std::string& sender, const std::string& title, const std::string& text) = 0;
    virtual bool IsAppInstalled(const std::string& identifier) const = 0;

    /// Whoever runs the game ends it after the current tick.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// The same, for one who starts the game again: the request is gone afterwards.
    bool TakeQuitRequest() { return std::exchange(quitRequested_, false); }

private:
    bool quitRequested_ = false;
};

/// Answers what its fields say and records what it is asked to do.
class SimulatedHost final : public Host {
public:
    Battery ReadBattery() override { return battery; }
    std::string Language() const override { return language; }
    std::string SystemDescription() const override { return systemDescription; }
    std::string DataFolder() const override { return dataFolder; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    bool OpenAddress(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
    bool SetClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    void Notify(const std::string&, const std::string& title, const std::string& text) override {
        notifications.push_back(title + "\n" + text);
    }
    bool IsAppInstalled(const std::string& identifier) const override {
        return installedApps.contains(identifier);
    }

    Battery battery{BatteryStatus::Discharging, 0.64f};
    std::string language = "en";
    std::string systemDescription = "Simulated phone";
    std::string dataFolder;
    std::vector<int> vibrations;
    std::vector<std::string> openedAddresses;
    std::string clipboard;
    std::vector<std::string> notifications;
    std::set<std::string> installedApps;
};

}  // namespace bw::platform
