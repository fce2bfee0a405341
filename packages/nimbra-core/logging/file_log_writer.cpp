#include "packages/nimbra-core/logging/file_log_writer.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/thread_pool.h"

namespace Nimbra::V2::Core {
using namespace Engine;
namespace fs = std::filesystem;

// Any thread may log and only the main one may start pooled jobs, so the file has a thread of its own.
class FileLogWriter::Appender {
public:
    void Add(fs::path file, std::string text) {
        std::unique_lock lock(mutex);
        if (closed) {
            lock.unlock();
            return Log::Warning("A line for " + file.string() + " is lost: its writer is disposed.");
        }
        waiting.push_back({std::move(file), std::move(text)});
        changed.notify_one();
    }

    void Close() {
        const std::lock_guard lock(mutex);
        closed = true;
        changed.notify_one();
    }

    void Join() {
        std::call_once(joined, [this] { thread.join(); });
    }

private:
    struct Line {
        fs::path File;
        std::string Text;
    };

    void Run() {
        for (auto lines = Take(); !lines.empty(); lines = Take()) {
            for (const Line& line : lines) Append(line);
        }
        stream.close();
    }

    // Empty once the writer is closed and all is written.
    std::vector<Line> Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return closed || !waiting.empty(); });
        return std::exchange(waiting, {});
    }

    void Append(const Line& line) {
        if (line.File != openFile) {
            std::error_code seenAsFailedWrite;
            fs::create_directories(line.File.parent_path(), seenAsFailedWrite);
            stream = std::ofstream(line.File, std::ios::app);
            openFile = line.File;
        }
        if (stream << line.Text << std::endl) return;
        Log::Warning("A line for " + line.File.string() + " is lost: the file cannot be written.");
        openFile.clear();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Line> waiting;
    bool closed = false;
    fs::path openFile;
    std::ofstream stream;
    std::once_flag joined;
    std::thread thread{[this] { Run(); }};
};

FileLogWriter::RollingInterval::RollingInterval(TimeSpan interval, std::string dateTimeFormat)
    : interval(interval), dateTimeFormat(std::move(dateTimeFormat)) {
    if (interval.Ticks <= 0) throw ArgumentOutOfRangeException("interval");
}

DateTime FileLogWriter::RollingInterval::GetFileTime(DateTime timestamp) const {
    static const DateTime Base = DateTime::UnixEpoch().ToLocalTime();
    const std::int64_t elapsed = (timestamp.ToLocalTime() - Base).Ticks;
    return Base + TimeSpan{elapsed - elapsed % interval.Ticks};
}

std::string FileLogWriter::RollingInterval::MakeFileName(DateTime timestamp, const std::string& prefix,
                                                         const std::string& suffix) const {
    return prefix + GetFileTime(timestamp).ToString(dateTimeFormat) + suffix;
}

FileLogWriter::FileLogWriter(std::shared_ptr<ILogFormatter> formatter, RollingInterval rollingInterval,
                             fs::path directory, std::string prefix, std::string suffix)
    : formatter(std::move(formatter)),
      rollingInterval(std::move(rollingInterval)),
      directory(std::move(directory)),
      prefix(std::move(prefix)),
      suffix(std::move(suffix)),
      appender(std::make_shared<Appender>()) {}

FileLogWriter::~FileLogWriter() {
    appender->Close();
    appender->Join();
}

void FileLogWriter::Write(const std::string& formattedResult, const LogEvent& source) {
    appender->Add(directory / rollingInterval.MakeFileName(source.timestamp, prefix, suffix),
                  formattedResult);
}

Task<> FileLogWriter::DisposeAsync() {
    appender->Close();
    return OnPool([appender = appender] { appender->Join(); });
}

}  // namespace Nimbra::V2::Core
