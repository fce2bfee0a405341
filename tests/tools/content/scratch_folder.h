// A fixture with an empty folder that lasts for one test.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/uuid.h"
#include "tools/content/sources.h"

namespace Content {

class ScratchFolder : public testing::Test {
protected:
    ScratchFolder() { fs::create_directories(folder); }
    ~ScratchFolder() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / Engine::NewUuid();
};

}  // namespace Content
