// One loaded document. It hands out the typed root objects that live in its fields and remembers which were
// touched: a save writes exactly those, as they are at that moment. A root type is a described record.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "packages/save-store/db_document_path.h"
#include "packages/save-store/field_name_cache.h"
#include "sdk/cloud/document_database.h"

namespace Korvin::FirestoreDB {

class DbDocumentCache;

class DbDocument {
public:
    DbDocument(std::weak_ptr<DbDocumentCache> owner, DbDocumentPath path, Sdk::DocumentSnapshot snapshot);

    const DbDocumentPath Path;
    // As it was when it was read.
    bool Exists() const { return snapshot.Exists(); }
    const std::string& Reference() const { return snapshot.Path; }
    bool Deleting() const { return deleting; }

    // The same object each time; null when the field is missing or the document is being deleted. A field
    // that is not a T throws, and stays out of every save.
    template <class T>
    std::shared_ptr<T> GetData() {
        if (deleting) return nullptr;
        const std::string& name = FieldNameCache<T>::FieldName();
        if (!fields.contains(name)) SetData(Engine::FromJson<std::shared_ptr<T>>(StoredField(name)));
        return std::static_pointer_cast<T>(CachedObject(name, typeid(T)));
    }

    // The factory returns a T.
    template <class T, class Factory>
    std::shared_ptr<T> GetOrAddData(Factory factory) {
        auto data = GetData<T>();
        if (!data) SetData(data = std::make_shared<T>(factory()));
        return data;
    }
    template <class T>
    std::shared_ptr<T> GetOrAddData() {
        return GetOrAddData<T>([] { return T(); });
    }

    template <class T>
    void SetData(std::shared_ptr<T> data) {
        if (deleting) return;
        const auto write = [](const void* object) { return Engine::ToJson(*static_cast<const T*>(object)); };
        fields.insert_or_assign(FieldNameCache<T>::FieldName(),
                                FieldCache{std::move(data), typeid(T), write});
    }

    // Every cached field is one to be written, so `forReadOnly` keeps it.
    template <class T>
    void DiscardArrayData(bool forReadOnly) {
        if (!forReadOnly) fields.erase(FieldNameCache<T>::ArrayFieldName());
    }

    // Marks the document for the next save to delete. Throws when its cache no longer holds it.
    void Delete();
    void DiscardFromOwner();

    Engine::Json GetSnapshotForSave() const;
    Engine::Subscription Listen(Sdk::DocumentDatabase::Listener listener) const;
    // Names the document for a log line, without its content.
    Engine::Json WriteJson() const;

private:
    friend class DbDocumentCache;

    struct FieldCache {
        std::shared_ptr<void> Object;
        std::type_index Type;
        Engine::Json (*Write)(const void* object);
    };

    void SetDeleting();
    Engine::Json StoredField(const std::string& name) const;
    std::shared_ptr<void> CachedObject(const std::string& name, const std::type_info& type) const;

    std::weak_ptr<DbDocumentCache> owner;
    Sdk::DocumentSnapshot snapshot;
    std::map<std::string, FieldCache> fields;
    bool deleting = false;
};

}  // namespace Korvin::FirestoreDB
