#pragma once

#include "engine/telemetry/telemetry.h"

namespace tolvan {

/// Stands in for all three services and sends nothing anywhere. Each call becomes a line of one file:
///
///     {"service":"analytics","event":"api_event","parameters":{"api_name":"map"}}
///
/// When the file is full, its older half is dropped.
class LocalTelemetry final : public Analytics, public Push, public Social {
public:
    static constexpr std::size_t maxFileBytes = 1 << 20;

    /// An empty name keeps no record.
    explicit LocalTelemetry(std::string file);

    void send(std::string_view event, const std::vector<Parameter>& parameters) override;

    void initialize(const PushOptions& options) override;
    void observeSubscription(std::function<void(const std::string&)> observer) override;
    void promptForPermission(std::function<void(bool)> answered) override;
    void sendTag(std::string_view key, std::string_view value) override;

    bool initialized() const override { return socialInitialized_; }
    void initialize(std::function<void()> finished, std::function<void(bool)> appShown) override;
    void activateApp() override;
    void sendAppEvent(std::string_view event) override;

private:
    void record(std::string_view service, std::string_view event, const std::vector<Parameter>& parameters);
    void dropOlderHalf();

    std::string file_;
    std::function<void(const std::string&)> subscriptionObserver_;
    bool socialInitialized_ = false;
};

} // namespace tolvan
