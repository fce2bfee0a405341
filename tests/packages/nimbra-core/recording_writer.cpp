#include "tests/packages/nimbra-core/recording_writer.h"

namespace Nimbra::V2::Core {

// The root logger goes back to the one before once the test lets go of the writer.
std::shared_ptr<RecordingWriter> RecordingWriter::InstallAsRoot() {
    const auto writer = std::make_shared<RecordingWriter>();
    const LoggerPtr previous = KorLog::ExchangeRootLogger(Logger::Builder().AddWriter(writer).Build());
    return {writer.get(), [writer, previous](RecordingWriter*) { KorLog::ExchangeRootLogger(previous); }};
}

}  // namespace Nimbra::V2::Core
