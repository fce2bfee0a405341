// The package's entry for a game: one object per data center that makes sources and starts the load.
#pragma once

#include "packages/table/data/data_service.h"
#include "packages/table/loaders/data_loader_factory.h"

namespace Korvin::Table {

class IDataServiceLoader {
public:
    using Source = DataLoaderFactory::Source;

    virtual ~IDataServiceLoader() = default;
    virtual Engine::Task<Data::LoadResult> LoadAsync(std::shared_ptr<IDataLoader> loader,
                                                     bool isForceLoad) = 0;

    // Each is a source of DataLoaderFactory.
    Source GetLoader(Engine::ByteView stream);
    Engine::Task<Source> GetLoaderAsync(Engine::Bytes stream);
    Source GetLoaderPath();
    Engine::Task<Source> GetLoaderPathAsync();
    Engine::Task<Source> GetLoaderFromNimbraAsync(DataLoaderFactory::Files values);
    Source GetLoaderEncrypt(Engine::ByteView stream, const std::string& fileName,
                            const std::string& projectId);
    Engine::Task<Source> GetLoaderEncryptAsync(Engine::Bytes stream, std::string fileName,
                                               std::string projectId);
    Source GetLoaderPathEncrypt(const std::filesystem::path& path, const std::string& projectId);
    Engine::Task<Source> GetLoaderPathEncryptAsync(std::filesystem::path path, std::string projectId);
};

class DataServiceLoader {
public:
    // Where Create last put its copies.
    static inline std::filesystem::path Path;

    // For delivered files: touches nothing on disk.
    template <class Center>
    static std::shared_ptr<IDataServiceLoader> CreateFromNimbra() {
        return std::make_shared<DataServiceLoadImpl<Center>>();
    }

    // First copies the tables shipped in that folder to the data folder, and deletes any other file there.
    template <class Center>
    static Engine::Task<std::shared_ptr<IDataServiceLoader>> Create(std::string folder) {
        co_await CopyShippedTables(std::move(folder));
        co_return CreateFromNimbra<Center>();
    }

private:
    template <class Center>
    class DataServiceLoadImpl final : public IDataServiceLoader {
        Engine::Task<Data::LoadResult> LoadAsync(std::shared_ptr<IDataLoader> loader,
                                                 bool isForceLoad) override {
            return Data::DataService<Center>::LoadAll(std::move(loader), isForceLoad);
        }
    };

    static Engine::Task<> CopyShippedTables(std::string folder);
};

}  // namespace Korvin::Table
