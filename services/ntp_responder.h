// Answers NTP requests on a loopback UDP port with the services' clock. The server owns it.
#pragma once

#include <thread>

namespace Services {

class Clock;
class Conditions;

class NtpResponder {
public:
    static constexpr const char* ServiceName = "ntp";

    // Port 0 takes any free one. A port that is in use is a std::runtime_error.
    NtpResponder(int port, const Clock& clock, const Conditions& conditions);
    ~NtpResponder();

    int Port() const { return port; }

private:
    void Run(const std::stop_token& stop) const;

    const Clock& clock;
    const Conditions& conditions;
    int descriptor;
    int port = 0;
    std::jthread thread;
};

}  // namespace Services
