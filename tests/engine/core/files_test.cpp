#include "engine/core/files.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/uuid.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritingReplacesAndLeavesNoDraftBehind) {
    const fs::path folder = fs::temp_directory_path() / NewUuid();
    EXPECT_THROW(ReadFile(folder / "a/b"), FileNotFoundException);
    WriteFileAtomically(folder / "a/b", "a longer text");
    WriteFileAtomically(folder / "a/b", "short");
    EXPECT_EQ(ReadFile(folder / "a/b"), "short");
    EXPECT_THROW(WriteFileAtomically(folder / "a", "onto a folder"), IOException);
    EXPECT_EQ(fs::remove_all(folder), 3u);
}

}  // namespace
}  // namespace Engine
