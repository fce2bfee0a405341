#include "tests/packages/nimbra-core/recording_writer.h"

#include "packages/nimbra-core/logging/logging_default_attribute.h"

namespace Nimbra::V2::Core {

std::shared_ptr<RecordingWriter> RecordingWriter::InstallAsRoot() {
    const auto writer = std::make_shared<RecordingWriter>();
    LoggingDefaultAttribute().Register<ILogWriter>(LoggingDefaultAttribute::CoreModule,
                                                   [writer] { return writer; });
    KorLog::ExchangeRootLogger(Logger::Builder().AddWriter(writer).Build());
    return writer;
}

}  // namespace Nimbra::V2::Core
