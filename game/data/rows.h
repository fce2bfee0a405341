// Every table row type. Rows are read-only once loaded, are passed as `const T*` and outlive their readers.
#pragma once

#include "game/data/rows/field_rows.h"
#include "game/data/rows/item_rows.h"
#include "game/data/rows/stage_rows.h"
#include "game/data/rows/unit_rows.h"
