/*
 * A document starts from the snapshot it was read with, and converts a field only when it is first
 * asked for. The converted objects stay in a map from field name to object, which is also the list
 * of what a save writes. Deletion and discarding go through the owning cache, held weakly because
 * that cache holds the document.
 */
#include "packages/save-store/db_document.h"

#include "packages/save-store/db_document_cache.h"

namespace Korvin::FirestoreDB {
using namespace Engine;

DbDocument::DbDocument(std::weak_ptr<DbDocumentCache> owner, DbDocumentPath path,
                       Sdk::DocumentSnapshot snapshot)
    : Path(std::move(path)), owner(std::move(owner)), snapshot(std::move(snapshot)) {}

void DbDocument::Delete() {
    const auto cache = owner.lock();
    if (!cache) throw ObjectDisposedException("The client of `" + Path.FullPath() + "` is gone.");
    cache->DeleteCachedDocument(Path);
}

void DbDocument::DiscardFromOwner() {
    deleting = false;
    // The cache may drop the last reference to this document here, so nothing may follow that uses
    // it.
    if (const auto cache = owner.lock()) cache->DiscardDocument(*this);
}

Json DbDocument::GetSnapshotForSave() const {
    Json values = Json::object();
    // A field that was asked for but is missing has a null object here, and is written as null.
    for (const auto& [name, field] : fields)
        values[name] = field.Object ? field.Write(field.Object.get()) : Json();
    return values;
}

Subscription DbDocument::Listen(Sdk::DocumentDatabase::Listener listener) const {
    return Sdk::DocumentDatabase::Instance().Listen(Reference(), std::move(listener));
}

Json DbDocument::WriteJson() const {
    return {{"Path",
             {{"CollectionPath", Path.CollectionPath},
              {"DocumentId", Path.DocumentId},
              {"FullPath", Path.FullPath()}}},
            {"CollectionPath", Path.CollectionPath},
            {"Id", Path.DocumentId},
            {"Exists", Exists()},
            {"Deleting", deleting}};
}

void DbDocument::SetDeleting() {
    deleting = true;
    fields.clear();
}

Json DbDocument::StoredField(const std::string& name) const {
    return Exists() ? snapshot.Fields.value(name, Json()) : Json();
}

std::shared_ptr<void> DbDocument::CachedObject(const std::string& name, const std::type_info& type) const {
    const FieldCache& field = fields.at(name);
    // Two types can share a field name, as GameData and GameInfo both give "Game". This check is
    // what makes the static cast in GetData valid; a null object fits any type.
    if (field.Object && field.Type != type)
        throw InvalidCastException("The field " + name + " does not hold a " + TypeName(type) + ".");
    return field.Object;
}

}  // namespace Korvin::FirestoreDB
