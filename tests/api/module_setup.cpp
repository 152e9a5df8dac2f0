#include "module_setup.h"

#include "api/exports.h"

namespace api_test {

uint32_t FirstInitializeResult() {
    static const uint32_t result = InitializeModule();
    return result;
}

}  // namespace api_test
