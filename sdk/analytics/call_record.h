// What a stand-in that sends nothing anywhere remembers: its latest calls, oldest first.
#pragma once

#include <deque>
#include <string>

#include "engine/core/json.h"

namespace Sdk {

class CallRecord {
public:
    struct Call {
        std::string Operation;
        Engine::Json Arguments;
    };

    const std::deque<Call>& Calls() const { return calls; }

protected:
    void Record(std::string operation, Engine::Json arguments = nullptr) {
        constexpr std::size_t MaxCalls = 500;
        if (calls.size() == MaxCalls) calls.pop_front();
        calls.push_back({std::move(operation), std::move(arguments)});
    }

private:
    std::deque<Call> calls;
};

}  // namespace Sdk
