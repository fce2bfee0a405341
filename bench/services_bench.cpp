// What the services pay for a wide JSON body: reading an object once took the square of its width.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "services/server.h"

namespace {

using Engine::Json;

// {"k0":0,"k1":1,...}, the names starting at `first`.
std::string ObjectOf(int members, int first = 0) {
    std::string text = "{";
    for (int key = first; key < first + members; ++key) text += fmt::format(R"("k{}":{},)", key, key);
    text.back() = '}';
    return text;
}

struct Services {
    const Engine::DataFolder::Temporary Folder;
    const ::Services::Server Server{{Folder.Path / "services", Engine::ShareDirectory()}};
    httplib::Client Client{Server.Url()};

    Services() { Client.set_read_timeout(std::chrono::minutes(10)); }

    Json Call(const std::string& method, const std::string& path, const std::string& body,
              const std::string& bearer = {}) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        request.headers = {{"Authorization", "Bearer " + bearer}, {"Content-Type", "application/json"}};
        const httplib::Result result = Client.send(request);
        return result ? Engine::TryParseJson(result->body).value_or(Json()) : Json();
    }

    // Seconds for one call.
    double Time(const std::string& method, const std::string& path, const std::string& body,
                const std::string& bearer = {}) {
        const auto start = std::chrono::steady_clock::now();
        Call(method, path, body, bearer);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// A sign-in body, and a change to a document of as many fields, of 80,000 members against 8,000. The two
// sizes take turns and each is judged by its best time, so that other work on the machine stays out of the
// ratios.
void WideJsonBodies(benchmark::State& state) {
    constexpr int Small = 8'000, Large = 80'000;
    Services services;
    const Json account =
        services.Call("POST", "/api/v2/auth",
                      R"({"platformType":"SIGN_IN_WITH_GUEST","uuid":"wide","gameId":7})")["result"];
    const std::string custom =
        services.Call("POST", "/custom-token", Json{{"AccountId", account["accountId"]}}.dump(),
                      account["idToken"])["customToken"];
    const std::string cloud =
        services.Call("POST", "/cloud-auth/sign-in", Json{{"customToken", custom}}.dump())["idToken"];
    const std::string document = "/documents?path=user/" + account["accountId"].get<std::string>() + "/save";
    const std::string signIn[] = {ObjectOf(Small), ObjectOf(Large)};
    const std::string fields[] = {ObjectOf(Small), ObjectOf(Large)};
    const std::string changes[] = {ObjectOf(Small, Small), ObjectOf(Large, Large)};

    double bestSignIn[2] = {INFINITY, INFINITY}, bestChange[2] = {INFINITY, INFINITY};
    for (auto _ : state) {
        for (int size = 0; size < 2; ++size) {
            bestSignIn[size] =
                std::min(bestSignIn[size], services.Time("POST", "/api/v2/auth", signIn[size]));
            services.Call("PUT", document, fields[size], cloud);
            bestChange[size] =
                std::min(bestChange[size], services.Time("PATCH", document, changes[size], cloud));
        }
    }
    state.counters = {
        {"sign_in_ms_8k", bestSignIn[0] * 1000},          {"sign_in_ms_80k", bestSignIn[1] * 1000},
        {"sign_in_ratio", bestSignIn[1] / bestSignIn[0]}, {"change_ms_8k", bestChange[0] * 1000},
        {"change_ms_80k", bestChange[1] * 1000},          {"change_ratio", bestChange[1] / bestChange[0]}};
}
BENCHMARK(WideJsonBodies)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
