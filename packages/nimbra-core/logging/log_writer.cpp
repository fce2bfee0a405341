#include "packages/nimbra-core/logging/log_writer.h"

#include "packages/nimbra-core/logging/logging_default_attribute.h"

namespace Nimbra::V2::Core {

const std::shared_ptr<ILogFormatter>& ILogFormatter::Default() {
    static const auto chosen = LoggingDefaultAttribute::Find<ILogFormatter>();
    return chosen;
}

const std::shared_ptr<ILogWriter>& ILogWriter::Default() {
    static const auto chosen = LoggingDefaultAttribute::Find<ILogWriter>();
    return chosen;
}

}  // namespace Nimbra::V2::Core
