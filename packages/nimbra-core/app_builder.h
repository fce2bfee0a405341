// The base of an application's builder. A build has two phases: the service steps fill a collection, then the
// application is created and the application steps run on it. A builder builds once, and must outlive that.
#pragma once

#include <vector>

#include "engine/core/errors.h"
#include "engine/core/task.h"
#include "engine/core/type_name.h"
#include "packages/nimbra-core/service_collection.h"

namespace Nimbra::V2::Core {

template <class TApp, class TAppBuilder>
class AppBuilder {
public:
    using ConfigureServicesAsyncDelegate = std::function<Engine::Task<>(ServiceCollection&, TAppBuilder&)>;
    using ConfigureAppAsyncDelegate = std::function<Engine::Task<>(TApp&)>;

    virtual ~AppBuilder() = default;
    virtual ServiceCollection& Services() = 0;

    // A step returns a Task<> or nothing. Steps run in the order they were added, one after the other.
    template <class Step>
    TAppBuilder& ConfigureServices(Step configureServices) {
        return Add(serviceSteps, MakeAsync<ServiceCollection&, TAppBuilder&>(std::move(configureServices)),
                   "configureServices", State::ConfiguredServices);
    }
    template <class Step>
    TAppBuilder& ConfigureApp(Step configureApp) {
        return Add(appSteps, MakeAsync<TApp&>(std::move(configureApp)), "configureApp", State::ConfiguredApp);
    }

    // When an application step fails, the application is disposed before the error is passed on.
    Engine::Task<std::shared_ptr<TApp>> BuildAsync() {
        if (std::exchange(started, true)) throw Engine::InvalidOperationException("already called");
        std::shared_ptr<TApp> app;
        std::exception_ptr failure;
        try {
            co_await PreBuildAsync();
            co_await RunSteps<ServiceCollection, TAppBuilder>(&serviceSteps, &Services(), &Self());
            state = State::ConfiguredServices;
            app = CreateInstance();
            co_await RunSteps<TApp>(&appSteps, app.get());
        } catch (...) {
            failure = std::current_exception();
        }
        state = State::Finished;
        if (!failure) co_return app;

        if constexpr (requires { app->DisposeAsync(); }) {
            if (app) co_await app->DisposeAsync();
        } else if constexpr (requires { app->Dispose(); }) {
            if (app) app->Dispose();
        }
        std::rethrow_exception(failure);
    }

    // Building contexts are objects that the steps share, one of each type.
    template <class Context>
    Context& AddBuildingContext(Context buildingContext) {
        const auto [entry, added] =
            contexts.emplace(typeid(Context), std::make_shared<Context>(std::move(buildingContext)));
        if (!added)
            throw Engine::ArgumentException("already exist `" + Engine::TypeName(typeid(Context)) + "`",
                                            "buildingContext");
        return *static_cast<Context*>(entry->second.get());
    }
    template <class Context>
    Context* TryGetBuildingContext() {
        const auto found = contexts.find(typeid(Context));
        return found == contexts.end() ? nullptr : static_cast<Context*>(found->second.get());
    }
    template <class Context>
    Context& GetBuildingContext() {
        if (Context* context = TryGetBuildingContext<Context>()) return *context;
        throw Engine::InvalidOperationException("not exist `" + Engine::TypeName(typeid(Context)) + "`");
    }
    template <class Context>
    Context& GetOrAddBuildingContext(const std::function<Context()>& buildingContextFactory) {
        if (!buildingContextFactory) throw Engine::ArgumentNullException("buildingContextFactory");
        Context* context = TryGetBuildingContext<Context>();
        return context ? *context : AddBuildingContext(buildingContextFactory());
    }
    template <class Context>
    Context& GetOrAddBuildingContext() {
        return GetOrAddBuildingContext<Context>([] { return Context(); });
    }

protected:
    // A derived builder checks its settings and adds its own steps here.
    virtual Engine::Task<> PreBuildAsync() { return {}; }
    virtual std::shared_ptr<TApp> CreateInstance() = 0;

private:
    enum class State { Configuring, ConfiguredServices, ConfiguredApp, Finished };

    TAppBuilder& Self() { return dynamic_cast<TAppBuilder&>(*this); }

    template <class... Args, class Step>
    static std::function<Engine::Task<>(Args...)> MakeAsync(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step&, Args...>>) {
            std::function<void(Args...)> plain = std::move(step);
            if (!plain) return nullptr;
            return [plain = std::move(plain)](Args... args) {
                plain(args...);
                return Engine::Task<>();
            };
        } else {
            return step;
        }
    }

    template <class Step>
    TAppBuilder& Add(std::vector<Step>& steps, Step step, const char* name, State tooLate) {
        if (!step) throw Engine::ArgumentNullException(name);
        if (state >= tooLate) throw Engine::InvalidOperationException("already configured");
        steps.push_back(std::move(step));
        return Self();
    }

    template <class... Args>
    static Engine::Task<> RunSteps(const std::vector<std::function<Engine::Task<>(Args&...)>>* steps,
                                   Args*... args) {
        const auto walked = *steps;
        for (const auto& step : walked) {
            co_await step(*args...);
            if (steps->size() != walked.size())
                throw Engine::InvalidOperationException("A step was added to the list that is being run.");
        }
    }

    std::map<std::type_index, std::shared_ptr<void>> contexts;
    std::vector<ConfigureServicesAsyncDelegate> serviceSteps;
    std::vector<ConfigureAppAsyncDelegate> appSteps;
    State state = State::Configuring;
    bool started = false;
};

}  // namespace Nimbra::V2::Core
