// The document database. Every change raises a document's revision, a deletion included, so that a device
// can tell which of two answers is the newer, and can wait for the next change.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "services/routes/routes.h"

namespace Services {
namespace {

using namespace std::chrono_literals;

// Shorter than any client's time limit, so that a quiet document is not mistaken for a dead server.
constexpr auto LongestWait = 5s;
// A waiting read wakes at once for a change, and this often to see whether its client hung up. Each wake of
// every waiting client costs a little, and a thread held a moment longer costs nothing.
constexpr auto HangUpCheck = 250ms;

struct Document {
    std::int64_t Revision = 0;
    Json Fields;

    Response Answer() const { return Response::OfJson({{"revision", Revision}, {"fields", Fields}}); }
};

// Tells the device that trying again cannot help.
Response Refusal(int status, const char* reason) {
    return Response::OfJson({{"refused", reason}}, status);
}

// The answer carries the fields one level down.
std::optional<Json> ParseFields(const std::string& body) try {
    Json fields = Engine::ParseJson(body);
    if (!fields.is_object()) return std::nullopt;
    CheckKeptNesting(fields, "The fields are");
    return std::make_optional(std::move(fields));
} catch (const Engine::JsonNestingException&) {
    throw;
} catch (const Engine::JsonException&) {
    return std::nullopt;
}

// Each field of the change replaces the one of its name, or follows the others: Json::update without its
// search for every name, which took the square of the width.
void MergeFields(Json& fields, Json change) {
    Json::object_t::Container& members = fields.get_ref<Json::object_t&>();
    std::map<std::string_view, std::size_t> places;
    for (std::size_t index = 0; index < members.size(); ++index) places.emplace(members[index].first, index);
    std::vector<std::pair<std::string, Json>> added;
    for (auto& [name, value] : change.get_ref<Json::object_t&>()) {
        if (const auto found = places.find(name); found != places.end()) {
            members[found->second].second = std::move(value);
        } else {
            added.emplace_back(name, std::move(value));
        }
    }
    for (auto& [name, value] : added) members.emplace_back(std::move(name), std::move(value));
}

// One lock for each document, so that a write waits only for the writes to that same document.
class DocumentLocks {
    // Each document's lock, and how many writers hold it or wait for it.
    using Entries = std::map<std::string, std::pair<std::mutex, int>>;

public:
    class Held {
    public:
        Held(DocumentLocks& locks, Entries::iterator entry) : locks(locks), entry(entry) {
            entry->second.first.lock();
        }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held() {
            entry->second.first.unlock();
            const std::lock_guard lock(locks.mutex);
            if (--entry->second.second == 0) locks.entries.erase(entry);
        }

    private:
        DocumentLocks& locks;
        Entries::iterator entry;
    };

    Held Lock(const std::string& path) {
        Entries::iterator entry;
        {
            const std::lock_guard lock(mutex);
            entry = entries.try_emplace(path).first;
            ++entry->second.second;
        }
        return {*this, entry};
    }

private:
    std::mutex mutex;
    Entries entries;
};

class Documents {
public:
    explicit Documents(Backend& backend) : backend(backend) {
        backend.Database.ExecuteScript(DocumentsSchema);
    }

    Response Serve(const Request& request) {
        const auto account = backend.AccountOf(request.Bearer, TokenKind::CloudUser);
        if (!account) return {401, "The token is not valid."};
        const std::string path = request.QueryValue("path");
        const auto segments = Engine::Split(path, '/');
        if (segments.size() < 2 || segments[0] != "user" || segments[1] != *account)
            return Refusal(403, "The document belongs to another account.");
        // Stored as it is written, such a path would name another document than it reads as.
        if (std::ranges::any_of(segments, [](const std::string& segment) {
                return segment.empty() || segment == "." || segment == "..";
            }))
            return Refusal(400, "The document path has an empty, \".\" or \"..\" segment.");
        return request.Method == "GET" ? Read(path, request) : Write(path, *account, request);
    }

private:
    // Reads what is stored, fields and all, holding no lock: a row is replaced whole.
    Document Load(const std::string& path) {
        const auto row =
            backend.Database.QueryFirst("SELECT revision, fields FROM documents WHERE path = ?", {path});
        return row ? Document{row->Integer(0), Engine::ParseJson(row->Text(1))} : Document();
    }

    std::int64_t RevisionOf(const std::string& path) {
        const auto row = backend.Database.QueryFirst("SELECT revision FROM documents WHERE path = ?", {path});
        return row ? row->Integer(0) : 0;
    }

    std::uint64_t ChangeCount() {
        const std::lock_guard lock(changeMutex);
        return changeCount;
    }

    // With "after", the answer waits a while for a later revision than that. The listener may end the wait
    // early, and the device then reads the revision it knows as no change yet, and asks again.
    Response Read(const std::string& path, const Request& request) {
        const auto after = Engine::ParseInteger<std::int64_t>(request.QueryValue("after"));
        const auto deadline = std::chrono::steady_clock::now() + LongestWait;
        std::uint64_t seen = ChangeCount();
        std::int64_t revision = RevisionOf(path);
        if (after && revision <= *after) request.AwaitsChange([this] { WakeWaitingReads(); });
        while (after && revision <= *after && std::chrono::steady_clock::now() < deadline &&
               !request.IsAbandoned()) {
            std::unique_lock lock(changeMutex);
            changed.wait_for(lock, HangUpCheck, [&] { return changeCount != seen || request.IsAbandoned(); });
            if (changeCount != seen) {
                seen = changeCount;
                lock.unlock();
                revision = RevisionOf(path);
            }
        }
        return StoredAnswer(path, request);
    }

    // A read that has just found no change holds the lock until it waits, and so hears the wake.
    void WakeWaitingReads() {
        {
            const std::lock_guard lock(changeMutex);
        }
        changed.notify_all();
    }

    // The answer of Document::Answer, made of the fields as they were stored: they were written by the same
    // dump, and reading them in again would cost each reader of a large document several times its size.
    // The links that send one revision at the same time share its answer, which the first of them makes
    // under the document's lock, once the listener has room for it: a copy of the row and the answer take
    // about twice the document.
    Response StoredAnswer(const std::string& path, const Request& request) {
        const auto held = locks.Lock(path);
        const std::int64_t revision = RevisionOf(path);
        std::shared_ptr<const std::string> answer = AnswerBeingSent(path, revision);
        if (!answer) {
            std::string text = fmt::format(R"({{"revision":{},"fields":)", revision);
            const auto stored =
                backend.Database.QueryFirst("SELECT rowid FROM documents WHERE path = ?", {path});
            if (!stored) return Document().Answer();
            const std::size_t bytes =
                text.size() + backend.Database.BytesOf("documents", "fields", stored->Integer(0)) + 1;
            if (auto refusal = request.RoomForAnswer(bytes)) return std::move(*refusal);
            const auto row =
                backend.Database.QueryFirst("SELECT fields FROM documents WHERE path = ?", {path});
            if (!row) return Document().Answer();
            // Fields damaged on the disk are refused as reading them in would refuse them, not sent on.
            if (!Engine::Json::accept(row->Text(0)))
                throw Engine::JsonException(fmt::format("The stored fields of {} are not valid JSON.", path));
            text.reserve(bytes);
            text.append(row->Text(0)).push_back('}');
            answer = std::make_shared<const std::string>(std::move(text));
            KeepWhileSent(path, revision, answer);
        }
        return {200, {}, "application/json", std::move(answer)};
    }

    std::shared_ptr<const std::string> AnswerBeingSent(const std::string& path, std::int64_t revision) {
        const std::lock_guard lock(answersMutex);
        const auto found = answers.find(path);
        return found != answers.end() && found->second.first == revision ? found->second.second.lock()
                                                                         : nullptr;
    }

    void KeepWhileSent(const std::string& path, std::int64_t revision,
                       const std::shared_ptr<const std::string>& answer) {
        const std::lock_guard lock(answersMutex);
        std::erase_if(answers, [](const auto& entry) { return entry.second.second.expired(); });
        answers.insert_or_assign(path, std::pair(revision, answer));
    }

    // The body is read before any lock is taken, and the lock is the document's own, so that a large body
    // of one account holds up no one else.
    Response Write(const std::string& path, const std::string& account, const Request& request) {
        std::optional<Json> fields;
        if (request.Method != "DELETE") {
            fields = ParseFields(request.Body);
            if (!fields) return Refusal(400, "The fields are not a JSON object.");
        }
        const auto held = locks.Lock(path);
        Document document;
        if (request.Method == "PATCH") {
            document = Load(path);
            if (!document.Fields.is_object()) return Refusal(404, "There is no document to update.");
            MergeFields(document.Fields, std::move(*fields));
        } else {
            document.Revision = RevisionOf(path);
            if (fields) document.Fields = std::move(*fields);
        }
        backend.Database.Execute("INSERT OR REPLACE INTO documents VALUES (?, ?, ?, ?)",
                                 {path, account, ++document.Revision, document.Fields.dump()});
        {
            const std::lock_guard lock(changeMutex);
            ++changeCount;
        }
        changed.notify_all();
        return document.Answer();
    }

    Backend& backend;
    DocumentLocks locks;
    // The answer of each document's revision that links are sending.
    std::mutex answersMutex;
    std::map<std::string, std::pair<std::int64_t, std::weak_ptr<const std::string>>> answers;
    std::mutex changeMutex;
    std::condition_variable changed;
    std::uint64_t changeCount = 0;
};

}  // namespace

const char* const DocumentsSchema = R"(
        CREATE TABLE IF NOT EXISTS documents (
            path TEXT PRIMARY KEY,
            account TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
            revision INTEGER NOT NULL,
            fields TEXT NOT NULL))";

void AddDocumentRoutes(Router& router, Backend& backend) {
    const auto documents = std::make_shared<Documents>(backend);
    for (const char* method : {"GET", "PUT", "PATCH", "DELETE"}) {
        router.Add("documents", method, "/documents",
                   [documents](const Request& request) { return documents->Serve(request); });
    }
}

}  // namespace Services
