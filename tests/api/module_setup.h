#pragma once

#include <cstdint>

namespace api_test {

// InitializeModule's result on its first call in this process; later calls return it.
uint32_t FirstInitializeResult();

}  // namespace api_test
