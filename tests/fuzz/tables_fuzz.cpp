// Feeds each input to everything that reads table files. Any input may be refused, but only with one of our
// errors.
#include "packages/localization/loc_log.h"
#include "packages/localization/localization_csv.h"
#include "packages/table/csv/csv_convert.h"
#include "packages/table/ods_converter.h"
#include "packages/table/table_log.h"
#include "packages/table/text_decoding.h"
#include "packages/zip/zip_archive.h"

namespace Fuzz {

// Starts at 1, so the zero that a Row begins with is none of the named values.
enum class Kind { Fire = 1, Ice = 2 };
BOOST_DESCRIBE_ENUM(Kind, Fire, Ice)

struct Part {
    std::int64_t Big = 0;
    std::vector<Kind> Kinds;
};
BOOST_DESCRIBE_STRUCT(Part, (), (Big, Kinds))

struct Row {
    // The fields differ in type, down to a list of structs that hold lists themselves, so that one
    // input can reach many conversions.
    int Id = 0;
    std::string Text;
    float Real = 0;
    bool Flag = false;
    Kind Sort{};
    Engine::DateTime When;
    std::vector<int> Numbers;
    std::list<Part> Parts;
};
BOOST_DESCRIBE_STRUCT(Row, (), (Id, Text, Real, Flag, Sort, When, Numbers, Parts))

void Attempt(const auto& read) {
    try {
        // An exception of another family leaves the fuzz target and counts as a crash, as does one
        // from a call made outside Attempt.
        read();
    } catch (const Engine::Exception&) {
    }
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace Korvin::Table;
    TableLog::SetLogLevel(Korvin::LogLevel::None);
    Extension::Localization::LocLog::SetLogLevel(Korvin::LogLevel::None);

    const std::string_view bytes(data, size);
    // Not wrapped in Attempt: decoding must take any bytes without throwing, and so must
    // ParseLocalizationCsv below.
    const std::string text = DecodeText(bytes);
    Fuzz::Attempt([&] {
        TambleCsv::CsvConvert::DeserializeArray<Fuzz::Row>(text, {TambleCsv::EMissingMemberHandling::IGNORE});
    });
    // This time the raw bytes, undecoded, and with the default options.
    Fuzz::Attempt([&] { TambleCsv::CsvConvert::DeserializeArray<Fuzz::Row>(bytes); });
    Extension::Localization::ParseLocalizationCsv(text, "~");
    Fuzz::Attempt([&] { OdsConverter::ConvertContentToCsv(bytes); });
    Fuzz::Attempt([&] { Korvin::ReadZip(bytes); });
    return 0;
}
