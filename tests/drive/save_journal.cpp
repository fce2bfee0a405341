/*
 * Stands between the game and the underlying document store, passing calls on while it records
 * writes and reads in a file and in the history. On construction the file is replayed into the
 * history, so that writes of earlier runs still bind the reads of this one. A read is compared
 * with the history once the store has answered; a fault is noted and logged, and the game still
 * gets its snapshot.
 */
#include "tests/drive/save_journal.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "sdk/cloud/cloud_auth.h"
#include "services/backend.h"
#include "services/server.h"

namespace Drive {
namespace {

using namespace Engine;
using Kind = SaveHistory::Kind;

}  // namespace

SaveJournal::SaveJournal(std::filesystem::path file) : file(std::move(file)) {
    std::string text = std::filesystem::exists(this->file) ? ReadFile(this->file) : "";
    if (!text.empty() && !text.ends_with('\n')) {
        // Keeps everything up to the last newline: if {"run":0} and its newline are followed by a
        // torn line, the newline is at 9 and 10 bytes stay. The file is cut as well, or the next
        // line appended would join the torn one.
        text.resize(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
        std::filesystem::resize_file(this->file, text.size());
    }
    Replay(text);
    descriptor = open(this->file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw IOException(fmt::format("cannot write {}: {}", this->file.string(), std::strerror(errno)));
    // Comes after the replay, so that unreported writes found there count as an earlier run's and
    // are dropped at the next read of their document.
    history.NewRun();
    Note({{"run", history.LastNumber()}});
}

SaveJournal::~SaveJournal() {
    close(descriptor);
}

Task<Sdk::DocumentSnapshot> SaveJournal::GetAsync(std::string path) {
    // Taken before the wait: a write reported while the read is under way may be absent from the
    // snapshot and must not be required of it.
    const SaveHistory::ReadStart start = history.StartRead();
    Sdk::DocumentSnapshot snapshot = co_await Real().GetAsync(path);
    // The count runs over all reads, the replayed ones too, so the difference is this read's
    // share.
    const std::int64_t checked = history.CheckedWrites();
    const std::optional<std::string> fault = history.Read(path, start, snapshot.Fields);
    Note({{"read", path}, {"checked", history.CheckedWrites() - checked}, {"fields", snapshot.Fields}});
    if (fault) Fault(*fault);
    CheckServicesCopy(path);
    co_return snapshot;
}

Task<std::optional<Sdk::DocumentSnapshot>> SaveJournal::GetLastUsersCopyAsync(std::string collection) {
    return Real().GetLastUsersCopyAsync(std::move(collection));
}

Task<> SaveJournal::SetAsync(std::string path, Json fields) {
    return Write(Kind::Set, std::move(path), std::move(fields));
}

Task<> SaveJournal::UpdateAsync(std::string path, Json fields) {
    return Write(Kind::Update, std::move(path), std::move(fields));
}

Task<> SaveJournal::DeleteAsync(std::string path) {
    return Write(Kind::Delete, std::move(path), Json());
}

Task<> SaveJournal::WaitForPendingWritesAsync() {
    return Real().WaitForPendingWritesAsync();
}

Subscription SaveJournal::Listen(std::string path, Listener listener) {
    return Real().Listen(std::move(path), std::move(listener));
}

void SaveJournal::SetCacheSizeBytes(std::int64_t bytes) {
    Real().SetCacheSizeBytes(bytes);
}

Task<> SaveJournal::TerminateAsync() {
    return Real().TerminateAsync();
}

Task<> SaveJournal::ClearPersistenceAsync() {
    // The history is forgotten only once this succeeds; if it throws, the writes on record still
    // bind later reads.
    co_await Real().ClearPersistenceAsync();
    history.Forget();
    Note({{"forget", true}});
}

std::vector<std::string> SaveJournal::CompareWithServices() const {
    std::vector<std::string> differing;
    const auto user = Sdk::CloudAuth::Instance().CurrentUser();
    if (!user) return {"every document: nobody is signed in"};
    for (const std::string& path : history.Paths()) {
        const std::string own = "user/" + user->UserId;
        // The slash keeps user/12 from passing for a document of user 1.
        if (path != own && !path.starts_with(own + "/")) continue;
        const std::optional<Json> latest = history.Latest(path);
        // A document whose latest state is unknown is passed over, as is every one when Services
        // is null.
        if (latest && Services && !SaveHistory::Same(ServicesCopy(path), *latest)) differing.push_back(path);
    }
    return differing;
}

// The store's own call is made before the first wait, so that writes keep their order.
Task<> SaveJournal::Write(Kind kind, std::string path, Json fields) {
    // The replay has brought LastNumber up to the highest number in the file, so numbers stay
    // unique across runs.
    const std::int64_t number = history.LastNumber() + 1;
    history.Begin(number, path, kind, fields);
    // Noted before the store's call: a kill in between leaves a write that may be missing, whereas
    // the other order could leave one on the disk that the journal never saw. The kind is stored
    // as its number, Set 0, Update 1, Delete 2, so the enum's order is part of the file format.
    Note({{"write", number}, {"path", path}, {"kind", static_cast<int>(kind)}, {"fields", fields}});
    Task<> written = kind == Kind::Set      ? Real().SetAsync(path, std::move(fields))
                     : kind == Kind::Update ? Real().UpdateAsync(path, std::move(fields))
                                            : Real().DeleteAsync(path);
    try {
        co_await written;
    } catch (...) {
        history.Failed(number);
        Note({{"failed", number}});
        throw;
    }
    history.Durable(number);
    Note({{"durable", number}});
}

// The services may lag behind the device, but never hold a state that the document did not have.
void SaveJournal::CheckServicesCopy(const std::string& path) {
    if (!Services) return;
    if (const Json copy = ServicesCopy(path); !history.HasHeld(path, copy))
        Fault(path +
              " is held by the services in a state that it never had: " + DumpJson(copy).substr(0, 600));
}

Json SaveJournal::ServicesCopy(const std::string& path) const {
    const auto row =
        Services->State().Database.QueryFirst("SELECT fields FROM documents WHERE path = ?", {path});
    // A missing row reads as null, the state that a deletion leaves in the history.
    return row ? ParseJson(row->Text(0)) : Json();
}

void SaveJournal::Fault(const std::string& text) {
    Note({{"fault", text}});
    Log::Error("The journal of saves: " + text);
}

void SaveJournal::Replay(const std::string& text) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        if (line.empty()) continue;
        Json entry;
        try {
            entry = ParseJson(line);
        } catch (const JsonException& error) {
            throw InvalidDataException(fmt::format("{}:{}: {}", file.string(), number, error.Message()));
        }
        // An entry that Note wrote holds at most one of the names tested here. A fault entry holds
        // none and is passed over.
        if (entry.contains("run")) {
            history.NewRun();
        } else if (entry.contains("write")) {
            history.Begin(entry["write"].get<std::int64_t>(), entry["path"].get<std::string>(),
                          static_cast<Kind>(entry["kind"].get<int>()), entry["fields"]);
        } else if (entry.contains("durable")) {
            history.Durable(entry["durable"].get<std::int64_t>());
        } else if (entry.contains("failed")) {
            history.Failed(entry["failed"].get<std::int64_t>());
        } else if (entry.contains("read")) {
            // It was checked when it was made.
            (void)history.Read(entry["read"].get<std::string>(), history.StartRead(), entry["fields"]);
        } else if (entry.contains("forget")) {
            history.Forget();
        }
    }
}

// One call of write(2) for each line: a run killed in the middle leaves at most the last one torn.
void SaveJournal::Note(const Json& line) {
    const std::string text = DumpJson(line) + "\n";
    // A failed or short write is logged and the run goes on.
    if (write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        Log::Error(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

Sdk::DocumentDatabase& SaveJournal::Real() {
    if (!real) real = CreateStandIn();
    return *real;
}

}  // namespace Drive
